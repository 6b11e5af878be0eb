/*
 * Turns an INI text into InstallData. Build reads the GENERAL values with defaults, gathers every
 * Dir<n> key by number, and turns those up to Dir# into DirectoryEntry records. Each file section
 * those entries name is read once into a FileSection stored under its folded name. FindMissing
 * reports number gaps with work that depends on the keys present, never on the declared counts,
 * and Load resets the object before building. The question-record helpers build, answer and match
 * the joined directory and file text.
 */
#include "wizard/install_data.h"

#include <algorithm>
#include <cstdint>

#include "common/ini_text.h"
#include "common/text_utils.h"

namespace {

const char kGeneral[] = "GENERAL";
const char kAnswerMark[] = "§";

// Trims and upper-cases, so " Files " and "FILES" name the same section.
std::string Fold(const std::string& s) { return UpperText(TrimText(s)); }

bool FilterAdmits(const std::string& filter, const std::string& productCode) {
  // An empty filter admits any product; otherwise the product code must occur in the filter, so
  // filter "ABC" admits "B".
  return filter.empty() || CountChar(filter, productCode) > 0;
}

// "Dir12" -> 12; 0 when the name is not "Dir" followed by decimal digits only.
int DirKeyNumber(const std::string& name) {
  // "dir007" gives 7, while "Dir0", "Dir" and "Dir7a" give 0 and are skipped by the caller.
  if (name.size() < 4 || UpperText(name.substr(0, 3)) != "DIR") return 0;
  std::int64_t n = 0;
  for (std::size_t i = 3; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    n = n * 10 + (name[i] - '0');
    // Values over a million give up early, which also keeps n far from overflow.
    if (n > 1000000) return 0;
  }
  return static_cast<int>(n);
}

// "File7" -> 7: the numbers a lookup of "File" + n finds (any case, no leading zero); 0 otherwise.
int FileKeyNumber(const std::string& name) {
  // The leading-zero check and the cap of ten digits after "File" keep n inside int64. "File0" and
  // "File07" give 0, "file12" gives 12, and "File3000000000" gives 0 at the range check.
  if (name.size() < 5 || name.size() > 14 || UpperText(name.substr(0, 4)) != "FILE" || name[4] == '0') return 0;
  std::int64_t n = 0;
  for (std::size_t i = 4; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    n = n * 10 + (name[i] - '0');
  }
  return n > 0x7FFFFFFF ? 0 : static_cast<int>(n);
}

// The numbers 1..count that `present` lacks: how many, and the first kMaxListedMissing of them.
// Counts come from the data and may be anything up to two billion: the work depends only on the
// numbers present.
void FindMissing(const std::vector<int>& present, int count, std::vector<int>& listed, int& missing) {
  listed.clear();
  // present must be ascending, unique and within 1..count. Both callers ensure this by walking a
  // map and stopping at count. For example, present {2,5} with count 6 gives missing 4 and lists
  // 1, 3, 4, 6.
  missing = count > 0 ? count - static_cast<int>(present.size()) : 0;
  std::int64_t next = 1;
  for (std::size_t i = 0; i <= present.size() && listed.size() < kMaxListedMissing; ++i) {
    // The extra pass with i equal to present.size() lists the tail of the gap after the last
    // present number, up to count.
    const std::int64_t upTo = i < present.size() ? std::int64_t{present[i]} - 1 : count;  // the gap next..upTo
    for (std::int64_t n = next; n <= upTo && listed.size() < kMaxListedMissing; ++n) listed.push_back(static_cast<int>(n));
    if (i < present.size()) next = std::int64_t{present[i]} + 1;
  }
}

}  // namespace

bool DirectoryEntry::AppliesTo(const std::string& productCode) const { return FilterAdmits(productFilter, productCode); }

bool FileEntry::AppliesTo(const std::string& productCode) const { return FilterAdmits(productFilter, productCode); }

int IniCount(const std::string& text, int defaultValue) {
  const std::string t = TrimText(text);
  // Hexadecimal needs at least one digit after "0x", and a ninth digit returns the default. For
  // example, " 0x1F " gives 31.
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    std::uint32_t value = 0;
    for (std::size_t i = 2; i < t.size(); ++i) {
      const char c = t[i];
      int digit;
      if (c >= '0' && c <= '9') digit = c - '0';
      else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      else return defaultValue;
      if (i >= 10) return defaultValue;  // more than eight hexadecimal digits
      value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return static_cast<int>(value);
  }
  return IsInteger(t) ? IntegerOrZero(t) : defaultValue;
}

DirectoryEntry ParseDirectoryEntry(int number, const std::string& text) {
  DirectoryEntry e;
  e.number = number;
  e.text = text;
  // Fields are counted from 1. fieldCount is the number of commas plus one, so a value without
  // commas has one field.
  e.fileSection = FieldAt(text, 1, ",");
  e.sourceSubPath = FieldAt(text, 2, ",");
  e.targetFolder = FieldAt(text, 3, ",");
  e.category = FieldAt(text, 4, ",");
  e.productFilter = FieldAt(text, 5, ",");
  e.fieldCount = CountChar(text, ",") + 1;
  return e;
}

FileEntry ParseFileEntry(int number, const std::string& text) {
  FileEntry f;
  f.number = number;
  f.text = text;
  f.source = FieldAt(text, 1, ",");
  f.target = FieldAt(text, 2, ",");
  f.modeText = FieldAt(text, 3, ",");
  f.modeValid = IsInteger(f.modeText);
  f.mode = f.modeValid ? IntegerOrZero(f.modeText) : 0;
  f.question = FieldAt(text, 4, ",");
  // Field 5 is read by neither parser; the product filter is field 6.
  f.productFilter = FieldAt(text, 6, ",");
  f.fieldCount = CountChar(text, ",") + 1;
  return f;
}

std::string ResolveTargetFolder(const std::string& targetFolder, const std::string& programFolder,
                                const std::string& dataFolder) {
  // For example, "%1\Dati\" with program folder "D:\P" becomes "D:\P\Dati\".
  const std::string withProgram = ReplaceText(targetFolder, "%1", programFolder, 1, 1, false);
  return ReplaceText(withProgram, "%2", dataFolder, 1, 1, false);
}

bool InstallData::Load(const std::string& path) {
  IniText ini;
  // The object is reset after the read, whatever its outcome, so nothing from an earlier Load
  // survives.
  const bool read = ini.Load(path);
  *this = InstallData();
  Build(ini);
  return read;
}

InstallData InstallData::FromLines(const std::vector<std::string>& lines) { return FromIni(IniText::FromLines(lines)); }

InstallData InstallData::FromIni(const IniText& ini) {
  InstallData data;
  data.Build(ini);
  return data;
}

void InstallData::Build(const IniText& ini) {
  const IniText::Section* general = ini.FindSection(kGeneral);
  auto value = [general](const char* key, const std::string& defaultValue) {
    const IniText::Key* k = general ? general->Find(key) : nullptr;
    return k ? k->value : defaultValue;
  };
  // Defaults apply when GENERAL or the key is missing. Counts that are not numbers become 0.
  built = value("Built", "0");
  data = value("Data", "np");
  totalFile = IniCount(value("TotalFile", ""), 0);
  totalDimMb = IniCount(value("TotalDimMb", ""), 0);
  dirCount = IniCount(value("Dir#", ""), 0);
  std::map<int, int> directoryLines;
  if (general) {
    for (const IniText::Key& key : general->keys) {
      const int n = DirKeyNumber(key.name);
      // emplace fails on a repeated number, so the first key keeps both its value and its line.
      if (n > 0 && directoryKeys.emplace(n, key.value).second) directoryLines.emplace(n, key.line);  // the first of duplicates wins
    }
  }
  // Only the keys written are visited, in number order: a damaged Dir# costs nothing.
  std::vector<int> present;
  for (const auto& key : directoryKeys) {
    // The map is ordered by number, so the first key above Dir# ends the walk.
    if (key.first > dirCount) break;
    // An empty value counts as a missing number, not as an entry.
    if (key.second.empty()) continue;
    present.push_back(key.first);
    directories.push_back(ParseDirectoryEntry(key.first, key.second));
    directories.back().line = directoryLines[key.first];
  }
  FindMissing(present, dirCount, missingDirectoryNumbers, missingDirectoryCount);
  // Each file section once, however many directory entries name it.
  for (const DirectoryEntry& dir : directories) {
    const std::string folded = Fold(dir.fileSection);
    // A section is recorded even when the file lacks it. It is looked up only once, and Files
    // returns its empty, not-found record.
    if (sections_.count(folded)) continue;
    FileSection& files = sections_[folded];
    files.name = dir.fileSection;
    const IniText::Section* section = ini.FindSection(dir.fileSection);
    if (!section) continue;
    files.found = true;
    files.line = section->line;
    const IniText::Key* max = section->Find("Max#");
    // Without Max#, maxCount is 0 and no File key is taken.
    files.maxCount = max ? IniCount(max->value, 0) : 0;
    // The first key of each number, as a lookup of "File" + n would find it.
    std::map<int, const IniText::Key*> numbered;
    for (const IniText::Key& key : section->keys) {
      const int n = FileKeyNumber(key.name);
      // emplace keeps the first key of each number, so "File3" written before "file3" wins.
      if (n > 0 && n <= files.maxCount) numbered.emplace(n, &key);
    }
    std::vector<int> filled;
    for (const auto& k : numbered) {
      if (k.second->value.empty()) continue;
      filled.push_back(k.first);
      files.entries.push_back(ParseFileEntry(k.first, k.second->value));
      files.entries.back().line = k.second->line;
    }
    FindMissing(filled, files.maxCount, files.missingNumbers, files.missingCount);
  }
}

const FileSection& InstallData::Files(const DirectoryEntry& entry) const {
  const auto it = sections_.find(Fold(entry.fileSection));
  // An unknown section gives none_, which stays empty and not found.
  return it == sections_.end() ? none_ : it->second;
}

std::string MakeQuestionRecord(const DirectoryEntry& directory, const FileEntry& file) {
  // When the directory text has six fields, the file fields continue at position 7.
  return directory.text + "," + file.text;
}

void AnswerQuestionRecord(std::string& record, bool replace) { record += std::string(kAnswerMark) + (replace ? "1" : "0"); }

std::string QuestionRecordAnswer(const std::string& record) {
  // The answer is appended last: a sign the data itself holds (which it should not) comes before it.
  const std::size_t mark = record.rfind(kAnswerMark);
  return mark == std::string::npos ? std::string() : record.substr(mark + 1);
}

bool QuestionRecordBelongsTo(const std::string& record, const DirectoryEntry& directory, const FileEntry& file) {
  // Only the file section and the source name are compared, so two entries with the same source in
  // the same section match the same record.
  return FieldAt(record, 1, ",") == FieldAt(directory.text, 1, ",") && FieldAt(record, 7, ",") == FieldAt(file.text, 1, ",");
}
