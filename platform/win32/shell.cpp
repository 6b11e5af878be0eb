// Shell services through shell32 and the shell link object.
#include "platform/win32/system_calls.h"

#include <shlobj.h>

#include <vector>

#include "platform/error_detail.h"
#include "platform/recycle_path.h"
#include "platform/shell.h"
#include "platform/win32/dialog_owner.h"

namespace {

// Any other value gives -1.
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

// With a length of -1 the count includes the NUL. A failed conversion yields a single NUL.
std::vector<wchar_t> Wide(const std::string& text) {
  const int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::vector<wchar_t> wide(n > 0 ? n : 1, L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), n);
  return wide;
}

// What the shell's answers mean as Windows error numbers: ShellExecute's codes below 32 and the
// file operation's own codes (the rest of theirs are Windows error numbers already).
DWORD ShellExecuteCode(INT_PTR result) {
  switch (result) {
    case 0:
    case SE_ERR_OOM: return ERROR_NOT_ENOUGH_MEMORY;
    case SE_ERR_SHARE: return ERROR_SHARING_VIOLATION;
    case SE_ERR_NOASSOC:
    case SE_ERR_ASSOCINCOMPLETE: return ERROR_NO_ASSOCIATION;
    default: return static_cast<DWORD>(result);  // not found, path not found, access denied, bad format
  }
}

DWORD FileOperationReason(int result) {
  switch (result) {
    case plat::detail::kShellAccessDeniedSource: return ERROR_ACCESS_DENIED;
    case plat::detail::kShellInvalidFiles: return ERROR_PATH_NOT_FOUND;  // an item in a missing folder
    // Values from 0x71 to 0x86 become ERROR_GEN_FAILURE. Anything else is taken as a Windows error
    // number.
    default: return result >= 0x71 && result <= 0x86 ? ERROR_GEN_FAILURE : static_cast<DWORD>(result);
  }
}

}  // namespace

namespace plat {

std::string SpecialFolderPath(SpecialFolder folder) {
  char buffer[MAX_PATH + 1] = "";
  // FALSE: a missing folder is not created, and the call fails with an empty result.
  if (!SHGetSpecialFolderPathA(nullptr, buffer, Csidl(folder), FALSE)) return std::string();
  std::string path = buffer;
  // A trailing backslash goes, except on a drive root such as "C:\", which is 3 characters.
  if (path.size() > 3 && path.back() == '\\') path.pop_back();
  return path;
}

bool ShellOpen(const std::string& file, const std::string& verb, const std::string& workingFolder) {
  win32::FaultScope scope(faults::Op::ShellOpen);
  // Cleared so that an error left by an earlier call is not reported. When ShellExecute sets none,
  // the returned code is mapped instead.
  SetLastError(0);
  const INT_PTR result = reinterpret_cast<INT_PTR>(
      win32::Sys().ShellExecuteA(win32::DialogOwner(), verb.empty() ? nullptr : verb.c_str(), file.c_str(), nullptr,
                                 workingFolder.empty() ? nullptr : workingFolder.c_str(), SW_SHOWNORMAL));
  // Values above 32 mean success.
  if (result > 32) return win32::Succeeded();
  const DWORD code = GetLastError();
  return win32::Failed(code != 0 ? code : ShellExecuteCode(result));
}

bool StartCommandLine(const std::string& commandLine) {
  win32::FaultScope scope(faults::Op::StartProgram);
  SetLastError(0);
  const UINT result = win32::Sys().WinExec(commandLine.c_str(), SW_SHOWNORMAL);
  // WinExec returns above 31 on success. A return of 0 is taken as out of memory.
  if (result > 31) return win32::Succeeded();
  const DWORD code = GetLastError();
  return win32::Failed(code != 0 ? code : (result != 0 ? result : ERROR_NOT_ENOUGH_MEMORY));
}

bool DeleteToRecycle(const std::string& path) {
  win32::FaultScope scope(faults::Op::Recycle);
  // Wildcards, roots and paths the shell would complete itself (and then delete for good) are refused.
  if (!detail::IsRecyclablePath(path)) return win32::Failed(ERROR_INVALID_PARAMETER);
  // A missing path fails with the system's error before the shell sees it.
  if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return win32::FailedLast();
  // The shell is given the path as the system completes it: backslashes only, no "." or "..".
  std::vector<char> from(MAX_PATH + 2, '\0');
  const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, from.data(), nullptr);
  // A full path of MAX_PATH characters or more is refused, since the buffer was limited to
  // MAX_PATH.
  if (length == 0 || length >= MAX_PATH) return win32::Failed(length == 0 ? GetLastError() : ERROR_FILENAME_EXCED_RANGE);
  // pFrom is a list of NUL-terminated names ended by an empty one, so the single path needs two
  // trailing NULs.
  from.resize(length);
  from.push_back('\0');
  from.push_back('\0');
  SHFILEOPSTRUCTA operation = {};
  operation.hwnd = win32::DialogOwner();
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.data();
  // FOF_ALLOWUNDO sends the item to the Recycle Bin. The other flags show no confirmation and no
  // progress.
  operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT;
  const int result = win32::Sys().SHFileOperationA(&operation);
  if (result == 0 && !operation.fAnyOperationsAborted) return win32::Succeeded();
  // Zero with the aborted flag set means the operation was cancelled.
  if (result == 0) return win32::Failed(ERROR_CANCELLED);
  // FailedAs gets both the mapped reason and the shell's own code.
  return win32::FailedAs(FileOperationReason(result), static_cast<DWORD>(result));
}

bool CreateShellLink(const std::string& linkPath, const ShellLink& link) {
  win32::FaultScope scope(faults::Op::ShellLink);
  // Declared before the COM objects, so COM is uninitialised only after both Release calls.
  win32::ComScope com;
  IShellLinkA* shellLink = nullptr;
  HRESULT hr = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&shellLink));
  if (FAILED(hr)) return win32::Failed(static_cast<DWORD>(hr));
  // Each step runs only if all before it succeeded. Optional fields are skipped when empty.
  hr = shellLink->SetPath(link.target.c_str());
  if (SUCCEEDED(hr) && !link.arguments.empty()) hr = shellLink->SetArguments(link.arguments.c_str());
  if (SUCCEEDED(hr) && !link.workingFolder.empty()) hr = shellLink->SetWorkingDirectory(link.workingFolder.c_str());
  if (SUCCEEDED(hr) && !link.description.empty()) hr = shellLink->SetDescription(link.description.c_str());
  if (SUCCEEDED(hr) && !link.iconFile.empty()) hr = shellLink->SetIconLocation(link.iconFile.c_str(), link.iconIndex);
  IPersistFile* file = nullptr;
  if (SUCCEEDED(hr)) hr = shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
  if (SUCCEEDED(hr)) {
    // The wide buffer is a temporary that lives until the call returns, so the pointer stays valid
    // during the save.
    hr = win32::Sys().SaveLink(file, Wide(linkPath).data());
    file->Release();
  }
  shellLink->Release();
  // The HRESULT is passed on as the error number.
  return SUCCEEDED(hr) ? win32::Succeeded() : win32::Failed(static_cast<DWORD>(hr));
}

}  // namespace plat
