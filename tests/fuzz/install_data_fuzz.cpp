// libFuzzer entry of the install_data target (install_data_target.h).
#include <cstdlib>

#include "tests/fuzz/install_data_target.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::install_data::SetUp();
  std::atexit([] { sim::Reset(); });  // the simulation's folders go with the process
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::install_data::One(data, size);
  return 0;
}
