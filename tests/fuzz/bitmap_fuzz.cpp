// libFuzzer entry of the bitmap target (bitmap_target.h).
#include <cstdlib>

#include "tests/fuzz/bitmap_target.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::bitmap::SetUp();
  std::atexit([] { sim::Reset(); });  // the simulation's folders go with the process
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::bitmap::One(data, size);
  return 0;
}
