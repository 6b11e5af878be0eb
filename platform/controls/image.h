// A picture painted over the form's background.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/component.h"
#include "platform/ui/kinds.h"

namespace ui {

class ImageList;

// Stretched to the component or at its natural size from the top-left corner; transparent images
// leave their magenta pixels unpainted.
//
// Layout: image  stretch transparent resource=NAME (a picture compiled into the program)
class Image : public GraphicControl {
 public:
  Image(Form& owner, std::string name);
  const char* ClassName() const override { return "TImage"; }

  const Bitmap* Picture() const { return picture_.get(); }
  std::shared_ptr<const Bitmap> SharedPicture() const { return picture_; }
  void SetPicture(std::shared_ptr<const Bitmap> picture);
  void ClearPicture() { SetPicture(nullptr); }
  // Loads a .bmp file; false (picture unchanged) when it is missing or damaged.
  bool LoadFromFile(const std::string& path, LoadError* why = nullptr);
  // Picture `index` of an image list; an index outside the list clears the picture.
  void SetPictureFromList(const ImageList& list, int index);
  // The same for a picture taken from a list kept elsewhere (the shared button strip).
  void SetListPicture(std::shared_ptr<const Bitmap> picture, const std::string& listName, int index);
  // Which list picture is shown: the list's name and index, or "" and -1 for any other picture.
  const std::string& PictureListName() const { return listName_; }
  int PictureIndex() const { return listIndex_; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);

 protected:
  void ReadLayout(LayoutSettings& settings) override;
  std::unique_ptr<Peer> CreatePeer() override;

 private:
  std::shared_ptr<const Bitmap> picture_;
  std::string listName_;
  int listIndex_ = -1;
  bool stretch_ = false;
  bool transparent_ = false;
};

namespace backend {
std::unique_ptr<Peer> MakePeer(Image& image);
}

inline const bool kImageKind = RegisterKind<Image>("image");

}  // namespace ui
