// The Win32 backend's fallible system calls, reached through one table, and how the backend records
// the outcome of a call as the thread's last failure.
//
// Every entry starts as the system's own function. A test may put a stand-in in its place and reach
// the system's own through SystemDefaults():
//
//   plat::win32::Sys().WriteFile = &WriteHalf;   // calls plat::win32::SystemDefaults().WriteFile
//   ...
//   plat::win32::RestoreSystemCalls();
//
// Planned faults (platform/faults.h) are built on the same table: while a call that is to fail runs,
// the entries its operation uses hold stand-ins that fail with the planned reason's error number.
#pragma once
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shellapi.h>

#include "platform/faults.h"

namespace plat {
namespace win32 {

struct SystemCalls {
  BOOL(WINAPI* CreateDirectoryA)(LPCSTR, LPSECURITY_ATTRIBUTES);
  BOOL(WINAPI* CopyFileA)(LPCSTR, LPCSTR, BOOL);
  BOOL(WINAPI* MoveFileA)(LPCSTR, LPCSTR);
  BOOL(WINAPI* MoveFileExA)(LPCSTR, LPCSTR, DWORD);
  BOOL(WINAPI* DeleteFileA)(LPCSTR);
  BOOL(WINAPI* RemoveDirectoryA)(LPCSTR);
  BOOL(WINAPI* SetFileAttributesA)(LPCSTR, DWORD);
  HANDLE(WINAPI* CreateFileA)(LPCSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE);
  BOOL(WINAPI* ReadFile)(HANDLE, LPVOID, DWORD, LPDWORD, LPOVERLAPPED);
  BOOL(WINAPI* WriteFile)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
  BOOL(WINAPI* WritePrivateProfileStringA)(LPCSTR, LPCSTR, LPCSTR, LPCSTR);
  LONG(WINAPI* RegSetValueExA)(HKEY, LPCSTR, DWORD, DWORD, const BYTE*, DWORD);
  int(WINAPI* SHFileOperationA)(LPSHFILEOPSTRUCTA);
  HINSTANCE(WINAPI* ShellExecuteA)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
  UINT(WINAPI* WinExec)(LPCSTR, UINT);
  // IPersistFile::Save of a shell link (remembering the new name).
  HRESULT (*SaveLink)(IPersistFile*, LPCOLESTR);
};

// The entries the backend calls.
SystemCalls& Sys();
// The system's own functions.
const SystemCalls& SystemDefaults();
// Every entry back to the system's own.
void RestoreSystemCalls();

// One call of a seam operation that faults may target: counts it, and when the plan says this call
// fails, puts the failing stand-ins into the table until the scope ends. Until the call records its
// outcome, the last failure reads "other" (invalid parameter), so that a refusal by the call's own
// checks never reads as success.
class FaultScope {
 public:
  explicit FaultScope(plat::faults::Op op);
  ~FaultScope();
  FaultScope(const FaultScope&) = delete;
  FaultScope& operator=(const FaultScope&) = delete;

 private:
  bool swapped_ = false;
  SystemCalls saved_{};
};

// Outcomes, recorded as the thread's last failure.
bool Succeeded();                                        // true
bool Failed(DWORD code);                                 // a Windows error number or HRESULT; false
bool FailedLast();                                       // GetLastError()'s number ("other" when none); false
bool FailedAs(DWORD reasonCode, DWORD nativeCode);       // the reason of one number, reported with another; false

}  // namespace win32
}  // namespace plat
