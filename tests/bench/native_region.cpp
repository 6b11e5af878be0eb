// Building a window region from a 985 x 738 background (the pure builder, no window involved).
// Goals: rounded corners within 1 ms, the noisy mask within 5 ms.
#include <benchmark/benchmark.h>

#include "platform/region.h"
#include "tests/bench/region_masks.h"

namespace {

void BuildRegion(benchmark::State& state, const ui::Bitmap& mask, int width, int height) {
  std::size_t rects = 0;
  for (auto _ : state) {
    ui::Region r = ui::BuildWindowRegion(mask, width, height);
    rects = r.RectCount();
    benchmark::DoNotOptimize(r);
  }
  state.counters["rects"] = static_cast<double>(rects);
}

void BM_RegionRoundedCorners(benchmark::State& state) {
  static const ui::Bitmap mask = bench::RoundedCornersMask();
  BuildRegion(state, mask, bench::kMaskWidth, bench::kMaskHeight);
}

void BM_RegionNoisy(benchmark::State& state) {
  static const ui::Bitmap mask = bench::NoisyMask();
  BuildRegion(state, mask, bench::kMaskWidth, bench::kMaskHeight);
}

// The same backgrounds shown at 80 % (a 120 pixels-per-inch page on a 96 screen).
void BM_RegionRoundedCornersScaled(benchmark::State& state) {
  static const ui::Bitmap mask = bench::RoundedCornersMask();
  BuildRegion(state, mask, 788, 590);
}

void BM_RegionNoisyScaled(benchmark::State& state) {
  static const ui::Bitmap mask = bench::NoisyMask();
  BuildRegion(state, mask, 788, 590);
}

}  // namespace

BENCHMARK(BM_RegionRoundedCorners)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegionNoisy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegionRoundedCornersScaled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegionNoisyScaled)->Unit(benchmark::kMicrosecond);
