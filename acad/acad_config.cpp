/*
 * Changes AutoCAD's configuration in place, either values in the current registry profile or keys
 * in acad.ini or aclt.ini, so the blocks folder joins the support search path and the family's
 * menu is named. Search paths are compared through EntryKey, which folds case with FoldChar and
 * drops one trailing backslash. WithSearchFolder therefore appends a folder only when no entry
 * already matches it. Each update reads the current path, asks WithSearchFolder for the new text
 * and writes it back only when that text changed. Writes are combined into one flag, so a failed
 * write does not stop the later ones.
 */
#include "acad/acad_config.h"

#include "acad/acad_releases.h"
#include "common/text_utils.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/registry.h"

namespace {

// Windows compares file names without regard to case, accented Windows-1252 letters included.
char FoldChar(char c) {
  // The byte is tested as unsigned so that values above 0x7F compare the same whether char is
  // signed or not.
  const unsigned char u = static_cast<unsigned char>(c);
  // ASCII lower case is 32 above upper case: 'a' (0x61) becomes 'A' (0x41).
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
  // The accented lower-case letters sit 32 above their upper-case forms; 0xF7 lies inside that
  // range but is not a letter, so it is kept.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
  // These letters' upper-case forms are not 32 below them, so each is mapped one by one.
  switch (u) {
    case 0x9A: return static_cast<char>(0x8A);  // š
    case 0x9C: return static_cast<char>(0x8C);  // œ
    case 0x9E: return static_cast<char>(0x8E);  // ž
    case 0xFF: return static_cast<char>(0x9F);  // ÿ
    default: return c;
  }
}

// A search path entry or folder in the form entries are compared in: folded, one trailing
// backslash dropped.
std::string EntryKey(const std::string& entry) {
  std::string key;
  key.reserve(entry.size());
  for (char c : entry) key += FoldChar(c);
  // Only one backslash is dropped. An empty entry, such as one from ";;" or from a path ending in
  // ";", keys as empty.
  if (!key.empty() && key.back() == '\\') key.pop_back();
  return key;
}

const char kGeneral[] = "General";
const char kGeneralConfiguration[] = "General Configuration";

}  // namespace

bool SearchPathContains(const std::string& searchPath, const std::string& folder) {
  const std::string wanted = EntryKey(folder);
  std::size_t start = 0;
  // The loop also runs when start equals the size, so a trailing ";" or an empty searchPath yields
  // one final empty entry. Example: "C:\A;c:\velto\blocchi\" with folder "C:\Velto\Blocchi"
  // matches on the second entry, because both key as "C:\VELTO\BLOCCHI".
  while (start <= searchPath.size()) {
    std::size_t end = searchPath.find(';', start);
    if (end == std::string::npos) end = searchPath.size();
    if (EntryKey(searchPath.substr(start, end - start)) == wanted) return true;
    // After the last entry end equals the size, so start passes the size and the loop ends.
    start = end + 1;
  }
  return false;
}

std::string WithSearchFolder(const std::string& searchPath, const std::string& folder, SearchPathEnd end) {
  if (folder.empty() || SearchPathContains(searchPath, folder)) return searchPath;
  // The joining ";" is always added. "C:\A" with "D:\B" and Separator gives "C:\A;D:\B;", and an
  // empty path gives ";D:\B;".
  return searchPath + ";" + folder + (end == SearchPathEnd::Separator ? ";" : "");
}

// A name without "." is kept whole, because find returns npos and substr then takes everything;
// "velto1.mnu" gives "velto1".
std::string MenuBaseName(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

std::string AcadIniPath(const std::string& instDir) { return instDir + "\\acad.ini"; }
std::string AcltIniPath(const std::string& instDir) { return instDir + "\\aclt.ini"; }

bool UpdateAcadProfile(int code, const std::string& blocksDir, const std::string& instDirSup, const std::string& newMnu) {
  plat::RegKey profile;
  // Without a profile for the code nothing is written.
  if (!FindCurrentProfile(code, profile)) return false;
  // Each write is placed before "&& written", so it still runs after an earlier failure and only
  // the flag records that failure.
  bool written = true;

  plat::RegKey general;
  if (plat::RegOpenSubKey(profile, kGeneral, true, general)) {
    std::string support;
    plat::RegReadString(general, "Support", support);  // a missing value is an empty path
    const std::string updated = WithSearchFolder(support, blocksDir, SearchPathEnd::Separator);
    // Support is written only when the folder was actually appended.
    if (updated != support) written = plat::RegWriteString(general, "Support", updated) && written;
    written = plat::RegWriteInt(general, "NoStartUpDialog", 1) && written;
    plat::RegCloseKey(general);
  }

  plat::RegKey configuration;
  bool found = false;
  // found records that "General Configuration" exists. Without it the result is false even when
  // "General" was written.
  if (plat::RegOpenSubKey(profile, kGeneralConfiguration, true, configuration)) {
    found = true;
    written = plat::RegWriteString(configuration, "menufile", instDirSup + "\\" + MenuBaseName(newMnu)) && written;
    plat::RegCloseKey(configuration);
  }
  // The profile is closed only after both subkeys are done, because they were opened from it.
  plat::RegCloseKey(profile);
  return found && written;
}

bool UpdateAcadIni(const std::string& instDir, const std::string& blocksDir, const std::string& altMenu,
                   const std::string& section) {
  const std::string ini = AcadIniPath(instDir);
  // A missing acad.ini counts as success.
  if (!plat::FileExists(ini)) return true;
  // ACADALTMENU is written on every call; the ACAD path is written only when it changed.
  bool written = plat::ProfileWriteString(ini, section, "ACADALTMENU", altMenu);
  const std::string path = plat::ProfileReadString(ini, section, "ACAD");
  const std::string updated = WithSearchFolder(path, StripTrailingBackslash(blocksDir), SearchPathEnd::Separator);
  if (updated != path) written = plat::ProfileWriteString(ini, section, "ACAD", updated) && written;
  return written;
}

bool UpdateAcltIni(const std::string& instDir, const std::string& blocksDir) {
  const std::string ini = AcltIniPath(instDir);
  if (!plat::FileExists(ini)) return true;
  bool written = plat::ProfileWriteString(ini, "Partial Menus", "Group1", "ACLT " + instDir + "\\VLACLT3");
  written = plat::ProfileWriteString(ini, kGeneral, "FileLocking", "0") && written;
  written = plat::ProfileWriteString(ini, kGeneral, "NoStartUpDialog", "1") && written;
  const std::string path = plat::ProfileReadString(ini, kGeneral, "Support");
  // NoSeparator leaves no ";" at the end: "C:\A" with "D:\B" becomes "C:\A;D:\B".
  const std::string updated = WithSearchFolder(path, StripTrailingBackslash(blocksDir), SearchPathEnd::NoSeparator);
  if (updated != path) written = plat::ProfileWriteString(ini, kGeneral, "Support", updated) && written;
  return written;
}
