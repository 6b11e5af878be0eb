/*
 * Holds the state of one simulated Windows machine in a single static Machine and maps its Windows
 * paths onto host folders. Drive letters map to host folders; Resolve turns a Windows path into
 * components and a host path, matching names without regard to case through a per-folder cache
 * kept by FoldedMatch and NoteCreated. File attributes and held files are keyed by host device and
 * inode, not by name. Reset replaces the machine with defaults, keeping only the failure handler,
 * and empties the scratch folders and name cache; the functions at the end set up drives and files
 * for tests.
 */
#include "platform/sim/machine.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unordered_map>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace sim {
namespace detail {
namespace {

// Stops the process, so a failure with no handler set cannot be ignored.
void DefaultFailure(const std::string& message) {
  std::fprintf(stderr, "simulated machine: %s\n", message.c_str());
  std::abort();
}

// The simulation's own host folders (temporary drives, the recycle bin), removed at exit.
struct Scratch {
  std::string root;
  ~Scratch() {
    if (root.empty()) return;
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  // The folder name is made on first use and includes the process id, so concurrent runs do not
  // share it.
  const std::string& Root() {
    if (root.empty()) {
      root = (fs::temp_directory_path() / ("velto-sim-" + std::to_string(::getpid()))).string();
    }
    return root;
  }
  // Removes the folders but keeps the name, so later scratch folders are created again under the
  // same root.
  void Clear() {
    if (root.empty()) return;
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};
Scratch& TheScratch() {
  static Scratch scratch;
  return scratch;
}

// Registry roots start as fresh empty nodes, so nothing carries over between resets.
void ApplyDefaults(Machine& m) {
  m.moduleFileName = "C:\\Setup.exe";
  m.currentDir = "C:\\";
  m.localMachine = std::make_shared<RegNode>();
  m.currentUser = std::make_shared<RegNode>();
  const std::string user = "C:\\Users\\Utente";
  const std::string startMenu = user + "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu";
  m.specialFolders = {
      {plat::SpecialFolder::DesktopDirectory, user + "\\Desktop"},
      {plat::SpecialFolder::Programs, startMenu + "\\Programs"},
      {plat::SpecialFolder::StartMenu, startMenu},
      {plat::SpecialFolder::Startup, startMenu + "\\Programs\\StartUp"},
      {plat::SpecialFolder::ProgramFiles, "C:\\Program Files"},
      {plat::SpecialFolder::AppData, user + "\\AppData\\Roaming"},
  };
}

Machine& Fresh() {
  // The lambda runs once, on first call; later calls return the same object.
  static Machine machine = [] {
    Machine m;
    ApplyDefaults(m);
    m.failureHandler = DefaultFailure;
    return m;
  }();
  return machine;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Rejects control bytes and the characters Windows forbids in a name; backslash never reaches
// here, since callers split on it.
bool ValidComponent(const std::string& part) {
  for (char c : part) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|') return false;
  }
  return true;
}

// The current directory as drive and components.
void SplitCurrentDir(char& drive, std::vector<std::string>& parts) {
  const std::string& cwd = M().currentDir;
  // A current directory without "X:" falls back to drive C.
  drive = cwd.size() >= 2 && cwd[1] == ':' ? static_cast<char>(std::toupper(static_cast<unsigned char>(cwd[0]))) : 'C';
  parts.clear();
  std::string part;
  // Running to i == size flushes the last component: "C:\Work\Sub" gives C and {Work, Sub}.
  for (std::size_t i = 2; i <= cwd.size(); ++i) {
    if (i == cwd.size() || cwd[i] == '\\') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += cwd[i];
    }
  }
}

// Device and inode identify the host file itself, so any spelling of its path finds the same
// entry.
std::pair<std::uint64_t, std::uint64_t> IdentityOf(const std::string& host, bool& ok) {
  struct stat st;
  ok = ::stat(host.c_str(), &st) == 0;
  if (!ok) return {0, 0};
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

}  // namespace

Machine& M() { return Fresh(); }

void ReportFailure(const std::string& message) {
  // Copied: the handler may reset the machine.
  const auto handler = M().failureHandler ? M().failureHandler : DefaultFailure;
  handler(message);
}

// Returns false so callers can write "return Fail(code);".
bool Fail(unsigned long code) {
  plat::detail::SetLastFailureCode(code);
  return false;
}

bool Succeed() {
  plat::detail::SetSucceeded();
  return true;
}

std::string NewScratchFolder(const std::string& label) {
  // The counter makes each folder name distinct, e.g. "drive-D-3".
  const fs::path folder = fs::path(TheScratch().Root()) / (label + "-" + std::to_string(++M().scratchCounter));
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder.string();
}

// ---- Names ----

char FoldChar(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  // Bytes 0xE0–0xFE, except 0xF7, fold to the byte 0x20 lower.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 0x20);
  switch (u) {
    case 0x9A: return static_cast<char>(0x8A);  // š
    case 0x9C: return static_cast<char>(0x8C);  // œ
    case 0x9E: return static_cast<char>(0x8E);  // ž
    case 0xFF: return static_cast<char>(0x9F);  // ÿ
    default: return c;
  }
}

std::string Fold(const std::string& s) {
  std::string out(s);
  for (char& c : out) c = FoldChar(c);
  return out;
}

// Compares byte by byte without building folded copies.
bool SameFolded(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldChar(a[i]) != FoldChar(b[i])) return false;
  }
  return true;
}

// ---- Paths ----

std::string ResolvedPath::WinPath() const {
  std::string out = std::string(1, drive) + ":";
  // An empty component list is the drive root, "C:\".
  if (parts.empty()) return out + "\\";
  for (const std::string& part : parts) out += "\\" + part;
  return out;
}

bool Resolve(const std::string& winPath, ResolvedPath& out) {
  out = ResolvedPath();
  std::string p = winPath;
  // Both separators are accepted by turning '/' into '\'.
  std::replace(p.begin(), p.end(), '/', '\\');
  if (p.empty()) {
    out.failure = plat::detail::kErrPathNotFound;
    return false;
  }
  // A path starting with two separators is a network path, which no drive maps.
  if (p.compare(0, 2, "\\\\") == 0) {
    out.failure = plat::detail::kErrBadNetPath;
    return false;
  }
  char cwdDrive;
  std::vector<std::string> cwdParts;
  SplitCurrentDir(cwdDrive, cwdParts);
  std::string rest;
  if (p.size() >= 2 && p[1] == ':' && IsAsciiLetter(p[0])) {
    out.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
    rest = p.substr(2);
    // "D:x" with no separator after the colon is relative to the current directory only when that
    // is on D; otherwise it starts at D's root.
    if ((rest.empty() || rest[0] != '\\') && out.drive == cwdDrive) out.parts = cwdParts;
  } else {
    out.drive = cwdDrive;
    rest = p;
    // A path starting with '\' begins at the root of the current drive.
    if (rest[0] != '\\') out.parts = cwdParts;
  }
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = rest.find('\\', start);
    if (end == std::string::npos) end = rest.size();
    std::string part = rest.substr(start, end - start);
    start = end + 1;
    // Repeated separators and "." add nothing.
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // ".." never climbs above the root: "C:\..\a" gives C:\a.
      if (!out.parts.empty()) out.parts.pop_back();
      continue;
    }
    while (!part.empty() && (part.back() == '.' || part.back() == ' ')) part.pop_back();  // as Windows does
    // A name of only dots or spaces, such as "...", vanishes entirely.
    if (part.empty()) continue;
    if (!ValidComponent(part)) {
      out.failure = plat::detail::kErrInvalidName;
      return false;
    }
    out.parts.push_back(part);
  }
  // Kept only when the path names something below the root.
  out.trailingSeparator = !out.parts.empty() && rest.size() > 0 && rest.back() == '\\';
  const auto drive = M().drives.find(out.drive);
  if (drive == M().drives.end()) {
    out.failure = plat::detail::kErrPathNotFound;
    return false;
  }
  std::string host = drive->second.host;
  bool hostIsDir = true;  // below a missing folder the names are taken as spelled
  for (const std::string& part : out.parts) {
    std::string name = part;
    bool isDir = false;
    if (hostIsDir) {
      struct stat st;
      // An exact spelling found on the host wins; only a miss triggers the folded search.
      if (::stat((host + "/" + part).c_str(), &st) == 0) {
        isDir = S_ISDIR(st.st_mode);
      } else {
        name = FoldedMatch(host, part);
        // A component is a folder only if a differently spelled match was found and is one;
        // anything below a miss keeps its spelling.
        isDir = name != part && HostIsDir(host + "/" + name);
      }
    }
    host += "/" + name;
    hostIsDir = isDir;
  }
  out.host = host;
  return true;
}

unsigned long MissingCode(const ResolvedPath& r) {
  // A missing file gives file not found when its folder exists, path not found when the folder is
  // missing too.
  const bool folderThere = r.IsRoot() || HostIsDir(HostParent(r.host));
  return folderThere ? plat::detail::kErrFileNotFound : plat::detail::kErrPathNotFound;
}

// ---- Names in large folders ----
// A name that does not exist as spelled must be looked for without regard to case among the
// folder's entries. The folded names of each folder searched are kept, and trusted while the
// folder's modification time is unchanged; the simulation's own additions update them in place, so
// that a folder filled one file at a time is not read again for every new name.

namespace {

// Maps each folded name to the host spelling, with the folder time it was read at.
struct FolderNames {
  struct timespec mtime = {};
  std::unordered_map<std::string, std::string> byFolded;
};

std::unordered_map<std::string, FolderNames>& NameCache() {
  static std::unordered_map<std::string, FolderNames> cache;
  return cache;
}

bool FolderTime(const std::string& hostDir, struct timespec& mtime) {
  struct stat st;
  if (::stat(hostDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  mtime = st.st_mtim;
  return true;
}

bool SameTime(const struct timespec& a, const struct timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

std::string LastPart(const std::string& host) {
  const std::size_t slash = host.find_last_of('/');
  return slash == std::string::npos ? host : host.substr(slash + 1);
}

}  // namespace

std::string FoldedMatch(const std::string& hostDir, const std::string& part) {
  struct timespec now;
  if (!FolderTime(hostDir, now)) return part;
  FolderNames& names = NameCache()[hostDir];
  // An empty map is read again as well, so a folder that was empty when first read is rechecked.
  if (!SameTime(names.mtime, now) || names.byFolded.empty()) {
    names.byFolded.clear();
    names.mtime = now;
    if (DIR* dir = ::opendir(hostDir.c_str())) {
      while (const struct dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // When two host names fold alike, emplace keeps the one read first.
        if (name != "." && name != "..") names.byFolded.emplace(Fold(name), name);
      }
      ::closedir(dir);
    }
  }
  const auto it = names.byFolded.find(Fold(part));
  if (it == names.byFolded.end()) return part;
  // A cached name whose file was removed without a time change is dropped, and the search counts
  // as a miss.
  if (!HostExists(hostDir + "/" + it->second)) {  // gone since
    const std::string gone = it->first;
    names.byFolded.erase(gone);
    return part;
  }
  return it->second;
}

// Only folders already cached are updated; others are read fresh when first searched.
void NoteCreated(const std::string& host) {
  const std::string parent = HostParent(host);
  const auto it = NameCache().find(parent);
  if (it == NameCache().end()) return;
  struct timespec now;
  if (!FolderTime(parent, now)) {
    // The parent is no longer a folder, so its cached names are dropped.
    NameCache().erase(it);
    return;
  }
  const std::string name = LastPart(host);
  it->second.byFolded[Fold(name)] = name;
  // Takes the folder's new time so the simulation's own addition does not force a reread.
  it->second.mtime = now;
}

void ForgetFolderNames() { NameCache().clear(); }

// ---- Host file system ----

bool HostIsFile(const std::string& host) {
  std::error_code ec;
  return fs::is_regular_file(host, ec);
}

bool HostIsDir(const std::string& host) {
  std::error_code ec;
  return fs::is_directory(host, ec);
}

bool HostExists(const std::string& host) {
  std::error_code ec;
  return fs::exists(host, ec);
}

bool HostReadAll(const std::string& host, std::string& bytes) {
  if (!HostIsFile(host)) return false;
  std::ifstream in(host, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool HostWriteAll(const std::string& host, const std::string& bytes) {
  std::error_code ec;
  return HostWriteAll(host, bytes, ec);
}

bool HostWriteAll(const std::string& host, const std::string& bytes, std::error_code& ec) {
  ec.clear();
  std::FILE* file = std::fopen(host.c_str(), "wb");
  if (!file) {
    ec.assign(errno, std::generic_category());
    return false;
  }
  // The name is recorded once the file exists, even if writing later fails.
  NoteCreated(host);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  // Saved before fclose, which may overwrite errno.
  const int writeErrno = errno;
  const bool closed = std::fclose(file) == 0;
  // A close failure after a good write reports the error set by fclose.
  if (!written || !closed) ec.assign(written ? errno : writeErrno, std::generic_category());
  return written && closed;
}

std::string HostParent(const std::string& host) { return fs::path(host).parent_path().string(); }

std::vector<std::string> HostNames(const std::string& hostDir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(hostDir, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  return names;
}

unsigned long HostErrorCode(int hostErrno) {
  switch (hostErrno) {
    case ENOSPC:
    case EDQUOT:
      return plat::detail::kErrDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return plat::detail::kErrAccessDenied;
    case ENOENT:
    case ENOTDIR:
      return plat::detail::kErrPathNotFound;
    case EEXIST:
      return plat::detail::kErrAlreadyExists;
    case EBUSY:
    case ETXTBSY:
      return plat::detail::kErrSharingViolation;
    default:
      return plat::detail::kErrGenFailure;
  }
}

// Only errno-based categories are translated; anything else counts as a general failure.
unsigned long HostErrorCode(const std::error_code& ec) {
  return ec.category() == std::generic_category() || ec.category() == std::system_category()
             ? HostErrorCode(ec.value())
             : plat::detail::kErrGenFailure;
}

// ---- Attributes ----

unsigned AttributesOf(const std::string& host) {
  const bool dir = HostIsDir(host);
  bool ok;
  const auto id = IdentityOf(host, ok);
  const auto it = ok ? M().attributes.find(id) : M().attributes.end();
  // A file with no recorded attributes reads as archive, a folder as directory.
  if (it == M().attributes.end()) return dir ? plat::kAttrDirectory : plat::kAttrArchive;
  unsigned bits = it->second;
  if (dir) return bits | plat::kAttrDirectory;
  // Recorded bits of zero on a file read as normal.
  return bits == 0 ? plat::kAttrNormal : bits;
}

void SetAttributesOf(const std::string& host, unsigned attributes) {
  bool ok;
  const auto id = IdentityOf(host, ok);
  if (ok) {
    // Only read-only, hidden, system and archive are stored; the directory bit comes from the
    // host.
    M().attributes[id] = attributes & (plat::kAttrReadOnly | plat::kAttrHidden | plat::kAttrSystem | plat::kAttrArchive);
  }
}

void ForgetAttributes(const std::string& host) {
  bool ok;
  const auto id = IdentityOf(host, ok);
  if (ok) M().attributes.erase(id);
}

// Clears every entry below a folder, then the folder's own.
void ForgetAttributesTree(const std::string& host) {
  if (HostIsDir(host)) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec)) {
      ForgetAttributes(it->path().string());
    }
  }
  ForgetAttributes(host);
}

// ---- Held files ----

bool IsHeld(const std::string& host) {
  // Checked first so the usual case needs no stat.
  if (M().held.empty()) return false;
  bool ok;
  const auto id = IdentityOf(host, ok);
  return ok && M().held.count(id) != 0;
}

// True if the path or anything below it is held, walking the whole tree.
bool TreeHasHeld(const std::string& host) {
  if (M().held.empty()) return false;
  if (IsHeld(host)) return true;
  if (!HostIsDir(host)) return false;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsHeld(it->path().string())) return true;
  }
  return false;
}

}  // namespace detail

using namespace detail;

// ---- The test-facing handle ----

void Reset() {
  Machine& m = M();
  // Dialogs scripted but never shown are reported before the state is wiped.
  if (!m.script.empty()) {
    const std::size_t left = m.script.size();
    m.script.clear();
    ReportFailure(std::to_string(left) + " scripted dialog(s) never shown");
  }
  // The handler is the only setting carried across a reset.
  auto handler = m.failureHandler;
  m = Machine();
  ApplyDefaults(m);
  m.failureHandler = handler ? handler : DefaultFailure;
  plat::faults::Clear();
  TheScratch().Clear();
  ForgetFolderNames();
}

void SetFailureHandler(std::function<void(const std::string&)> handler) { M().failureHandler = std::move(handler); }

void MapDrive(char letter, const std::string& hostFolder, plat::DriveType type) {
  Drive drive;
  drive.host = hostFolder;
  while (drive.host.size() > 1 && drive.host.back() == '/') drive.host.pop_back();
  drive.type = type;
  // Letters are stored upper case; mapping a letter again replaces the old drive.
  M().drives[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = drive;
}

std::string MapTempDrive(char letter, plat::DriveType type) {
  const std::string folder = NewScratchFolder(std::string("drive-") + letter);
  MapDrive(letter, folder, type);
  return folder;
}

void UnmapDrive(char letter) { M().drives.erase(static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))); }

std::string HostPath(const std::string& winPath) {
  ResolvedPath r;
  // An unresolvable path gives an empty string.
  return Resolve(winPath, r) ? r.host : std::string();
}

bool MakeDirs(const std::string& winPath) {
  ResolvedPath r;
  if (!Resolve(winPath, r)) return false;
  std::error_code ec;
  fs::create_directories(r.host, ec);
  // Folders made here bypass NoteCreated, so every cached name list is dropped.
  ForgetFolderNames();
  return HostIsDir(r.host);
}

bool WriteFileBytes(const std::string& winPath, const std::string& bytes) {
  ResolvedPath r;
  // The root itself cannot be written as a file.
  if (!Resolve(winPath, r) || r.IsRoot()) return false;
  std::error_code ec;
  fs::create_directories(HostParent(r.host), ec);
  ForgetFolderNames();
  // Folders made just now may change how the name resolves.
  if (!Resolve(winPath, r)) return false;
  return HostWriteAll(r.host, bytes);
}

bool ReadFileBytes(const std::string& winPath, std::string& bytes) {
  ResolvedPath r;
  // Cleared first, so a failed read leaves no stale bytes.
  bytes.clear();
  return Resolve(winPath, r) && HostReadAll(r.host, bytes);
}

void SetModuleFileName(const std::string& winPath) { M().moduleFileName = winPath; }

void SetCurrentDir(const std::string& winPath) {
  std::string path = winPath;
  std::replace(path.begin(), path.end(), '/', '\\');
  while (path.size() > 3 && path.back() == '\\') path.pop_back();
  M().currentDir = path;
}

bool HoldOpen(const std::string& winPath) {
  ResolvedPath r;
  if (!Resolve(winPath, r) || !HostIsFile(r.host)) return false;
  bool ok;
  // Held by identity, so Release with another spelling still matches.
  const auto id = IdentityOf(r.host, ok);
  if (ok) M().held.insert(id);
  return ok;
}

void Release(const std::string& winPath) {
  ResolvedPath r;
  // A path that no longer resolves or exists releases nothing.
  if (!Resolve(winPath, r)) return;
  bool ok;
  const auto id = IdentityOf(r.host, ok);
  if (ok) M().held.erase(id);
}

}  // namespace sim
