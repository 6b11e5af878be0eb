// Timers on the simulated window system's virtual clock.
#include "platform/controls/timer.h"
#include "platform/sim/ui_sim_peers.h"

namespace ui {
namespace {

class SimTimerPeer : public Timer::Peer, public sim::detail::SimTimer {
 public:
  explicit SimTimerPeer(Timer& timer) : Timer::Peer(timer) {}
  void Start(int ms) override { Schedule(ms); }
  void Stop() override { Unschedule(); }
  void Fire() override { Elapsed(); }
};

}  // namespace

std::unique_ptr<Timer::Peer> backend::MakePeer(Timer& timer) { return std::make_unique<SimTimerPeer>(timer); }

}  // namespace ui
