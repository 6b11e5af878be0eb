#include "platform/controls/timer.h"

#include <algorithm>

#include "platform/ui/form.h"
#include "platform/ui/layout_settings.h"

namespace ui {

Timer::Timer(Form& owner, std::string name) : Component(owner, std::move(name)) { SetVisible(false); }

void Timer::SetInterval(int ms) {
  ms = std::max(ms, 0);
  if (ms == interval_) return;
  interval_ = ms;
  Changed(Change::Timer);
}

void Timer::Restart() {
  if (Peer* p = TimerPeer()) {
    if (Enabled())
      p->Start(std::max(interval_, 1));
    else
      p->Stop();
  }
}

void Timer::Fire() {
  if (!Enabled()) return;
  Restart();  // the next tick is due an interval after this one, nested loops included
  if (!OnTimer) return;
  {
    Form::Dispatch d(Owner());
    OnTimer(*this);
    // Still on its form (its peer goes with it) and still enabled: an interval from now.
    if (GetPeer() && Enabled()) Restart();
  }
}

void Timer::ReadLayout(LayoutSettings& s) {
  int ms = 0;
  if (s.TakeInt("interval", ms)) SetInterval(ms);
}

std::unique_ptr<ui::Peer> Timer::CreatePeer() {
  std::unique_ptr<Peer> peer = backend::MakePeer(*this);
  if (peer && Enabled()) peer->Start(std::max(interval_, 1));
  return peer;
}

}  // namespace ui
