// Labels on Win32: text drawn into the form's picture.
#include "platform/controls/label.h"
#include "platform/win32/ui_win32.h"

namespace ui {
namespace {

// DT_NOPREFIX shows an ampersand as itself rather than as an underline. Left alignment adds
// nothing, because DT_LEFT is zero.
UINT TextFlags(const Label& label) {
  UINT flags = DT_NOPREFIX | DT_EXPANDTABS;
  if (label.WordWrap()) flags |= DT_WORDBREAK;
  switch (label.GetAlignment()) {
    case Alignment::Right: flags |= DT_RIGHT; break;
    case Alignment::Center: flags |= DT_CENTER; break;
    case Alignment::Left: break;
  }
  return flags;
}

class Win32Label : public Peer, public win32::Painter {
 public:
  explicit Win32Label(Label& label) : Painter(label), label_(label) {}
  void Update(Change, const Rect& before) override { Repaint(before); }
  void Invalidate() override { Repaint(label_.Bounds()); }

  // The clip rectangle is not used: the label's whole rectangle is drawn into the form's memory
  // picture each time.
  void Paint(win32::FormPeer& p, const RECT&) override {
    RECT r{label_.Left(), label_.Top(), label_.Left() + label_.Width(), label_.Top() + label_.Height()};
    // The brush is made and deleted on each paint. A transparent label leaves the form's picture
    // underneath as it is.
    if (!label_.Transparent()) {
      HBRUSH b = CreateSolidBrush(label_.Background());
      FillRect(p.memDc, &r, b);
      DeleteObject(b);
    }
    // This return comes after the fill, so a label with no caption still paints its background.
    if (label_.Caption().empty()) return;
    // The old font goes back into the form's DC at the end, so the next painter finds the DC as it
    // was.
    HGDIOBJ old = SelectObject(p.memDc, win32::FontHandle(label_.GetFont()));
    SetBkMode(p.memDc, TRANSPARENT);
    const UINT flags = TextFlags(label_);
    if (label_.Enabled()) {
      SetTextColor(p.memDc, label_.GetFont().color);
      DrawTextA(p.memDc, label_.Caption().c_str(), -1, &r, flags);
    } else {  // engraved, as disabled text is shown
      // A white copy is drawn one pixel right and down, then grey text at the true place on top of
      // it. The white edge left showing gives the engraved look.
      RECT shifted = r;
      OffsetRect(&shifted, 1, 1);
      SetTextColor(p.memDc, RGB(255, 255, 255));
      DrawTextA(p.memDc, label_.Caption().c_str(), -1, &shifted, flags);
      SetTextColor(p.memDc, RGB(128, 128, 128));
      DrawTextA(p.memDc, label_.Caption().c_str(), -1, &r, flags);
    }
    SelectObject(p.memDc, old);
  }

 private:
  Label& label_;
};

}  // namespace

std::unique_ptr<Peer> backend::MakePeer(Label& label) { return std::make_unique<Win32Label>(label); }

}  // namespace ui
