// The menu list file of an AutoCAD menu set: the "*.lst" INI file in the set's folder on the medium
// (M_ACAD\<set>\) that describes the set and says where each of its files goes.
//
//   [GENERAL]   CodACAD, Title, OldMnu, NewMnu, InstDir (may hold %prg%), InstDirSup (%apd%, %prg%)
//   [ACAD] [SUPPORT] [VELTO] [BLOCKS]   Max# and File1..File<Max#>, copied in that order into
//               AutoCAD's installation folder, its support folder, the family's program folder
//               and the blocks folder
//   file entry: source name (in the set folder), destination name, mode, and for modes 2 and 12
//               the overwrite question "text|1" (1: ticked at first)
//
// The reader reports what it found and decides nothing: entries whose mode is not a whole number
// are left out and described in `skipped`, so that the menu installation can warn about them and
// a medium check can list them.
#pragma once
#include <array>
#include <string>
#include <vector>

// The four file sections, in the order they are installed.
enum class AcadMenuSection { Acad, Support, Velto, Blocks };
constexpr int kAcadMenuSectionCount = 4;
const char* AcadMenuSectionName(AcadMenuSection section);  // "ACAD", "SUPPORT", "VELTO", "BLOCKS"

struct AcadMenuFileEntry {
  int number = 0;        // n of the key "File<n>"
  std::string key;       // "File<n>"
  std::string text;      // the whole value, as question records hold it
  std::string source;    // field 1
  std::string target;    // field 2
  std::string modeText;  // field 3 as written
  int mode = 0;          // field 3 (a whole number: entries with another text are skipped)
  std::string question;  // field 4
};

struct AcadMenuFileSection {
  AcadMenuSection which = AcadMenuSection::Acad;
  int maxCount = 0;                        // Max#
  std::vector<AcadMenuFileEntry> entries;  // File1..File<Max#> present, not empty, with a valid mode
};

// An entry left out because its mode is not a whole number.
struct AcadMenuSkippedEntry {
  AcadMenuSection section = AcadMenuSection::Acad;
  std::string key;
  std::string source;
  std::string modeText;
};

struct AcadMenuList {
  std::string path;  // the file read; empty when the set folder holds none
  std::string CodACAD, Title, OldMnu, NewMnu, InstDir, InstDirSup;
  std::array<AcadMenuFileSection, kAcadMenuSectionCount> sections;
  std::vector<AcadMenuSkippedEntry> skipped;

  bool Found() const { return !path.empty(); }
  const AcadMenuFileSection& Section(AcadMenuSection s) const { return sections[static_cast<int>(s)]; }
  // The user's message for a skipped entry, naming the file and the key.
  std::string SkippedMessage(const AcadMenuSkippedEntry& entry) const;
};

// The set's menu list file: the first file of the folder, in the file system's order, matching
// "*.lst"; empty when there is none. `setFolder` ends with a backslash.
std::string FindMenuListFile(const std::string& setFolder);

// Reads the menu list file of the set folder (ending with a backslash). Without one every value is
// empty and every section has no entries.
AcadMenuList ReadMenuList(const std::string& setFolder);
// Reads a given menu list file.
AcadMenuList ReadMenuListFile(const std::string& path);

// The menu set folder on the medium: MediumRoot + "M_ACAD\" + folder + "\".
std::string MenuSetFolder(const std::string& mediumRoot, const std::string& menuFolder);
