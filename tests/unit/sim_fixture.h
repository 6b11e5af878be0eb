// The simulated machine of one test: fresh when the test starts, and reset when it ends however it
// ends (a failed assertion included), with the simulation's misuse reported as a test failure.
// A fixture holds one as a member.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/sim/scope.h"

namespace testing_sim {

class SimulatedMachine : public sim::Scope {
 public:
  SimulatedMachine() : sim::Scope([](const std::string& m) { ADD_FAILURE() << m; }) {}
};

// A readable test name from a case's description: letters and digits kept, the rest joined by "_".
inline std::string CaseName(const std::string& what) {
  std::string name;
  bool gap = false;
  for (char c : what) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!word) {
      gap = !name.empty();
      continue;
    }
    if (gap) name += '_';
    gap = false;
    name += c;
  }
  return name.empty() ? "empty" : name;
}

}  // namespace testing_sim
