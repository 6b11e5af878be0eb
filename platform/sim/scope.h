// One reset for the whole simulation, and the simulated machine for the length of a scope.
//
//   TEST(Installer, Something) {
//     sim::Scope machine([](const std::string& m) { ADD_FAILURE() << m; });
//     sim::MapTempDrive('D', plat::DriveType::CdRom);
//     ...
//   }  // every window disposed of, drives unmapped, clock at 0: nothing is left for the next case
//
// A test fixture holds one as a member, so a failed assertion that ends the test early leaves
// nothing behind either.
#pragma once
#include <functional>
#include <string>

namespace sim {

// The window system (every window disposed of first: platform/sim/ui_sim.h) and the machine
// (drives, registry, dialogs, faults: platform/sim/sim.h) made fresh together.
void ResetAll();

class Scope {
 public:
  // A fresh simulation; misuse of the simulation's API goes to `onFailure` (the default handler
  // when empty) for the scope's duration.
  explicit Scope(std::function<void(const std::string&)> onFailure = nullptr);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

}  // namespace sim
