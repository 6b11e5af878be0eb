// The installer's entry point on Windows.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "shell/app_main.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Pixels are ours to scale: ask the system not to stretch the windows behind our back (the call
  // exists from Windows Vista on).
  if (HMODULE user32 = GetModuleHandleA("user32.dll")) {
    using DpiAwareFn = BOOL(WINAPI*)();
    if (auto setAware = reinterpret_cast<DpiAwareFn>(reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDPIAware"))))
      setAware();
  }
  return AppMain();
}
