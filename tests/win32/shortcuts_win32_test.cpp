// The product's shortcuts on the real system: the desktop and programs-menu links are read back
// through the shell link object, and a second installation replaces them.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include "wizard/shortcuts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Link {
  std::string target, workingFolder, iconFile;
  int iconIndex = -1;
};

bool ReadLink(const std::string& path, Link& link) {
  const HRESULT init = CoInitialize(nullptr);
  bool ok = false;
  IShellLinkA* shellLink = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 reinterpret_cast<void**>(&shellLink)))) {
    IPersistFile* file = nullptr;
    if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      std::vector<wchar_t> wide(path.size() + 1);
      MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
      if (SUCCEEDED(file->Load(wide.data(), STGM_READ))) {
        char buffer[MAX_PATH * 2];
        ok = SUCCEEDED(shellLink->GetPath(buffer, sizeof buffer, nullptr, SLGP_RAWPATH));
        link.target = buffer;
        ok = ok && SUCCEEDED(shellLink->GetWorkingDirectory(buffer, sizeof buffer));
        link.workingFolder = buffer;
        ok = ok && SUCCEEDED(shellLink->GetIconLocation(buffer, sizeof buffer, &link.iconIndex));
        link.iconFile = buffer;
      }
      file->Release();
    }
    shellLink->Release();
  }
  if (SUCCEEDED(init)) CoUninitialize();
  return ok;
}

std::string Special(int csidl) {
  char buffer[MAX_PATH] = "";
  SHGetSpecialFolderPathA(nullptr, buffer, csidl, FALSE);
  return buffer;
}

std::string TempFolder(const std::string& name) {
  char buffer[MAX_PATH];
  GetTempPathA(MAX_PATH, buffer);
  std::string path = buffer;
  if (!path.empty() && path.back() == '\\') path.pop_back();
  path += "\\" + name;
  CreateDirectoryA(path.c_str(), nullptr);
  return path;
}

TEST(ShortcutsWin32, DesktopAndProgramsMenu) {
  const std::string name = "Velto Prova " + std::to_string(GetCurrentProcessId());
  const std::string desktopLink = Special(CSIDL_DESKTOPDIRECTORY) + "\\" + name + ".lnk";
  const std::string group = Special(CSIDL_PROGRAMS) + "\\" + name;
  const std::string menuLink = group + "\\" + name + ".lnk";

  for (const std::string& folder : {TempFolder("velto-prova-1"), TempFolder("velto-prova-2")}) {
    const std::string program = folder + "\\VProva.exe";
    CopyFileA((Special(CSIDL_SYSTEM) + "\\notepad.exe").c_str(), program.c_str(), FALSE);
    CreateProductShortcuts(folder, "VProva.exe", "D", name);
    for (const std::string& path : {desktopLink, menuLink}) {
      Link link;
      ASSERT_TRUE(ReadLink(path, link)) << path;
      EXPECT_EQ(link.target, program) << path;
      EXPECT_EQ(link.workingFolder, folder + "\\") << path;
      EXPECT_EQ(link.iconFile, folder + "\\ICO_D.ico") << path;
      EXPECT_EQ(link.iconIndex, 0) << path;
    }
    EXPECT_EQ(GetFileAttributesA(group.c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  }

  DeleteFileA(desktopLink.c_str());
  DeleteFileA(menuLink.c_str());
  RemoveDirectoryA(group.c_str());
  for (const char* folder : {"velto-prova-1", "velto-prova-2"}) {
    const std::string path = TempFolder(folder);
    DeleteFileA((path + "\\VProva.exe").c_str());
    RemoveDirectoryA(path.c_str());
  }
}

}  // namespace
