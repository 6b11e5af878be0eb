// Files and folders on the simulated machine.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/files.h"
#include "platform/sim/machine.h"
#include "platform/text_lines.h"

namespace fs = std::filesystem;
using namespace sim::detail;

namespace {

// Resolves a path that names an existing file or folder.
bool ResolveExisting(const std::string& path, ResolvedPath& r) {
  if (!Resolve(path, r) || !HostExists(r.host)) return false;
  return !(r.trailingSeparator && !HostIsDir(r.host));
}

// The folder that would hold the path exists.
bool ParentExists(const ResolvedPath& r) { return !r.IsRoot() && HostIsDir(HostParent(r.host)); }

bool SameHostFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

bool CopyHostFile(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  return !ec;
}

bool IsInside(const std::string& host, const std::string& folder) {
  return host.size() > folder.size() && host.compare(0, folder.size(), folder) == 0 && host[folder.size()] == '/';
}

// A Windows short name (8.3) for a long name, as far as wildcard matching needs it; empty when the
// name already is a valid short name.
std::string ShortAlias(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  std::string base = dot == std::string::npos ? name : name.substr(0, dot);
  std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  const bool valid = !base.empty() && base.size() <= 8 && ext.size() <= 3 &&
                     name.find_first_of(" +,;=[]") == std::string::npos && base.find('.') == std::string::npos;
  if (valid) return std::string();
  std::string shortBase, shortExt;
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
  if (InjectedFault(sim::Op::CreateDirectory)) return false;
  ResolvedPath r;
  if (!Resolve(path, r) || HostExists(r.host) || !ParentExists(r)) return false;
  std::error_code ec;
  return fs::create_directory(r.host, ec) && !ec;
}

bool CopyOneFile(const std::string& source, const std::string& target, bool keepExisting) {
  if (InjectedFault(sim::Op::CopyFile)) return false;
  ResolvedPath from, to;
  if (!ResolveExisting(source, from) || !HostIsFile(from.host)) return false;
  if (!Resolve(target, to) || to.trailingSeparator || !ParentExists(to)) return false;
  if (HostExists(to.host)) {
    if (keepExisting || !HostIsFile(to.host) || SameHostFile(from.host, to.host)) return false;
    if (AttributesOf(to.host) & (kAttrReadOnly | kAttrHidden)) return false;
  }
  const unsigned attributes = AttributesOf(from.host);
  if (!CopyHostFile(from.host, to.host)) return false;
  SetAttributesOf(to.host, (attributes & ~kAttrNormal) | kAttrArchive);
  return true;
}

bool MoveOrRename(const std::string& source, const std::string& target) {
  if (InjectedFault(sim::Op::MoveOrRename)) return false;
  ResolvedPath from, to;
  if (!ResolveExisting(source, from) || from.IsRoot() || !Resolve(target, to) || !ParentExists(to)) return false;
  const bool caseOnly = HostExists(to.host) && SameHostFile(from.host, to.host) && from.drive == to.drive;
  if (HostExists(to.host) && !caseOnly) return false;
  std::string destination = to.host;
  if (caseOnly) destination = HostParent(to.host) + "/" + to.parts.back();
  const bool folder = HostIsDir(from.host);
  if (folder && (IsInside(destination, from.host) || from.drive != to.drive)) return false;
  std::error_code ec;
  fs::rename(from.host, destination, ec);  // the attributes go with the file
  if (!ec) return true;
  if (folder) return false;
  // Another host file system: copy, then delete.
  const unsigned attributes = AttributesOf(from.host);
  if (!CopyHostFile(from.host, destination)) return false;
  SetAttributesOf(destination, attributes);
  ForgetAttributes(from.host);
  fs::remove(from.host, ec);
  return true;
}

bool DeleteOneFile(const std::string& path) {
  if (InjectedFault(sim::Op::DeleteFile)) return false;
  ResolvedPath r;
  if (!ResolveExisting(path, r) || !HostIsFile(r.host)) return false;
  if (AttributesOf(r.host) & kAttrReadOnly) return false;
  ForgetAttributes(r.host);
  std::error_code ec;
  return fs::remove(r.host, ec);
}

bool DeleteTree(const std::string& path) {
  if (InjectedFault(sim::Op::DeleteTree)) return false;
  ResolvedPath r;
  if (!ResolveExisting(path, r) || r.IsRoot() || !HostIsDir(r.host)) return false;
  ForgetAttributesTree(r.host);
  std::error_code ec;
  fs::remove_all(r.host, ec);
  return !ec && !HostExists(r.host);
}

long GetAttributes(const std::string& path) {
  ResolvedPath r;
  if (!ResolveExisting(path, r)) return kInvalidAttributes;
  return static_cast<long>(AttributesOf(r.host));
}

bool SetAttributes(const std::string& path, unsigned attributes) {
  if (InjectedFault(sim::Op::SetAttributes)) return false;
  ResolvedPath r;
  if (!ResolveExisting(path, r)) return false;
  SetAttributesOf(r.host, attributes & ~(kAttrDirectory | kAttrNormal));
  return true;
}

DriveType DriveTypeOf(const std::string& root) {
  if (root.size() < 2 || root[1] != ':') return DriveType::Absent;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(root[0])));
  const auto it = sim::detail::M().drives.find(letter);
  return it == sim::detail::M().drives.end() ? DriveType::Absent : it->second.type;
}

std::vector<DirEntry> ListDirectory(const std::string& pattern) {
  std::vector<DirEntry> entries;
  const std::size_t split = pattern.find_last_of("\\/");
  std::string folder = split == std::string::npos ? std::string(".") : pattern.substr(0, split + 1);
  const std::string mask = split == std::string::npos ? pattern : pattern.substr(split + 1);
  if (split == std::string::npos && pattern.size() >= 2 && pattern[1] == ':') return entries;
  ResolvedPath r;
  if (mask.empty() || !Resolve(folder, r) || !HostIsDir(r.host)) return entries;
  if (!r.IsRoot()) {
    for (const char* dots : {".", ".."}) {
      if (WildcardMatch(mask, dots)) entries.push_back(DirEntry{dots, kAttrDirectory});
    }
  }
  std::vector<std::string> names = HostNames(r.host);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string fa = Fold(a), fb = Fold(b);
    return std::lexicographical_compare(fa.begin(), fa.end(), fb.begin(), fb.end(), [](char x, char y) {
      return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
  });
  for (const std::string& name : names) {
    const std::string alias = ShortAlias(name);
    if (!WildcardMatch(mask, name) && (alias.empty() || !WildcardMatch(mask, alias))) continue;
    entries.push_back(DirEntry{name, AttributesOf(r.host + "/" + name)});
  }
  return entries;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  if (InjectedFault(sim::Op::ReadLines)) return false;
  ResolvedPath r;
  std::string bytes;
  if (!ResolveExisting(path, r) || !HostReadAll(r.host, bytes)) return false;
  lines = detail::SplitTextLines(bytes);
  return true;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  if (InjectedFault(sim::Op::WriteLines)) return false;
  ResolvedPath r;
  if (!Resolve(path, r) || r.trailingSeparator || !ParentExists(r)) return false;
  if (HostExists(r.host) && (!HostIsFile(r.host) || (AttributesOf(r.host) & kAttrReadOnly))) return false;
  return HostWriteAll(r.host, detail::JoinTextLines(lines));
}

bool SetCurrentDirectory(const std::string& path) {
  ResolvedPath r;
  if (!ResolveExisting(path, r) || !HostIsDir(r.host)) return false;
  sim::detail::M().currentDir = r.WinPath();
  return true;
}

std::string CurrentDirectory() { return sim::detail::M().currentDir; }

std::string ModuleFileName() { return sim::detail::M().moduleFileName; }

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
