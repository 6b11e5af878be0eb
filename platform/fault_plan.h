// The faults a test has planned and the calls counted so far: the bookkeeping behind
// platform/faults.h, shared by both backends.
#pragma once
#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

#include "platform/faults.h"

namespace plat {
namespace detail {

class FaultPlan {
 public:
  void Add(faults::Op op, int nth, Error reason, bool persistent) {
    if (reason == Error::None) return;
    std::lock_guard<std::mutex> lock(mutex_);
    const int i = static_cast<int>(op);
    planned_[i].push_back(Planned{calls_[i] + std::max(nth, 1), reason, persistent});
  }

  // Counts a call of the operation; the reason it is to fail with, or Error::None. A fault planned
  // for exactly this call comes before a persistent one.
  Error Next(faults::Op op) {
    std::lock_guard<std::mutex> lock(mutex_);
    const int i = static_cast<int>(op);
    const int call = ++calls_[i];
    auto& planned = planned_[i];
    const auto once = std::find_if(planned.begin(), planned.end(),
                                   [call](const Planned& p) { return !p.persistent && p.call == call; });
    if (once != planned.end()) {
      const Error reason = once->reason;
      planned.erase(once);
      return reason;
    }
    const Planned* from = nullptr;
    for (const Planned& p : planned) {
      if (p.persistent && p.call <= call && (!from || p.call < from->call)) from = &p;
    }
    return from ? from->reason : Error::None;
  }

  int Calls(faults::Op op) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_[static_cast<int>(op)];
  }

  void Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_ = {};
    for (auto& planned : planned_) planned.clear();
  }

 private:
  struct Planned {
    int call;  // the count the call will have
    Error reason;
    bool persistent;
  };
  mutable std::mutex mutex_;
  std::array<int, faults::kOpCount> calls_{};
  std::array<std::vector<Planned>, faults::kOpCount> planned_;
};

}  // namespace detail
}  // namespace plat
