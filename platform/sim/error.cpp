// Failure reasons and planned faults on the simulated machine.
#include "platform/error.h"
#include "platform/error_detail.h"
#include "platform/fault_plan.h"
#include "platform/faults.h"
#include "platform/sim/machine.h"

namespace {

// A single plan is shared by the plat::faults calls and the sim wrappers, so both set and count
// the same faults.
plat::detail::FaultPlan& Plan() {
  static plat::detail::FaultPlan plan;
  return plan;
}

// sim::Op lists the same operations in the same order.
static_assert(static_cast<int>(sim::Op::StartProgram) + 1 == plat::faults::kOpCount, "one operation list");
// These checks pin the order that the cast in FaultOp depends on.
static_assert(static_cast<int>(sim::Op::WriteLines) == static_cast<int>(plat::faults::Op::Write), "same order");
static_assert(static_cast<int>(sim::Op::RecycleDelete) == static_cast<int>(plat::faults::Op::Recycle), "same order");

plat::faults::Op FaultOp(sim::Op op) { return static_cast<plat::faults::Op>(op); }

}  // namespace

namespace plat {

Failure LastFailure() { return detail::t_lastFailure; }

const char* ErrorName(Error error) { return detail::NameOfError(error); }

namespace faults {

// Queues a failure with the given reason for call number nth of the operation. The persistent flag
// is forwarded to the plan with it.
void Fail(Op op, int nth, Error reason, bool persistent) { Plan().Add(op, nth, reason, persistent); }

void Clear() { Plan().Clear(); }

int CallCount(Op op) { return Plan().Calls(op); }

}  // namespace faults
}  // namespace plat

namespace sim {

namespace detail {

// Each guarded operation asks the plan first. When a fault is due, the reason and its code go to
// LastFailure, and the caller stops before touching any path.
bool InjectedFault(plat::faults::Op op) {
  const plat::Error reason = Plan().Next(op);
  if (reason == plat::Error::None) return false;
  plat::detail::SetLastFailure(reason, plat::detail::CodeOfReason(reason));
  return true;
}

}  // namespace detail

void FailNthCall(Op op, int n, plat::Error reason, bool persistent) {
  plat::faults::Fail(FaultOp(op), n, reason, persistent);
}

int CallCount(Op op) { return plat::faults::CallCount(FaultOp(op)); }

}  // namespace sim
