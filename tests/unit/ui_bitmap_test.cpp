// Pictures: reading the .bmp formats in use, refusing damaged files, scaling without a magenta fringe.
#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using ui::Bitmap;
using ui::Rgb;
using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& b, std::size_t at, unsigned v) { b.at(at) = v & 0xFF, b.at(at + 1) = (v >> 8) & 0xFF; }
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) b.at(at + i) = (v >> (8 * i)) & 0xFF;
}

// A .bmp file with a 40-byte info header; `palette` entries are written as RGBQUADs.
Bytes BmpFile(int w, int h, int bpp, const std::vector<Rgb>& palette, const Bytes& bits, std::uint32_t compression = 0,
              const std::vector<std::uint32_t>& masks = {}) {
  const std::size_t table = palette.size() * 4 + masks.size() * 4;
  Bytes b(54 + table, 0);
  b[0] = 'B', b[1] = 'M';
  Put32(b, 10, static_cast<std::uint32_t>(54 + table));
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<std::uint32_t>(w));
  Put32(b, 22, static_cast<std::uint32_t>(h));
  Put16(b, 26, 1);
  Put16(b, 28, static_cast<unsigned>(bpp));
  Put32(b, 30, compression);
  Put32(b, 46, static_cast<std::uint32_t>(palette.size()));
  std::size_t at = 54;
  for (std::uint32_t m : masks) Put32(b, at, m), at += 4;
  for (const Rgb& c : palette) b.at(at) = c.b, b.at(at + 1) = c.g, b.at(at + 2) = c.r, at += 4;
  b.insert(b.end(), bits.begin(), bits.end());
  Put32(b, 2, static_cast<std::uint32_t>(b.size()));
  return b;
}

Bitmap Sample() {
  Bitmap b(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) b.SetPixel(x, y, Rgb{static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100), 7});
  b.SetPixel(4, 2, ui::kTransparentKey);
  return b;
}

TEST(Bmp, TwentyFourBitRoundTrip) {
  const Bitmap b = Sample();
  const Bytes file = ui::EncodeBmpFile(b);
  Bitmap back;
  ASSERT_TRUE(ui::DecodeBmpFile(file.data(), file.size(), back));
  EXPECT_EQ(back, b);
  // The same bits as a bitmap resource stores them: no file header.
  ASSERT_TRUE(ui::DecodePackedDib(file.data() + 14, file.size() - 14, back));
  EXPECT_EQ(back, b);
}

TEST(Bmp, PaletteAndPackedFormats) {
  const Rgb red{255, 0, 0}, blue{0, 0, 255};
  // 8 bits, 2 x 2, bottom-up: the first stored row is the bottom one; rows padded to 4 bytes.
  Bitmap b;
  const Bytes eight = BmpFile(2, 2, 8, {red, blue}, {1, 0, 0, 0, 0, 1, 0, 0});
  ASSERT_TRUE(ui::DecodeBmpFile(eight.data(), eight.size(), b));
  EXPECT_EQ(b.Pixel(0, 1), blue);
  EXPECT_EQ(b.Pixel(1, 1), red);
  EXPECT_EQ(b.Pixel(0, 0), red);
  EXPECT_EQ(b.Pixel(1, 0), blue);

  // 1 bit, 10 pixels wide: bits from the most significant one.
  const Bytes one = BmpFile(10, 1, 1, {red, blue}, {0b10100000, 0b01000000, 0, 0});
  ASSERT_TRUE(ui::DecodeBmpFile(one.data(), one.size(), b));
  EXPECT_EQ(b.Pixel(0, 0), blue);
  EXPECT_EQ(b.Pixel(1, 0), red);
  EXPECT_EQ(b.Pixel(2, 0), blue);
  EXPECT_EQ(b.Pixel(9, 0), blue);

  // 4 bits: the high nibble first.
  const Bytes four = BmpFile(3, 1, 4, {red, blue}, {0x10, 0x10, 0, 0});
  ASSERT_TRUE(ui::DecodeBmpFile(four.data(), four.size(), b));
  EXPECT_EQ(b.Pixel(0, 0), blue);
  EXPECT_EQ(b.Pixel(1, 0), red);
  EXPECT_EQ(b.Pixel(2, 0), blue);

  // 32 bits, top-down (negative height).
  Bytes top = BmpFile(1, 2, 32, {}, {0x30, 0x20, 0x10, 0, 0xFF, 0x00, 0xFF, 0});
  Put32(top, 22, static_cast<std::uint32_t>(-2));
  ASSERT_TRUE(ui::DecodeBmpFile(top.data(), top.size(), b));
  EXPECT_EQ(b.Pixel(0, 0), (Rgb{0x10, 0x20, 0x30}));
  EXPECT_EQ(b.Pixel(0, 1), ui::kTransparentKey);

  // 16 bits as 5-6-5 bit fields: pure green and magenta.
  const Bytes fields = BmpFile(2, 1, 16, {}, {0xE0, 0x07, 0x1F, 0xF8}, 3, {0xF800, 0x07E0, 0x001F});
  ASSERT_TRUE(ui::DecodeBmpFile(fields.data(), fields.size(), b));
  EXPECT_EQ(b.Pixel(0, 0), (Rgb{0, 255, 0}));
  EXPECT_EQ(b.Pixel(1, 0), ui::kTransparentKey);
}

TEST(Bmp, DamagedFilesAreRefused) {
  const Bytes good = ui::EncodeBmpFile(Sample());
  struct Damage {
    const char* what;
    Bytes bytes;
  };
  std::vector<Damage> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"truncated bits", Bytes(good.begin(), good.end() - 1)});
  cases.push_back({"truncated header", Bytes(good.begin(), good.begin() + 30)});
  Bytes magic = good;
  magic[0] = 'X';
  cases.push_back({"not BM", magic});
  Bytes huge = good;
  Put32(huge, 18, 100000), Put32(huge, 22, 100000);
  cases.push_back({"enormous size", huge});
  Bytes zero = good;
  Put32(zero, 18, 0);
  cases.push_back({"zero width", zero});
  Bytes planes = good;
  Put16(planes, 26, 2);
  cases.push_back({"two planes", planes});
  Bytes rle = good;
  Put32(rle, 30, 1);
  cases.push_back({"run-length", rle});
  Bytes depth = good;
  Put16(depth, 28, 7);
  cases.push_back({"7 bits per pixel", depth});
  Bytes offset = good;
  Put32(offset, 10, 0xFFFFFF00u);
  cases.push_back({"bits past the end", offset});
  Bytes header = good;
  Put32(header, 14, 0x7FFFFFFF);
  cases.push_back({"header size past the end", header});
  const Bytes palette = BmpFile(2, 1, 8, {}, {0, 0, 0, 0});
  Bytes bigTable = palette;
  Put32(bigTable, 46, 100000);
  cases.push_back({"colour table past the end", bigTable});
  for (const Damage& d : cases) {
    Bitmap b(1, 1);
    EXPECT_FALSE(ui::DecodeBmpFile(d.bytes.data(), d.bytes.size(), b)) << d.what;
    EXPECT_TRUE(b.Empty()) << d.what;
  }
}

TEST(Bmp, PaletteIndexesPastTheTableReadAsBlack) {
  Bitmap b;
  const Bytes file = BmpFile(1, 1, 8, {Rgb{9, 9, 9}}, {200, 0, 0, 0});
  ASSERT_TRUE(ui::DecodeBmpFile(file.data(), file.size(), b));
  EXPECT_EQ(b.Pixel(0, 0), (Rgb{0, 0, 0}));
}

TEST(ScaleBitmap, KeepsMagentaOutOfTheColours) {
  // A white picture with its right half magenta, scaled from 4 to 3 columns: the middle column
  // covers white and magenta and must come out white, never pink.
  Bitmap b(4, 2, Rgb{255, 255, 255});
  b.FillRect(2, 0, 2, 2, ui::kTransparentKey);
  const Bitmap s = ui::ScaleBitmap(b, 3, 2);
  EXPECT_EQ(s.Pixel(0, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(s.Pixel(1, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(s.Pixel(2, 0), ui::kTransparentKey);

  // Averages of the covered pixels when scaling down by two.
  Bitmap g(2, 2);
  g.SetPixel(0, 0, Rgb{0, 0, 0});
  g.SetPixel(1, 0, Rgb{100, 100, 100});
  g.SetPixel(0, 1, Rgb{200, 200, 200});
  g.SetPixel(1, 1, Rgb{100, 100, 100});
  EXPECT_EQ(ui::ScaleBitmap(g, 1, 1).Pixel(0, 0), (Rgb{100, 100, 100}));

  EXPECT_EQ(ui::ScaleBitmap(Sample(), 5, 3), Sample());
  const Bitmap up = ui::ScaleBitmap(Sample(), 10, 6);
  EXPECT_EQ(up.Pixel(9, 5), ui::kTransparentKey);
  EXPECT_EQ(up.Pixel(0, 0), Sample().Pixel(0, 0));
}

}  // namespace
