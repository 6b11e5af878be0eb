/*
 * Keeps the edit box's text, font and read-only state. Each setter returns early on an unchanged
 * value, so it reports nothing and fires no event. Text arrives two ways. SetText, from program
 * code, reports Change::Text through Changed and then fires OnChange. UserChangedText, reached
 * from the peer's UserTyped, only stores the text and fires OnChange, sending no Change::Text
 * back. OnChange always runs inside a Form::Dispatch scope for the owning form.
 */
#include "platform/controls/edit.h"

#include "platform/ui/form.h"
#include "platform/ui/layout_settings.h"

namespace ui {

Edit::Edit(Form& owner, std::string name) : WindowedControl(owner, std::move(name)) { font_ = owner.GetFont(); }

void Edit::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Changed(Change::Text);
  if (OnChange) {
    Form::Dispatch d(Owner());
    OnChange(*this);
  }
}

void Edit::UserChangedText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  if (OnChange) {
    Form::Dispatch d(Owner());
    OnChange(*this);
  }
}

void Edit::SetFont(const ui::Font& font) {
  if (font == font_) return;
  font_ = font;
  Changed(Change::Font);
}

void Edit::SetReadOnly(bool v) {
  if (v == readOnly_) return;
  readOnly_ = v;
  Changed(Change::Style);
}

bool Edit::GetTextProperty(const std::string& property, std::string& value) const {
  if (property != "Text") return false;
  value = text_;
  return true;
}

bool Edit::SetTextProperty(const std::string& property, const std::string& value) {
  if (property != "Text") return false;
  SetText(value);
  return true;
}

void Edit::ReadLayout(LayoutSettings& s) {
  // The text is applied last, after font and read-only state, so the text change is reported once
  // the control has its other settings.
  SetFont(s.TakeFont());
  SetReadOnly(s.TakeFlag("readonly"));
  SetText(s.TakeText());
}

std::unique_ptr<ui::Peer> Edit::CreatePeer() { return backend::MakePeer(*this); }

}  // namespace ui
