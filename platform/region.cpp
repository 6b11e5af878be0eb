/*
 * Computes window regions as bands of sorted horizontal spans. BuildWindowRegion walks the bitmap
 * row by row and turns each row's magenta runs into gaps between spans, using scaled columns
 * computed once. It hands each row's spans to AppendBand. AppendBand drops empty spans, merges
 * spans that touch or overlap, and folds an equal band that touches the previous one into it.
 * Because of that single form, operator== can compare bands one by one and Contains can
 * binary-search both bands and spans. RoundHalfEven decides every scaled edge.
 */
#include "platform/region.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ui {

// Takes the floor and the distance above it. Only an exact half looks at parity. For 2.5 the floor
// is 2, which is even, so the result is 2. For 3.5 the result is 4. For -0.5 the floor is -1, fmod
// gives -1 (odd), so the result is 0.
int RoundHalfEven(double value) {
  const double lower = std::floor(value);
  const double diff = value - lower;
  double result = lower;
  if (diff > 0.5)
    result = lower + 1;
  else if (diff == 0.5)
    result = std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
  return static_cast<int>(result);
}

Region Region::FromRect(int width, int height) {
  Region r;
  // A non-positive width or height gives an empty region, with no bands.
  if (width > 0 && height > 0) r.AppendBand(0, height, {{0, width}});
  return r;
}

void Region::AppendBand(int top, int bottom, std::vector<RegionBand::Span> spans) {
  if (bottom <= top) return;
  spans.erase(std::remove_if(spans.begin(), spans.end(), [](const RegionBand::Span& s) { return s.right <= s.left; }),
              spans.end());
  // A run scaled to nothing leaves two spans touching: they are one span.
  std::size_t n = 0;
  // Spans are expected in left order. Each span that starts at or before the end of the last kept
  // span widens it. For example, {0,4},{4,9},{12,15} becomes {0,9},{12,15}.
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (n > 0 && spans[n - 1].right >= spans[i].left)
      spans[n - 1].right = std::max(spans[n - 1].right, spans[i].right);
    else
      spans[n++] = spans[i];
  }
  spans.resize(n);
  if (spans.empty()) return;
  // Merging keeps a single form for equal pixel sets, which operator== relies on. Rows 0..3 and
  // 3..5 with equal spans become one band 0..5.
  if (!bands_.empty() && bands_.back().bottom == top && bands_.back().spans == spans) {
    bands_.back().bottom = bottom;
    return;
  }
  bands_.push_back(RegionBand{top, bottom, std::move(spans)});
}

bool Region::Contains(int x, int y) const {
  // Bands are sorted and disjoint, so the first band whose bottom lies above y is the only one
  // that can hold y. With bands [0,10) and [10,20), y = 10 lands in the second band. The top check
  // then rejects a y that falls in a gap between bands.
  auto band = std::upper_bound(bands_.begin(), bands_.end(), y,
                               [](int yy, const RegionBand& b) { return yy < b.bottom; });
  if (band == bands_.end() || y < band->top) return false;
  // The same search over spans finds the first span whose exclusive right edge is greater than x.
  // The left check rejects an x that falls in a gap.
  auto span = std::upper_bound(band->spans.begin(), band->spans.end(), x,
                               [](int xx, const RegionBand::Span& s) { return xx < s.right; });
  return span != band->spans.end() && x >= span->left;
}

std::size_t Region::RectCount() const {
  std::size_t n = 0;
  for (const RegionBand& b : bands_) n += b.spans.size();
  return n;
}

std::vector<Rect> Region::Rects() const {
  std::vector<Rect> out;
  out.reserve(RectCount());
  for (const RegionBand& b : bands_)
    for (const RegionBand::Span& s : b.spans) out.push_back(Rect{s.left, b.top, s.right, b.bottom});
  return out;
}

Rect Region::Bounds() const {
  if (bands_.empty()) return Rect{};
  // Top comes from the first band and bottom from the last, because bands are in order. Within
  // each band the first span has the smallest left and the last span the largest right, so only
  // those are compared.
  Rect r{bands_.front().spans.front().left, bands_.front().top, 0, bands_.back().bottom};
  for (const RegionBand& b : bands_) {
    r.left = std::min(r.left, b.spans.front().left);
    r.right = std::max(r.right, b.spans.back().right);
  }
  return r;
}

bool Region::operator==(const Region& o) const {
  if (bands_.size() != o.bands_.size()) return false;
  for (std::size_t i = 0; i < bands_.size(); ++i)
    if (bands_[i].top != o.bands_[i].top || bands_[i].bottom != o.bands_[i].bottom ||
        bands_[i].spans != o.bands_[i].spans)
      return false;
  return true;
}

Region BuildWindowRegion(const Bitmap& bitmap, int imageWidth, int imageHeight) {
  // A bitmap with no pixels, or a non-positive control size, gives the plain rectangle. For a
  // non-positive size that rectangle is empty.
  if (bitmap.Empty() || imageWidth <= 0 || imageHeight <= 0) return Region::FromRect(imageWidth, imageHeight);
  const int bw = bitmap.Width(), bh = bitmap.Height();
  const double sx = static_cast<double>(imageWidth) / bw;
  const double sy = static_cast<double>(imageHeight) / bh;
  const bool unscaledX = imageWidth == bw;

  // Scaled column of every run boundary 0..bw, computed once.
  std::vector<int> column(static_cast<std::size_t>(bw) + 1);
  // When the width is unscaled, each boundary maps to itself. Otherwise a bitmap 4 wide shown 8
  // wide maps boundary 1 to 2 and boundary 2 to 4.
  for (int x = 0; x <= bw; ++x) column[x] = unscaledX ? x : RoundHalfEven(x * sx);

  Region region;
  std::vector<RegionBand::Span> spans;
  const std::size_t rowBytes = static_cast<std::size_t>(bw) * 3;
  const std::uint8_t* previousRow = nullptr;
  int top = RoundHalfEven(0 * sy);
  for (int y = 0; y < bh; ++y) {
    // When scaling down, a row can map to no height. With sy = 0.5, row 0 spans
    // 0..RoundHalfEven(0.5) = 0..0, and AppendBand drops it. Row 1 then spans 0..1.
    const int bottom = RoundHalfEven((y + 1) * sy);
    const std::uint8_t* row = bitmap.Row(y);
    // A row equal to the previous one has the same spans.
    if (!previousRow || std::memcmp(row, previousRow, rowBytes) != 0) {
      spans.clear();
      int kept = 0;  // left edge of the part of the row not yet removed
      int x = 0;
      while (x < bw) {
        const std::uint8_t* p = row + 3 * x;
        // Pixels are three bytes. Magenta reads 255,0,255 in either channel order, so this test
        // does not depend on that order.
        if (!(p[0] == 255 && p[1] == 0 && p[2] == 255)) {
          ++x;
          continue;
        }
        const int x1 = x;
        do {
          ++x;
          p += 3;
        } while (x < bw && p[0] == 255 && p[1] == 0 && p[2] == 255);
        // Each run ends the visible span before it and moves the kept edge past its scaled end.
        // With bw 4, width 8 and magenta only at x = 1, the spans are {0,2} and {4,8}. A run whose
        // scaled start falls at or before kept gives an empty span, which AppendBand drops.
        spans.push_back(RegionBand::Span{kept, column[x1]});
        kept = std::max(kept, column[x]);
      }
      // The rest of the row after the last run stays visible. A row with no magenta gives the full
      // {0, imageWidth}.
      spans.push_back(RegionBand::Span{kept, imageWidth});
      previousRow = row;
    }
    region.AppendBand(top, bottom, spans);
    top = bottom;
  }
  return region;
}

}  // namespace ui
