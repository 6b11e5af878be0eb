/*
 * Keeps a list of text lines, a font and four style flags (read-only, vertical scroll bar, word
 * wrap, flat border), and reports each change through Changed with its kind. The "Text" property
 * joins the lines with CR LF and splits a new value by text line breaks. The layout splits its
 * text by file line breaks instead.
 */
#include "platform/controls/memo.h"

#include "platform/text_lines.h"
#include "platform/ui/layout_settings.h"
#include "platform/ui/peer.h"

namespace ui {

Memo::Memo(Form& owner, std::string name) : WindowedControl(owner, std::move(name)) { font_ = owner.GetFont(); }

// Reports a text change every time, even when the new lines equal the old ones.
void Memo::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  Changed(Change::Text);
}

void Memo::AddLine(const std::string& line) {
  lines_.push_back(line);
  Changed(Change::Text);
}

// For example, the lines {"a", "b"} give "a\r\nb", and no lines give an empty string.
std::string Memo::Text() const {
  std::string text;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i) text += "\r\n";
    text += lines_[i];
  }
  return text;
}

void Memo::SetFont(const ui::Font& font) {
  if (font == font_) return;
  font_ = font;
  Changed(Change::Font);
}

// Shared by the four style setters; only a real change of the flag is reported as a style change.
void Memo::SetStyle(bool& flag, bool v) {
  if (flag == v) return;
  flag = v;
  Changed(Change::Style);
}

void Memo::SetReadOnly(bool v) { SetStyle(readOnly_, v); }
void Memo::SetVerticalScrollBar(bool v) { SetStyle(vscroll_, v); }
void Memo::SetWordWrap(bool v) { SetStyle(wordWrap_, v); }
void Memo::SetFlatBorder(bool v) { SetStyle(flatBorder_, v); }

bool Memo::GetTextProperty(const std::string& property, std::string& value) const {
  if (property != "Text") return false;
  value = Text();
  return true;
}

bool Memo::SetTextProperty(const std::string& property, const std::string& value) {
  if (property != "Text") return false;
  SetLines(plat::SplitLines(value, plat::LineBreaks::Text));
  return true;
}

bool Memo::GetLinesProperty(const std::string& property, std::vector<std::string>& lines) const {
  if (property != "Lines") return false;
  lines = lines_;
  return true;
}

bool Memo::SetLinesProperty(const std::string& property, const std::vector<std::string>& lines) {
  if (property != "Lines") return false;
  SetLines(lines);
  return true;
}

void Memo::ReadLayout(LayoutSettings& s) {
  SetFont(s.TakeFont());
  SetReadOnly(s.TakeFlag("readonly"));
  SetVerticalScrollBar(s.TakeFlag("vscroll"));
  // The layout names the opposite flag, so a memo without "nowrap" gets word wrap on.
  SetWordWrap(!s.TakeFlag("nowrap"));
  SetFlatBorder(s.TakeFlag("flat"));
  const std::string text = s.TakeText();
  // An empty layout text leaves the lines that are already there untouched.
  if (!text.empty()) SetLines(plat::SplitLines(text, plat::LineBreaks::File));
}

std::unique_ptr<Peer> Memo::CreatePeer() { return backend::MakePeer(*this); }

}  // namespace ui
