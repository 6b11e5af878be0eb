// A plain top-level window with the title given on the command line; stays until closed.
// The end-to-end tests use it as "another program" whose window title the installer sees.
#include <windows.h>

static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(w, m, wp, lp);
}

int WINAPI WinMain(HINSTANCE inst, HINSTANCE, LPSTR cmd, int) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = Proc;
  wc.hInstance = inst;
  wc.lpszClassName = "E2ETitledWindow";
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassA(&wc);
  // The title is the whole command line, without the quotes Wine puts around an argument with blanks.
  char title[256];
  lstrcpynA(title, cmd, sizeof title);
  int n = lstrlenA(title);
  if (n >= 2 && title[0] == '"' && title[n - 1] == '"') {
    title[n - 1] = 0;
    MoveMemory(title, title + 1, n - 1);
  }
  HWND w = CreateWindowA("E2ETitledWindow", title, WS_OVERLAPPEDWINDOW, 10, 10, 300, 120, nullptr, nullptr, inst, nullptr);
  ShowWindow(w, SW_SHOWNORMAL);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
