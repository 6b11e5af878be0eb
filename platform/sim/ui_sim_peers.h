// What the simulated window system's peers share (platform/sim/controls): the state each keeps of
// what the screen shows, painting, and the virtual clock their timers run on. Only the simulation's
// own files include this header.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/sim/ui_sim.h"
#include "platform/ui/peer.h"

namespace ui {
namespace sim {
namespace detail {

// Every simulated peer keeps what its component shows.
class SimPeer {
 public:
  explicit SimPeer(Component& c);
  virtual ~SimPeer();
  SimPeer(const SimPeer&) = delete;
  SimPeer& operator=(const SimPeer&) = delete;
  ShownState shown;

 protected:
  // Takes the bounds, visibility and enabling the change is about; true when it was one of them.
  bool UpdateCommon(Change what);
  void Count(const char* operation) { ++shown.operations[operation]; }
  Component& component_;
};

// A native control: what it shows follows each change at once. Kinds derive from their peer
// interface and from this.
class WindowedPeer : public SimPeer {
 public:
  using SimPeer::SimPeer;
};

// A graphic control: what it shows is taken from the model when its window paints.
class PaintedPeer : public SimPeer {
 public:
  explicit PaintedPeer(Component& c);
  ~PaintedPeer() override;
  // Takes what the model shows now.
  virtual void Paint() = 0;

 protected:
  void NeedsPaint();  // its window paints again at the next chance
};

// The clock the simulated timers run on.
std::int64_t Now();
// A simulated timer: due at `due` while scheduled; ties fire in the order they were started.
class SimTimer {
 public:
  SimTimer();
  virtual ~SimTimer();
  SimTimer(const SimTimer&) = delete;
  SimTimer& operator=(const SimTimer&) = delete;
  void Schedule(int ms);
  void Unschedule() { scheduled_ = false; }
  bool Scheduled() const { return scheduled_; }
  std::int64_t Due() const { return due_; }
  std::uint64_t Order() const { return order_; }
  virtual void Fire() = 0;

 private:
  bool scheduled_ = false;
  std::int64_t due_ = 0;
  std::uint64_t order_ = 0;
};

// Throws std::invalid_argument unless the named component of the form is a T.
template <class T>
T& Need(Form& form, const std::string& name, const char* what) {
  Component* c = form.Find(name);
  if (!c) throw std::out_of_range("sim: form " + form.Name() + " has no component " + name);
  auto* t = dynamic_cast<T*>(c);
  if (!t) throw std::invalid_argument("sim: " + name + " is not " + what);
  return *t;
}
// The simulated peer of a component, of the given peer class; throws when it has none.
template <class P>
P& PeerOf(const Component& c) {
  auto* p = dynamic_cast<P*>(c.GetPeer());
  if (!p) throw std::logic_error("sim: " + c.Name() + " has no realisation");
  return *p;
}

}  // namespace detail
}  // namespace sim
}  // namespace ui
