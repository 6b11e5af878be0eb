/*
 * Holds Bitmap's pixel storage and the picture routines built on it. A BMP file or a packed DIB is
 * decoded into a Bitmap by the shared DecodeDib. A Bitmap is written back as an uncompressed,
 * bottom-up 24-bit BMP, and ScaleBitmap and CropBitmap make new bitmaps from existing ones. Pixels
 * are stored as three bytes each (red, green, blue), with rows one after another. HasKeyPixels and
 * ScaleBitmap treat (255, 0, 255) specially.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <cstring>

namespace ui {

Bitmap::Bitmap(int width, int height, Rgb fill) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  pixels_.resize(static_cast<std::size_t>(width) * height * 3);
  for (std::size_t i = 0; i < pixels_.size(); i += 3) {
    pixels_[i] = fill.r;
    pixels_[i + 1] = fill.g;
    pixels_[i + 2] = fill.b;
  }
}

void Bitmap::FillRect(int x, int y, int w, int h, Rgb c) {
  // Drawing is clipped to the bitmap. FillRect(-2, 1, 5, 2) on a 10 by 10 bitmap paints x 0 to 2
  // on rows 1 and 2, and a non-positive w or h paints nothing.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) SetPixel(xx, yy, c);
}

bool Bitmap::HasKeyPixels() const {
  for (std::size_t i = 0; i < pixels_.size(); i += 3)
    if (pixels_[i] == 255 && pixels_[i + 1] == 0 && pixels_[i + 2] == 255) return true;
  return false;
}

namespace {

std::uint32_t U16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::int32_t S32(const std::uint8_t* p) { return static_cast<std::int32_t>(U32(p)); }

// One colour channel from a bit-field mask, widened to 8 bits.
struct Channel {
  int shift = 0;
  int bits = 0;
  std::uint32_t mask = 0;
  // shift counts the zero bits below the mask and bits counts the run of ones above them; 0x03E0
  // gives shift 5 and bits 5.
  explicit Channel(std::uint32_t m = 0) : mask(m) {
    if (!m) return;
    while (!(m & 1u)) m >>= 1, ++shift;
    while (m & 1u) m >>= 1, ++bits;
  }
  std::uint8_t Get(std::uint32_t v) const {
    if (!bits) return 0;
    const std::uint32_t x = (v & mask) >> shift;
    if (bits >= 8) return static_cast<std::uint8_t>(x >> (bits - 8));
    const std::uint32_t max = (1u << bits) - 1;
    // A channel narrower than 8 bits is stretched to 0-255 with rounding. With 5 bits, value 16
    // gives (16 * 255 + 15) / 31 = 132, and 31 gives 255.
    return static_cast<std::uint8_t>((x * 255 + max / 2) / max);
  }
};

// Decodes the info header at `info` (bits at `bits`, both within [base, base + size)).
bool DecodeDib(const std::uint8_t* base, std::size_t size, std::size_t infoOffset, std::size_t bitsOffset,
               bool bitsOffsetKnown, Bitmap& out) {
  out = Bitmap();
  if (infoOffset + 4 > size) return false;
  const std::uint8_t* info = base + infoOffset;
  const std::uint32_t headerSize = U32(info);
  if (headerSize < 12 || infoOffset + headerSize > size) return false;

  long long width, height;
  int bpp;
  std::uint32_t compression = 0, colorsUsed = 0;
  bool core = headerSize < 40;
  if (core) {
    if (headerSize != 12) return false;
    width = static_cast<std::int16_t>(U16(info + 4));
    height = static_cast<std::int16_t>(U16(info + 6));
    bpp = static_cast<int>(U16(info + 10));
  } else {
    width = S32(info + 4);
    height = S32(info + 8);
    bpp = static_cast<int>(U16(info + 14));
    compression = U32(info + 16);
    colorsUsed = U32(info + 32);
  }
  if (U16(info + (core ? 8 : 12)) != 1) return false;  // planes
  // A negative height marks rows stored top to bottom; otherwise the first stored row is the
  // bottom one.
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
      width * height > kMaxBitmapPixels)
    return false;

  Channel red, green, blue;
  std::size_t tableOffset = infoOffset + headerSize;
  if (compression == 3) {  // bit fields
    if (bpp != 16 && bpp != 32) return false;
    const std::uint8_t* masks = info + 40;
    // Headers of 52 bytes or more carry the masks at offset 40. After a 40-byte header the masks
    // follow it, and the colour table starts 12 bytes further on.
    if (headerSize < 52) {  // the masks follow a plain info header
      if (tableOffset + 12 > size) return false;
      masks = base + tableOffset;
      tableOffset += 12;
    }
    red = Channel(U32(masks));
    green = Channel(U32(masks + 4));
    blue = Channel(U32(masks + 8));
  } else if (compression == 0) {
    if (bpp == 16) red = Channel(0x7C00), green = Channel(0x03E0), blue = Channel(0x001F);
    if (bpp == 32) red = Channel(0xFF0000), green = Channel(0xFF00), blue = Channel(0xFF);
  } else {
    return false;  // run-length and embedded formats are not used for our pictures
  }
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;

  std::vector<Rgb> palette;
  if (bpp <= 8) {
    const std::size_t maxColors = std::size_t{1} << bpp;
    // A colorsUsed of 0 means the full table of 2^bpp entries. Each entry is blue, green, red,
    // plus a spare byte except in the 12-byte core form.
    std::size_t count = colorsUsed ? colorsUsed : maxColors;
    if (count > 256) return false;
    const std::size_t entry = core ? 3 : 4;
    if (tableOffset + count * entry > size) return false;
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint8_t* q = base + tableOffset + i * entry;
      palette.push_back(Rgb{q[2], q[1], q[0]});
    }
    palette.resize(maxColors, Rgb{});  // indexes past the table read as black
    // A packed DIB has no file header giving the offset of the bits, so the bits are taken to
    // start right after the colour table.
    if (!bitsOffsetKnown) bitsOffset = tableOffset + count * entry;
  } else if (!bitsOffsetKnown) {
    bitsOffset = tableOffset;
  }

  // Rows are padded to a multiple of four bytes: width 5 at 24 bits is 15 bytes, rounded up to 16.
  const std::size_t stride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;
  // The size is tested by division after bitsOffset is known to be in range, so neither the
  // subtraction nor stride * height can wrap.
  if (bitsOffset > size || (size - bitsOffset) / stride < static_cast<std::size_t>(height)) return false;

  Bitmap bmp(static_cast<int>(width), static_cast<int>(height));
  for (int row = 0; row < height; ++row) {
    const std::uint8_t* src = base + bitsOffset + stride * static_cast<std::size_t>(row);
    const int y = topDown ? row : static_cast<int>(height) - 1 - row;
    std::uint8_t* dst = bmp.Row(y);
    for (int x = 0; x < width; ++x, dst += 3) {
      Rgb c;
      switch (bpp) {
        // The leftmost pixel sits in the high bits. At 1 bit, x = 3 reads bit 4 of byte 0; at 4
        // bits, an even x takes the high nibble.
        case 1: c = palette[(src[x >> 3] >> (7 - (x & 7))) & 1]; break;
        case 4: c = palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15]; break;
        case 8: c = palette[src[x]]; break;
        case 16: {
          const std::uint32_t v = U16(src + 2 * x);
          c = Rgb{red.Get(v), green.Get(v), blue.Get(v)};
          break;
        }
        case 24: c = Rgb{src[3 * x + 2], src[3 * x + 1], src[3 * x]}; break;
        default: {
          const std::uint32_t v = U32(src + 4 * x);
          c = Rgb{red.Get(v), green.Get(v), blue.Get(v)};
          break;
        }
      }
      dst[0] = c.r, dst[1] = c.g, dst[2] = c.b;
    }
  }
  out = std::move(bmp);
  return true;
}

}  // namespace

bool DecodeBmpFile(const void* data, std::size_t size, Bitmap& out) {
  out = Bitmap();
  const auto* p = static_cast<const std::uint8_t*>(data);
  // The 26 bytes cover the 14-byte file header and the smallest info header. The offset of the
  // bits is read from offset 10 of the file header.
  if (!p || size < 14 + 12 || p[0] != 'B' || p[1] != 'M') return false;
  const std::uint32_t bitsOffset = U32(p + 10);
  return DecodeDib(p, size, 14, bitsOffset, true, out);
}

bool DecodePackedDib(const void* data, std::size_t size, Bitmap& out) {
  out = Bitmap();
  if (!data) return false;
  return DecodeDib(static_cast<const std::uint8_t*>(data), size, 0, 0, false, out);
}

std::vector<std::uint8_t> EncodeBmpFile(const Bitmap& bitmap) {
  const int w = bitmap.Width(), h = bitmap.Height();
  const std::size_t stride = ((static_cast<std::size_t>(w) * 24 + 31) / 32) * 4;
  const std::size_t imageSize = stride * static_cast<std::size_t>(h);
  // 54 is the 14-byte file header plus a 40-byte info header with no colour table. Fields left
  // untouched, compression among them, stay 0.
  std::vector<std::uint8_t> out(54 + imageSize, 0);
  auto put16 = [&](std::size_t at, std::uint32_t v) { out[at] = v & 0xFF, out[at + 1] = (v >> 8) & 0xFF; };
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF;
  };
  out[0] = 'B', out[1] = 'M';
  put32(2, static_cast<std::uint32_t>(out.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(w));
  put32(22, static_cast<std::uint32_t>(h));
  put16(26, 1);
  put16(28, 24);
  put32(34, static_cast<std::uint32_t>(imageSize));
  // These are the horizontal and vertical resolution fields, in pixels per metre.
  put32(38, 3780), put32(42, 3780);
  for (int y = 0; y < h; ++y) {
    // Row y goes to stored row h - 1 - y because a positive height means bottom-up, and each pixel
    // is written blue, green, red.
    std::uint8_t* dst = &out[54 + stride * static_cast<std::size_t>(h - 1 - y)];
    const std::uint8_t* src = bitmap.Row(y);
    for (int x = 0; x < w; ++x) dst[3 * x] = src[3 * x + 2], dst[3 * x + 1] = src[3 * x + 1], dst[3 * x + 2] = src[3 * x];
  }
  return out;
}

Bitmap ScaleBitmap(const Bitmap& source, int width, int height) {
  if (width <= 0 || height <= 0) return Bitmap();
  if (source.Empty()) return Bitmap(width, height);
  if (width == source.Width() && height == source.Height()) return source;
  Bitmap out(width, height);
  const int sw = source.Width(), sh = source.Height();
  for (int y = 0; y < height; ++y) {
    // Source rows covered by target row y: [y0, y1), at least one.
    int y0 = static_cast<int>(static_cast<long long>(y) * sh / height);
    int y1 = static_cast<int>((static_cast<long long>(y + 1) * sh + height - 1) / height);
    y1 = std::max(y1, y0 + 1);
    for (int x = 0; x < width; ++x) {
      int x0 = static_cast<int>(static_cast<long long>(x) * sw / width);
      int x1 = static_cast<int>((static_cast<long long>(x + 1) * sw + width - 1) / width);
      x1 = std::max(x1, x0 + 1);
      unsigned r = 0, g = 0, b = 0, n = 0;
      for (int sy = y0; sy < y1 && sy < sh; ++sy) {
        const std::uint8_t* row = source.Row(sy);
        for (int sx = x0; sx < x1 && sx < sw; ++sx) {
          const std::uint8_t* q = row + 3 * sx;
          // (255, 0, 255) pixels are left out of the average. A cell that holds only such pixels
          // becomes kTransparentKey.
          if (q[0] == 255 && q[1] == 0 && q[2] == 255) continue;
          r += q[0], g += q[1], b += q[2], ++n;
        }
      }
      if (n == 0)
        out.SetPixel(x, y, kTransparentKey);
      else
        out.SetPixel(x, y, Rgb{static_cast<std::uint8_t>((r + n / 2) / n), static_cast<std::uint8_t>((g + n / 2) / n),
                               static_cast<std::uint8_t>((b + n / 2) / n)});
    }
  }
  return out;
}

Bitmap CropBitmap(const Bitmap& source, int x, int y, int w, int h) {
  // Parts of the rectangle outside the source keep the new bitmap's initial fill, and a
  // non-positive w or h gives an empty bitmap.
  Bitmap out(w, h);
  for (int yy = 0; yy < h; ++yy) {
    const int sy = y + yy;
    if (sy < 0 || sy >= source.Height()) continue;
    for (int xx = 0; xx < w; ++xx) {
      const int sx = x + xx;
      if (sx >= 0 && sx < source.Width()) out.SetPixel(xx, yy, source.Pixel(sx, sy));
    }
  }
  return out;
}

}  // namespace ui
