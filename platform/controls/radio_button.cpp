/*
 * Holds a caption, a font, a checked state and a group number. Checking a button unchecks every
 * other checked button with the same group among its owner form's components. A user click checks
 * the button, then passes the click to the base control.
 */
#include "platform/controls/radio_button.h"

#include "platform/ui/form.h"
#include "platform/ui/layout_settings.h"
#include "platform/ui/peer.h"

namespace ui {

RadioButton::RadioButton(Form& owner, std::string name) : WindowedControl(owner, std::move(name)) {
  font_ = owner.GetFont();
}

void RadioButton::SetCaption(const std::string& text) {
  if (text == caption_) return;
  caption_ = text;
  Changed(Change::Text);
}

void RadioButton::SetFont(const ui::Font& font) {
  if (font == font_) return;
  font_ = font;
  Changed(Change::Font);
}

void RadioButton::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  Changed(Change::Checked);
  // Unchecking touches no other button, so a group can be left with none checked.
  if (!v) return;
  for (Component* c : Owner().Components()) {
    auto* other = dynamic_cast<RadioButton*>(c);
    // The other buttons' checked_ is cleared directly rather than through SetChecked, so no second
    // sweep runs, yet each one still reports its own Checked change.
    if (other && other != this && other->group_ == group_ && other->checked_) {
      other->checked_ = false;
      other->Changed(Change::Checked);
    }
  }
}

void RadioButton::UserClicked() {
  SetChecked(true);
  WindowedControl::UserClicked();
}

bool RadioButton::GetTextProperty(const std::string& property, std::string& value) const {
  if (property != "Caption") return false;
  value = caption_;
  return true;
}

bool RadioButton::SetTextProperty(const std::string& property, const std::string& value) {
  if (property != "Caption") return false;
  SetCaption(value);
  return true;
}

void RadioButton::ReadLayout(LayoutSettings& s) {
  SetFont(s.TakeFont());
  SetCaption(s.TakeText());
  int group = 0;
  // The group is set before the check so that the exclusion applies to the layout's group.
  if (s.TakeInt("group", group)) SetGroup(group);
  if (s.TakeFlag("checked")) SetChecked(true);
}

std::unique_ptr<Peer> RadioButton::CreatePeer() { return backend::MakePeer(*this); }

}  // namespace ui
