// The program's entry: refuses to start a second copy, then runs the splash, which runs the main
// window. Portable: platform/win32/winmain.cpp calls it, and tests run it on the simulated machine.
#pragma once
#include <string>

#include "platform/app_services.h"

// The application's title: carried by its hidden application window, searched for by a copy
// started later, and the caption of its message boxes.
extern const char* const kApplicationTitle;  // "Installazione prodotti"
// The window class of the application's hidden window.
extern const char* const kApplicationWindowClass;  // "VeltoSetupApplication"

// The record of a window search.
struct TFindWindowStruct {
  std::string title;      // text the window's title must contain
  std::string className;  // when not empty, text the window's class name must contain
  ui::WindowHandle found = 0;
};

// How much of a window's title and class name the search reads: the first 254 characters, as a
// 255-character buffer holds them.
constexpr std::size_t kWindowTextRead = 254;

// The first top-level window (visible or not) whose title contains `title` and, when className is
// not empty, whose class name contains `className`; both case-sensitive, over the first
// kWindowTextRead characters. 0 when none does.
ui::WindowHandle FindWindowByText(const std::string& title, const std::string& className);

// Runs the installer; the program's exit code. 0 also when another copy is running (it ends at
// once, silently); 1 when its main window cannot be opened.
int AppMain();
