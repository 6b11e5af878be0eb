// Pictures as plain pixel buffers: decoding of .bmp files and bitmap resources, scaling and
// cutting. Portable: both window backends and the window logic use the same pixels, so the
// shape of a window and what is painted come from one decoding.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// The transparent key of every picture: pixels of exactly this colour are cut out of windows and
// not painted by transparent images.
constexpr Rgb kTransparentKey{255, 0, 255};

// A 24-bit picture, top row first, three bytes per pixel in the order red, green, blue.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Rgb fill = Rgb{});

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }

  Rgb Pixel(int x, int y) const {
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 3];
    return Rgb{p[0], p[1], p[2]};
  }
  void SetPixel(int x, int y, Rgb c) {
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 3];
    p[0] = c.r, p[1] = c.g, p[2] = c.b;
  }
  bool IsKey(int x, int y) const { return Pixel(x, y) == kTransparentKey; }
  const std::uint8_t* Row(int y) const { return &pixels_[static_cast<std::size_t>(y) * width_ * 3]; }
  std::uint8_t* Row(int y) { return &pixels_[static_cast<std::size_t>(y) * width_ * 3]; }

  // Fills the part of the rectangle that lies inside the picture.
  void FillRect(int x, int y, int w, int h, Rgb c);
  bool HasKeyPixels() const;

  bool operator==(const Bitmap& o) const {
    return width_ == o.width_ && height_ == o.height_ && pixels_ == o.pixels_;
  }
  bool operator!=(const Bitmap& o) const { return !(*this == o); }

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

// Largest picture accepted from a file: a damaged header must not make us allocate gigabytes.
constexpr int kMaxBitmapSide = 16384;
constexpr long long kMaxBitmapPixels = 64LL * 1024 * 1024;

// Decodes a whole .bmp file (file header, info header, colour table, bits). Uncompressed 1, 4, 8,
// 16, 24 and 32 bits per pixel and bit-field 16/32-bit pictures are read, bottom-up or top-down.
// false (and an empty picture) for anything else or for damaged data; never reads out of bounds.
bool DecodeBmpFile(const void* data, std::size_t size, Bitmap& out);
// The same for a packed bitmap as a BITMAP resource stores it (no file header).
bool DecodePackedDib(const void* data, std::size_t size, Bitmap& out);

// A 24-bit .bmp file of the picture (bottom-up rows), for tests and stand-in pictures.
std::vector<std::uint8_t> EncodeBmpFile(const Bitmap& bitmap);

// The picture scaled to width x height. Each target pixel averages the source pixels it covers,
// leaving key pixels out of the average; it is the key colour only when all of them are key, so
// scaled shapes keep clean edges without a magenta fringe. Same size: a plain copy.
Bitmap ScaleBitmap(const Bitmap& source, int width, int height);

// The part (x, y, w, h) of the picture; parts outside the source are black.
Bitmap CropBitmap(const Bitmap& source, int x, int y, int w, int h);

}  // namespace ui
