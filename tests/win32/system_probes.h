// What the Windows-side tests use to prepare and read back the real system, apart from the code
// under test: removing a scratch tree, the shell's special folders, and a .lnk file read through
// the shell link object.
#pragma once
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "platform/shell.h"

namespace win32_probes {

// Deletes a folder and everything in it, read-only files included; a junction inside is removed,
// never followed.
inline void RemoveTree(const std::string& path) {
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((path + "\\*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = data.cFileName;
      if (name == "." || name == "..") continue;
      const std::string child = path + "\\" + name;
      SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
      if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        RemoveTree(child);
      } else if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveDirectoryA(child.c_str());
      } else {
        DeleteFileA(child.c_str());
      }
    } while (FindNextFileA(find, &data));
    FindClose(find);
  }
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  RemoveDirectoryA(path.c_str());
}

// A special folder of the shell (CSIDL_DESKTOPDIRECTORY, CSIDL_PROGRAMS ...); "" when unknown.
inline std::string ShellFolder(int csidl) {
  char buffer[MAX_PATH] = {};
  SHGetSpecialFolderPathA(nullptr, buffer, csidl, FALSE);
  return buffer;
}

// Every field of a .lnk file as the shell link object reads it; false when it cannot be read.
inline bool ReadShellLink(const std::string& linkPath, plat::ShellLink& link) {
  const HRESULT init = CoInitialize(nullptr);
  bool ok = false;
  IShellLinkA* shellLink = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 reinterpret_cast<void**>(&shellLink)))) {
    IPersistFile* file = nullptr;
    if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      std::vector<wchar_t> wide(linkPath.size() + 1);
      MultiByteToWideChar(CP_ACP, 0, linkPath.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
      if (SUCCEEDED(file->Load(wide.data(), STGM_READ))) {
        char buffer[MAX_PATH * 2] = {};
        int index = 0;
        ok = SUCCEEDED(shellLink->GetPath(buffer, sizeof buffer, nullptr, SLGP_RAWPATH));
        link.target = buffer;
        ok = ok && SUCCEEDED(shellLink->GetArguments(buffer, sizeof buffer));
        link.arguments = buffer;
        ok = ok && SUCCEEDED(shellLink->GetWorkingDirectory(buffer, sizeof buffer));
        link.workingFolder = buffer;
        ok = ok && SUCCEEDED(shellLink->GetDescription(buffer, sizeof buffer));
        link.description = buffer;
        ok = ok && SUCCEEDED(shellLink->GetIconLocation(buffer, sizeof buffer, &index));
        link.iconFile = buffer;
        link.iconIndex = index;
      }
      file->Release();
    }
    shellLink->Release();
  }
  if (SUCCEEDED(init)) CoUninitialize();
  return ok;
}

}  // namespace win32_probes
