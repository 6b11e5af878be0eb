// Radio buttons on Win32: owner-drawn buttons, so that their text sits on the form's picture
// rather than on a grey box.
#include "platform/controls/radio_button.h"
#include "platform/ui_backend.h"
#include "platform/win32/ui_win32.h"

namespace ui {
namespace {

// The button is owner-drawn: the system asks it to paint through WM_DRAWITEM, and clicks are
// handed to the form backend instead of being acted on here.
class Win32Radio : public Peer, public win32::ChildWindow {
 public:
  explicit Win32Radio(RadioButton& radio) : ChildWindow(radio), radio_(radio) {
    Create("BUTTON", WS_TABSTOP | BS_OWNERDRAW, 0, radio.Caption(), &radio.GetFont());
  }
  void Update(Change what, const Rect&) override {
    if (UpdateCommon(what) || !hwnd_) return;
    if (what == Change::Text) SetText(radio_.Caption());
    InvalidateRect(hwnd_, nullptr, FALSE);  // font, tick and text are drawn by us
  }
  bool ShowsFormPicture() const override { return true; }
  bool Notify(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override {
    if (msg == WM_COMMAND) {
      const WORD code = HIWORD(wp);
      // Both codes count, because for an owner-drawn button the second of two quick clicks arrives
      // as BN_DOUBLECLICKED.
      if (Syncing() || (code != BN_CLICKED && code != BN_DOUBLECLICKED)) return false;
      // The form backend receives the click. This class does not change the button's Checked state
      // itself.
      FormBackend::ControlClicked(radio_.Owner(), radio_);
      result = 0;
      return true;
    }
    if (msg == WM_DRAWITEM) {
      const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      if (d->CtlType != ODT_BUTTON) return false;
      Draw(*d);
      // TRUE tells the system that the item has been drawn.
      result = TRUE;
      return true;
    }
    return false;
  }

 private:
  void Draw(const DRAWITEMSTRUCT& d) {
    HDC dc = d.hDC;
    const RECT rc = d.rcItem;
    // The window's own picture behind the control.
    win32::FormPeer* form = win32::PeerOf(radio_.Owner());
    // If the form has no memory picture yet, or it is not composed, the whole form is composed
    // first so that the copy below has pixels to take.
    if (form && (!form->memDc || !form->composed)) {
      RECT all{0, 0, radio_.Owner().Width(), radio_.Owner().Height()};
      win32::Compose(*form, all);
    }
    if (form && form->memDc)
      BitBlt(dc, 0, 0, rc.right - rc.left, rc.bottom - rc.top, form->memDc, radio_.Left(), radio_.Top(), SRCCOPY);
    // The glyph is centred vertically: for an item 21 pixels tall, top = (21 - 13) / 2 = 4, so the
    // glyph fills rows 4 to 17.
    const int box = 13;
    const int top = (rc.bottom - rc.top - box) / 2;
    RECT glyph{rc.left, rc.top + top, rc.left + box, rc.top + top + box};
    UINT state = DFCS_BUTTONRADIO;
    if (radio_.Checked()) state |= DFCS_CHECKED;
    if (!radio_.Enabled()) state |= DFCS_INACTIVE;
    DrawFrameControl(dc, &glyph, DFC_BUTTON, state);
    // The text starts 4 pixels to the right of the glyph.
    RECT text{rc.left + box + 4, rc.top, rc.right, rc.bottom};
    HGDIOBJ old = SelectObject(dc, win32::FontHandle(radio_.GetFont()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, radio_.Enabled() ? radio_.GetFont().color : RGB(128, 128, 128));
    DrawTextA(dc, radio_.Caption().c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // DT_CALCRECT only measures the text. The measured box is then centred the way DT_VCENTER
    // placed the text and grown by one pixel on each side. For text 13 tall in a rectangle 21 tall
    // starting at 0, the top is 0 + (21 - 13) / 2 - 1 = 3 and the bottom is 3 + 13 + 2 = 18.
    if (d.itemState & ODS_FOCUS) {
      RECT used = text;
      DrawTextA(dc, radio_.Caption().c_str(), -1, &used, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
      const int h = used.bottom - used.top;
      used.top = text.top + (text.bottom - text.top - h) / 2 - 1;
      used.bottom = used.top + h + 2;
      used.left -= 1;
      used.right += 1;
      DrawFocusRect(dc, &used);
    }
    // The original font goes back into the DC the system lent for drawing.
    SelectObject(dc, old);
  }
  RadioButton& radio_;
};

}  // namespace

std::unique_ptr<Peer> backend::MakePeer(RadioButton& radio) { return std::make_unique<Win32Radio>(radio); }

}  // namespace ui
