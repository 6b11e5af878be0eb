/*
 * Keeps a label's caption, font and look. Setters that change the measured text (caption, font,
 * word wrap, auto-size) resize through AdjustSize before reporting the change. AdjustSize measures
 * with backend::MeasureText. A word-wrapped label keeps its width and takes the measured height.
 * An unwrapped label takes the measured width. A right-aligned, unwrapped label keeps its right
 * edge: at Left 100 and Width 80, text measuring 50 wide gives Left 130.
 */
#include "platform/controls/label.h"

#include "platform/ui/layout_settings.h"
#include "platform/ui/peer.h"
#include "platform/ui_backend.h"

namespace ui {

Label::Label(Form& owner, std::string name) : GraphicControl(owner, std::move(name)) { font_ = owner.GetFont(); }

void Label::SetCaption(const std::string& text) {
  if (text == caption_) return;
  caption_ = text;
  AdjustSize();
  Changed(Change::Text);
}

void Label::SetFont(const ui::Font& font) {
  if (font == font_) return;
  font_ = font;
  AdjustSize();
  Changed(Change::Font);
}

void Label::SetTransparent(bool v) {
  if (v == transparent_) return;
  transparent_ = v;
  Changed(Change::Style);
}

void Label::SetBackground(Color c) {
  if (c == background_) return;
  background_ = c;
  Changed(Change::Style);
}

void Label::SetWordWrap(bool v) {
  if (v == wordWrap_) return;
  wordWrap_ = v;
  AdjustSize();
  Changed(Change::Style);
}

void Label::SetAutoSize(bool v) {
  if (v == autoSize_) return;
  autoSize_ = v;
  // Only turning auto-size on resizes. Turning it off keeps the current size, and no Change is
  // reported either way.
  AdjustSize();
}

void Label::SetAlignment(Alignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  Changed(Change::Style);
}

void Label::AdjustSize() {
  if (!autoSize_) return;
  // The current width is the wrap limit only for word-wrapped labels, and 0 is passed otherwise.
  const backend::TextSize size = backend::MeasureText(font_, caption_, wordWrap_ ? Width() : 0);
  const int width = wordWrap_ ? Width() : size.width;
  const int left = alignment_ == Alignment::Right && !wordWrap_ ? Left() + Width() - width : Left();
  SetBounds(left, Top(), width, size.height);
}

bool Label::GetTextProperty(const std::string& property, std::string& value) const {
  if (property != "Caption") return false;
  value = caption_;
  return true;
}

bool Label::SetTextProperty(const std::string& property, const std::string& value) {
  if (property != "Caption") return false;
  SetCaption(value);
  return true;
}

void Label::ReadLayout(LayoutSettings& s) {
  // Sized once, when every setting is in: sizing after the font alone would measure an empty,
  // unwrapped caption and leave a word-wrapped label no width to wrap in.
  const bool autoSize = !s.TakeFlag("fixed");
  // Auto-size is off while settings are applied, so each setter below skips AdjustSize.
  SetAutoSize(false);
  SetFont(s.TakeFont());
  if (s.TakeFlag("wordwrap")) SetWordWrap(true);
  // The opaque flag only turns transparency off, and a missing bgcolor keeps the current
  // background.
  if (s.TakeFlag("opaque")) SetTransparent(false);
  Color background;
  if (s.TakeColor("bgcolor", background)) SetBackground(background);
  std::string align;
  // An unknown alignment is reported through s.Fail, and the alignment stays unchanged.
  if (s.TakeValue("align", align)) {
    if (align == "left") SetAlignment(Alignment::Left);
    else if (align == "right") SetAlignment(Alignment::Right);
    else if (align == "center") SetAlignment(Alignment::Center);
    else s.Fail("unknown alignment " + align);
  }
  SetCaption(s.TakeText());
  // Assigned directly rather than through SetAutoSize, so the one AdjustSize below is the only
  // sizing.
  autoSize_ = autoSize;
  AdjustSize();
}

std::unique_ptr<Peer> Label::CreatePeer() { return backend::MakePeer(*this); }

}  // namespace ui
