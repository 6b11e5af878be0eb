// How the end-to-end helper programs find the window they read or probe: the first visible
// top-level window with a given title ("*": any title), of a given window class when one is named
// ("#32770" for a dialog box). nullptr when there is none.
#pragma once
#include <windows.h>

#include <string>

namespace e2e {

struct WindowSearch {
  const std::string& title;
  const char* windowClass;
  HWND found;
};

inline BOOL CALLBACK VisitForSearch(HWND w, LPARAM p) {
  auto* s = reinterpret_cast<WindowSearch*>(p);
  if (!IsWindowVisible(w)) return TRUE;
  char cls[64] = {}, text[256] = {};
  GetClassNameA(w, cls, sizeof cls);
  GetWindowTextA(w, text, sizeof text);
  if (s->windowClass && lstrcmpA(cls, s->windowClass) != 0) return TRUE;
  if (s->title != "*" && s->title != text) return TRUE;
  s->found = w;
  return FALSE;
}

inline HWND FindVisibleWindow(const std::string& title, const char* windowClass = nullptr) {
  WindowSearch search{title, windowClass, nullptr};
  EnumWindows(VisitForSearch, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace e2e
