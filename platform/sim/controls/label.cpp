// Labels on the simulated window system: what they show is taken when their window paints.
#include "platform/controls/label.h"
#include "platform/sim/ui_sim_peers.h"

namespace ui {
namespace {

class SimLabel : public Peer, public sim::detail::PaintedPeer {
 public:
  explicit SimLabel(Label& label) : PaintedPeer(label), label_(label) {}
  void Update(Change, const Rect&) override { NeedsPaint(); }
  void Invalidate() override { NeedsPaint(); }
  void Paint() override {
    shown.visible = label_.Visible();
    shown.enabled = label_.Enabled();
    shown.bounds = label_.Bounds();
    shown.text = label_.Caption();
    shown.font = label_.GetFont();
    shown.styles["opaque"] = !label_.Transparent();
    shown.styles["wordwrap"] = label_.WordWrap();
    Count("paint");
  }

 private:
  Label& label_;
};

}  // namespace

std::unique_ptr<Peer> backend::MakePeer(Label& label) { return std::make_unique<SimLabel>(label); }

}  // namespace ui
