// What the fuzz targets share: a simulated machine with the medium as drive D:, set up once per
// process, and a check that stops the run as a finding when a property of the readers breaks.
#pragma once
#include <cstdlib>
#include <cstdio>
#include <string>

#include "platform/files.h"
#include "platform/sim/sim.h"

namespace fuzz {

// A property that must hold for every input: a broken one is a finding (the input is saved).
#define FUZZ_CHECK(condition)                                                             \
  do {                                                                                    \
    if (!(condition)) {                                                                   \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                       \
    }                                                                                     \
  } while (0)

// An empty CD-ROM as D: (a folder of the simulation, removed at exit) and nothing else.
inline void SetUpMachine() {
  sim::Reset();
  sim::SetFailureHandler([](const std::string& m) {
    std::fprintf(stderr, "simulated machine: %s\n", m.c_str());
    std::abort();
  });
  sim::MapTempDrive('D', plat::DriveType::CdRom);
  std::atexit([] { sim::Reset(); });
}

inline void PutFile(const std::string& winPath, const std::uint8_t* data, std::size_t size) {
  FUZZ_CHECK(sim::WriteFileBytes(winPath, std::string(reinterpret_cast<const char*>(data), size)));
}

}  // namespace fuzz
