// The window toolkit on Win32: what the backend's files share (forms, painting, native children,
// timers), and what the Windows-side tests and timing harnesses call directly. Each kind's peer is
// in platform/win32/controls.
#pragma once
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "platform/ui/peer.h"

namespace ui {
namespace win32 {

// The system's region for `region`, made in bulk: one ExtCreateRegion per band of rows, the bands
// then OR-combined pairwise as a balanced tree (far faster than one subtraction per magenta run on a
// busy mask). nullptr when the system refuses; an empty region gives an empty (0, 0, 0, 0) one.
HRGN CreateRegion(const Region& region);

// Makes the window layered and sets its constant opacity, where the system can: only on the NT
// family from version 5 on, and only when user32.dll exports SetLayeredWindowAttributes (both
// checked on every call). false when nothing was done.
bool SetWindowAlpha(HWND window, int alpha);

HWND ApplicationWindow();
HWND FormWindow(const Form& form);
HWND ControlWindow(const Component& control);  // nullptr for graphic and non-visual components

// A font for the component texts (cached for the life of the program).
HFONT FontHandle(const Font& font);

// A native timer of a form window: WM_TIMER with its id.
class NativeTimer {
 public:
  virtual void TimeUp() = 0;

 protected:
  ~NativeTimer() = default;
};

// The realisation of a form.
struct FormPeer {
  Form* form = nullptr;
  HWND hwnd = nullptr;
  // The composed picture of the client area: background and graphic controls.
  HDC memDc = nullptr;
  HBITMAP dib = nullptr;
  HGDIOBJ oldBitmap = nullptr;
  std::uint8_t* bits = nullptr;  // 32 bits per pixel, top row first
  int width = 0, height = 0;
  bool composed = false;
  bool trackingLeave = false;
  HWND shownOver = nullptr;  // the window that was active when this one was shown
  std::map<UINT_PTR, NativeTimer*> timers;
  UINT_PTR nextTimerId = 1;
};

FormPeer* PeerOf(const Form& form);
// Paints the form's background and graphic controls into its composed picture, within `clip`.
void Compose(FormPeer& peer, const RECT& clip);
// The form's pixels in `area` (client coordinates) must be painted again.
void Invalidate(const Form& form, const Rect& area);

// A graphic control's realisation: painted into its form's composed picture; appearing, changing
// and going repaint its area.
class Painter {
 public:
  virtual ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  // Paints the control into the form's picture, within `clip`.
  virtual void Paint(FormPeer& form, const RECT& clip) = 0;

 protected:
  explicit Painter(Component& c);
  void Repaint(const Rect& before);  // the area it had and the one it has
  Component& component_;
};

// A native child control's realisation. Kinds derive from their peer interface and from this.
class ChildWindow {
 public:
  virtual ~ChildWindow();  // the native child goes
  ChildWindow(const ChildWindow&) = delete;
  ChildWindow& operator=(const ChildWindow&) = delete;
  HWND Handle() const { return hwnd_; }
  // A message the form received about this child (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM,
  // WM_CTLCOLOR...); true when handled, with the result in `result`.
  virtual bool Notify(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
  // Drawn over the form's picture: painted again when that picture changes behind it.
  virtual bool ShowsFormPicture() const { return false; }

 protected:
  explicit ChildWindow(Component& c);
  // Creates the child of the component's form with the component's bounds, visibility and
  // enabling; false when the system refuses.
  bool Create(const char* windowClass, DWORD style, DWORD exStyle, const std::string& text, const Font* font);
  // Destroys and creates the child again in the same place of the stacking (and tab) order, for
  // styles the system reads only at creation.
  bool Recreate(const char* windowClass, DWORD style, DWORD exStyle, const std::string& text, const Font* font);
  // Takes bounds, visibility and enabling; true when the change was one of them.
  bool UpdateCommon(Change what);
  void SetFont(const Font& font);
  void SetText(const std::string& text);  // quietly
  std::string Text() const;
  // Runs f with the control's own notifications marked as the backend's.
  template <class F>
  void Quietly(F f) {
    const bool was = syncing_;
    syncing_ = true;
    f();
    syncing_ = was;
  }
  bool Syncing() const { return syncing_; }
  Component& component_;
  HWND hwnd_ = nullptr;

 private:
  void Destroy();
  bool syncing_ = false;
};

// Posted to a form window to let its child (the lParam) paint again, once the program is back in
// its message loop (ChildWindow::Notify receives it).
const UINT kResumePaintMessage = WM_APP + 2;

// The realisation of a native child window, nullptr for any other window.
ChildWindow* ChildOf(HWND child);
// Messages of the form window about its children, handed to the child's realisation.
bool ChildMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

// Timers of a form window (platform/win32/controls/timer.cpp).
UINT_PTR AddTimer(FormPeer& form, NativeTimer* timer);
void RemoveTimer(FormPeer& form, UINT_PTR id);

}  // namespace win32
}  // namespace ui
