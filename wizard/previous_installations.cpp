/*
 * Finds earlier installations by scanning each fixed drive from C to Z: the search folders under
 * its root and the folders directly inside them. It keeps the folders that hold both named files
 * and describes each one from its settings file. The remaining functions derive folder names: a
 * free numbered variant, the proposed data folder, and whether a path is absolute.
 */
#include "wizard/previous_installations.h"

#include <cstdio>

#include "common/setting_value.h"
#include "common/text_utils.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "shell/product_tables.h"

namespace {

const char kDamaged[] = "programma rovinato";
const char* const kSearchSubfolders[] = {"", "Velto\\", "Programmi\\", "Programmi\\Velto\\", "Program Files\\",
                                         "Program Files\\Velto\\"};

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// A version number with two decimals and "." whatever the number's size.
std::string TwoDecimals(double value) {
  char buffer[512];
  // "%8.2f" pads to eight characters and trimming removes the padding; a decimal comma from a
  // locale that uses one becomes ".": 20 gives "20.00".
  const int n = std::snprintf(buffer, sizeof buffer, "%8.2f", value);
  // A formatting failure, or a text that does not fit, gives "0.00".
  if (n < 0 || n >= static_cast<int>(sizeof buffer)) return "0.00";
  std::string text = TrimText(buffer);
  for (char& c : text)
    if (c == ',') c = '.';
  return text;
}

}  // namespace

std::vector<std::string> SearchFolders(const std::string& driveRoot) {
  std::vector<std::string> folders;
  for (const char* sub : kSearchSubfolders) folders.push_back(driveRoot + sub);
  return folders;
}

PreviousInstallation DescribeInstallation(const std::string& folder, const std::string& settingsFile) {
  double version = NumberOrZero(plat::ProfileReadString(settingsFile, "General", "Versione", "0"));
  // Values above 1000 are thousandths: 20000 becomes 20, listed as "20.00".
  if (version > 1000) version /= 1000;
  const std::string built = plat::ProfileReadString(settingsFile, "General", "Built");
  // An empty decoded value leaves the code empty, and the entry is then named kDamaged.
  const std::string code = DecodeSettingValue(plat::ProfileReadString(settingsFile, "General", "Dir7")).substr(0, 1);

  PreviousInstallation found;
  found.name = code.empty() ? std::string(kDamaged) : ProductDisplayNameOf(code);
  found.version = "ver. " + TwoDecimals(version) + " (" + built + ")";
  found.folder = folder;
  return found;
}

std::string InstalledDataFolder(const std::string& settingsFile) {
  return plat::ProfileReadString(settingsFile, "DIR", "DirLavori");
}

std::vector<PreviousInstallation> FindPreviousInstallations(const std::string& exe, const std::string& ini) {
  std::vector<PreviousInstallation> found;
  // Blank names give an empty list without touching any drive.
  if (TrimText(exe).empty() || TrimText(ini).empty()) return found;
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    const std::string root = std::string(1, letter) + ":\\";
    if (plat::DriveTypeOf(root) != plat::DriveType::Fixed) continue;
    for (const std::string& searchFolder : SearchFolders(root)) {
      for (const plat::DirEntry& entry : plat::ListDirectory(searchFolder + "*.*")) {
        if (!(entry.attributes & plat::kAttrDirectory)) continue;
        if (entry.attributes & (plat::kAttrHidden | plat::kAttrSystem)) continue;
        if (entry.name == "." || entry.name == "..") continue;
        const std::string candidate = searchFolder + entry.name;
        if (!plat::DirectoryExists(candidate)) continue;
        if (!plat::FileExists(candidate + "\\" + exe) || !plat::FileExists(candidate + "\\" + ini)) continue;
        found.push_back(DescribeInstallation(candidate, candidate + "\\" + ini));
      }
    }
  }
  return found;
}

std::string FreshFolder(const std::string& folder) {
  // Counts up from 2 until a name is free as neither folder nor file: with "D:\Prog2" taken,
  // "D:\Prog" gives "D:\Prog3".
  for (int n = 2;; ++n) {
    const std::string name = folder + std::to_string(n);
    if (!plat::DirectoryExists(name) && !plat::FileExists(name)) return name;
  }
}

std::string DataFolderFor(const std::string& programFolder) {
  if (programFolder.empty()) return std::string();
  // A program folder ending in "\" or "/" gets "Dati" with no second separator.
  return programFolder + (IsSeparator(programFolder.back()) ? "Dati" : "\\Dati");
}

bool IsAbsolutePath(const std::string& path) {
  const char d = path.empty() ? 0 : path[0];
  const bool letter = (d >= 'A' && d <= 'Z') || (d >= 'a' && d <= 'z');
  // "C:\x" and "c:/" pass; "C:" and "C:x" do not.
  if (path.size() >= 3 && letter && path[1] == ':' && IsSeparator(path[2]))
    return true;
  // \\server\share...
  if (path.size() >= 5 && path[0] == '\\' && path[1] == '\\' && path[2] != '\\') {
    // The server runs from index 2 to the next backslash and must not be empty, and a share that
    // does not start with a backslash must follow: "\\srv\share" passes, "\\srv\" and "\\\srv" do
    // not.
    const std::size_t slash = path.find('\\', 2);
    return slash != std::string::npos && slash > 2 && slash + 1 < path.size() && path[slash + 1] != '\\';
  }
  return false;
}
