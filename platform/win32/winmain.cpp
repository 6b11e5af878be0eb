// The installer's entry point on Windows. The manifest (resources/Setup.manifest) declares the
// process system-DPI-aware: the windows scale their layouts to the screen's resolution themselves.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "shell/app_main.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return AppMain(); }
