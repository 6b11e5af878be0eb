// The table of system calls, the planned faults built on it, and the recorded outcomes.
#include "platform/win32/system_calls.h"

#include "platform/error.h"
#include "platform/error_detail.h"
#include "platform/fault_plan.h"

namespace {

using plat::faults::Op;

// Adapts the COM method to a plain function pointer so the table's SaveLink entry has the same
// shape as its failing replacement; TRUE asks the object to take the new name as its current file.
HRESULT SaveLinkWithSystem(IPersistFile* file, LPCOLESTR name) { return file->Save(name, TRUE); }

// Points every entry at the system's function, so a call through a fresh table behaves exactly
// like a direct call.
plat::win32::SystemCalls MakeDefaults() {
  plat::win32::SystemCalls calls{};
  calls.CreateDirectoryA = &::CreateDirectoryA;
  calls.CopyFileA = &::CopyFileA;
  calls.MoveFileA = &::MoveFileA;
  calls.MoveFileExA = &::MoveFileExA;
  calls.DeleteFileA = &::DeleteFileA;
  calls.RemoveDirectoryA = &::RemoveDirectoryA;
  calls.SetFileAttributesA = &::SetFileAttributesA;
  calls.CreateFileA = &::CreateFileA;
  calls.ReadFile = &::ReadFile;
  calls.WriteFile = &::WriteFile;
  calls.WritePrivateProfileStringA = &::WritePrivateProfileStringA;
  calls.RegSetValueExA = &::RegSetValueExA;
  calls.SHFileOperationA = &::SHFileOperationA;
  calls.ShellExecuteA = &::ShellExecuteA;
  calls.WinExec = &::WinExec;
  calls.SaveLink = &SaveLinkWithSystem;
  return calls;
}

// A function-local static, built on first use whatever order other statics start in; FaultScope,
// Fail, Clear and CallCount all read and change this one plan.
plat::detail::FaultPlan& Plan() {
  static plat::detail::FaultPlan plan;
  return plan;
}

// ---- Failing stand-ins: the system refusing with the planned reason's number ----

DWORD g_faultCode = ERROR_GEN_FAILURE;

// Reports failure the Win32 way, FALSE with the reason in the thread's last error; g_faultCode is
// filled by FaultScope before any of these entries is put in the table.
BOOL Refuse() {
  SetLastError(g_faultCode);
  return FALSE;
}
BOOL WINAPI FailCreateDirectoryA(LPCSTR, LPSECURITY_ATTRIBUTES) { return Refuse(); }
BOOL WINAPI FailCopyFileA(LPCSTR, LPCSTR, BOOL) { return Refuse(); }
BOOL WINAPI FailMoveFileA(LPCSTR, LPCSTR) { return Refuse(); }
BOOL WINAPI FailMoveFileExA(LPCSTR, LPCSTR, DWORD) { return Refuse(); }
BOOL WINAPI FailOnPath(LPCSTR) { return Refuse(); }
BOOL WINAPI FailSetFileAttributesA(LPCSTR, DWORD) { return Refuse(); }
// A caller that reads the byte count after a failure sees nothing moved rather than a leftover
// value.
BOOL WINAPI FailReadFile(HANDLE, LPVOID, DWORD, LPDWORD done, LPOVERLAPPED) {
  if (done) *done = 0;
  return Refuse();
}
BOOL WINAPI FailWriteFile(HANDLE, LPCVOID, DWORD, LPDWORD done, LPOVERLAPPED) {
  if (done) *done = 0;
  return Refuse();
}
BOOL WINAPI FailWritePrivateProfileStringA(LPCSTR, LPCSTR, LPCSTR, LPCSTR) { return Refuse(); }
// Registry writes return their error number instead of setting the last error, so the number
// itself is the result.
LONG WINAPI FailRegSetValueExA(HKEY, LPCSTR, DWORD, DWORD, const BYTE*, DWORD) {
  return static_cast<LONG>(g_faultCode);
}
// A nonzero result is SHFileOperationA's failure, so the planned number is returned as is.
int WINAPI FailSHFileOperationA(LPSHFILEOPSTRUCTA) { return static_cast<int>(g_faultCode); }
// ShellExecuteA fails with a result of 32 or less; a larger number would read as success, so it
// becomes 0 (ERROR_FILE_NOT_FOUND, 2, passes through, while 1000 becomes 0).
HINSTANCE WINAPI FailShellExecuteA(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT) {
  Refuse();
  return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(g_faultCode <= 32 ? g_faultCode : 0));
}
// WinExec succeeds with results above 31, so larger numbers are turned into 0 to keep the call a
// failure.
UINT WINAPI FailWinExec(LPCSTR, UINT) {
  Refuse();
  return g_faultCode <= 31 ? g_faultCode : 0;
}
// The caller checks an HRESULT, so the Win32 number is converted rather than returned raw.
HRESULT FailSaveLink(IPersistFile*, LPCOLESTR) { return static_cast<HRESULT>(plat::detail::HresultOf(g_faultCode)); }

// The entries an operation's calls go through, all failing: so the call changes nothing.
void PutFailingStandIns(Op op, plat::win32::SystemCalls& calls) {
  // Only the entries the operation goes through are replaced; CreateFileA is never replaced, so a
  // planned read or write fault lands on the transfer, not on opening the file.
  switch (op) {
    case Op::Copy: calls.CopyFileA = &FailCopyFileA; break;
    case Op::Move:
      calls.MoveFileA = &FailMoveFileA;
      calls.MoveFileExA = &FailMoveFileExA;
      break;
    case Op::Delete: calls.DeleteFileA = &FailOnPath; break;
    case Op::DeleteTree:
      calls.DeleteFileA = &FailOnPath;
      calls.RemoveDirectoryA = &FailOnPath;
      calls.SetFileAttributesA = &FailSetFileAttributesA;
      break;
    case Op::CreateFolder: calls.CreateDirectoryA = &FailCreateDirectoryA; break;
    case Op::SetAttributes: calls.SetFileAttributesA = &FailSetFileAttributesA; break;
    case Op::ReadLines: calls.ReadFile = &FailReadFile; break;
    case Op::Write: calls.WriteFile = &FailWriteFile; break;
    case Op::ProfileWrite: calls.WritePrivateProfileStringA = &FailWritePrivateProfileStringA; break;
    case Op::RegistryWrite: calls.RegSetValueExA = &FailRegSetValueExA; break;
    case Op::Recycle: calls.SHFileOperationA = &FailSHFileOperationA; break;
    case Op::ShellLink: calls.SaveLink = &FailSaveLink; break;
    case Op::ShellOpen: calls.ShellExecuteA = &FailShellExecuteA; break;
    case Op::StartProgram: calls.WinExec = &FailWinExec; break;
  }
}

}  // namespace

namespace plat {
namespace win32 {

// Built once and never changed, so it holds the system's functions even while Sys() holds
// replacements.
const SystemCalls& SystemDefaults() {
  static const SystemCalls defaults = MakeDefaults();
  return defaults;
}

SystemCalls& Sys() {
  // Starts as a copy of the defaults and is changed in place, so a caller must read the entry from
  // Sys() at each call to see a replacement.
  static SystemCalls current = SystemDefaults();
  return current;
}

void RestoreSystemCalls() { Sys() = SystemDefaults(); }

FaultScope::FaultScope(plat::faults::Op op) {
  // Set before anything runs, so a call that stops in its own argument checks leaves "other"
  // rather than an earlier call's outcome.
  plat::detail::SetLastFailure(plat::Error::Other, ERROR_INVALID_PARAMETER);
  // Next both counts this call and answers for it; None leaves the table as it is.
  const plat::Error reason = Plan().Next(op);
  if (reason == plat::Error::None) return;
  // The whole table is saved, so the destructor also brings back entries a test had replaced
  // before this scope.
  saved_ = Sys();
  swapped_ = true;
  // Set before the swap because the failing functions read g_faultCode only when called.
  g_faultCode = plat::detail::CodeOfReason(reason);
  PutFailingStandIns(op, Sys());
}

FaultScope::~FaultScope() {
  if (swapped_) Sys() = saved_;
}

bool Succeeded() {
  plat::detail::SetSucceeded();
  return true;
}

bool Failed(DWORD code) {
  // A zero code would record no reason at all, so ERROR_GEN_FAILURE is recorded in its place.
  plat::detail::SetLastFailureCode(code != 0 ? code : ERROR_GEN_FAILURE);
  return false;
}

// Must run right after the failing call, before any other call can overwrite the thread's last
// error.
bool FailedLast() { return Failed(GetLastError()); }

bool FailedAs(DWORD reasonCode, DWORD nativeCode) {
  // The reason comes from the first number and the reported code is the second, kept unchanged.
  plat::detail::SetLastFailure(plat::detail::ReasonOfCode(reasonCode != 0 ? reasonCode : ERROR_GEN_FAILURE),
                               nativeCode);
  return false;
}

}  // namespace win32

Failure LastFailure() { return detail::t_lastFailure; }

const char* ErrorName(Error error) { return detail::NameOfError(error); }

namespace faults {

void Fail(Op op, int nth, Error reason, bool persistent) { Plan().Add(op, nth, reason, persistent); }

void Clear() { Plan().Clear(); }

int CallCount(Op op) { return Plan().Calls(op); }

}  // namespace faults
}  // namespace plat
