// Files and folders on the simulated machine.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/files.h"
#include "platform/sim/machine.h"
#include "platform/text_lines.h"

namespace fs = std::filesystem;
using namespace sim::detail;
using namespace plat::detail;
using plat::faults::Op;

namespace {

// Resolves a path that names an existing file or folder.
bool ResolveExisting(const std::string& path, ResolvedPath& r) {
  // A trailing separator on an existing file does not count as existing. "C:\a.txt\" fails while
  // "C:\Data\" passes.
  if (!Resolve(path, r) || !HostExists(r.host)) return false;
  return !(r.trailingSeparator && !HostIsDir(r.host));
}

// The folder that would hold the path exists.
bool ParentExists(const ResolvedPath& r) { return !r.IsRoot() && HostIsDir(HostParent(r.host)); }

// Errors are swallowed, so a missing file on either side compares as different.
bool SameHostFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

// The bytes of a host file into another, in the kernel (copy_file_range), or through the standard
// library where the kernel cannot do it.
bool CopyHostFile(const std::string& from, const std::string& to, std::error_code& ec) {
  // Opens the source first. The target is created or truncated with mode 0644 only after the
  // source can be stat'ed.
  ec.clear();
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in >= 0) {
    struct stat st;
    const int out = ::fstat(in, &st) == 0 ? ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    bool ok = out >= 0;
    off_t left = ok ? st.st_size : 0;
    while (ok && left > 0) {
      // Copies in the kernel until the source's size at open time has been written. A zero or
      // failed step ends the loop and falls through to the library copy.
      const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, static_cast<std::size_t>(left), 0);
      if (n <= 0) {
        ok = false;
        break;
      }
      left -= n;
    }
    // A failed close also counts as a failed copy.
    if (out >= 0) ok = ::close(out) == 0 && ok;
    ::close(in);
    if (ok) return true;
  }
  // Reached when opening the source fails or the kernel copy fails. The copy then runs again
  // through the library, overwriting whatever part was written.
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  return !ec;
}

// Deletes everything in a folder but held files and the folders that hold them.
void RemoveAllButHeld(const std::string& host) {
  // Files that are held stay in place. Others lose their attributes before removal, so nothing
  // stale stays attached to the host path.
  if (!HostIsDir(host)) {
    if (IsHeld(host)) return;
    ForgetAttributes(host);
    std::error_code ec;
    fs::remove(host, ec);
    return;
  }
  for (const std::string& name : HostNames(host)) RemoveAllButHeld(host + "/" + name);
  // A folder is removed only when nothing held remains inside it, so the folders that hold kept
  // files survive.
  if (HostNames(host).empty()) {
    ForgetAttributes(host);
    std::error_code ec;
    fs::remove(host, ec);
  }
}

bool IsInside(const std::string& host, const std::string& folder) {
  // Requires a '/' right after the prefix, so "/a/bc" is not inside "/a/b".
  return host.size() > folder.size() && host.compare(0, folder.size(), folder) == 0 && host[folder.size()] == '/';
}

// A Windows short name (8.3) for a long name, as far as wildcard matching needs it; empty when the
// name already is a valid short name.
std::string ShortAlias(const std::string& name) {
  // Splits at the last dot. "readme.txt" is already a valid short name and gives an empty result.
  const std::size_t dot = name.rfind('.');
  std::string base = dot == std::string::npos ? name : name.substr(0, dot);
  std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  const bool valid = !base.empty() && base.size() <= 8 && ext.size() <= 3 &&
                     name.find_first_of(" +,;=[]") == std::string::npos && base.find('.') == std::string::npos;
  if (valid) return std::string();
  std::string shortBase, shortExt;
  // Keeps at most six folded characters of the base, skipping blanks and dots, and at most three
  // of the extension. "report.html" gives the folded "report" and "htm" joined as report~1.htm.
  // The suffix is always "~1".
  for (char c : base) {
    if (c != ' ' && c != '.' && shortBase.size() < 6) shortBase += FoldChar(c);
  }
  for (char c : ext) {
    if (c != ' ' && shortExt.size() < 3) shortExt += FoldChar(c);
  }
  return shortBase + "~1" + (shortExt.empty() ? "" : "." + shortExt);
}

// Windows wildcards: "*" any run, "?" one character; "*.*" is everything. Case does not matter.
bool WildcardMatch(const std::string& mask, const std::string& name) {
  const std::string m = Fold(mask == "*.*" ? std::string("*") : mask);
  const std::string n = Fold(name);
  // star and mark remember the last '*' and the name position it was tried at. On a mismatch, the
  // '*' swallows one more character and matching resumes. "*.txt" against "a.txt" first fails at
  // 'a', then resumes one character later and matches.
  std::size_t mi = 0, ni = 0, star = std::string::npos, mark = 0;
  while (ni < n.size()) {
    if (mi < m.size() && (m[mi] == '?' || m[mi] == n[ni])) {
      ++mi;
      ++ni;
    } else if (mi < m.size() && m[mi] == '*') {
      star = mi++;
      mark = ni;
    } else if (star != std::string::npos) {
      mi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (mi < m.size() && m[mi] == '*') ++mi;
  return mi == m.size();
}

}  // namespace

namespace plat {

bool FileExists(const std::string& path) {
  ResolvedPath r;
  return ResolveExisting(path, r) && HostIsFile(r.host);
}

bool DirectoryExists(const std::string& path) {
  ResolvedPath r;
  return ResolveExisting(path, r) && HostIsDir(r.host);
}

bool CreateOneDirectory(const std::string& path) {
  // A planned fault fails the call before the path is even parsed.
  if (InjectedFault(Op::CreateFolder)) return false;
  ResolvedPath r;
  if (!Resolve(path, r)) return Fail(r.failure);
  if (HostExists(r.host)) return Fail(kErrAlreadyExists);
  if (!ParentExists(r)) return Fail(kErrPathNotFound);
  std::error_code ec;
  // create_directory reports false with no error when the folder already exists, which is treated
  // as already existing.
  if (!fs::create_directory(r.host, ec) || ec) return Fail(ec ? HostErrorCode(ec) : kErrAlreadyExists);
  NoteCreated(r.host);
  return Succeed();
}

bool CopyOneFile(const std::string& source, const std::string& target, bool keepExisting) {
  if (InjectedFault(Op::Copy)) return false;
  ResolvedPath from, to;
  // The source is opened first, then the target, as the system does.
  if (!Resolve(source, from)) return Fail(from.failure);
  // Resolve alone first separates a malformed path, which gets its own reason, from one that names
  // nothing.
  if (!ResolveExisting(source, from)) return Fail(MissingCode(from));
  if (!HostIsFile(from.host)) return Fail(kErrAccessDenied);
  if (IsHeld(from.host)) return Fail(kErrSharingViolation);
  if (!Resolve(target, to)) return Fail(to.failure);
  if (to.trailingSeparator) return Fail(kErrInvalidName);
  if (!ParentExists(to)) return Fail(kErrPathNotFound);
  if (HostExists(to.host)) {
    if (keepExisting) return Fail(kErrFileExists);
    if (!HostIsFile(to.host)) return Fail(kErrAccessDenied);
    // Copying a file onto itself, even under another spelling, is refused as a sharing violation.
    if (SameHostFile(from.host, to.host)) return Fail(kErrSharingViolation);
    // A read-only or hidden target is never overwritten.
    if (AttributesOf(to.host) & (kAttrReadOnly | kAttrHidden)) return Fail(kErrAccessDenied);
    if (IsHeld(to.host)) return Fail(kErrSharingViolation);
  }
  const unsigned attributes = AttributesOf(from.host);
  std::error_code ec;
  if (!CopyHostFile(from.host, to.host, ec)) return Fail(HostErrorCode(ec));
  NoteCreated(to.host);
  // The copy keeps the source's attributes without the normal flag and always gains the archive
  // flag.
  SetAttributesOf(to.host, (attributes & ~kAttrNormal) | kAttrArchive);
  return Succeed();
}

bool MoveOrRename(const std::string& source, const std::string& target) {
  if (InjectedFault(Op::Move)) return false;
  ResolvedPath from, to;
  if (!Resolve(source, from)) return Fail(from.failure);
  if (!ResolveExisting(source, from)) return Fail(MissingCode(from));
  if (from.IsRoot()) return Fail(kErrAccessDenied);
  if (!Resolve(target, to)) return Fail(to.failure);
  if (!ParentExists(to)) return Fail(kErrPathNotFound);
  const bool folder = HostIsDir(from.host);
  if (!folder && IsHeld(from.host)) return Fail(kErrSharingViolation);
  // A target that is the same host file on the same drive is a case-only rename. The new name is
  // taken as typed in the target's last part.
  const bool caseOnly = HostExists(to.host) && SameHostFile(from.host, to.host) && from.drive == to.drive;
  if (HostExists(to.host) && !caseOnly) return Fail(kErrAlreadyExists);
  std::string destination = to.host;
  if (caseOnly) destination = HostParent(to.host) + "/" + to.parts.back();
  if (folder) {
    // Folders move only within a drive. Files can cross drives.
    if (from.drive != to.drive) return Fail(kErrNotSameDevice);
    // Moving a folder into itself, such as C:\A to C:\A\B, is refused.
    if (IsInside(destination, from.host)) return Fail(kErrInvalidParameter);
    // Windows does not rename a folder while a file in it is open.
    if (TreeHasHeld(from.host)) return Fail(kErrAccessDenied);
  }
  std::error_code ec;
  fs::rename(from.host, destination, ec);  // the attributes go with the file
  if (!ec) {
    NoteCreated(destination);
    return Succeed();
  }
  // Folders get no copy fallback; the host's rename error is returned.
  if (folder) return Fail(HostErrorCode(ec));
  // Another host file system: copy, then delete.
  const unsigned attributes = AttributesOf(from.host);
  if (!CopyHostFile(from.host, destination, ec)) return Fail(HostErrorCode(ec));
  NoteCreated(destination);
  SetAttributesOf(destination, attributes);
  ForgetAttributes(from.host);
  fs::remove(from.host, ec);
  return Succeed();
}

// Replaces an existing target with a file from the same drive. Folders are refused as sources.
bool MoveReplacing(const std::string& source, const std::string& target) {
  if (InjectedFault(Op::Move)) return false;
  ResolvedPath from, to;
  if (!Resolve(source, from)) return Fail(from.failure);
  if (!ResolveExisting(source, from)) return Fail(MissingCode(from));
  if (!HostIsFile(from.host)) return Fail(kErrAccessDenied);
  if (IsHeld(from.host)) return Fail(kErrSharingViolation);
  if (!Resolve(target, to)) return Fail(to.failure);
  if (to.trailingSeparator) return Fail(kErrInvalidName);
  if (from.drive != to.drive) return Fail(kErrNotSameDevice);
  if (!ParentExists(to)) return Fail(kErrPathNotFound);
  std::string destination = to.host;
  if (HostExists(to.host)) {
    if (SameHostFile(from.host, to.host)) {
      destination = HostParent(to.host) + "/" + to.parts.back();  // at most the case changes
    } else {
      if (!HostIsFile(to.host)) return Fail(kErrAccessDenied);
      if (AttributesOf(to.host) & (kAttrReadOnly | kAttrHidden)) return Fail(kErrAccessDenied);
      // A held target gives access denied here, unlike the sharing violation a held source gives.
      if (IsHeld(to.host)) return Fail(kErrAccessDenied);  // an open file is not replaced
      // The replaced file's attributes are dropped so they do not pass to the file renamed over
      // it.
      ForgetAttributes(to.host);
    }
  }
  std::error_code ec;
  fs::rename(from.host, destination, ec);
  if (ec) return Fail(HostErrorCode(ec));
  NoteCreated(destination);
  return Succeed();
}

bool DeleteOneFile(const std::string& path) {
  if (InjectedFault(Op::Delete)) return false;
  ResolvedPath r;
  if (!Resolve(path, r)) return Fail(r.failure);
  if (!ResolveExisting(path, r)) return Fail(MissingCode(r));
  if (!HostIsFile(r.host)) return Fail(kErrAccessDenied);
  // A read-only file is refused even though nothing holds it.
  if (AttributesOf(r.host) & kAttrReadOnly) return Fail(kErrAccessDenied);
  if (IsHeld(r.host)) return Fail(kErrSharingViolation);
  ForgetAttributes(r.host);
  std::error_code ec;
  return fs::remove(r.host, ec) ? Succeed() : Fail(HostErrorCode(ec));
}

bool DeleteTree(const std::string& path) {
  if (InjectedFault(Op::DeleteTree)) return false;
  ResolvedPath r;
  if (!Resolve(path, r)) return Fail(r.failure);
  if (!ResolveExisting(path, r)) return Fail(MissingCode(r));
  if (r.IsRoot()) return Fail(kErrAccessDenied);
  // A file given to DeleteTree is refused with the directory error.
  if (!HostIsDir(r.host)) return Fail(kErrDirectory);
  // The check is made before anything is removed, so a tree with no held file is removed in one
  // step.
  if (TreeHasHeld(r.host)) {
    // Like the system: everything else goes, the held files and the folders holding them stay.
    RemoveAllButHeld(r.host);
    return Fail(kErrSharingViolation);
  }
  ForgetAttributesTree(r.host);
  std::error_code ec;
  fs::remove_all(r.host, ec);
  // A folder that is still there after remove_all counts as not empty.
  if (ec || HostExists(r.host)) return Fail(ec ? HostErrorCode(ec) : kErrDirNotEmpty);
  return Succeed();
}

long GetAttributes(const std::string& path) {
  ResolvedPath r;
  // Both failure paths record a reason and return kInvalidAttributes. Success is recorded too, so
  // LastFailure always matches the latest call.
  if (!Resolve(path, r)) {
    Fail(r.failure);
    return kInvalidAttributes;
  }
  if (!ResolveExisting(path, r)) {
    Fail(MissingCode(r));
    return kInvalidAttributes;
  }
  Succeed();
  return static_cast<long>(AttributesOf(r.host));
}

bool SetAttributes(const std::string& path, unsigned attributes) {
  if (InjectedFault(Op::SetAttributes)) return false;
  ResolvedPath r;
  if (!Resolve(path, r)) return Fail(r.failure);
  if (!ResolveExisting(path, r)) return Fail(MissingCode(r));
  // The directory and normal bits are dropped from the requested value before it is stored.
  SetAttributesOf(r.host, attributes & ~(kAttrDirectory | kAttrNormal));
  return Succeed();
}

DriveType DriveTypeOf(const std::string& root) {
  if (root.size() < 2 || root[1] != ':') return DriveType::Absent;
  // Only the first two characters matter, and the letter is case-folded: "c:" and "C:\" give the
  // same answer. Anything shorter, or without a colon second, is Absent.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(root[0])));
  const auto it = sim::detail::M().drives.find(letter);
  return it == sim::detail::M().drives.end() ? DriveType::Absent : it->second.type;
}

std::vector<DirEntry> ListDirectory(const std::string& pattern) {
  std::vector<DirEntry> entries;
  // Splits the pattern after its last separator. "C:\Data\*.txt" gives folder "C:\Data\" and mask
  // "*.txt". With no separator the folder is ".".
  const std::size_t split = pattern.find_last_of("\\/");
  std::string folder = split == std::string::npos ? std::string(".") : pattern.substr(0, split + 1);
  const std::string mask = split == std::string::npos ? pattern : pattern.substr(split + 1);
  if (split == std::string::npos && pattern.size() >= 2 && pattern[1] == ':') {
    Fail(kErrFileNotFound);  // "C:x" style: nothing this program asks for
    return entries;
  }
  ResolvedPath r;
  // A pattern ending in a separator, such as "C:\Data\", has no mask and is refused as an invalid
  // name.
  if (mask.empty()) {
    Fail(kErrInvalidName);
    return entries;
  }
  if (!Resolve(folder, r)) {
    Fail(r.failure);
    return entries;
  }
  if (!HostIsDir(r.host)) {
    Fail(kErrPathNotFound);
    return entries;
  }
  Succeed();
  // "." and ".." are listed first, only outside a root and only when the mask matches them. "*"
  // matches both; "*.txt" matches neither.
  if (!r.IsRoot()) {
    for (const char* dots : {".", ".."}) {
      if (WildcardMatch(mask, dots)) entries.push_back(DirEntry{dots, kAttrDirectory});
    }
  }
  std::vector<std::string> names = HostNames(r.host);
  // Sorts by folded name, comparing bytes as unsigned, so bytes above 127 sort after ASCII.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string fa = Fold(a), fb = Fold(b);
    return std::lexicographical_compare(fa.begin(), fa.end(), fb.begin(), fb.end(), [](char x, char y) {
      return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
  });
  for (const std::string& name : names) {
    const std::string alias = ShortAlias(name);
    // A name is listed when the mask matches either its long name or its short alias.
    if (!WildcardMatch(mask, name) && (alias.empty() || !WildcardMatch(mask, alias))) continue;
    entries.push_back(DirEntry{name, AttributesOf(r.host + "/" + name)});
  }
  return entries;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  // Cleared first, so every failure leaves the output empty.
  lines.clear();
  if (InjectedFault(Op::ReadLines)) return false;
  ResolvedPath r;
  std::string bytes;
  if (!Resolve(path, r)) return Fail(r.failure);
  if (!ResolveExisting(path, r)) return Fail(MissingCode(r));
  if (!HostIsFile(r.host)) return Fail(kErrAccessDenied);
  if (IsHeld(r.host)) return Fail(kErrSharingViolation);
  // Any read failure is reported as a general failure.
  if (!HostReadAll(r.host, bytes)) return Fail(kErrGenFailure);
  lines = detail::SplitTextLines(bytes);
  return Succeed();
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  if (InjectedFault(Op::Write)) return false;
  ResolvedPath r;
  if (!Resolve(path, r)) return Fail(r.failure);
  if (r.trailingSeparator) return Fail(kErrInvalidName);
  if (!ParentExists(r)) return Fail(kErrPathNotFound);
  if (HostExists(r.host)) {
    if (!HostIsFile(r.host) || (AttributesOf(r.host) & kAttrReadOnly)) return Fail(kErrAccessDenied);
    if (IsHeld(r.host)) return Fail(kErrSharingViolation);
  }
  // Existence is captured before writing, so a failed write removes only a file this call created.
  // An existing file is left as the failed write left it.
  const bool existed = HostExists(r.host);
  std::error_code ec;
  if (!HostWriteAll(r.host, detail::JoinTextLines(lines), ec)) {
    if (!existed) fs::remove(r.host, ec);
    return Fail(HostErrorCode(ec));
  }
  return Succeed();
}

bool SetCurrentDirectory(const std::string& path) {
  ResolvedPath r;
  if (!Resolve(path, r)) return Fail(r.failure);
  if (!ResolveExisting(path, r)) return Fail(MissingCode(r));
  if (!HostIsDir(r.host)) return Fail(kErrDirectory);
  // Stores the resolved Windows form of the path, not the text as given.
  sim::detail::M().currentDir = r.WinPath();
  return Succeed();
}

std::string CurrentDirectory() { return sim::detail::M().currentDir; }

std::string ModuleFileName() { return sim::detail::M().moduleFileName; }

// Records no failure reason. Any failure returns false with the bytes empty.
bool ReadFileBytes(const std::string& path, std::string& bytes) {
  bytes.clear();
  ResolvedPath r;
  if (!ResolveExisting(path, r) || !HostIsFile(r.host) || !HostReadAll(r.host, bytes)) {
    bytes.clear();
    return false;
  }
  return true;
}

}  // namespace plat
