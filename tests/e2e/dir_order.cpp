// Writes the names a directory search returns, one per line in the order the system returns them,
// "." and ".." included, as the end-to-end tests' way to know where the installer lists entries
// that it lists in that order:  dir_order.exe PATTERN OUTFILE   (for example D:\M_ACAD\*.*)
// Exit code 0 when the search found something, 1 otherwise. Names are in the ANSI code page.
#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFileA(argv[1], &data);
  if (search == INVALID_HANDLE_VALUE) return 1;
  std::string text;
  do {
    text += data.cFileName;
    text += "\n";
  } while (FindNextFileA(search, &data));
  FindClose(search);
  FILE* f = std::fopen(argv[2], "wb");
  if (!f) return 2;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  return 0;
}
