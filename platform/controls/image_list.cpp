/*
 * Cuts one strip bitmap into equal pictures and keeps each one as a shared, immutable bitmap, so
 * every image showing a picture holds the same pixels.
 */
#include "platform/controls/image_list.h"

#include "platform/ui/layout_settings.h"
#include "platform/ui/peer.h"

namespace ui {

ImageList::ImageList(Form& owner, std::string name) : Component(owner, std::move(name)) { SetVisible(false); }

void ImageList::SetStrip(const Bitmap& strip, int count) {
  images_.clear();
  // A zero or negative picture size leaves the list empty and keeps the division below from
  // dividing by zero.
  if (imageWidth_ <= 0 || imageHeight_ <= 0) return;
  // Example: an 80-pixel strip with 16-pixel pictures and count 0 gives 5 pictures. A count larger
  // than the strip holds crops past its edge, and CropBitmap makes those pixels black.
  const int n = count > 0 ? count : strip.Width() / imageWidth_;
  for (int i = 0; i < n; ++i)
    images_.push_back(std::make_shared<const Bitmap>(CropBitmap(strip, i * imageWidth_, 0, imageWidth_, imageHeight_)));
}

std::shared_ptr<const Bitmap> ImageList::Get(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return images_[static_cast<std::size_t>(index)];
}

void ImageList::ReadLayout(LayoutSettings& s) {
  // Bounds are set to zero first, so the design width and height become the picture size instead.
  SetBoundsQuiet(Rect{});  // not shown: its width and height are the pictures'
  SetSize(s.DesignWidth(), s.DesignHeight());
  int count = 0;
  s.TakeInt("count", count);
  std::string resource;
  if (s.TakeValue("resource", resource)) SetStrip(s.Picture(resource), count);
}

}  // namespace ui
