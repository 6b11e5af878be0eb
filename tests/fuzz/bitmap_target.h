// Fuzz target for the pictures of the medium: any bytes decode as a .bmp file (or are refused)
// without reading out of bounds; a decoded picture is scaled with its magenta kept apart and cut
// into a window region, both at its own size and at a size taken from the input's last bytes
// (as a window stretches its background to its layout at the screen's resolution). The region
// lies inside the window, and at the picture's own size it holds exactly the pixels that are
// not magenta.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/region.h"
#include "tests/fuzz/fuzz_machine.h"

namespace fuzz {
namespace bitmap {

inline void CheckInside(const ui::Region& region, int width, int height) {
  if (region.Empty()) return;
  const ui::Rect b = region.Bounds();
  FUZZ_CHECK(b.left >= 0 && b.top >= 0 && b.right <= width && b.bottom <= height);
}

inline void SetUp() {}

inline void One(const std::uint8_t* data, std::size_t size) {
  ui::Bitmap bitmap;
  const bool decoded = ui::DecodeBmpFile(data, size, bitmap);
  FUZZ_CHECK(decoded == !bitmap.Empty());
  ui::Bitmap packed;
  if (size > 14) (void)ui::DecodePackedDib(data + 14, size - 14, packed);
  if (!decoded) return;

  const int w = bitmap.Width(), h = bitmap.Height();
  const ui::Region own = ui::BuildWindowRegion(bitmap, w, h);
  CheckInside(own, w, h);
  // At its own size the region is the picture less its magenta pixels: a sample of rows.
  for (int y = 0; y < h; y += 1 + h / 8) {
    for (int x = 0; x < w; ++x) FUZZ_CHECK(own.Contains(x, y) == !bitmap.IsKey(x, y));
  }

  // Another size, 1 to 256 pixels a side (the rules do not depend on the size; the checks' cost does).
  const int tw = 1 + (size >= 2 ? data[size - 2] : 0);
  const int th = 1 + (size >= 1 ? data[size - 1] : 0);
  const ui::Bitmap scaled = ui::ScaleBitmap(bitmap, tw, th);
  FUZZ_CHECK(scaled.Width() == tw && scaled.Height() == th);
  // A target pixel is magenta only when every source pixel it covers is.
  if (!bitmap.HasKeyPixels()) FUZZ_CHECK(!scaled.HasKeyPixels());
  CheckInside(ui::BuildWindowRegion(bitmap, tw, th), tw, th);
  CheckInside(ui::BuildWindowRegion(scaled, tw, th), tw, th);
}

}  // namespace bitmap
}  // namespace fuzz
