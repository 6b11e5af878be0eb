// What the window toolkit's backend offers the application besides its windows: the application
// window and message loop, time, cursors, the screen, pictures and the desktop's window list.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/component.h"

namespace ui {

class Form;

// Creates the application's hidden window (untitled, of the window class `windowClass`) and
// prepares the toolkit; once per run.
void InitApplication(const std::string& windowClass);
// The application's title, carried by its hidden window (never by a form).
void SetApplicationTitle(const std::string& title);
// Shows `mainForm` and runs the message loop until it is closed, then disposes of every window.
void RunApplication(Form& mainForm);
// Handles the messages waiting now: input, timers that are due, painting.
void ProcessMessages();

// The GUI thread sleeps; no message is handled meanwhile.
void Sleep(int ms);
// Milliseconds since an arbitrary origin.
std::int64_t Now();
// The whole screen's cursor: Hourglass overrides every window's own cursor until reset.
void SetScreenCursor(CursorShape shape);
CursorShape ScreenCursor();
// The pointer's screen position at the event being handled.
void PointerScreenPosition(int& x, int& y);

// Screen metrics: pixels per inch, and the primary monitor's work area (without the task bar),
// where windows are centred.
int ScreenDpi();
Rect WorkArea();

// Pictures: a .bmp file on a Windows path, or one compiled into the program by resource name.
// false, with the reason in `why`, when the file is missing or is not a picture we can read.
bool LoadBitmapFile(const std::string& path, Bitmap& out, LoadError* why = nullptr);
bool LoadResourceBitmap(const std::string& name, Bitmap& out);

// Every top-level window of the desktop, visible or not, ours and other programs'.
using WindowHandle = std::uintptr_t;
// Calls visit for each top-level window in the system's order until it returns false.
void EnumTopLevelWindows(const std::function<bool(WindowHandle)>& visit);
// The window's title and class name, whole ("" for a window that is gone).
std::string WindowTitle(WindowHandle window);
std::string WindowClassName(WindowHandle window);

}  // namespace ui
