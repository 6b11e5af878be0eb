// Memos on the simulated window system.
#include "platform/controls/memo.h"
#include "platform/sim/ui_sim_peers.h"

namespace ui {
namespace {

// Copies text, font and styles at construction and again on each matching change not taken by
// UpdateCommon.
class SimMemo : public Peer, public sim::detail::WindowedPeer {
 public:
  explicit SimMemo(Memo& memo) : WindowedPeer(memo), memo_(memo) {
    shown.text = memo.Text();
    shown.font = memo.GetFont();
    TakeStyles();
  }
  void Update(Change what, const Rect&) override {
    if (UpdateCommon(what)) return;
    if (what == Change::Text) shown.text = memo_.Text();
    if (what == Change::Font) shown.font = memo_.GetFont();
    if (what == Change::Style) TakeStyles();
  }

 private:
  void TakeStyles() {
    shown.styles["readonly"] = memo_.ReadOnly();
    shown.styles["vscroll"] = memo_.VerticalScrollBar();
    // "nowrap" is stored as the inverse of WordWrap.
    shown.styles["nowrap"] = !memo_.WordWrap();
    shown.styles["flat"] = memo_.FlatBorder();
  }
  Memo& memo_;
};

}  // namespace

std::unique_ptr<Peer> backend::MakePeer(Memo& memo) { return std::make_unique<SimMemo>(memo); }

}  // namespace ui
