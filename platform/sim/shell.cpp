// Shell services of the simulated machine: special folders, started programs, the recycle bin and
// shell links are recorded for tests to look at.
#include <cstdlib>
#include <filesystem>

#include "platform/files.h"
#include "platform/recycle_path.h"
#include "platform/shell.h"
#include "platform/sim/machine.h"
#include "platform/text_lines.h"

namespace fs = std::filesystem;
using namespace sim::detail;
using namespace plat::detail;

namespace {

// This is the first line of every link WriteLink makes, and ReadShellLink rejects any file that
// does not start with it.
const char kLinkSignature[] = "[simulated shell link]";

// A drive prefix (including "C:x") or a leading slash or backslash counts as absolute.
bool IsAbsolute(const std::string& path) {
  return (path.size() >= 2 && path[1] == ':') || (!path.empty() && (path[0] == '\\' || path[0] == '/'));
}

bool Exists(const std::string& path) { return plat::FileExists(path) || plat::DirectoryExists(path); }

// The program of a command line: a quoted first part, or everything up to the first blank.
std::string ProgramOf(const std::string& commandLine) {
  // Leading spaces are skipped, but tabs are not. "C:\Program Files\a.exe" /q gives C:\Program
  // Files\a.exe, an unclosed quote takes the rest of the line, and setup.exe /q gives setup.exe.
  std::size_t start = commandLine.find_first_not_of(' ');
  if (start == std::string::npos) return std::string();
  if (commandLine[start] == '"') {
    const std::size_t close = commandLine.find('"', start + 1);
    return commandLine.substr(start + 1, close == std::string::npos ? std::string::npos : close - start - 1);
  }
  const std::size_t end = commandLine.find(' ', start);
  return commandLine.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Tries a rename first. When that fails, for example across host volumes, it does a recursive copy
// and then removes the source, without checking whether the removal worked.
bool MoveHostItem(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return true;
  fs::copy(from, to, fs::copy_options::recursive, ec);
  if (ec) return false;
  fs::remove_all(from, ec);
  return true;
}

// The item exists and may go to the recycle bin; otherwise the reason is recorded.
bool RecyclableItem(const std::string& path, ResolvedPath& r) {
  // Checks run in this order: unresolvable path, drive root, missing item (file or path not found,
  // as MissingCode decides), then a held file in the item or anywhere below it.
  if (!Resolve(path, r)) return Fail(r.failure);
  if (r.IsRoot()) return Fail(kErrInvalidParameter);  // never a whole drive
  if (!HostExists(r.host)) return Fail(MissingCode(r));
  if (TreeHasHeld(r.host)) return Fail(kErrSharingViolation);
  return true;
}

// Why a link cannot be written there, as a Windows error number; 0 when it can.
unsigned long LinkRefusal(const std::string& linkPath, ResolvedPath& r) {
  // Checks run in this order: unresolvable path, a root or existing folder at that name, a missing
  // parent, an existing read-only file, then an existing held file. A new file or a plain writable
  // one gives 0, so an existing link is overwritten.
  if (!Resolve(linkPath, r)) return r.failure;
  if (r.IsRoot() || HostIsDir(r.host)) return kErrAccessDenied;
  if (!HostIsDir(HostParent(r.host))) return kErrPathNotFound;
  if (HostExists(r.host) && (AttributesOf(r.host) & plat::kAttrReadOnly)) return kErrAccessDenied;
  if (HostExists(r.host) && IsHeld(r.host)) return kErrSharingViolation;
  return 0;
}

bool WriteLink(const ResolvedPath& r, const plat::ShellLink& link) {
  // Writes one Name=value line per field after the signature. A host write failure becomes an
  // HRESULT wrapping the nearest Windows error.
  const std::vector<std::string> lines = {kLinkSignature,
                                          "Target=" + link.target,
                                          "Arguments=" + link.arguments,
                                          "WorkingFolder=" + link.workingFolder,
                                          "Description=" + link.description,
                                          "IconFile=" + link.iconFile,
                                          "IconIndex=" + std::to_string(link.iconIndex)};
  std::error_code ec;
  return HostWriteAll(r.host, plat::detail::JoinTextLines(lines), ec) ? Succeed() : Fail(HresultOf(HostErrorCode(ec)));
}

}  // namespace

namespace plat {

std::string SpecialFolderPath(SpecialFolder folder) {
  const auto it = M().specialFolders.find(folder);
  return it == M().specialFolders.end() ? std::string() : it->second;
}

// Every call is recorded, including a faulted one. Only existence is checked: an absolute name as
// given, a relative one in the working folder first and then as given. For example, "C:\Work" and
// "a.txt" give "C:\Work\a.txt".
bool ShellOpen(const std::string& file, const std::string& verb, const std::string& workingFolder) {
  sim::ShellOpenCall call{file, verb, workingFolder, false};
  if (!InjectedFault(plat::faults::Op::ShellOpen)) {
    std::string folder = workingFolder;
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    call.succeeded = IsAbsolute(file) ? Exists(file) : ((!folder.empty() && Exists(folder + file)) || Exists(file));
    if (call.succeeded) Succeed(); else Fail(kErrFileNotFound);
  }
  M().shellOpens.push_back(call);
  return call.succeeded;
}

// A program without \, / or : is taken as found with no check. One with a location must exist as
// given or with ".exe" added, so "C:\Tools\setup" succeeds when C:\Tools\setup.exe exists.
bool StartCommandLine(const std::string& commandLine) {
  sim::CommandLineCall call{commandLine, false};
  if (!InjectedFault(plat::faults::Op::StartProgram)) {
    const std::string program = ProgramOf(commandLine);
    const bool located = program.find_first_of("\\/:") != std::string::npos;
    call.succeeded = !program.empty() && (!located || FileExists(program) || FileExists(program + ".exe"));
    if (call.succeeded) Succeed(); else Fail(kErrFileNotFound);
  }
  M().commandLines.push_back(call);
  return call.succeeded;
}

bool DeleteToRecycle(const std::string& path) {
  sim::RecycleCall call{path, false, std::string()};
  ResolvedPath r;
  // The same refusals as the real shell's wrapper: wildcards, roots, paths not named in full.
  if (!InjectedFault(plat::faults::Op::Recycle) &&
      (plat::detail::IsRecyclablePath(path) || Fail(kErrInvalidParameter)) && RecyclableItem(path, r)) {
    // Reached only when no fault is injected, IsRecyclablePath accepts the path and RecyclableItem
    // passes. Because Fail returns false, the || records invalid parameter and stops. A new
    // scratch folder per call keeps same-named items apart, and hostCopy tells tests where the
    // item went.
    const std::string bin = NewScratchFolder("recycled");
    const std::string destination = bin + "/" + fs::path(r.host).filename().string();
    if (MoveHostItem(r.host, destination)) {
      call.succeeded = Succeed();
      call.hostCopy = destination;
    } else {
      Fail(kErrAccessDenied);
    }
  }
  M().recycled.push_back(call);
  return call.succeeded;
}

bool CreateShellLink(const std::string& linkPath, const ShellLink& link) {
  sim::ShellLinkCall call{linkPath, link, false};
  ResolvedPath r;
  if (!InjectedFault(plat::faults::Op::ShellLink)) {
    // The shell reports these as HRESULTs carrying the Windows error number.
    if (const unsigned long refusal = LinkRefusal(linkPath, r)) {
      Fail(HresultOf(refusal));
    } else {
      call.succeeded = WriteLink(r, link);
    }
  } else {
    // InjectedFault has already recorded the usual Windows error. It is recorded again as an
    // HRESULT, the same form refusals take.
    Fail(HresultOf(plat::LastFailure().nativeCode));
  }
  M().shellLinks.push_back(call);
  return call.succeeded;
}

}  // namespace plat

namespace sim {

void SetSpecialFolder(plat::SpecialFolder folder, const std::string& winPath) { M().specialFolders[folder] = winPath; }

// Paths that are empty or do not resolve, such as on an unmapped drive, are skipped.
void MakeSpecialFolders() {
  for (const auto& entry : M().specialFolders) {
    ResolvedPath r;
    if (!entry.second.empty() && Resolve(entry.second, r)) MakeDirs(entry.second);
  }
}

const std::vector<ShellOpenCall>& ShellOpens() { return M().shellOpens; }
const std::vector<CommandLineCall>& CommandLines() { return M().commandLines; }
const std::vector<RecycleCall>& Recycled() { return M().recycled; }
const std::vector<ShellLinkCall>& ShellLinks() { return M().shellLinks; }

// Returns false when the file is unreadable or its first line is not the signature. Fields start
// from a default ShellLink and lines split at the first '=', so values may contain '='. Unknown
// names are ignored, and a non-numeric IconIndex becomes 0.
bool ReadShellLink(const std::string& linkPath, plat::ShellLink& link) {
  std::string bytes;
  if (!ReadFileBytes(linkPath, bytes)) return false;
  const std::vector<std::string> lines = plat::detail::SplitTextLines(bytes);
  if (lines.empty() || lines[0] != kLinkSignature) return false;
  link = plat::ShellLink();
  for (const std::string& line : lines) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string name = line.substr(0, eq), value = line.substr(eq + 1);
    if (name == "Target") link.target = value;
    else if (name == "Arguments") link.arguments = value;
    else if (name == "WorkingFolder") link.workingFolder = value;
    else if (name == "Description") link.description = value;
    else if (name == "IconFile") link.iconFile = value;
    else if (name == "IconIndex") link.iconIndex = std::atoi(value.c_str());
  }
  return true;
}

}  // namespace sim
