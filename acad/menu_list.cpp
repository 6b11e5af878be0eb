/*
 * Reads a menu set's list file, an INI-style profile, into an AcadMenuList. It first takes the
 * GENERAL keys, then for each of ACAD, SUPPORT, VELTO and BLOCKS it takes the File<n> entries
 * numbered from 1 to Max#, split at commas into source, target, mode and question. Entries whose
 * mode is not an integer go into skipped instead, and SkippedMessage words the notice about them.
 * The list file is the first non-directory *.lst the listing returns in the set's folder under
 * M_ACAD.
 */
#include "acad/menu_list.h"

#include <algorithm>
#include <map>

#include "common/text_utils.h"
#include "platform/files.h"
#include "platform/profile.h"

namespace {

// Indexed by AcadMenuSection value, so the order must follow that enum.
const char* const kSectionNames[kAcadMenuSectionCount] = {"ACAD", "SUPPORT", "VELTO", "BLOCKS"};
const char kGeneral[] = "GENERAL";

// n of a key "File<n>" (any case, n written without leading zeros); 0 for any other key.
int FileKeyNumber(const std::string& key) {
  const std::string name = TrimText(key);
  // "file12" gives 12, while "File", "File012" and "File1x" give 0; at most nine digits keeps
  // std::stoi within int range.
  if (name.size() < 5 || UpperText(name.substr(0, 4)) != "FILE") return 0;
  const std::string digits = name.substr(4);
  if (digits.size() > 9 || digits[0] == '0') return 0;
  for (char c : digits)
    if (c < '0' || c > '9') return 0;
  return std::stoi(digits);
}

}  // namespace

const char* AcadMenuSectionName(AcadMenuSection section) { return kSectionNames[static_cast<int>(section)]; }

std::string AcadMenuList::SkippedMessage(const AcadMenuSkippedEntry& entry) const {
  return "Nel file dei menù " + path + ", sezione [" + AcadMenuSectionName(entry.section) + "], la voce " + entry.key +
         " non ha un codice di copia valido (\"" + entry.modeText + "\").\rIl file " + entry.source +
         " non viene installato.";
}

// mediumRoot must end with a backslash: "R:\" and "X" give "R:\M_ACAD\X\".
std::string MenuSetFolder(const std::string& mediumRoot, const std::string& menuFolder) {
  return mediumRoot + "M_ACAD\\" + menuFolder + "\\";
}

std::string FindMenuListFile(const std::string& setFolder) {
  for (const plat::DirEntry& e : plat::ListDirectory(setFolder + "*.lst")) {
    if (e.attributes & plat::kAttrDirectory) continue;
    return setFolder + e.name;
  }
  return std::string();
}

AcadMenuList ReadMenuList(const std::string& setFolder) {
  const std::string file = FindMenuListFile(setFolder);
  // Without a list file the path stays empty, but each section still knows which one it is, so
  // callers can name it.
  if (file.empty()) {
    AcadMenuList none;
    for (int i = 0; i < kAcadMenuSectionCount; ++i) none.sections[static_cast<std::size_t>(i)].which = static_cast<AcadMenuSection>(i);
    return none;
  }
  return ReadMenuListFile(file);
}

AcadMenuList ReadMenuListFile(const std::string& path) {
  AcadMenuList list;
  list.path = path;
  list.CodACAD = plat::ProfileReadString(path, kGeneral, "CodACAD");
  list.Title = plat::ProfileReadString(path, kGeneral, "Title");
  list.OldMnu = plat::ProfileReadString(path, kGeneral, "OldMnu");
  list.NewMnu = plat::ProfileReadString(path, kGeneral, "NewMnu");
  list.InstDir = plat::ProfileReadString(path, kGeneral, "InstDir");
  list.InstDirSup = plat::ProfileReadString(path, kGeneral, "InstDirSup");

  for (int i = 0; i < kAcadMenuSectionCount; ++i) {
    AcadMenuFileSection& section = list.sections[static_cast<std::size_t>(i)];
    section.which = static_cast<AcadMenuSection>(i);
    const std::string name = kSectionNames[i];
    // A negative Max# is clamped to 0, which admits no entry at all.
    section.maxCount = std::max(0, plat::ProfileReadInt(path, name, "Max#", 0));

    // The entries that are there, by number: a huge Max# costs nothing more than the keys written.
    std::map<int, std::string> keys;
    for (const std::string& key : plat::ProfileSectionKeys(path, name)) {
      const int n = FileKeyNumber(key);
      // The key is rebuilt as "File<n>", so "file3" and "FILE3" count as the same entry; emplace
      // keeps the first, and the map yields entries in ascending number order.
      if (n >= 1 && n <= section.maxCount) keys.emplace(n, "File" + std::to_string(n));
    }
    for (const auto& k : keys) {
      const std::string text = plat::ProfileReadString(path, name, k.second);
      // An empty value is dropped silently; it is not reported as skipped.
      if (text.empty()) continue;
      AcadMenuFileEntry entry;
      entry.number = k.first;
      entry.key = k.second;
      entry.text = text;
      // "a.mnu,b.mnu,1,text|1" gives source a.mnu, target b.mnu, mode 1 and question "text|1",
      // which becomes field 5 of a question record once the folder is put in front of it.
      entry.source = FieldAt(text, 1, ",");
      entry.target = FieldAt(text, 2, ",");
      entry.modeText = FieldAt(text, 3, ",");
      entry.question = FieldAt(text, 4, ",");
      // The raw mode text is kept so the skip message can quote it.
      if (!IsInteger(entry.modeText)) {
        list.skipped.push_back(AcadMenuSkippedEntry{section.which, entry.key, entry.source, entry.modeText});
        continue;
      }
      entry.mode = IntegerOrZero(entry.modeText);
      section.entries.push_back(entry);
    }
  }
  return list;
}
