// The window toolkit's Win32 backend: the application window, form windows and their painting,
// message loops, cursors, screen metrics, compiled-in pictures and the top-level window list.
// Each kind's peer is in platform/win32/controls.
#include "platform/win32/ui_win32.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "platform/dialogs.h"
#include "platform/ui_backend.h"

namespace ui {
namespace win32 {

namespace {

// A message private to the hidden application window; posting it lets ProcessReleases run later
// from the message loop rather than inside the caller.
const UINT kReleaseMessage = WM_APP + 1;

// Created by InitApplication; it owns every form window and receives the release message, and
// stays null before that call.
HWND g_app = nullptr;
// While this is Hourglass, WM_SETCURSOR shows the wait cursor over every form instead of the
// per-point cursor.
CursorShape g_screenCursor = CursorShape::Default;

LRESULT CALLBACK AppProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == kReleaseMessage) {
    ProcessReleases();
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

LRESULT CALLBACK FormProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// Each class name is registered once per process; RegisterClassA refuses a name already
// registered, so the set remembers them.
void RegisterFormClass(const std::string& name) {
  static std::set<std::string> registered;
  if (registered.count(name)) return;
  WNDCLASSA wc{};
  wc.lpfnWndProc = FormProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = name.c_str();
  wc.hCursor = nullptr;  // set per point (WM_SETCURSOR)
  // The program's first icon (resource 1, the one Explorer shows for the file), else the system's.
  wc.hIcon = LoadIconA(wc.hInstance, MAKEINTRESOURCEA(1));
  if (!wc.hIcon) wc.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
  RegisterClassA(&wc);
  registered.insert(name);
}

// The original bitmap is selected back before the DC is deleted, since the DIB cannot be deleted
// while selected; zeroing the size makes the next EnsureBackBuffer build a new buffer.
void FreeBackBuffer(FormPeer& p) {
  if (p.memDc) {
    SelectObject(p.memDc, p.oldBitmap);
    DeleteDC(p.memDc);
  }
  if (p.dib) DeleteObject(p.dib);
  p.memDc = nullptr;
  p.dib = nullptr;
  p.bits = nullptr;
  p.width = p.height = 0;
  p.composed = false;
}

// Keeps the buffer while the form's size is unchanged; any size change discards the old pixels and
// clears composed. A zero or negative size leaves no buffer and returns false.
bool EnsureBackBuffer(FormPeer& p) {
  const int w = p.form->Width(), h = p.form->Height();
  if (p.memDc && p.width == w && p.height == h) return true;
  FreeBackBuffer(p);
  if (w <= 0 || h <= 0) return false;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = -h;  // top row first
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  // The screen DC is needed only to make compatible objects and is released at once.
  HDC screen = GetDC(nullptr);
  p.dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  p.memDc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  // If only one of the two objects was made, FreeBackBuffer removes it, so the peer never holds
  // half a buffer.
  if (!p.dib || !p.memDc) {
    FreeBackBuffer(p);
    return false;
  }
  p.oldBitmap = SelectObject(p.memDc, p.dib);
  p.bits = static_cast<std::uint8_t*>(bits);
  p.width = w;
  p.height = h;
  return true;
}

// Rows follow one another with 4 bytes per pixel and no padding, since 32-bit rows are already
// 4-byte aligned; on a 100-pixel-wide form, x 3 and y 2 give (2*100+3)*4 = 812. Widening y first
// keeps the product out of int range on large forms.
std::uint8_t* Pixel(FormPeer& p, int x, int y) { return p.bits + (static_cast<std::size_t>(y) * p.width + x) * 4; }

// GET_X_LPARAM keeps the sign, so positions left of or above the client area, reported while the
// mouse is captured, stay negative.
int MouseX(LPARAM lp) { return GET_X_LPARAM(lp); }
int MouseY(LPARAM lp) { return GET_Y_LPARAM(lp); }

LRESULT CALLBACK FormProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // The peer pointer is set only after CreateWindowExA returns and is cleared by DestroyForm, so
  // messages outside that span go to the default handler.
  auto* p = reinterpret_cast<FormPeer*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (!p || !p->form) return DefWindowProcA(hwnd, msg, wp, lp);
  Form& form = *p->form;
  LRESULT result = 0;
  // Messages about native children go first to the child's realisation.
  if (ChildMessage(msg, wp, lp, result)) return result;
  switch (msg) {
    // Claiming the background as erased stops the system filling it; Compose paints every pixel of
    // the area, so nothing flickers between the two.
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      // Only the invalid rectangle is composed and copied; if no buffer could be made, the window
      // is left unpainted.
      Compose(*p, ps.rcPaint);
      if (p->memDc)
        BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
               ps.rcPaint.bottom - ps.rcPaint.top, p->memDc, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // Capture sends the moves and the button release to this form even when the pointer leaves
      // it.
      SetCapture(hwnd);
      FormBackend::MouseDown(form, msg == WM_LBUTTONDOWN   ? MouseButton::Left
                           : msg == WM_RBUTTONDOWN ? MouseButton::Right
                                                   : MouseButton::Middle,
                           MouseX(lp), MouseY(lp));
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      // Capture is released only once no button is held, so lifting the left button while the
      // right is down keeps it.
      if (!(wp & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) && GetCapture() == hwnd) ReleaseCapture();
      FormBackend::MouseUp(form, msg == WM_LBUTTONUP   ? MouseButton::Left
                         : msg == WM_RBUTTONUP ? MouseButton::Right
                                               : MouseButton::Middle,
                         MouseX(lp), MouseY(lp));
      return 0;
    case WM_MOUSEMOVE:
      // A leave request ends with the WM_MOUSELEAVE it produces, so it is asked for again on the
      // first move after each leave.
      if (!p->trackingLeave) {
        TRACKMOUSEEVENT t{sizeof t, TME_LEAVE, hwnd, 0};
        p->trackingLeave = TrackMouseEvent(&t) != FALSE;
      }
      FormBackend::MouseMove(form, MouseX(lp), MouseY(lp));
      return 0;
    case WM_MOUSELEAVE:
      p->trackingLeave = false;
      // While captured, the pointer may be dragged outside, so no leave is reported to the form
      // then.
      if (GetCapture() != hwnd) FormBackend::MouseLeave(form);
      return 0;
    case WM_SETCURSOR:
      // The hourglass comes before every other case, including the border and children.
      if (g_screenCursor == CursorShape::Hourglass) {
        SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
        return TRUE;
      }
      // Only this window's own client area is answered; children and the border fall to the
      // default handler.
      if (reinterpret_cast<HWND>(wp) == hwnd && LOWORD(lp) == HTCLIENT) {
        POINT pt;
        GetCursorPos(&pt);
        ScreenToClient(hwnd, &pt);
        const bool hand = form.CursorAt(pt.x, pt.y) == CursorShape::Hand;
        SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(hand ? IDC_HAND : IDC_ARROW)));
        return TRUE;
      }
      break;
    case WM_TIMER: {
      // A timer id not in the map, such as one removed with its message still queued, is ignored.
      auto it = p->timers.find(wp);
      if (it != p->timers.end()) it->second->TimeUp();
      return 0;
    }
    case WM_CLOSE:
      // The model decides what closing does; passing WM_CLOSE to DefWindowProcA would destroy the
      // window behind its back.
      FormBackend::CloseRequested(form);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

// Carries the visitor through EnumWindows' single LPARAM.
struct EnumData {
  const std::function<bool(WindowHandle)>* visit;
};

BOOL CALLBACK EnumProc(HWND hwnd, LPARAM lp) {
  auto* d = reinterpret_cast<EnumData*>(lp);
  // FALSE ends the enumeration, so a visitor returning false stops the walk.
  return (*d->visit)(reinterpret_cast<WindowHandle>(hwnd)) ? TRUE : FALSE;
}

// GetMessageA blocks, so done is checked again only after some message has arrived.
void PumpUntil(const std::function<bool()>& done) {
  MSG msg;
  while (!done()) {
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) {  // the system asks the program to end: let the outer loops see it too
      // GetMessageA has taken WM_QUIT off the queue; posting it again lets every enclosing loop,
      // such as the main loop around a modal one, end too.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    // -1 is an error from GetMessageA; returning avoids spinning on it.
    if (got == -1) return;
    // Tab and the arrow keys move between the active window's controls.
    HWND active = GetActiveWindow();
    // IsDialogMessageA is applied only to this toolkit's form windows, recognised by their window
    // procedure.
    if (active && GetWindowLongPtrA(active, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(FormProc) &&
        IsDialogMessageA(active, &msg))
      continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace

HWND ApplicationWindow() { return g_app; }

// Null before CreateForm and after DestroyForm.
FormPeer* PeerOf(const Form& form) { return static_cast<FormPeer*>(FormBackend::Handle(form)); }

HWND FormWindow(const Form& form) {
  FormPeer* p = PeerOf(form);
  return p ? p->hwnd : nullptr;
}

HWND ControlWindow(const Component& control) {
  // Only native children have a window; graphic controls give null here.
  auto* child = dynamic_cast<const ChildWindow*>(control.GetPeer());
  return child ? child->Handle() : nullptr;
}

HFONT FontHandle(const Font& font) {
  // One font per distinct key, never deleted; bold 12-pixel Arial gives "Arial|12|b". A negative
  // height asks for the character height rather than the cell height, and a failed creation is
  // cached as null too.
  static std::map<std::string, HFONT> fonts;
  const std::string key = font.face + "|" + std::to_string(font.height) + "|" + (font.bold ? "b" : "") +
                          (font.italic ? "i" : "") + (font.underline ? "u" : "");
  auto it = fonts.find(key);
  if (it != fonts.end()) return it->second;
  HFONT f = CreateFontA(-font.height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic, font.underline, FALSE,
                        ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, font.face.c_str());
  fonts[key] = f;
  return f;
}

void Compose(FormPeer& p, const RECT& clipIn) {
  if (!EnsureBackBuffer(p)) return;
  // The clip is cut to the buffer: a paint rectangle of (-5, 0, 300, 200) on a 250x150 form
  // becomes (0, 0, 250, 150).
  RECT clip{std::max<LONG>(clipIn.left, 0), std::max<LONG>(clipIn.top, 0), std::min<LONG>(clipIn.right, p.width),
            std::min<LONG>(clipIn.bottom, p.height)};
  if (clip.right <= clip.left || clip.bottom <= clip.top) return;
  // Selecting copies the region into the DC, so the handle can be deleted at once.
  HRGN clipRgn = CreateRectRgnIndirect(&clip);
  SelectClipRgn(p.memDc, clipRgn);
  DeleteObject(clipRgn);
  // The form's own colour under everything, then the graphic controls in their order.
  GdiFlush();
  for (int y = clip.top; y < clip.bottom; ++y)
    for (int x = clip.left; x < clip.right; ++x) {
      std::uint8_t* d = Pixel(p, x, y);
      // The bytes are in the DIB's blue, green, red, reserved order.
      d[0] = 200, d[1] = 208, d[2] = 212, d[3] = 0;
    }
  // Controls paint in the order Components gives, later ones over earlier, each handed the whole
  // clip rather than its own rectangle.
  for (Component* c : p.form->Components()) {
    if (!c->Visible() || !c->IsGraphic()) continue;
    RECT r{c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height()}, common;
    if (!IntersectRect(&common, &r, &clip)) continue;
    if (auto* painter = dynamic_cast<Painter*>(c->GetPeer())) painter->Paint(p, clip);
  }
  GdiFlush();
  SelectClipRgn(p.memDc, nullptr);
  // Only a paint of the whole client area marks the picture complete.
  if (clip.left == 0 && clip.top == 0 && clip.right == p.width && clip.bottom == p.height) p.composed = true;
}

void Invalidate(const Form& form, const Rect& area) {
  FormPeer* p = PeerOf(form);
  if (!p || !p->hwnd || area.Empty()) return;
  RECT r{area.left, area.top, area.right, area.bottom};
  // FALSE asks for no erase; the coming WM_PAINT composes the area.
  InvalidateRect(p->hwnd, &r, FALSE);
  // Owner-drawn children show the form's picture behind them.
  for (Component* c : form.Components()) {
    auto* child = dynamic_cast<const ChildWindow*>(c->GetPeer());
    if (!child || !child->ShowsFormPicture() || !child->Handle() || !c->Visible()) continue;
    RECT cr{c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height()}, common;
    // The whole child is invalidated, not only the part that overlaps.
    if (IntersectRect(&common, &cr, &r)) InvalidateRect(child->Handle(), nullptr, FALSE);
  }
}

}  // namespace win32

using win32::FormPeer;
using win32::PeerOf;

// ---- Backend --------------------------------------------------------------------------------------

namespace backend {

// The peer exists even when the window cannot be made; hwnd stays null and the backend functions
// then skip the window.
void CreateForm(Form& form) {
  win32::RegisterFormClass(form.ClassName());
  auto* p = new FormPeer;
  p->form = &form;
  FormBackend::SetHandle(form, p);
  // Owned by the hidden application window and without a taskbar button of its own: a window that
  // asks for one is handed to the window manager, and under Wine without one every hide then
  // waits two seconds for a reply that never comes.
  DWORD exStyle = 0;
  if (form.TopMost()) exStyle |= WS_EX_TOPMOST;
  p->hwnd = CreateWindowExA(exStyle, form.ClassName().c_str(), form.Caption().c_str(), WS_POPUP | WS_CLIPCHILDREN,
                            form.Left(), form.Top(), form.Width(), form.Height(), win32::g_app, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  // From here FormProc handles the window's messages instead of passing them to the default
  // handler.
  if (p->hwnd) SetWindowLongPtrA(p->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(p));
}

// A window that goes while it is the active one hands the activation back to the window it was
// shown over (the installation window under the overwrite prompt or the instructions), which also
// comes to the front. Left to itself the system picks the next window in its order, and under Wine
// that can be the main window: a window uncovered by one that went away is raised in that order to
// match the screen, even above the window the user was working in, which it then covers.
static void ReturnActivation(FormPeer& p) {
  // Cleared first, so the saved window is used at most once per showing.
  HWND to = p.shownOver;
  p.shownOver = nullptr;
  // Hiding a window that is not active leaves the activation where it is.
  if (!p.hwnd || GetActiveWindow() != p.hwnd) return;
  if (!to || to == p.hwnd || !IsWindow(to) || !IsWindowVisible(to) || !IsWindowEnabled(to)) return;
  // SetActiveWindow acts only on windows of the calling thread's queue, so windows of other
  // threads are left alone.
  if (GetWindowThreadProcessId(to, nullptr) != GetCurrentThreadId()) return;
  SetWindowPos(to, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(to);
  SetActiveWindow(to);
}

void DestroyForm(Form& form) {
  FormPeer* p = PeerOf(form);
  if (!p) return;
  if (p->hwnd) {
    // Done before destruction so the activation goes to the saved window; the user data is cleared
    // so messages sent while the window is destroyed do not reach the peer about to be deleted.
    ReturnActivation(*p);
    SetWindowLongPtrA(p->hwnd, GWLP_USERDATA, 0);
    if (GetCapture() == p->hwnd) ReleaseCapture();
    DestroyWindow(p->hwnd);
  }
  // The buffer is freed after the window is gone, so no WM_PAINT can still use it.
  win32::FreeBackBuffer(*p);
  delete p;
  FormBackend::SetHandle(form, nullptr);
}

void FormChanged(Form& form, FormChange what) {
  FormPeer* p = PeerOf(form);
  if (!p || !p->hwnd) return;
  switch (what) {
    case FormChange::Bounds:
      SetWindowPos(p->hwnd, nullptr, form.Left(), form.Top(), form.Width(), form.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    case FormChange::Caption:
      SetWindowTextA(p->hwnd, form.Caption().c_str());
      break;
    case FormChange::Visible:
      if (form.Visible()) {
        // Read before showing, since showing makes this window the active one.
        p->shownOver = GetActiveWindow();
        ShowWindow(p->hwnd, SW_SHOWNORMAL);
        SetForegroundWindow(p->hwnd);
        UpdateWindow(p->hwnd);
      } else {
        ReturnActivation(*p);
        ShowWindow(p->hwnd, SW_HIDE);
      }
      break;
    case FormChange::Region:
      if (const Region* r = form.GetRegion()) {
        HRGN rgn = win32::CreateRegion(*r);
        // On success the system owns the region, so it is deleted only when SetWindowRgn fails.
        if (rgn && !SetWindowRgn(p->hwnd, rgn, TRUE)) DeleteObject(rgn);  // on success the window owns it
      }
      break;
    case FormChange::TopMost:
      SetWindowPos(p->hwnd, form.TopMost() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      break;
    case FormChange::Enabled:
      EnableWindow(p->hwnd, form.Enabled());
      break;
  }
}

void SetFormAlpha(Form& form, int alpha) {
  if (FormPeer* p = PeerOf(form))
    if (p->hwnd) win32::SetWindowAlpha(p->hwnd, alpha);
}

void UpdateNow(Form& form) {
  // Paints pending invalid areas of the form and its children now instead of waiting for the
  // message loop.
  if (FormPeer* p = PeerOf(form))
    if (p->hwnd) RedrawWindow(p->hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The window the modal one was shown over gets the activation back when the modal one hides
// (FormChanged), after the model has enabled it again.
void RunModalLoop(Form&, const std::function<bool()>& done) { win32::PumpUntil(done); }

void RunMainLoop(const std::function<bool()>& done) { win32::PumpUntil(done); }

void PostRelease() {
  // Does nothing before InitApplication has made the window.
  if (win32::g_app) PostMessageA(win32::g_app, win32::kReleaseMessage, 0, 0);
}

TextSize MeasureText(const Font& font, const std::string& text, int wrapWidth) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, win32::FontHandle(font));
  // With no wrap width, DT_CALCRECT widens the rectangle to fit the text; with one, it breaks
  // words at that width and grows the height instead.
  RECT r{0, 0, wrapWidth > 0 ? wrapWidth : 0, 0};
  UINT flags = DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS;
  if (wrapWidth > 0) flags |= DT_WORDBREAK;
  // Empty text is measured as a space, so it still reports one line's height while its width is
  // given as 0.
  DrawTextA(dc, text.empty() ? " " : text.c_str(), -1, &r, flags);
  SelectObject(dc, old);
  DeleteDC(dc);
  return TextSize{text.empty() ? 0 : static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top)};
}

}  // namespace backend

// ---- Services -------------------------------------------------------------------------------------

void InitApplication(const std::string& windowClass) {
  // A second call changes nothing.
  if (win32::g_app) return;
  // Registers the common control classes the native children use: list views, progress bars and
  // the standard ones.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSA wc{};
  wc.lpfnWndProc = win32::AppProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = windowClass.c_str();
  RegisterClassA(&wc);
  // A zero-size popup that is never shown; forms and dialogs are owned by it.
  win32::g_app = CreateWindowExA(0, windowClass.c_str(), "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
  plat::SetDialogOwner(reinterpret_cast<std::uintptr_t>(win32::g_app));
}

void SetApplicationTitle(const std::string& title) {
  if (win32::g_app) SetWindowTextA(win32::g_app, title.c_str());
}

void ProcessMessages() {
  MSG msg;
  // Non-blocking: drains what is queued and returns; WM_QUIT is posted again for the outer loop
  // and stops the draining.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// A negative time sleeps for 0.
void Sleep(int ms) { ::Sleep(static_cast<DWORD>(std::max(ms, 0))); }

// Milliseconds since the system started, as a 32-bit count that wraps after about 49.7 days.
std::int64_t Now() { return static_cast<std::int64_t>(GetTickCount()); }

void SetScreenCursor(CursorShape shape) {
  win32::g_screenCursor = shape;
  // Takes effect at once; WM_SETCURSOR keeps the shape while the pointer moves.
  SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(shape == CursorShape::Hourglass ? IDC_WAIT : IDC_ARROW)));
}

CursorShape ScreenCursor() { return win32::g_screenCursor; }

void PointerScreenPosition(int& x, int& y) {
  // The position when the last message was taken from the queue, not the current one; the short
  // casts keep negative coordinates from screens left of or above the main one.
  const DWORD pos = GetMessagePos();
  x = static_cast<short>(LOWORD(pos));
  y = static_cast<short>(HIWORD(pos));
}

int ScreenDpi() {
  HDC dc = GetDC(nullptr);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  // A failed query gives 96.
  return dpi > 0 ? dpi : 96;
}

Rect WorkArea() {
  RECT r{};
  // The work area leaves out the taskbar; the whole screen is used when the query fails or gives
  // an empty rectangle.
  if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0) && r.right > r.left && r.bottom > r.top)
    return Rect{static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right), static_cast<int>(r.bottom)};
  return Rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

bool LoadResourceBitmap(const std::string& name, Bitmap& out) {
  // Emptied first, so any failure leaves an empty bitmap.
  out = Bitmap();
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC info = FindResourceA(module, name.c_str(), reinterpret_cast<LPCSTR>(RT_BITMAP));
  if (!info) return false;
  HGLOBAL handle = LoadResource(module, info);
  const void* data = handle ? LockResource(handle) : nullptr;
  // The resource holds a DIB without its file header, which DecodePackedDib reads.
  return data && DecodePackedDib(data, SizeofResource(module, info), out);
}

void EnumTopLevelWindows(const std::function<bool(WindowHandle)>& visit) {
  win32::EnumData data{&visit};
  // The visitor is passed by address through the LPARAM and is used only while EnumWindows runs.
  EnumWindows(win32::EnumProc, reinterpret_cast<LPARAM>(&data));
}

std::string WindowTitle(WindowHandle window) {
  HWND h = reinterpret_cast<HWND>(window);
  // One more than the length: a read that fills the buffer may be cut short (the title can change
  // between the two calls), so it is read again with room to spare.
  for (int size = GetWindowTextLengthA(h) + 2;; size *= 2) {
    std::string title(static_cast<std::size_t>(size), '\0');
    const int n = GetWindowTextA(h, &title[0], size);
    // Room left after the text means the whole title was read: a 10-character title gives size 12
    // and n 10. A title that grew to 20 meanwhile fills the buffer (n 11), so the read is repeated
    // with 24; the 1 MiB limit ends the loop.
    if (n < size - 1 || size >= (1 << 20)) {
      title.resize(static_cast<std::size_t>(std::max(n, 0)));
      return title;
    }
  }
}

std::string WindowClassName(WindowHandle window) {
  char name[257];  // class names have at most 256 characters
  const int n = GetClassNameA(reinterpret_cast<HWND>(window), name, sizeof name);
  // A failed call returns 0, giving an empty string.
  return std::string(name, static_cast<std::size_t>(std::max(n, 0)));
}

}  // namespace ui
