// The window toolkit on Win32: what the backend's files share, and what the Windows-side tests and
// timing harnesses call directly.
#pragma once
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui.h"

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
  std::map<UINT_PTR, Timer*> timers;
  UINT_PTR nextTimerId = 1;
  // Stretched pictures, kept while their source is shown.
  struct Scaled {
    std::shared_ptr<const Bitmap> source;
    int width, height;
    Bitmap picture;
  };
  std::vector<Scaled> scaled;
};

// The realisation of a windowed control.
struct ControlPeer {
  HWND hwnd = nullptr;
  bool syncing = false;  // the backend is writing to the control: its notifications are ours
};

FormPeer* PeerOf(const Form& form);
// Paints the form's background and graphic controls into its composed picture, within `clip`.
void Compose(FormPeer& peer, const RECT& clip);

// Windowed controls (ui_win32_controls.cpp).
void CreateControl(FormPeer& peer, Component& c);
void UpdateControl(FormPeer& peer, Component& c, Change what);
void DestroyControl(Component& c);
// Messages of the form window that concern its children; true when handled (result in `result`).
bool ControlMessage(FormPeer& peer, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

}  // namespace win32
}  // namespace ui
