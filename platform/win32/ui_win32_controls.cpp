// What the Win32 peers of the kinds share: graphic controls painted into the form's picture,
// native children kept in step with the model, and the form's messages about its children handed
// to their peers.
#include "platform/win32/ui_win32.h"

#include <commctrl.h>

#include <set>

#include "platform/ui_backend.h"

namespace ui {
namespace win32 {

namespace {
// The live native children: a window's user data is only trusted for these.
std::set<const ChildWindow*>& LiveChildren() {
  static std::set<const ChildWindow*> live;
  return live;
}
}  // namespace

// ---- Graphic controls ---------------------------------------------------------------------------

Painter::Painter(Component& c) : component_(c) {
  // Only a visible control asks for its area of the form's picture to be drawn again, so a new
  // hidden control costs no repaint.
  if (c.Visible()) Invalidate(c.Owner(), c.Bounds());
}

Painter::~Painter() {
  // Asking once more for the area it covered lets the form draw that place again without this
  // control.
  if (component_.Visible()) Invalidate(component_.Owner(), component_.Bounds());
}

void Painter::Repaint(const Rect& before) {
  // When the control moved, its old area is drawn again as well as the new one: a move from
  // (0,0,50,20) to (60,0,110,20) refreshes both, while unchanged bounds give one call.
  if (before != component_.Bounds()) Invalidate(component_.Owner(), before);
  Invalidate(component_.Owner(), component_.Bounds());
}

// ---- Native children ------------------------------------------------------------------------------

ChildWindow::ChildWindow(Component& c) : component_(c) { LiveChildren().insert(this); }

ChildWindow::~ChildWindow() {
  // The window is destroyed while this peer is still in the live set, and the entry is removed
  // last, so ChildOf rejects this address from then on.
  Destroy();
  LiveChildren().erase(this);
}

bool ChildWindow::Create(const char* windowClass, DWORD style, DWORD exStyle, const std::string& text,
                         const Font* font) {
  // Fails with no window when the owner has no form peer or that peer's window does not exist yet.
  FormPeer* form = PeerOf(component_.Owner());
  if (!form || !form->hwnd) return false;
  // The starting style follows the model, so a hidden or disabled component is created hidden or
  // disabled.
  style |= WS_CHILD | WS_CLIPSIBLINGS;
  if (component_.Visible()) style |= WS_VISIBLE;
  if (!component_.Enabled()) style |= WS_DISABLED;
  Quietly([&] {
    hwnd_ = CreateWindowExA(exStyle, windowClass, text.c_str(), style, component_.Left(), component_.Top(),
                            component_.Width(), component_.Height(), form->hwnd, nullptr, GetModuleHandleA(nullptr),
                            nullptr);
    if (!hwnd_) return;
    // ChildOf reads this pointer back, and messages sent during CreateWindowExA arrive before it
    // is set, so they find no peer.
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // No redraw is asked for here because the window has only just been created.
    if (font) SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(*font)), FALSE);
  });
  return hwnd_ != nullptr;
}

bool ChildWindow::Recreate(const char* windowClass, DWORD style, DWORD exStyle, const std::string& text,
                           const Font* font) {
  // Remembers the sibling just above the old window in Z order, which a fresh window would
  // otherwise not keep.
  HWND before = hwnd_ ? GetWindow(hwnd_, GW_HWNDPREV) : nullptr;
  Destroy();
  if (!Create(windowClass, style, exStyle, text, font)) return false;
  // Putting the new window right after that sibling, or at the top when there was none, gives it
  // back its old place in Z order. If Create fails, the old window is gone and hwnd_ stays null.
  SetWindowPos(hwnd_, before ? before : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return true;
}

void ChildWindow::Destroy() {
  if (!hwnd_) return;
  // The user data is cleared first so that messages sent while the window is being destroyed no
  // longer lead to this peer.
  SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
  hwnd_ = nullptr;
}

bool ChildWindow::UpdateCommon(Change what) {
  // Returns true for Bounds, Visible and Enabled even when no window exists. Any other Change
  // gives false and is left to the caller.
  switch (what) {
    case Change::Bounds:
      if (hwnd_) MoveWindow(hwnd_, component_.Left(), component_.Top(), component_.Width(), component_.Height(), TRUE);
      return true;
    case Change::Visible:
      // SW_SHOWNA shows the window without activating it.
      if (hwnd_) ShowWindow(hwnd_, component_.Visible() ? SW_SHOWNA : SW_HIDE);
      return true;
    case Change::Enabled:
      if (hwnd_) {
        EnableWindow(hwnd_, component_.Enabled());
        // Asks for a redraw so the control appears in its new state.
        InvalidateRect(hwnd_, nullptr, FALSE);
      }
      return true;
    default:
      return false;
  }
}

void ChildWindow::SetFont(const Font& font) {
  if (hwnd_) SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(font)), TRUE);
}

void ChildWindow::SetText(const std::string& text) {
  if (hwnd_) Quietly([&] { SetWindowTextA(hwnd_, text.c_str()); });
}

std::string ChildWindow::Text() const {
  if (!hwnd_) return std::string();
  // One extra byte makes room for the terminator that GetWindowTextA writes. The resize keeps only
  // the count it returns: "Avanti" gives a buffer of 7 and a string of 6.
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(hwnd_)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(hwnd_, &text[0], static_cast<int>(text.size()))));
  return text;
}

// By default a peer handles nothing, and false tells ChildMessage the message is not taken here.
bool ChildWindow::Notify(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

ChildWindow* ChildOf(HWND child) {
  if (!child) return nullptr;
  auto* peer = reinterpret_cast<ChildWindow*>(GetWindowLongPtrA(child, GWLP_USERDATA));
  // The pointer is accepted only if it belongs to a live peer whose handle is this same window. A
  // stale pointer, another window's peer, or user data put there by any other code gives null.
  return peer && LiveChildren().count(peer) && peer->Handle() == child ? peer : nullptr;
}

bool ChildMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  HWND child = nullptr;
  switch (msg) {
    // These messages carry the sender's handle in lParam. A menu or accelerator WM_COMMAND has a
    // null lParam, so ChildOf finds no peer and false is returned.
    case WM_COMMAND:
    case kResumePaintMessage:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      child = reinterpret_cast<HWND>(lp);
      break;
    case WM_NOTIFY:
      child = reinterpret_cast<const NMHDR*>(lp)->hwndFrom;
      break;
    case WM_DRAWITEM: {
      const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      // For menus, hwndItem holds a menu handle, not a window, so child stays null.
      if (d->CtlType != ODT_MENU) child = d->hwndItem;
      break;
    }
    default:
      return false;
  }
  ChildWindow* peer = ChildOf(child);
  // False for every other message and for any child without a live peer means the message is not
  // handled here.
  return peer && peer->Notify(msg, wp, lp, result);
}

}  // namespace win32
}  // namespace ui
