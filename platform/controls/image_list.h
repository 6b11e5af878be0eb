// Equal-sized pictures cut left to right from one strip. Not shown itself.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/component.h"
#include "platform/ui/kinds.h"

namespace ui {

// Layout: imagelist  width height count resource=NAME (sizes are picture pixels, not scaled)
class ImageList : public Component {
 public:
  ImageList(Form& owner, std::string name);
  const char* ClassName() const override { return "TImageList"; }

  int ImageWidth() const { return imageWidth_; }
  int ImageHeight() const { return imageHeight_; }
  int Count() const { return static_cast<int>(images_.size()); }
  void SetSize(int width, int height) { imageWidth_ = width, imageHeight_ = height; }
  // Cuts the strip into pictures of the list's size (picture i at x = i * width); `count` of
  // them, or as many as the strip holds when count is 0 or less.
  void SetStrip(const Bitmap& strip, int count = 0);
  std::shared_ptr<const Bitmap> Get(int index) const;

 protected:
  void ReadLayout(LayoutSettings& settings) override;
  std::unique_ptr<Peer> CreatePeer() override { return nullptr; }

 private:
  int imageWidth_ = 16, imageHeight_ = 16;
  std::vector<std::shared_ptr<const Bitmap>> images_;
};

inline const bool kImageListKind = RegisterKind<ImageList>("imagelist");

}  // namespace ui
