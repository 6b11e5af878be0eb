// Making platform calls fail on demand, for tests; the same on both backends.
//
// A planned fault makes a call of the operation fail with the given reason, as if the system had
// refused it: the call changes nothing, returns its failure value, and LastFailure() gives the reason
// with the native code the system uses for it (see platform/error.h). The simulated machine fails
// at the level of operations; the Win32 backend puts failing stand-ins into its table of system
// calls for the duration of the call (platform/win32/system_calls.h).
//
//   plat::faults::Fail(plat::faults::Op::Copy, 3, plat::Error::DiskFull);        // the 3rd copy from now
//   plat::faults::Fail(plat::faults::Op::Write, 5, plat::Error::DiskFull, true); // the 5th write and all after
//
// Faults are meant for single-threaded tests: the plan and the counts are the process's.
#pragma once
#include "platform/error.h"

namespace plat {
namespace faults {

enum class Op {
  Copy,           // CopyOneFile
  Move,           // MoveOrRename, MoveReplacing
  Delete,         // DeleteOneFile
  DeleteTree,     // DeleteTree
  CreateFolder,   // CreateOneDirectory
  SetAttributes,  // SetAttributes
  ReadLines,      // ReadTextLines
  Write,          // WriteTextLines
  ProfileWrite,   // ProfileWriteString, ProfileDeleteKey
  RegistryWrite,  // RegWriteString, RegWriteInt
  Recycle,        // DeleteToRecycle
  ShellLink,      // CreateShellLink
  ShellOpen,      // ShellOpen
  StartProgram,   // StartCommandLine
};
constexpr int kOpCount = static_cast<int>(Op::StartProgram) + 1;

// The nth call of the operation from now on (1 = the next) fails with the reason; persistent: that
// call and every later one. Error::None plans nothing.
void Fail(Op op, int nth, Error reason, bool persistent = false);
// No faults planned any more, and every count back to zero.
void Clear();
// Calls of the operation since the last Clear (on the simulated machine: or Reset), failed ones
// included.
int CallCount(Op op);

}  // namespace faults
}  // namespace plat
