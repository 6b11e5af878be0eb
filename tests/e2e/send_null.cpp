// Sends WM_NULL, as the system does to find out whether a window hangs, to the visible top-level
// window with a given title, every 20 ms for a while, and writes what it saw:
//   send_null.exe TITLE SECONDS OUTFILE
// OUTFILE gets one line: "<answers> <slowest answer in ms> <timeouts> <answers while the window
// was enabled>". Each message waits at most 5 s (SendMessageTimeout), the time after which the
// system calls a window "Not responding". Exit code 0 when at
// least one message was answered.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/e2e/find_window.h"

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  const DWORD limit = static_cast<DWORD>(std::atof(argv[2]) * 1000);
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  int answers = 0, timeouts = 0, enabled = 0;
  double slowest = 0;
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < limit) {
    const HWND window = e2e::FindVisibleWindow(argv[1]);
    if (window) {
      LARGE_INTEGER a, b;
      DWORD_PTR result = 0;
      QueryPerformanceCounter(&a);
      const LRESULT ok = SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
      QueryPerformanceCounter(&b);
      if (ok) {
        ++answers;
        const double ms = 1000.0 * static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(frequency.QuadPart);
        if (ms > slowest) slowest = ms;
        if (IsWindowEnabled(window)) ++enabled;
      } else if (IsWindow(window)) {
        ++timeouts;
      }
    }
    Sleep(20);
  }
  FILE* f = std::fopen(argv[3], "wb");
  if (!f) return 2;
  std::fprintf(f, "%d %.1f %d %d\n", answers, slowest, timeouts, enabled);
  std::fclose(f);
  return answers > 0 ? 0 : 1;
}
