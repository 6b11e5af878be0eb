// A clock component: calls OnTimer every Interval milliseconds while enabled. Not shown.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/component.h"
#include "platform/ui/kinds.h"
#include "platform/ui/peer.h"

namespace ui {

// The rule, the same on every backend: an enabled timer first fires Interval ms after it was
// enabled (or its interval changed), and then Interval ms after its handler returned. While the
// handler runs, the next tick is already due Interval ms after this one, so a handler that opens
// a modal window keeps its timer running inside that window's loop.
//
// Layout: timer  interval (milliseconds); "disabled" for one that starts stopped
class Timer : public Component {
 public:
  Timer(Form& owner, std::string name);
  const char* ClassName() const override { return "TTimer"; }

  int Interval() const { return interval_; }
  void SetInterval(int ms);  // restarts a running timer
  std::function<void(Timer& sender)> OnTimer;

  // The realisation: a countdown of the backend's clock.
  class Peer : public ui::Peer {
   public:
    // (Re)starts the countdown: Elapsed once `ms` have passed, unless started again or stopped.
    virtual void Start(int ms) = 0;
    virtual void Stop() = 0;
    // Enabling, disabling and a new interval restart or stop the countdown.
    void Update(Change what, const Rect&) final {
      if (what == Change::Enabled || what == Change::Timer) timer_.Restart();
    }

   protected:
    explicit Peer(Timer& timer) : timer_(timer) {}
    // The countdown has run out: the timer fires.
    void Elapsed() { timer_.Fire(); }
    Timer& timer_;
  };

 protected:
  void ReadLayout(LayoutSettings& settings) override;
  std::unique_ptr<ui::Peer> CreatePeer() override;

 private:
  void Fire();
  void Restart();  // starts or stops the countdown as Enabled says
  Peer* TimerPeer() const { return static_cast<Peer*>(GetPeer()); }
  int interval_ = 1000;
  friend class FormBackend;
};

namespace backend {
std::unique_ptr<Timer::Peer> MakePeer(Timer& timer);
}

inline const bool kTimerKind = RegisterKind<Timer>("timer");

}  // namespace ui
