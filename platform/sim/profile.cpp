// Profile (INI) files on the simulated machine, through IniFile.
#include "platform/profile.h"
#include "platform/files.h"
#include "platform/sim/ini_file.h"
#include "platform/sim/machine.h"

using namespace sim::detail;

namespace {

// A missing or unreadable file reads as an empty one.
sim::IniFile Load(const std::string& file) {
  ResolvedPath r;
  std::string bytes;
  if (Resolve(file, r)) HostReadAll(r.host, bytes);
  return sim::IniFile::Parse(bytes);
}

// The file may be (re)written: its folder exists and it is not a folder or a read-only file.
bool Writable(const std::string& file, ResolvedPath& r) {
  if (!Resolve(file, r) || r.IsRoot() || r.trailingSeparator || !HostIsDir(HostParent(r.host))) return false;
  if (!HostExists(r.host)) return true;
  return HostIsFile(r.host) && !(AttributesOf(r.host) & plat::kAttrReadOnly);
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
  if (InjectedFault(sim::Op::ProfileWrite)) return false;
  ResolvedPath r;
  if (!Writable(file, r)) return false;
  sim::IniFile ini = Load(file);
  if (!ini.Write(section, key, value)) return true;  // the same value: the file stays untouched
  return HostWriteAll(r.host, ini.Serialize());
}

bool ProfileDeleteKey(const std::string& file, const std::string& section, const std::string& key) {
  if (InjectedFault(sim::Op::ProfileWrite)) return false;
  ResolvedPath r;
  if (!Resolve(file, r) || !HostIsFile(r.host)) return true;  // nothing to delete
  if (!Writable(file, r)) return false;
  sim::IniFile ini = Load(file);
  if (!ini.DeleteKey(section, key)) return true;
  return HostWriteAll(r.host, ini.Serialize());
}

std::vector<std::string> ProfileReadSection(const std::string& file, const std::string& section) {
  return Load(file).SectionLines(section);
}

std::vector<std::string> ProfileSectionKeys(const std::string& file, const std::string& section) {
  return Load(file).KeyNames(section);
}

}  // namespace plat
