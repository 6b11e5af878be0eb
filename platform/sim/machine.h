// Inside the simulated machine: its state and the helpers the service files share. Not for tests.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/error_detail.h"
#include "platform/faults.h"
#include "platform/sim/sim.h"

namespace sim {
namespace detail {

// ---- Names ----
char FoldChar(char c);  // ASCII and Windows-1252 letters to capitals
std::string Fold(const std::string& s);
bool SameFolded(const std::string& a, const std::string& b);

// ---- Paths ----
struct ResolvedPath {
  char drive = 0;
  std::vector<std::string> parts;  // components after the root, as the caller spelled them
  std::string host;                // host path, existing components spelled as on disk
  bool trailingSeparator = false;
  unsigned long failure = 0;       // when the path does not resolve: the Windows error number why
  bool IsRoot() const { return parts.empty(); }
  std::string WinPath() const;  // "C:\A\b", "C:\" for a root
};
// Resolves a Windows path against the current directory. false for an unmapped drive (path not
// found), a UNC path (network path not found) or a name with characters Windows does not allow
// (invalid name); `failure` tells which.
bool Resolve(const std::string& winPath, ResolvedPath& out);

// The error number Windows gives for a missing file or folder: "file not found" when the folder that
// would hold it exists, "path not found" when it does not.
unsigned long MissingCode(const ResolvedPath& r);
// ---- Names in large folders ----
// The entry of a host folder whose name equals `part` without regard to case, or `part` itself when
// there is none.
std::string FoldedMatch(const std::string& hostDir, const std::string& part);
// The simulation made (or replaced) this entry: the cached names of its folder take it in.
void NoteCreated(const std::string& host);
// Drops every cached folder listing (after changes made in bulk).
void ForgetFolderNames();

// ---- Host file system ----
bool HostIsFile(const std::string& host);
bool HostIsDir(const std::string& host);
bool HostExists(const std::string& host);
bool HostReadAll(const std::string& host, std::string& bytes);
bool HostWriteAll(const std::string& host, const std::string& bytes);
bool HostWriteAll(const std::string& host, const std::string& bytes, std::error_code& ec);
std::string HostParent(const std::string& host);
std::vector<std::string> HostNames(const std::string& hostDir);  // entry names, no "." or ".."
// The Windows error number closest to a host failure (a full disk stays a full disk).
unsigned long HostErrorCode(const std::error_code& ec);
unsigned long HostErrorCode(int hostErrno);

// ---- DOS attributes, kept per host file identity ----
unsigned AttributesOf(const std::string& host);  // the file must exist
void SetAttributesOf(const std::string& host, unsigned attributes);
void ForgetAttributes(const std::string& host);      // before the file goes away
void ForgetAttributesTree(const std::string& host);  // a folder and everything in it

// ---- Files held open by another program ----
bool IsHeld(const std::string& host);
bool TreeHasHeld(const std::string& host);  // a held file in the folder or below it

// ---- Outcomes: the thread's last failure ----
// Records the reason of a Windows error number (or HRESULT) and returns false.
bool Fail(unsigned long code);
// Records success and returns true.
bool Succeed();

// ---- Registry ----
struct RegValue {
  bool isString = true;
  std::string text;
  std::uint32_t number = 0;
};
struct RegNode {
  std::map<std::string, std::pair<std::string, std::shared_ptr<RegNode>>> children;  // by folded name
  std::map<std::string, std::pair<std::string, RegValue>> values;                     // by folded name
};
std::shared_ptr<RegNode> RegFind(const std::shared_ptr<RegNode>& from, const std::string& path, bool create);
std::shared_ptr<RegNode>& RegRootNode(plat::RegRoot root);

// ---- The machine ----

struct Drive {
  std::string host;
  plat::DriveType type = plat::DriveType::Fixed;
};

struct Expectation {
  DialogKind kind = DialogKind::MessageBox;
  int answer = 0;
  std::string path;
  bool cancel = false;
  plat::PrintOutcome printOutcome = plat::PrintOutcome::Printed;
};

struct OpenKey {
  std::shared_ptr<RegNode> node;
  bool writable = false;
};

struct Machine {
  std::map<char, Drive> drives;
  std::string moduleFileName;
  std::string currentDir;
  std::map<std::pair<std::uint64_t, std::uint64_t>, unsigned> attributes;
  std::shared_ptr<RegNode> localMachine, currentUser;
  std::map<std::uintptr_t, OpenKey> openKeys;
  std::uintptr_t nextKeyHandle = 0x100;
  std::map<plat::SpecialFolder, std::string> specialFolders;
  std::vector<ShellOpenCall> shellOpens;
  std::vector<CommandLineCall> commandLines;
  std::vector<RecycleCall> recycled;
  std::vector<ShellLinkCall> shellLinks;
  std::deque<Expectation> script;
  std::vector<DialogRecord> dialogs;
  std::uintptr_t dialogOwner = 0;
  std::set<std::pair<std::uint64_t, std::uint64_t>> held;  // files held open, by identity
  std::function<void(const std::string&)> failureHandler;
  int scratchCounter = 0;
};

Machine& M();
// Counts a call of the operation; true when the test asked for this call to fail, with the reason
// and its usual Windows error number recorded as the last failure.
bool InjectedFault(plat::faults::Op op);
// Reports the test's misuse of the simulation to the failure handler.
void ReportFailure(const std::string& message);
// A new empty host folder of the simulation (removed by Reset and at exit).
std::string NewScratchFolder(const std::string& label);

}  // namespace detail
}  // namespace sim
