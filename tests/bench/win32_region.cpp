// Making the system's window region from a 985 x 738 background, run by hand under Wine:
//   wine win32_region_bench.exe [runs]
// For the rounded-corners and the noisy mask: the pure builder, the bulk creation the toolkit uses
// (one ExtCreateRegion per band, combined pairwise), and for comparison one rectangle subtracted
// per magenta run. Medians of several runs; the two system regions are checked to be equal.
// Goal: the noisy region made in bulk within 50 ms.
#include "platform/win32/ui_win32.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "tests/bench/region_masks.h"
#include "tests/win32/subtraction_region.h"

namespace {

double Milliseconds(const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void Measure(const char* name, const ui::Bitmap& mask, int runs) {
  std::vector<double> pure, bulk, subtract;
  ui::Region region;
  bool equal = true;
  for (int i = 0; i < runs; ++i) {
    pure.push_back(Milliseconds([&] { region = ui::BuildWindowRegion(mask, mask.Width(), mask.Height()); }));
    HRGN a = nullptr, b = nullptr;
    bulk.push_back(Milliseconds([&] { a = ui::win32::CreateRegion(region); }));
    subtract.push_back(Milliseconds([&] { b = SubtractOneRunAtATime(mask); }));
    equal = equal && a && b && EqualRgn(a, b);
    DeleteObject(a);
    DeleteObject(b);
  }
  const double bulkMs = Median(bulk), subtractMs = Median(subtract);
  std::printf("%-16s %6zu rects  pure %8.2f ms  bulk %8.2f ms  per-run subtraction %9.2f ms  ratio %7.1f  %s\n", name,
              region.RectCount(), Median(pure), bulkMs, subtractMs, bulkMs > 0 ? subtractMs / bulkMs : 0.0,
              equal ? "equal" : "DIFFERENT");
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::printf("median of %d runs, %d x %d\n", runs, bench::kMaskWidth, bench::kMaskHeight);
  Measure("rounded corners", bench::RoundedCornersMask(), runs);
  Measure("noisy", bench::NoisyMask(), runs);
  return 0;
}
