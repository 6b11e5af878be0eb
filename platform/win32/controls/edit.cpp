// Edit boxes on Win32.
#include "platform/controls/edit.h"
#include "platform/win32/ui_win32.h"

namespace ui {
namespace {

// The brush is made on first use and then kept, so every edit box hands the same brush back when
// it answers its colour messages.
HBRUSH WhiteBrush() {
  static HBRUSH brush = CreateSolidBrush(RGB(255, 255, 255));
  return brush;
}

class Win32Edit : public Edit::Peer, public win32::ChildWindow {
 public:
  explicit Win32Edit(Edit& edit) : Edit::Peer(edit), ChildWindow(edit) {
    Create("EDIT", WS_TABSTOP | ES_AUTOHSCROLL | (edit.ReadOnly() ? ES_READONLY : 0), WS_EX_CLIENTEDGE, edit.Text(),
           &edit.GetFont());
  }
  void Update(Change what, const Rect&) override {
    // UpdateCommon deals with the changes that all child windows share. When it returns true, or
    // the window was never made, nothing more is sent.
    if (UpdateCommon(what) || !hwnd_) return;
    if (what == Change::Text) SetText(edit_.Text());
    if (what == Change::Font) SetFont(edit_.GetFont());
    if (what == Change::Style) SendMessageA(hwnd_, EM_SETREADONLY, edit_.ReadOnly(), 0);
  }
  bool Notify(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override {
    if (msg == WM_COMMAND) {
      // A change seen while Syncing() is true is not reported as typing, and only EN_CHANGE
      // counts.
      if (Syncing() || HIWORD(wp) != EN_CHANGE) return false;
      UserTyped(Text());
      result = 0;
      return true;
    }
    // A read-only box asks with WM_CTLCOLORSTATIC rather than WM_CTLCOLOREDIT, so both are
    // answered to keep it white with the font's colour.
    if (msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORSTATIC) {
      HDC dc = reinterpret_cast<HDC>(wp);
      SetTextColor(dc, edit_.GetFont().color);
      SetBkColor(dc, RGB(255, 255, 255));
      result = reinterpret_cast<LRESULT>(WhiteBrush());
      return true;
    }
    (void)lp;
    return false;
  }
};

}  // namespace

std::unique_ptr<Edit::Peer> backend::MakePeer(Edit& edit) { return std::make_unique<Win32Edit>(edit); }

}  // namespace ui
