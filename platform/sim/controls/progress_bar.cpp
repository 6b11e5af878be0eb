// Progress bars on the simulated window system.
#include "platform/controls/progress_bar.h"
#include "platform/sim/ui_sim_peers.h"

namespace ui {
namespace {

class SimProgressBar : public Peer, public sim::detail::WindowedPeer {
 public:
  // Reads the bar's range and position together and sets the smooth style.
  explicit SimProgressBar(ProgressBar& bar) : WindowedPeer(bar), bar_(bar) {
    TakePosition();
    shown.styles["smooth"] = bar.Smooth();
  }
  void Update(Change what, const Rect&) override {
    if (UpdateCommon(what)) return;
    if (what == Change::Position) TakePosition();
    if (what == Change::Style) shown.styles["smooth"] = bar_.Smooth();
  }

 private:
  // Each position change re-reads min, max and position, so the shown range always comes from the
  // same moment as the position.
  void TakePosition() {
    shown.min = bar_.Min();
    shown.max = bar_.Max();
    shown.position = bar_.Position();
  }
  ProgressBar& bar_;
};

}  // namespace

std::unique_ptr<Peer> backend::MakePeer(ProgressBar& bar) { return std::make_unique<SimProgressBar>(bar); }

}  // namespace ui
