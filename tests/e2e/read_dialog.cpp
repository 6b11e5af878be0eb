// Writes the message text of the visible dialog box with a given caption to a file, as the
// end-to-end tests' way to read what a message box says:  read_dialog.exe CAPTION OUTFILE
// Exit code 0 when a box was found, 1 otherwise. The text is written in the ANSI code page.
// CAPTION "*" takes any visible dialog box and writes its caption as the first line.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
  std::string caption;
  HWND found = nullptr;
};

BOOL CALLBACK Visit(HWND w, LPARAM p) {
  auto* s = reinterpret_cast<Search*>(p);
  char cls[64] = {}, title[256] = {};
  GetClassNameA(w, cls, sizeof cls);
  GetWindowTextA(w, title, sizeof title);
  if (IsWindowVisible(w) && lstrcmpA(cls, "#32770") == 0 && (s->caption == "*" || s->caption == title)) {
    s->found = w;
    return FALSE;
  }
  return TRUE;
}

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
  Search s;
  s.caption = argv[1];
  EnumWindows(Visit, reinterpret_cast<LPARAM>(&s));
  if (!s.found) return 1;
  std::string text;
  if (s.caption == "*") {
    char title[256] = {};
    GetWindowTextA(s.found, title, sizeof title);
    text = std::string(title) + "\n";
  }
  EnumChildWindows(s.found, CollectStatic, reinterpret_cast<LPARAM>(&text));
  FILE* f = std::fopen(argv[2], "wb");
  if (!f) return 2;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  return 0;
}
