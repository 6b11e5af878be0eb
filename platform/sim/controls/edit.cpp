// Edit boxes on the simulated window system, and the user's typing.
#include "platform/controls/edit.h"
#include "platform/sim/ui_sim_peers.h"
#include "platform/ui/form.h"

namespace ui {
namespace {

// Keeps what the simulated edit box shows. It copies this at construction and again on each change
// that UpdateCommon does not take.
class SimEdit : public Edit::Peer, public sim::detail::WindowedPeer {
 public:
  explicit SimEdit(Edit& edit) : Edit::Peer(edit), WindowedPeer(edit) {
    shown.text = edit.Text();
    shown.font = edit.GetFont();
    shown.styles["readonly"] = edit.ReadOnly();
  }
  void Update(Change what, const Rect&) override {
    if (UpdateCommon(what)) return;
    if (what == Change::Text) shown.text = edit_.Text();
    if (what == Change::Font) shown.font = edit_.GetFont();
    if (what == Change::Style) shown.styles["readonly"] = edit_.ReadOnly();
  }
  // The user replaces the text.
  void Types(const std::string& text) {
    // The shown text changes before UserTyped reports the typing to the control.
    shown.text = text;
    UserTyped(text);
  }
};

}  // namespace

std::unique_ptr<Edit::Peer> backend::MakePeer(Edit& edit) { return std::make_unique<SimEdit>(edit); }

void sim::Type(Form& form, const std::string& edit, const std::string& text) {
  auto& e = detail::Need<Edit>(form, edit, "an edit box");
  // Typing is ignored, as a user could not type, when the form or the box is hidden or disabled,
  // or the box is read-only.
  if (!form.Visible() || !form.Enabled() || !e.Visible() || !e.Enabled() || e.ReadOnly()) return;
  detail::PeerOf<SimEdit>(e).Types(text);
}

}  // namespace ui
