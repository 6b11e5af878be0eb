// Writes the message text of the visible dialog box with a given caption to a file, as the
// end-to-end tests' way to read what a message box says:  read_dialog.exe CAPTION OUTFILE
// Exit code 0 when a box was found, 1 otherwise. The text is written in the ANSI code page.
// CAPTION "*" takes any visible dialog box and writes its caption as the first line.
#include <windows.h>

#include <cstdio>
#include <string>

#include "tests/e2e/find_window.h"

namespace {

BOOL CALLBACK CollectStatic(HWND w, LPARAM p) {
  auto* text = reinterpret_cast<std::string*>(p);
  char cls[64] = {};
  GetClassNameA(w, cls, sizeof cls);
  if (lstrcmpiA(cls, "Static") == 0 && GetWindowTextLengthA(w) > 0) {
    char buf[4096] = {};
    GetWindowTextA(w, buf, sizeof buf);
    if (!text->empty()) text->push_back('\n');
    text->append(buf);
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string caption = argv[1];
  const HWND box = e2e::FindVisibleWindow(caption, "#32770");
  if (!box) return 1;
  std::string text;
  if (caption == "*") {
    char title[256] = {};
    GetWindowTextA(box, title, sizeof title);
    text = std::string(title) + "\n";
  }
  EnumChildWindows(box, CollectStatic, reinterpret_cast<LPARAM>(&text));
  FILE* f = std::fopen(argv[2], "wb");
  if (!f) return 2;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  return 0;
}
