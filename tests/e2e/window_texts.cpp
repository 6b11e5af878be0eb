// Writes the texts of the edit boxes of the visible top-level window with a given title, one per
// line in their order, as the end-to-end tests' way to read what a page's fields hold:
//   window_texts.exe TITLE OUTFILE
// Exit code 0 when the window was found, 1 otherwise. The texts are in the ANSI code page.
#include <windows.h>

#include <cstdio>
#include <string>

#include "tests/e2e/find_window.h"

namespace {

BOOL CALLBACK CollectEdit(HWND w, LPARAM p) {
  auto* text = reinterpret_cast<std::string*>(p);
  char cls[64] = {};
  GetClassNameA(w, cls, sizeof cls);
  const LONG style = GetWindowLongA(w, GWL_STYLE);
  if (lstrcmpiA(cls, "Edit") == 0 && !(style & ES_MULTILINE)) {
    char buf[1024] = {};
    SendMessageA(w, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf));
    text->append(buf);
    text->append(IsWindowVisible(w) ? "\n" : " (hidden)\n");
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const HWND window = e2e::FindVisibleWindow(argv[1]);
  if (!window) return 1;
  std::string text;
  EnumChildWindows(window, CollectEdit, reinterpret_cast<LPARAM>(&text));
  FILE* f = std::fopen(argv[2], "wb");
  if (!f) return 2;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  return 0;
}
