// Memos on Win32: a multi-line edit box.
#include "platform/controls/memo.h"
#include "platform/win32/ui_win32.h"

namespace ui {
namespace {

// The brush is made once and shared by every memo's colour answers.
HBRUSH WhiteBrush() {
  static HBRUSH brush = CreateSolidBrush(RGB(255, 255, 255));
  return brush;
}

class Win32Memo : public Peer, public win32::ChildWindow {
 public:
  // Make(false) records the current frame settings in frame_ and creates the window.
  explicit Win32Memo(Memo& memo) : ChildWindow(memo), memo_(memo) { Make(false); }
  void Update(Change what, const Rect&) override {
    if (UpdateCommon(what)) return;
    if (what == Change::Text) SetText(memo_.Text());
    if (what == Change::Font) SetFont(memo_.GetFont());
    // Only style changes go past this point.
    if (what != Change::Style) return;
    // Scroll bar, wrapping and border are read by the system only when the box is made.
    if (Frame() != frame_)
      Make(true);
    else if (hwnd_)
      SendMessageA(hwnd_, EM_SETREADONLY, memo_.ReadOnly(), 0);
  }
  // Only the colour messages are answered. A read-only box sends WM_CTLCOLORSTATIC, so both kinds
  // get the white background.
  bool Notify(UINT msg, WPARAM wp, LPARAM, LRESULT& result) override {
    if (msg != WM_CTLCOLOREDIT && msg != WM_CTLCOLORSTATIC) return false;
    HDC dc = reinterpret_cast<HDC>(wp);
    SetTextColor(dc, memo_.GetFont().color);
    SetBkColor(dc, RGB(255, 255, 255));
    result = reinterpret_cast<LRESULT>(WhiteBrush());
    return true;
  }

 private:
  // FrameStyle holds the settings that can only take effect by making the window again. frame_
  // keeps the values it was made with, for comparing on later style changes.
  struct FrameStyle {
    bool vscroll, wrap, flat;
    bool operator!=(const FrameStyle& o) const { return vscroll != o.vscroll || wrap != o.wrap || flat != o.flat; }
  };
  // For example, if WordWrap goes from true to false, Frame().wrap no longer matches frame_.wrap,
  // so Update calls Make(true) and the new window gets ES_AUTOHSCROLL.
  FrameStyle Frame() const { return FrameStyle{memo_.VerticalScrollBar(), memo_.WordWrap(), memo_.FlatBorder()}; }
  void Make(bool again) {
    frame_ = Frame();
    DWORD style = WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL;
    if (memo_.ReadOnly()) style |= ES_READONLY;
    if (frame_.vscroll) style |= WS_VSCROLL;
    // Without ES_AUTOHSCROLL a multi-line edit box wraps at its width. With it, long lines scroll
    // sideways instead.
    if (!frame_.wrap) style |= ES_AUTOHSCROLL;
    DWORD exStyle = 0;
    // A flat memo gets a one-pixel WS_BORDER, and any other memo gets the sunken client edge.
    if (frame_.flat)
      style |= WS_BORDER;
    else
      exStyle = WS_EX_CLIENTEDGE;
    if (again)
      Recreate("EDIT", style, exStyle, memo_.Text(), &memo_.GetFont());
    else
      Create("EDIT", style, exStyle, memo_.Text(), &memo_.GetFont());
  }
  Memo& memo_;
  FrameStyle frame_{};
};

}  // namespace

std::unique_ptr<Peer> backend::MakePeer(Memo& memo) { return std::make_unique<Win32Memo>(memo); }

}  // namespace ui
