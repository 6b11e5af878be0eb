// Radio buttons on the simulated window system.
#include "platform/controls/radio_button.h"
#include "platform/sim/ui_sim_peers.h"

namespace ui {
namespace {

// Copies caption, font and check state at construction and again on each matching change not taken
// by UpdateCommon.
class SimRadio : public Peer, public sim::detail::WindowedPeer {
 public:
  explicit SimRadio(RadioButton& radio) : WindowedPeer(radio), radio_(radio) {
    shown.text = radio.Caption();
    shown.font = radio.GetFont();
    shown.checked = radio.Checked();
  }
  void Update(Change what, const Rect&) override {
    if (UpdateCommon(what)) return;
    if (what == Change::Text) shown.text = radio_.Caption();
    if (what == Change::Font) shown.font = radio_.GetFont();
    if (what == Change::Checked) shown.checked = radio_.Checked();
  }

 private:
  RadioButton& radio_;
};

}  // namespace

std::unique_ptr<Peer> backend::MakePeer(RadioButton& radio) { return std::make_unique<SimRadio>(radio); }

}  // namespace ui
