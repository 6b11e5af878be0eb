// Window regions from pictures: the rounding rules, the edge cases of magenta runs, and agreement
// with the plain definition (the image rectangle minus one scaled rectangle per magenta run).
#include "platform/region.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using ui::Bitmap;
using ui::Rect;
using ui::Region;

const ui::Rgb M = ui::kTransparentKey;
const ui::Rgb W{255, 255, 255};

// A picture from rows of characters: 'm' magenta, anything else white.
Bitmap Picture(const std::vector<std::string>& rows) {
  Bitmap b(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), W);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (rows[y][x] == 'm') b.SetPixel(x, y, M);
  return b;
}

// The definition, pixel by pixel: start from the image rectangle, take away every scaled run.
std::vector<std::vector<bool>> Reference(const Bitmap& b, int w, int h) {
  std::vector<std::vector<bool>> in(h, std::vector<bool>(w, true));
  const double sx = static_cast<double>(w) / b.Width(), sy = static_cast<double>(h) / b.Height();
  for (int y = 0; y < b.Height(); ++y) {
    int x = 0;
    while (x < b.Width()) {
      if (!b.IsKey(x, y)) {
        ++x;
        continue;
      }
      const int x1 = x;
      while (x < b.Width() && b.IsKey(x, y)) ++x;
      const Rect r{ui::RoundHalfEven(x1 * sx), ui::RoundHalfEven(y * sy), ui::RoundHalfEven(x * sx),
                   ui::RoundHalfEven((y + 1) * sy)};
      for (int yy = r.top; yy < r.bottom; ++yy)
        for (int xx = r.left; xx < r.right; ++xx) in[yy][xx] = false;
    }
  }
  return in;
}

void ExpectMatchesReference(const Bitmap& b, int w, int h, const std::string& what) {
  const Region region = ui::BuildWindowRegion(b, w, h);
  const auto ref = Reference(b, w, h);
  int wrong = 0;
  for (int y = -1; y <= h; ++y)
    for (int x = -1; x <= w; ++x) {
      const bool expected = y >= 0 && y < h && x >= 0 && x < w && ref[y][x];
      if (region.Contains(x, y) != expected && ++wrong <= 3) ADD_FAILURE() << what << ": pixel " << x << "," << y;
    }
  // Rectangles never overlap and together cover exactly the region.
  long long area = 0;
  for (const Rect& r : region.Rects()) area += static_cast<long long>(r.Width()) * r.Height();
  long long inside = 0;
  for (const auto& row : ref)
    for (bool v : row) inside += v;
  EXPECT_EQ(area, inside) << what;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, int> cases[] = {{0.5, 0},  {1.5, 2},    {2.5, 2},    {3.5, 4},  {-0.5, 0},
                                          {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {7.0, 7}, {0.0, 0}};
  for (const auto& c : cases) EXPECT_EQ(ui::RoundHalfEven(c.first), c.second) << c.first;
}

struct RegionCase {
  const char* name;
  std::vector<std::string> rows;
  int width, height;          // image control size
  std::vector<Rect> rects;    // expected, top to bottom, left to right
};

TEST(BuildWindowRegion, Cases) {
  const RegionCase cases[] = {
      {"no magenta: the whole image rectangle", {"....", "...."}, 4, 2, {{0, 0, 4, 2}}},
      {"no magenta, scaled: the image control's size", {"....", "...."}, 10, 5, {{0, 0, 10, 5}}},
      {"row ending in magenta: removed up to the right end", {"..mm", "...."}, 4, 2, {{0, 0, 2, 1}, {0, 1, 4, 2}}},
      {"row starting in magenta", {"m...", "...."}, 4, 2, {{1, 0, 4, 1}, {0, 1, 4, 2}}},
      {"two runs in a row", {"m..m.mm."}, 8, 1, {{1, 0, 3, 1}, {4, 0, 5, 1}, {7, 0, 8, 1}}},
      {"full magenta row: no rectangle for it", {"....", "mmmm", "...."}, 4, 3, {{0, 0, 4, 1}, {0, 2, 4, 3}}},
      {"equal rows make one rectangle", {"m..m", "m..m", "m..m"}, 4, 3, {{1, 0, 3, 3}}},
      // sx = sy = 1.5: run 1..3 -> left round(1.5) = 2, right round(4.5) = 4; row 1 -> top round(1.5) = 2,
      // bottom round(3.0) = 3.
      {"scaled up, halves to even", {"....", ".mm."}, 6, 3, {{0, 0, 6, 2}, {0, 2, 2, 3}, {4, 2, 6, 3}}},
      // sx = 2.5: run 1..2 -> round(2.5) = 2 .. round(5.0) = 5; run 3..4 -> round(7.5) = 8 .. 10.
      {"scaled by 2.5", {".m.m"}, 10, 1, {{0, 0, 2, 1}, {5, 0, 8, 1}}},
      // sx = 0.5: run 1..2 -> round(0.5) = 0 .. round(1.0) = 1; run 5..6 -> round(2.5) = 2 .. round(3.0) = 3.
      {"scaled down, halves to even", {".m...m.."}, 4, 1, {{1, 0, 2, 1}, {3, 0, 4, 1}}},
      {"all magenta: empty region", {"mm", "mm"}, 2, 2, {}},
  };
  for (const RegionCase& c : cases) {
    const Region r = ui::BuildWindowRegion(Picture(c.rows), c.width, c.height);
    EXPECT_EQ(r.Rects(), c.rects) << c.name;
    ExpectMatchesReference(Picture(c.rows), c.width, c.height, c.name);
  }
}

TEST(BuildWindowRegion, EmptyPictureGivesTheWholeRectangle) {
  EXPECT_EQ(ui::BuildWindowRegion(Bitmap(), 30, 20).Rects(), (std::vector<Rect>{{0, 0, 30, 20}}));
}

TEST(BuildWindowRegion, AgreesWithTheDefinitionOnRandomPicturesAndScales) {
  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    const int bw = 1 + static_cast<int>(random() % 17), bh = 1 + static_cast<int>(random() % 13);
    Bitmap b(bw, bh, W);
    for (int y = 0; y < bh; ++y)
      for (int x = 0; x < bw; ++x)
        if (random() % 3 == 0) b.SetPixel(x, y, M);
    // Sizes that give factors such as 0.8 (120 to 96 pixels per inch), 1.25, 2, 1/3.
    const int w = std::max(1, static_cast<int>(bw * (0.3 + (random() % 20) / 8.0)));
    const int h = std::max(1, static_cast<int>(bh * (0.3 + (random() % 20) / 8.0)));
    ExpectMatchesReference(b, w, h, "round " + std::to_string(round));
  }
}

TEST(BuildWindowRegion, ColoursCloseToMagentaAreKept) {
  Bitmap b(3, 1, W);
  b.SetPixel(0, 0, ui::Rgb{254, 0, 255});
  b.SetPixel(1, 0, ui::Rgb{255, 1, 255});
  b.SetPixel(2, 0, ui::Rgb{255, 0, 254});
  EXPECT_EQ(ui::BuildWindowRegion(b, 3, 1).Rects(), (std::vector<Rect>{{0, 0, 3, 1}}));
}

TEST(Region, EqualPixelsCompareEqual) {
  Region a, b;
  a.AppendBand(0, 2, {{0, 3}, {5, 8}});
  b.AppendBand(0, 1, {{0, 3}, {5, 8}});
  b.AppendBand(1, 2, {{0, 2}, {2, 3}, {5, 8}, {8, 8}});  // touching and empty spans
  EXPECT_EQ(a, b);
  EXPECT_EQ(b.RectCount(), 2u);
  EXPECT_EQ(b.Bounds(), (Rect{0, 0, 8, 2}));
}

}  // namespace
