/*
 * Holds the picture an Image paints and the flags that say how. SetPicture is the one place the
 * picture changes, and it forgets any image-list origin. SetListPicture therefore records the list
 * name and index only after calling it. LoadFromFile decodes into a local bitmap first, so a
 * failed load leaves the current picture as it was.
 */
#include "platform/controls/image.h"

#include "platform/app_services.h"
#include "platform/controls/image_list.h"
#include "platform/ui/layout_settings.h"
#include "platform/ui/peer.h"

namespace ui {

Image::Image(Form& owner, std::string name) : GraphicControl(owner, std::move(name)) {}

void Image::SetPicture(std::shared_ptr<const Bitmap> picture) {
  picture_ = std::move(picture);
  listName_.clear();
  listIndex_ = -1;
  Changed(Change::Picture);
}

bool Image::LoadFromFile(const std::string& path, LoadError* why) {
  Bitmap bitmap;
  if (!LoadBitmapFile(path, bitmap, why)) return false;
  SetPicture(std::make_shared<const Bitmap>(std::move(bitmap)));
  return true;
}

void Image::SetPictureFromList(const ImageList& list, int index) { SetListPicture(list.Get(index), list.Name(), index); }

void Image::SetListPicture(std::shared_ptr<const Bitmap> picture, const std::string& listName, int index) {
  // A null picture, as ImageList::Get returns for an index outside the list, clears the picture
  // and resets the list name to "" and the index to -1.
  if (!picture) {
    ClearPicture();
    return;
  }
  // The same shared bitmap from the same list slot changes nothing, so no Change::Picture is
  // reported.
  if (picture == picture_ && listName == listName_ && index == listIndex_) return;
  SetPicture(std::move(picture));
  listName_ = listName;
  listIndex_ = index;
}

void Image::SetStretch(bool v) {
  if (v == stretch_) return;
  stretch_ = v;
  Changed(Change::Style);
}

void Image::SetTransparent(bool v) {
  if (v == transparent_) return;
  transparent_ = v;
  Changed(Change::Style);
}

void Image::ReadLayout(LayoutSettings& s) {
  SetStretch(s.TakeFlag("stretch"));
  SetTransparent(s.TakeFlag("transparent"));
  std::string resource;
  // Without a resource setting the picture stays as it was.
  if (s.TakeValue("resource", resource)) SetPicture(std::make_shared<const Bitmap>(s.Picture(resource)));
}

std::unique_ptr<Peer> Image::CreatePeer() { return backend::MakePeer(*this); }

}  // namespace ui
