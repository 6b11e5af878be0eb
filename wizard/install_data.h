// A product's installation data: the INI file on the medium (named by the catalogue entry's `lst`
// in the product folder) that says which folders to create, which files to copy from where to
// where, what to do with a file already on the disk, and which questions to ask first.
//
// The file is read once, whole, into plain records. The reader says what it found (entries, gaps,
// mode codes that are not numbers) and decides nothing: the installation engine applies the product
// filters and the mode codes, and a medium checker can report the same findings.
//
// Layout:
//   [GENERAL]  Built, Data, TotalFile, TotalDimMb, Dir# and the directory entries Dir1..Dir<Dir#>
//   directory entry: file section, source sub-path, target folder (%1 program folder, %2 data
//                    folder), category label, product filter, one more field (not used)
//   [<file section>]  Max# and the file entries File1..File<Max#>
//   file entry: source name, target name, mode code, question ("text|default"), not used, product filter
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

struct DirectoryEntry {
  int number = 0;             // n of the key "Dir<n>"
  std::string text;           // the whole value, as the question records hold it
  std::string fileSection;    // field 1
  std::string sourceSubPath;  // field 2: relative to the product folder, with its trailing backslash or empty
  std::string targetFolder;   // field 3: with the placeholders, normally ending with a backslash
  std::string category;       // field 4: shown beside "Tipo di file:"
  std::string productFilter;  // field 5: product code letters; empty means every product
  int fieldCount = 0;         // 6 in sound data: question records locate the file fields by position
  int line = 0;               // line of the key in the file (0 when not read from one)

  bool AppliesTo(const std::string& productCode) const;
};

struct FileEntry {
  int number = 0;             // n of the key "File<n>"
  std::string text;           // the whole value
  std::string source;         // field 1: file name inside the entry's source sub-path
  std::string target;         // field 2: file name inside the resolved target folder
  std::string modeText;       // field 3 as written
  bool modeValid = false;     // field 3 is a whole number
  int mode = 0;               // its value when valid
  std::string question;       // field 4: question text, "|", default ("1" ticks it)
  std::string productFilter;  // field 6
  int fieldCount = 0;         // 6 in sound data
  int line = 0;               // line of the key in the file (0 when not read from one)

  bool AppliesTo(const std::string& productCode) const;
};

struct FileSection {
  std::string name;                 // as the directory entry names it
  bool found = false;               // the section is in the file
  int line = 0;                     // line of its header when found
  int maxCount = 0;                 // Max#
  std::vector<FileEntry> entries;   // File1..File<Max#> that are present and not empty, in number order
  std::vector<int> missingNumbers;  // numbers of 1..Max# with no entry or an empty one (the first 100)
  int missingCount = 0;             // how many numbers of 1..Max# have none
};

// Missing numbers listed at most; a damaged count of millions is told by the count alone.
constexpr std::size_t kMaxListedMissing = 100;

// Mode codes of a file entry.
enum : int {
  kModeDelete = -1,          // delete the target; nothing is copied, not counted
  kModeReplace = 0,          // copy, replacing
  kModeKeep = 1,             // copy when the target is absent
  kModeAsk = 2,              // copy when absent, otherwise the answer decides (with a backup)
  kModeBackupReplace = 3,    // back up an existing target, then copy replacing
  kModeKeepIfSource = 10,    // as 1, only when the source exists (a missing one is no warning)
  kModeReplaceIfSource = 11, // as 0, only when the source exists
  kModeAskIfSource = 12,     // as 2, only when the source exists
};

class InstallData {
 public:
  // Reads the file. false when it cannot be read; the data is then empty, as for a file without
  // a GENERAL section (Built "0", Data "np", no directory entries).
  bool Load(const std::string& path);
  static InstallData FromLines(const std::vector<std::string>& lines);
  // The data of a file already read (a checker that also looks at the keys themselves).
  static InstallData FromIni(const class IniText& ini);

  // GENERAL values.
  std::string built = "0";
  std::string data = "np";
  int totalFile = 0;
  int totalDimMb = 0;
  int dirCount = 0;  // Dir#

  // Every "Dir<n>" key of GENERAL (n from 1), whatever Dir# says, by number: the value as written.
  // The product settings take the target folders of fixed numbers from here.
  std::map<int, std::string> directoryKeys;
  // Dir1..Dir<Dir#> that are present and not empty, in number order, before any product filter.
  std::vector<DirectoryEntry> directories;
  // Numbers of 1..Dir# with no entry or an empty one (the first kMaxListedMissing), and how many.
  std::vector<int> missingDirectoryNumbers;
  int missingDirectoryCount = 0;

  // The file section a directory entry names (an empty, not-found section when it is missing).
  const FileSection& Files(const DirectoryEntry& entry) const;

 private:
  void Build(const class IniText& ini);

  std::unordered_map<std::string, FileSection> sections_;  // by folded name
  FileSection none_;
};

// A whole number of an INI count (Dir#, Max#, ...): blanks ignored, decimal or "0x" hexadecimal;
// `defaultValue` when empty or not a number.
int IniCount(const std::string& text, int defaultValue);

DirectoryEntry ParseDirectoryEntry(int number, const std::string& text);
FileEntry ParseFileEntry(int number, const std::string& text);

// The target folder of a directory entry with its placeholders resolved: the first "%1" becomes the
// program folder, then the first "%2" the data folder (both without a trailing backslash), matched
// without regard to case. A second occurrence stays as written.
std::string ResolveTargetFolder(const std::string& targetFolder, const std::string& programFolder,
                                const std::string& dataFolder);

// ---- Question records ----------------------------------------------------------------------------
// For a file that may need a question the engine keeps the directory entry and the file entry joined
// by a comma: the file fields then sit at positions 7 (source), 8 (target), 9 (mode) and 10
// (question). The answer is appended as "§1" (replace) or "§0" (leave it).

constexpr int kQuestionField = 10;  // position of the question in a product question record

std::string MakeQuestionRecord(const DirectoryEntry& directory, const FileEntry& file);
void AnswerQuestionRecord(std::string& record, bool replace);
// The text after the last "§" (the answer is appended last, whatever the data holds); empty while
// unanswered (which counts as no).
std::string QuestionRecordAnswer(const std::string& record);
// A record belongs to a file when its field 1 equals the directory entry's field 1 and its field 7
// the file entry's field 1, both exactly (case counts).
bool QuestionRecordBelongsTo(const std::string& record, const DirectoryEntry& directory, const FileEntry& file);
