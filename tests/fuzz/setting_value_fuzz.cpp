// libFuzzer entry of the setting_value target (setting_value_target.h).
#include <cstdlib>

#include "tests/fuzz/setting_value_target.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setting_value::SetUp();
  std::atexit([] { sim::Reset(); });  // the simulation's folders go with the process
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setting_value::One(data, size);
  return 0;
}
