// Why a platform call failed.
//
// The fallible calls of the seam (files, profile writes, registry, shell) keep their plain results
// (bool, or an empty value); after each of them, LastFailure() tells why the call failed, or
// Error::None when it succeeded. Both backends give the same reasons for the same situations; the
// native code is the system's error number (Win32) or the simulated equivalent.
#pragma once
#include <string>

namespace plat {

enum class Error {
  None,          // the last call succeeded
  NotFound,      // the file, folder, drive, key or value does not exist
  AccessDenied,  // read-only, protected, or not allowed
  InUse,         // held open by another program (sharing or lock violation)
  DiskFull,      // no room left on the volume
  Exists,        // the target already exists
  Other,
};

struct Failure {
  Error error = Error::None;
  unsigned long nativeCode = 0;
  explicit operator bool() const { return error != Error::None; }
};

// The reason of the last fallible platform call made on this thread.
Failure LastFailure();

// A short English name of the reason, for logs and test messages ("not found", "disk full" ...).
const char* ErrorName(Error error);

}  // namespace plat
