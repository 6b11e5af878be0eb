// libFuzzer entry of the menu_list target (menu_list_target.h).
#include <cstdlib>

#include "tests/fuzz/menu_list_target.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::menu_list::SetUp();
  std::atexit([] { sim::Reset(); });  // the simulation's folders go with the process
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::menu_list::One(data, size);
  return 0;
}
