#include "platform/sim/scope.h"

#include "platform/sim/sim.h"
#include "platform/sim/ui_sim.h"

namespace sim {

void ResetAll() {
  ui::sim::Reset();  // the windows first: they may still hold the machine's files
  Reset();
}

Scope::Scope(std::function<void(const std::string&)> onFailure) {
  ResetAll();
  if (onFailure) SetFailureHandler(std::move(onFailure));
}

Scope::~Scope() {
  ResetAll();
  SetFailureHandler(nullptr);  // the default again: a handler bound to a finished test is never called
}

}  // namespace sim
