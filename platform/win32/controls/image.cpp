// Images on Win32: pixels copied into the form's picture, stretched ones scaled once and kept.
#include "platform/controls/image.h"

#include <algorithm>

#include "platform/win32/ui_win32.h"

namespace ui {
namespace {

class Win32Image : public Peer, public win32::Painter {
 public:
  explicit Win32Image(Image& image) : Painter(image), image_(image) {}
  void Update(Change, const Rect& before) override { Repaint(before); }
  void Invalidate() override { Repaint(image_.Bounds()); }

  void Paint(win32::FormPeer& p, const RECT& clip) override {
    if (!image_.Picture() || image_.Width() <= 0 || image_.Height() <= 0) return;
    const Bitmap& pic = Shown();
    GdiFlush();  // text drawn so far must be in the pixels before we write them
    const int x0 = std::max<int>({image_.Left(), static_cast<int>(clip.left), 0});
    const int y0 = std::max<int>({image_.Top(), static_cast<int>(clip.top), 0});
    const int x1 = std::min<int>({image_.Left() + std::min(image_.Width(), pic.Width()), static_cast<int>(clip.right), p.width});
    const int y1 = std::min<int>({image_.Top() + std::min(image_.Height(), pic.Height()), static_cast<int>(clip.bottom), p.height});
    const bool transparent = image_.Transparent();
    for (int y = y0; y < y1; ++y) {
      const std::uint8_t* src = pic.Row(y - image_.Top()) + 3 * (x0 - image_.Left());
      std::uint8_t* dst = p.bits + (static_cast<std::size_t>(y) * p.width + x0) * 4;
      for (int x = x0; x < x1; ++x, src += 3, dst += 4) {
        if (transparent && src[0] == 255 && src[1] == 0 && src[2] == 255) continue;
        dst[0] = src[2], dst[1] = src[1], dst[2] = src[0], dst[3] = 0;
      }
    }
  }

 private:
  // The picture as shown: stretched to the component, scaled once for each picture and size.
  const Bitmap& Shown() {
    const std::shared_ptr<const Bitmap> source = image_.SharedPicture();
    if (!image_.Stretch() || (source->Width() == image_.Width() && source->Height() == image_.Height())) return *source;
    if (scaledFrom_ != source || scaled_.Width() != image_.Width() || scaled_.Height() != image_.Height()) {
      scaled_ = ScaleBitmap(*source, image_.Width(), image_.Height());
      scaledFrom_ = source;
    }
    return scaled_;
  }
  Image& image_;
  std::shared_ptr<const Bitmap> scaledFrom_;
  Bitmap scaled_;
};

}  // namespace

std::unique_ptr<Peer> backend::MakePeer(Image& image) { return std::make_unique<Win32Image>(image); }

}  // namespace ui
