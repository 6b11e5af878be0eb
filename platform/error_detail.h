// Failure reasons inside the backends: the Windows error numbers both backends report, how a number
// becomes a reason, and the thread's last failure. Shared by both backends; not for callers.
#pragma once
#include "platform/error.h"

namespace plat {
namespace detail {

// Windows error numbers (the simulated machine reports the same ones).
enum : unsigned long {
  kErrSuccess = 0,
  kErrFileNotFound = 2,
  kErrPathNotFound = 3,
  kErrAccessDenied = 5,
  kErrInvalidHandle = 6,
  kErrInvalidDrive = 15,
  kErrNotSameDevice = 17,
  kErrNoMoreFiles = 18,
  kErrWriteProtect = 19,
  kErrNotReady = 21,
  kErrGenFailure = 31,
  kErrSharingViolation = 32,
  kErrLockViolation = 33,
  kErrHandleDiskFull = 39,
  kErrBadNetPath = 53,
  kErrNetworkAccessDenied = 65,
  kErrBadNetName = 67,
  kErrFileExists = 80,
  kErrInvalidParameter = 87,
  kErrDriveLocked = 108,
  kErrDiskFull = 112,
  kErrInvalidName = 123,
  kErrDirNotEmpty = 145,
  kErrBadPathname = 161,
  kErrBusy = 170,
  kErrAlreadyExists = 183,
  kErrDirectory = 267,
  kErrUserMappedFile = 1224,
  kErrPrivilegeNotHeld = 1314,
  kErrUnsupportedType = 1630,
};

// The results of the shell's file operation that are not Windows error numbers.
enum : unsigned long {
  kShellAccessDeniedSource = 0x78,
  kShellInvalidFiles = 0x7C,
};

// An HRESULT that carries a Windows error number (facility Win32, or storage, which uses the same
// numbers), as shell objects report them.
constexpr unsigned long HresultOf(unsigned long code) { return 0x80070000ul | (code & 0xFFFFul); }

inline Error ReasonOfCode(unsigned long code) {
  const unsigned long facility = (code >> 16) & 0x1FFFul;
  if ((code & 0x80000000ul) != 0) {
    if ((facility != 7 && facility != 3) || (code & 0xFFFFul) == 0) return Error::Other;
    code &= 0xFFFFul;
  }
  switch (code) {
    case kErrSuccess: return Error::None;
    case kErrFileNotFound:
    case kErrPathNotFound:
    case kErrInvalidDrive:
    case kErrNotReady:
    case kErrBadNetPath:
    case kErrBadNetName:
      return Error::NotFound;
    case kErrAccessDenied:
    case kErrWriteProtect:
    case kErrNetworkAccessDenied:
    case kErrPrivilegeNotHeld:
      return Error::AccessDenied;
    case kErrSharingViolation:
    case kErrLockViolation:
    case kErrDriveLocked:
    case kErrBusy:
    case kErrUserMappedFile:
      return Error::InUse;
    case kErrHandleDiskFull:
    case kErrDiskFull:
      return Error::DiskFull;
    case kErrFileExists:
    case kErrAlreadyExists:
      return Error::Exists;
    default:
      return Error::Other;
  }
}

// The number the system gives for a reason when nothing more particular applies (what an injected
// fault reports).
inline unsigned long CodeOfReason(Error reason) {
  switch (reason) {
    case Error::None: return kErrSuccess;
    case Error::NotFound: return kErrFileNotFound;
    case Error::AccessDenied: return kErrAccessDenied;
    case Error::InUse: return kErrSharingViolation;
    case Error::DiskFull: return kErrDiskFull;
    case Error::Exists: return kErrAlreadyExists;
    case Error::Other: break;
  }
  return kErrGenFailure;
}

inline const char* NameOfError(Error error) {
  switch (error) {
    case Error::None: return "none";
    case Error::NotFound: return "not found";
    case Error::AccessDenied: return "access denied";
    case Error::InUse: return "in use";
    case Error::DiskFull: return "disk full";
    case Error::Exists: return "exists";
    case Error::Other: break;
  }
  return "other";
}

inline thread_local Failure t_lastFailure;

inline void SetLastFailure(Error error, unsigned long nativeCode) { t_lastFailure = Failure{error, nativeCode}; }
// A Windows error number (or HRESULT) and the reason it stands for.
inline void SetLastFailureCode(unsigned long nativeCode) { SetLastFailure(ReasonOfCode(nativeCode), nativeCode); }
inline void SetSucceeded() { SetLastFailure(Error::None, 0); }

}  // namespace detail
}  // namespace plat
