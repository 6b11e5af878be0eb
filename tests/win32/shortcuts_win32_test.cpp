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

#include "tests/win32/system_probes.h"

namespace {

using win32_probes::ReadShellLink;
using win32_probes::ShellFolder;

// Drops the trailing backslash that GetTempPathA returns, appends the name and creates the folder.
// When the folder already exists, CreateDirectoryA fails quietly and the same path is still
// returned, which the cleanup at the end relies on.
std::string TempFolder(const std::string& name) {
  char buffer[MAX_PATH];
  GetTempPathA(MAX_PATH, buffer);
  std::string path = buffer;
  if (!path.empty() && path.back() == '\\') path.pop_back();
  path += "\\" + name;
  CreateDirectoryA(path.c_str(), nullptr);
  return path;
}

// The process id in the name keeps these links and the menu group apart from other runs and from
// any real shortcut of the product; both links and the group are deleted by hand at the end.
TEST(ShortcutsWin32, DesktopAndProgramsMenu) {
  const std::string name = "Velto Prova " + std::to_string(GetCurrentProcessId());
  const std::string desktopLink = ShellFolder(CSIDL_DESKTOPDIRECTORY) + "\\" + name + ".lnk";
  const std::string group = ShellFolder(CSIDL_PROGRAMS) + "\\" + name;
  const std::string menuLink = group + "\\" + name + ".lnk";

  // Two installations into different folders: on the second pass the same link paths must now
  // point into the second folder, so CreateProductShortcuts has to replace the links made on the
  // first pass.
  for (const std::string& folder : {TempFolder("velto-prova-1"), TempFolder("velto-prova-2")}) {
    const std::string program = folder + "\\VProva.exe";
    // Gives each link target an existing executable file under the expected name.
    CopyFileA((ShellFolder(CSIDL_SYSTEM) + "\\notepad.exe").c_str(), program.c_str(), FALSE);
    CreateProductShortcuts(folder, "VProva.exe", "D", name);
    for (const std::string& path : {desktopLink, menuLink}) {
      plat::ShellLink link;
      ASSERT_TRUE(ReadShellLink(path, link)) << path;
      EXPECT_EQ(link.target, program) << path;
      // The working folder is expected with a trailing backslash, and the icon file is ICO_
      // followed by the third argument given to CreateProductShortcuts (here D), at index 0.
      EXPECT_EQ(link.workingFolder, folder + "\\") << path;
      EXPECT_EQ(link.iconFile, folder + "\\ICO_D.ico") << path;
      EXPECT_EQ(link.iconIndex, 0) << path;
    }
    // The programs-menu group must be a plain folder: its attributes equal
    // FILE_ATTRIBUTE_DIRECTORY with no other bit set.
    EXPECT_EQ(GetFileAttributesA(group.c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  }

  DeleteFileA(desktopLink.c_str());
  DeleteFileA(menuLink.c_str());
  RemoveDirectoryA(group.c_str());
  // TempFolder is called again only for its path, because both folders already exist.
  for (const char* folder : {"velto-prova-1", "velto-prova-2"}) {
    const std::string path = TempFolder(folder);
    DeleteFileA((path + "\\VProva.exe").c_str());
    RemoveDirectoryA(path.c_str());
  }
}

}  // namespace
