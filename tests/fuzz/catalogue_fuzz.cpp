// libFuzzer entry of the catalogue target (catalogue_target.h).
#include <cstdlib>

#include "tests/fuzz/catalogue_target.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::catalogue::SetUp();
  std::atexit([] { sim::Reset(); });  // the simulation's folders go with the process
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::catalogue::One(data, size);
  return 0;
}
