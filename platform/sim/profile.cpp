// Profile (INI) files on the simulated machine, through IniFile.
#include "platform/profile.h"
#include "platform/files.h"
#include "platform/sim/ini_file.h"
#include "platform/sim/machine.h"

using namespace sim::detail;

namespace {

// A missing or unreadable file (one held open by another program too) reads as an empty one.
sim::IniFile Load(const std::string& file) {
  ResolvedPath r;
  std::string bytes;
  if (Resolve(file, r) && !IsHeld(r.host)) HostReadAll(r.host, bytes);
  return sim::IniFile::Parse(bytes);
}

// The file may be (re)written: its folder exists and it is not a folder, a read-only file or a file
// held open. Otherwise the Windows error number why.
unsigned long WriteRefusal(const std::string& file, ResolvedPath& r) {
  if (!Resolve(file, r)) return r.failure;
  if (r.IsRoot() || r.trailingSeparator) return plat::detail::kErrAccessDenied;
  if (!HostIsDir(HostParent(r.host))) return plat::detail::kErrPathNotFound;
  if (!HostExists(r.host)) return 0;
  if (!HostIsFile(r.host) || (AttributesOf(r.host) & plat::kAttrReadOnly)) return plat::detail::kErrAccessDenied;
  if (IsHeld(r.host)) return plat::detail::kErrSharingViolation;
  return 0;
}

bool Store(const ResolvedPath& r, const sim::IniFile& ini) {
  std::error_code ec;
  return HostWriteAll(r.host, ini.Serialize(), ec) ? Succeed() : Fail(HostErrorCode(ec));
}

}  // namespace

namespace plat {

std::string ProfileReadString(const std::string& file, const std::string& section, const std::string& key,
                              const std::string& defaultValue) {
  return Load(file).ReadString(section, key, defaultValue);
}

int ProfileReadInt(const std::string& file, const std::string& section, const std::string& key, int defaultValue) {
  const std::string text = Load(file).ReadString(section, key, std::string());
  return text.empty() ? defaultValue : sim::ParseProfileInt(text);
}

bool ProfileWriteString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
  if (InjectedFault(plat::faults::Op::ProfileWrite)) return false;
  ResolvedPath r;
  if (const unsigned long refusal = WriteRefusal(file, r)) return Fail(refusal);
  sim::IniFile ini = Load(file);
  if (!ini.Write(section, key, value)) return Succeed();  // the same value: the file stays untouched
  return Store(r, ini);
}

bool ProfileDeleteKey(const std::string& file, const std::string& section, const std::string& key) {
  if (InjectedFault(plat::faults::Op::ProfileWrite)) return false;
  ResolvedPath r;
  if (!Resolve(file, r) || !HostIsFile(r.host)) return Succeed();  // nothing to delete
  if (const unsigned long refusal = WriteRefusal(file, r)) return Fail(refusal);
  sim::IniFile ini = Load(file);
  if (!ini.DeleteKey(section, key)) return Succeed();
  return Store(r, ini);
}

std::vector<std::string> ProfileReadSection(const std::string& file, const std::string& section) {
  return Load(file).SectionLines(section);
}

std::vector<std::string> ProfileSectionKeys(const std::string& file, const std::string& section) {
  return Load(file).KeyNames(section);
}

}  // namespace plat
