// The masks the region timings use: a 985 x 738 background (the size of the wizard pages).
#pragma once
#include "platform/bitmap.h"

namespace bench {

constexpr int kMaskWidth = 985;
constexpr int kMaskHeight = 738;

// A background with its four corners rounded off (radius 24), as the window backgrounds are.
inline ui::Bitmap RoundedCornersMask() {
  ui::Bitmap b(kMaskWidth, kMaskHeight, ui::Rgb{40, 90, 160});
  const int r = 24;
  for (int y = 0; y < kMaskHeight; ++y)
    for (int x = 0; x < kMaskWidth; ++x) {
      const int cx = x < r ? r - x : (x >= kMaskWidth - r ? x - (kMaskWidth - r - 1) : 0);
      const int cy = y < r ? r - y : (y >= kMaskHeight - r ? y - (kMaskHeight - r - 1) : 0);
      if (cx * cx + cy * cy > r * r) b.SetPixel(x, y, ui::kTransparentKey);
    }
  return b;
}

// A busy mask: a magenta run of 1 to 3 pixels every 10 pixels of every row, shifted from row to
// row so that no two neighbouring rows are alike (about 98 runs a row, 72,000 in all).
inline ui::Bitmap NoisyMask() {
  ui::Bitmap b(kMaskWidth, kMaskHeight, ui::Rgb{40, 90, 160});
  for (int y = 0; y < kMaskHeight; ++y)
    for (int x = (y * 7) % 10; x < kMaskWidth; x += 10) b.FillRect(x, y, 1 + (x / 10 + y) % 3, 1, ui::kTransparentKey);
  return b;
}

}  // namespace bench
