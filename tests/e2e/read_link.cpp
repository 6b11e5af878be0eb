// Reads a shell link (.lnk) back through the shell link object, as the end-to-end tests' way to
// check the shortcuts an installation made:
//   read_link.exe LINKFILE OUTFILE
// OUTFILE gets one line: "<target>|<working folder>|<icon file>|<icon index>", in the ANSI code
// page. Exit code 0 when the link was read, 1 otherwise.
#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  CoInitialize(nullptr);
  std::string line;
  bool ok = false;
  IShellLinkA* link = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 reinterpret_cast<void**>(&link)))) {
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      wchar_t wide[MAX_PATH * 2] = {};
      MultiByteToWideChar(CP_ACP, 0, argv[1], -1, wide, MAX_PATH * 2);
      if (SUCCEEDED(file->Load(wide, STGM_READ))) {
        char target[MAX_PATH * 2] = {}, working[MAX_PATH * 2] = {}, icon[MAX_PATH * 2] = {};
        int index = -1;
        ok = SUCCEEDED(link->GetPath(target, sizeof target, nullptr, SLGP_RAWPATH)) &&
             SUCCEEDED(link->GetWorkingDirectory(working, sizeof working)) &&
             SUCCEEDED(link->GetIconLocation(icon, sizeof icon, &index));
        line = std::string(target) + "|" + working + "|" + icon + "|" + std::to_string(index) + "\n";
      }
      file->Release();
    }
    link->Release();
  }
  CoUninitialize();
  if (!ok) return 1;
  FILE* f = std::fopen(argv[2], "wb");
  if (!f) return 2;
  std::fwrite(line.data(), 1, line.size(), f);
  std::fclose(f);
  return 0;
}
