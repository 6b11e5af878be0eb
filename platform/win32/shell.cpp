// Shell services through shell32 and the shell link object.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <vector>

#include "platform/recycle_path.h"
#include "platform/shell.h"
#include "platform/win32/dialog_owner.h"

namespace {

int Csidl(plat::SpecialFolder folder) {
  switch (folder) {
    case plat::SpecialFolder::DesktopDirectory: return CSIDL_DESKTOPDIRECTORY;
    case plat::SpecialFolder::Programs: return CSIDL_PROGRAMS;
    case plat::SpecialFolder::StartMenu: return CSIDL_STARTMENU;
    case plat::SpecialFolder::Startup: return CSIDL_STARTUP;
    case plat::SpecialFolder::ProgramFiles: return CSIDL_PROGRAM_FILES;
    case plat::SpecialFolder::AppData: return CSIDL_APPDATA;
  }
  return -1;
}

std::vector<wchar_t> Wide(const std::string& text) {
  const int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::vector<wchar_t> wide(n > 0 ? n : 1, L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), n);
  return wide;
}

}  // namespace

namespace plat {

std::string SpecialFolderPath(SpecialFolder folder) {
  char buffer[MAX_PATH + 1] = "";
  if (!SHGetSpecialFolderPathA(nullptr, buffer, Csidl(folder), FALSE)) return std::string();
  std::string path = buffer;
  if (path.size() > 3 && path.back() == '\\') path.pop_back();
  return path;
}

bool ShellOpen(const std::string& file, const std::string& verb, const std::string& workingFolder) {
  const HINSTANCE result =
      ShellExecuteA(win32::DialogOwner(), verb.empty() ? nullptr : verb.c_str(), file.c_str(), nullptr,
                    workingFolder.empty() ? nullptr : workingFolder.c_str(), SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

bool StartCommandLine(const std::string& commandLine) { return WinExec(commandLine.c_str(), SW_SHOWNORMAL) > 31; }

bool DeleteToRecycle(const std::string& path) {
  // Wildcards, roots and paths the shell would complete itself (and then delete for good) are refused.
  if (!detail::IsRecyclablePath(path)) return false;
  if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  // The shell is given the path as the system completes it: backslashes only, no "." or "..".
  std::vector<char> from(MAX_PATH + 2, '\0');
  const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, from.data(), nullptr);
  if (length == 0 || length >= MAX_PATH) return false;
  from.resize(length);
  from.push_back('\0');
  from.push_back('\0');
  SHFILEOPSTRUCTA operation = {};
  operation.hwnd = win32::DialogOwner();
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.data();
  operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT;
  return SHFileOperationA(&operation) == 0 && !operation.fAnyOperationsAborted;
}

bool CreateShellLink(const std::string& linkPath, const ShellLink& link) {
  win32::ComScope com;
  IShellLinkA* shellLink = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&shellLink)))) {
    return false;
  }
  bool ok = SUCCEEDED(shellLink->SetPath(link.target.c_str()));
  if (!link.arguments.empty()) ok = ok && SUCCEEDED(shellLink->SetArguments(link.arguments.c_str()));
  if (!link.workingFolder.empty()) ok = ok && SUCCEEDED(shellLink->SetWorkingDirectory(link.workingFolder.c_str()));
  if (!link.description.empty()) ok = ok && SUCCEEDED(shellLink->SetDescription(link.description.c_str()));
  if (!link.iconFile.empty()) ok = ok && SUCCEEDED(shellLink->SetIconLocation(link.iconFile.c_str(), link.iconIndex));
  IPersistFile* file = nullptr;
  if (ok && SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    ok = SUCCEEDED(file->Save(Wide(linkPath).data(), TRUE));
    file->Release();
  } else {
    ok = false;
  }
  shellLink->Release();
  return ok;
}

}  // namespace plat
