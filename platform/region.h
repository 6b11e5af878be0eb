// Window regions as data. A window's shape is its background picture minus the picture's magenta
// pixels; BuildWindowRegion computes it as a pure function of the pixels, so the rounding rules are
// tested without any window, and the backends turn the result into the system's region in one go.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/bitmap.h"

namespace ui {

// A rectangle with exclusive right and bottom edges.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool operator==(const Rect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
  bool operator!=(const Rect& o) const { return !(*this == o); }
};

// Rows [top, bottom) that hold the same horizontal spans [left, right), sorted and disjoint.
struct RegionBand {
  int top = 0, bottom = 0;
  struct Span {
    int left, right;
    bool operator==(const Span& o) const { return left == o.left && right == o.right; }
  };
  std::vector<Span> spans;
};

// A region as bands from top to bottom; consecutive bands with equal spans are merged, so two
// regions covering the same pixels compare equal.
class Region {
 public:
  Region() = default;
  static Region FromRect(int width, int height);

  const std::vector<RegionBand>& Bands() const { return bands_; }
  bool Empty() const { return bands_.empty(); }
  bool Contains(int x, int y) const;
  std::size_t RectCount() const;
  std::vector<Rect> Rects() const;  // one rectangle per span of each band, top to bottom, left to right
  Rect Bounds() const;

  // Adds rows [top, bottom) with the spans; rows must come in order, top to bottom. Empty spans
  // are dropped; a band equal to the previous one and touching it is merged into it.
  void AppendBand(int top, int bottom, std::vector<RegionBand::Span> spans);

  bool operator==(const Region& o) const;
  bool operator!=(const Region& o) const { return !(*this == o); }

 private:
  std::vector<RegionBand> bands_;
};

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
int RoundHalfEven(double value);

// The region of an image control of imageWidth x imageHeight pixels showing `bitmap` stretched:
// the rectangle (0, 0, imageWidth, imageHeight) minus, for each run of magenta pixels x1..x2-1 of
// bitmap row y, the rectangle (round(x1*sx), round(y*sy), round(x2*sx), round((y+1)*sy)) with
// sx = imageWidth / bitmap width and sy = imageHeight / bitmap height, rounded halves to even.
// A picture without magenta, or an empty one, gives the whole rectangle.
Region BuildWindowRegion(const Bitmap& bitmap, int imageWidth, int imageHeight);

}  // namespace ui
