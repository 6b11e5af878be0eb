// What the fuzz targets share: a simulated machine with the medium as drive D:, and a check that
// stops the run as a finding when a property of the readers breaks.
//
// Each fuzzed reader has a header, <name>_target.h, with a set-up function and a function that
// takes one input. Its libFuzzer entry, <name>_fuzz.cpp, sets up once and passes on every input
// libFuzzer makes. The unit test FuzzSeeds passes every file of tests/fuzz/seeds/<name> through the
// same function, so the inputs of earlier findings are read again at every test run.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/files.h"
#include "platform/sim/sim.h"

namespace fuzz {

// What a broken check does: under the fuzzer, print and abort (the input is saved as a finding);
// a unit test records a failure instead.
inline std::function<void(const std::string&)>& CheckFailed() {
  static std::function<void(const std::string&)> handler = [](const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
  };
  return handler;
}

// A property that must hold for every input.
#define FUZZ_CHECK(condition)                                                                         \
  do {                                                                                                \
    if (!(condition))                                                                                 \
      ::fuzz::CheckFailed()(std::string(__FILE__) + ":" + std::to_string(__LINE__) + ": check failed: " \
                            #condition);                                                              \
  } while (0)

// An empty CD-ROM as D: (a folder of the simulation) and nothing else.
inline void SetUpMachine() {
  sim::Reset();
  sim::SetFailureHandler([](const std::string& m) { CheckFailed()("simulated machine: " + m); });
  sim::MapTempDrive('D', plat::DriveType::CdRom);
}

inline void PutFile(const std::string& winPath, const std::uint8_t* data, std::size_t size) {
  FUZZ_CHECK(sim::WriteFileBytes(winPath, std::string(reinterpret_cast<const char*>(data), size)));
}

}  // namespace fuzz
