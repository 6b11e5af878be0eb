// The installation data reader: the profile reading rules, directory and file entries with their
// positional fields, gaps, mode codes, placeholders, product filters and question records.
#include "wizard/install_data.h"
#include "common/ini_text.h"
#include "common/text_utils.h"
#include "platform/sim/sim.h"

#include <gtest/gtest.h>

#include <fstream>

#include <string>
#include <vector>

namespace {

// The rules match the classic profile functions: the first occurrence wins, and names ignore case
// and surrounding blanks.
TEST(IniTextTest, ReadsLikeTheProfileFunctions) {
  const IniText ini = IniText::FromLines({
      "orfana=fuori da ogni sezione",
      "  [ Generale ]  ",
      "  Chiave  =  valore con spazi  ",
      "CHIAVE=il secondo non conta",
      "virgolette=\" q \"",
      "apici='a'",
      "spaiate=\"a",
      "interne=a \"b\" c",
      "uguali=a=b",
      "; commento=nascosto",
      "riga senza uguale",
      "vuota=",
      "[generale]",
      "solo_nel_doppione=x",
      "[Altra]ignorato",
      "k=1",
  });
  // Each row is a section, a key and the value read, with "<default>" meaning the key is not
  // found.
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } const cases[] = {
      {"GENERALE", "chiave", "valore con spazi"},   // case and blanks do not matter
      {"generale", "virgolette", " q "},            // one pair of matching quotes goes
      {"generale", "apici", "a"},
      {"generale", "spaiate", "\"a"},               // unbalanced: kept
      {"generale", "interne", "a \"b\" c"},
      {"generale", "uguali", "a=b"},                // split at the first "="
      {"generale", "; commento", "<default>"},
      {"generale", "riga senza uguale", "<default>"},
      {"generale", "vuota", ""},
      {"generale", "solo_nel_doppione", "<default>"},  // only the first of duplicate sections counts
      {"altra", "k", "1"},                          // the name runs to the "]"
      {"", "orfana", "<default>"},
      {"manca", "k", "<default>"},
  };
  // A key before any section, or one in a missing section, is never found, not even with an empty
  // section name.
  for (const Case& c : cases) {
    EXPECT_EQ(ini.Read(c.section, c.key, "<default>"), c.expected) << c.section << "/" << c.key;
  }
  // A key with an empty value exists; a line without "=" creates no key.
  EXPECT_TRUE(ini.HasKey("Generale", "VUOTA"));
  EXPECT_FALSE(ini.HasKey("Generale", "riga senza uguale"));
}

TEST(IniTextTest, LoadsCp1252AndUtf8FilesAndStopsAtNul) {
  sim::Reset();
  sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  sim::MapTempDrive('D', plat::DriveType::CdRom);
  ASSERT_TRUE(sim::WriteFileBytes("D:\\a.ini", "[S]\r\nk=Menù\r\nz=1\r\n"));
  // A NUL byte ends the text: "w" after it is never read, though the line after it is well formed.
  ASSERT_TRUE(sim::WriteFileBytes("D:\\b.ini", std::string("[S]\r\nk=1\r\nz=2") + '\0' + "\r\nw=3\r\n"));
  ASSERT_TRUE(sim::WriteFileBytes("D:\\c.ini", "\xEF\xBB\xBF[S]\nk=Men\xC3\xB9 \xE2\x82\xAC\n"));
  IniText ini;
  ASSERT_TRUE(ini.Load("D:\\a.ini"));
  EXPECT_EQ(ini.Read("s", "k"), "Menù");  // the Windows-1252 byte as it stands
  ASSERT_TRUE(ini.Load("D:\\b.ini"));
  EXPECT_EQ(ini.Read("s", "z"), "2");
  EXPECT_FALSE(ini.HasKey("s", "w"));
  ASSERT_TRUE(ini.Load("D:\\c.ini"));
  // The third file's leading bytes are dropped and its text is converted, as the expected value
  // shows.
  EXPECT_EQ(ini.Read("s", "k"), "Menù \x80");
  // A failed load leaves no sections behind, so the content of the earlier load is gone.
  EXPECT_FALSE(ini.Load("D:\\manca.ini"));
  EXPECT_EQ(ini.FindSection("s"), nullptr);
  sim::Reset();
}

TEST(IniTextTest, KeepsTheLineOfEverySectionAndKey) {
  // CR LF, LF and a lone CR each end one line, however the text reaches the reader.
  const std::string bytes = "; testa\r\n[A]\r\nk=1\n\n[B]\rx=2\r\n\r\n y = 3 \r\n";
  sim::Reset();
  sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  sim::MapTempDrive('D', plat::DriveType::CdRom);
  ASSERT_TRUE(sim::WriteFileBytes("D:\\righe.ini", bytes));
  IniText loaded;
  ASSERT_TRUE(loaded.Load("D:\\righe.ini"));
  // The simulation is reset before FromBytes, so parsing from memory is shown not to need the file
  // system.
  sim::Reset();
  const IniText parsed = IniText::FromBytes(bytes);
  for (const IniText* ini : {static_cast<const IniText*>(&loaded), &parsed}) {
    ASSERT_NE(ini->FindSection("A"), nullptr);
    EXPECT_EQ(ini->FindSection("A")->line, 2);
    EXPECT_EQ(ini->FindSection("A")->Find("k")->line, 3);
    EXPECT_EQ(ini->FindSection("B")->line, 5);
    EXPECT_EQ(ini->FindSection("B")->Find("x")->line, 6);
    EXPECT_EQ(ini->FindSection("B")->Find("y")->line, 8);
  }
  const IniText fromLines = IniText::FromLines({"[S]", "", "a=1"});
  EXPECT_EQ(fromLines.FindSection("S")->Find("a")->line, 3);
  // The entries of the installation data carry the lines of their keys.
  const InstallData data = InstallData::FromLines({"[GENERAL]", "Dir#=2", "Dir2=F,,%1\\,Programma,,", "[F]", "Max#=1", "File1=a,a,0,,,"});
  ASSERT_EQ(data.directories.size(), 1u);
  EXPECT_EQ(data.directories[0].line, 3);
  EXPECT_EQ(data.Files(data.directories[0]).line, 4);
  EXPECT_EQ(data.Files(data.directories[0]).entries.at(0).line, 6);
  EXPECT_EQ(data.Files(data.directories[0]).entries.at(0).fieldCount, 6);
}

// Only the two written Dir keys and one File key become entries. The missing counts are worked out
// from the declared counts, and the list of missing numbers is capped at kMaxListedMissing.
TEST(InstallDataTest, DamagedCountsOfBillionsCostNothing) {
  const InstallData data = InstallData::FromLines(
      {"[GENERAL]", "Dir#=2000000000", "Dir1=F,,%1\\,Programma,,", "Dir3=F,,%2\\,Dati,,", "[F]", "Max#=2000000000", "File2=a,a,0,,,"});
  EXPECT_EQ(data.dirCount, 2000000000);
  ASSERT_EQ(data.directories.size(), 2u);
  EXPECT_EQ(data.missingDirectoryCount, 2000000000 - 2);
  ASSERT_EQ(data.missingDirectoryNumbers.size(), kMaxListedMissing);
  EXPECT_EQ(data.missingDirectoryNumbers[0], 2);
  EXPECT_EQ(data.missingDirectoryNumbers[1], 4);
  const FileSection& files = data.Files(data.directories[0]);
  EXPECT_EQ(files.maxCount, 2000000000);
  EXPECT_EQ(files.missingCount, 2000000000 - 1);
  EXPECT_EQ(files.missingNumbers.front(), 1);
  EXPECT_EQ(files.missingNumbers.at(1), 3);
  ASSERT_EQ(files.entries.size(), 1u);
  EXPECT_EQ(files.entries[0].number, 2);
}

// A count reads as decimal or "0x" hexadecimal, with blanks trimmed and a sign allowed. Trailing
// text, a bare prefix or a value beyond int gives the default, which is 7 here.
TEST(InstallDataTest, CountsReadAsWholeNumbersOrTheDefault) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {{"12", 12}, {" 12 ", 12}, {"-3", -3}, {"0x1A", 26}, {"0X10", 16}, {"", 7}, {"12a", 7}, {"a12", 7},
               {"0x", 7}, {"0xZ", 7}, {"99999999999", 7}};
  for (const auto& c : cases) EXPECT_EQ(IniCount(c.text, 7), c.expected) << "\"" << c.text << "\"";
}

// Without a GENERAL section the defaults apply: "0", "np" and no directories, even though Dir keys
// are present in another section.
TEST(InstallDataTest, GeneralDefaultsWhenTheSectionIsMissing) {
  const InstallData data = InstallData::FromLines({"[Altro]", "Dir#=3", "Dir1=a,,%1\\,x,,"});
  EXPECT_EQ(data.built, "0");
  EXPECT_EQ(data.data, "np");
  EXPECT_EQ(data.dirCount, 0);
  EXPECT_TRUE(data.directories.empty());
  EXPECT_TRUE(data.directoryKeys.empty());
}

// "dir#" and "DIR5" read, so key names ignore case.
TEST(InstallDataTest, DirectoryEntriesWithGapsAndKeysBeyondTheCount) {
  const InstallData data = InstallData::FromLines({
      "[general]",
      "Built=4.10.2",
      "Data=02-2017",
      "TotalFile=120",
      "TotalDimMb=35",
      "dir#=6",
      "Dir1=Base,Prog\\,%1\\,Programma,,0",
      "Dir2=Drv,Drv\\,%1\\Drv\\,Driver,PK,0",
      "Dir3=Base,,%2\\,Dati,,0",
      "DIR5=",
      "Dir6=Sei,S\\,%1\\Sei\\,Sei,,0",
      "Dir6=doppione,,,,,",
      "Dir22=Dis,,%2\\Disegni\\,Disegni,,0",
      "Dir7x=non un numero",
      "Dirty=neanche",
  });
  EXPECT_EQ(data.built, "4.10.2");
  EXPECT_EQ(data.data, "02-2017");
  EXPECT_EQ(data.totalFile, 120);
  EXPECT_EQ(data.totalDimMb, 35);
  EXPECT_EQ(data.dirCount, 6);
  ASSERT_EQ(data.directories.size(), 4u);
  std::vector<int> numbers;
  for (const DirectoryEntry& d : data.directories) numbers.push_back(d.number);
  // Dir5 is empty, so it is no entry and, like Dir4, counts as missing. Dir22 lies beyond Dir# and
  // makes no entry. Dir7x and Dirty are not Dir<number> keys.
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 6}));
  EXPECT_EQ(data.missingDirectoryNumbers, (std::vector<int>{4, 5}));
  // Every Dir<n> key, beyond Dir# too, the first of duplicates.
  ASSERT_EQ(data.directoryKeys.size(), 6u);
  // Keys 1, 2, 3, 5, 6 and 22 are kept. The duplicate Dir6 keeps its first value, and the empty
  // Dir5 keeps an empty string.
  EXPECT_EQ(data.directoryKeys.at(6), "Sei,S\\,%1\\Sei\\,Sei,,0");
  EXPECT_EQ(data.directoryKeys.at(22), "Dis,,%2\\Disegni\\,Disegni,,0");
  EXPECT_EQ(data.directoryKeys.at(5), "");

  // Fields are read by position between commas: file section, source subfolder, target folder,
  // category, product filter, and a sixth field.
  const DirectoryEntry& drv = data.directories[1];
  EXPECT_EQ(drv.text, "Drv,Drv\\,%1\\Drv\\,Driver,PK,0");
  EXPECT_EQ(drv.fileSection, "Drv");
  EXPECT_EQ(drv.sourceSubPath, "Drv\\");
  EXPECT_EQ(drv.targetFolder, "%1\\Drv\\");
  EXPECT_EQ(drv.category, "Driver");
  EXPECT_EQ(drv.productFilter, "PK");
  EXPECT_EQ(drv.fieldCount, 6);
}

TEST(InstallDataTest, FileSectionsWithPositionalFieldsAndModeCodes) {
  const InstallData data = InstallData::FromLines({
      "[GENERAL]",
      "Dir#=3",
      "Dir1=Base,Prog\\,%1\\,Programma,,0",
      "Dir2=BASE,Altro\\,%1\\Altro\\,Stessa sezione,,0",
      "Dir3=Manca,,%1\\,Sezione assente,,0",
      "[base]",
      "Max#=9",
      "File1=a.exe,A.exe,0,,,",
      "File2=b.dll,b.dll,2,Sostituire b.dll?|1,,PK",
      "File4=",
      "File5=c.dat,c.dat,-1,,,",
      "File6=d.dat,d.dat,,,,",
      "File7=e.dat,e.dat,uno,,,",
      "File8=f.dat,f.dat, 12 ,,,",
      "File9=g.dat,g.dat",
      "File10=oltre Max#,x,0,,,",
  });
  ASSERT_EQ(data.directories.size(), 3u);
  const FileSection& base = data.Files(data.directories[0]);
  // "base" and "BASE" resolve to the same section object, so two directories can share one file
  // list.
  EXPECT_EQ(&base, &data.Files(data.directories[1]));  // section names ignore case
  EXPECT_TRUE(base.found);
  EXPECT_EQ(base.maxCount, 9);
  // File3 is absent and File4 is empty, so both are missing. File10 lies beyond Max# and is not
  // read, leaving 7 entries.
  EXPECT_EQ(base.missingNumbers, (std::vector<int>{3, 4}));
  ASSERT_EQ(base.entries.size(), 7u);

  const FileEntry& b = base.entries[1];
  EXPECT_EQ(b.number, 2);
  EXPECT_EQ(b.source, "b.dll");
  EXPECT_EQ(b.target, "b.dll");
  EXPECT_EQ(b.question, "Sostituire b.dll?|1");
  EXPECT_EQ(b.productFilter, "PK");
  EXPECT_EQ(base.entries[0].target, "A.exe");

  const struct {
    std::size_t index;
    bool valid;
    int mode;
  } modes[] = {{0, true, 0}, {1, true, 2}, {2, true, -1}, {3, false, 0}, {4, false, 0}, {5, true, 12}, {6, false, 0}};
  for (const auto& m : modes) {
    const FileEntry& f = base.entries[m.index];
    EXPECT_EQ(f.modeValid, m.valid) << f.text;
    if (m.valid) {
      EXPECT_EQ(f.mode, m.mode) << f.text;
    }
  }
  EXPECT_EQ(base.entries[4].modeText, "uno");

  // A directory whose file section is absent yields an unfound, empty section instead of an error.
  const FileSection& missing = data.Files(data.directories[2]);
  EXPECT_FALSE(missing.found);
  EXPECT_TRUE(missing.entries.empty());
}

// A damaged count: Dir# or Max# of two billion made the reader try two billion keys and list every
// missing number (a hang and gigabytes). It visits the keys written, at once and in little memory,
// and says how many numbers are missing. The sample data with both counts damaged is a seed of the
// fuzz target too (tests/fuzz/seeds/install_data/regression-huge-counts.lst).
TEST(InstallDataTest, HugeCountsCostOnlyTheKeysWritten) {
  const InstallData data = InstallData::FromLines({
      "[GENERAL]",
      "Dir#=2000000000",
      "Dir1=Base,,%1\\,Programma,,",
      "Dir3=Base,,%1\\Tre\\,Tre,,",
      "Dir999999=Base,,%1\\Lontano\\,Lontano,,",
      "[Base]",
      "Max#=0x7FFFFFFF",
      "File1=a.exe,a.exe,0,,,",
      "File2147483647=z.exe,z.exe,0,,,",
      "File2147483648=oltre.exe,oltre.exe,0,,,",
      "File02=zero davanti,x,0,,,",
  });
  // Only the four written keys are visited. Dir999999 becomes the third entry. The missing list
  // runs 2, 4, 5, ..., 102, which is 100 numbers.
  EXPECT_EQ(data.dirCount, 2000000000);
  ASSERT_EQ(data.directories.size(), 3u);
  EXPECT_EQ(data.directories[2].number, 999999);
  EXPECT_EQ(data.missingDirectoryCount, 2000000000 - 3);
  ASSERT_EQ(data.missingDirectoryNumbers.size(), kMaxListedMissing);
  EXPECT_EQ(data.missingDirectoryNumbers[0], 2);
  EXPECT_EQ(data.missingDirectoryNumbers[1], 4);
  EXPECT_EQ(data.missingDirectoryNumbers.back(), 102);

  const FileSection& base = data.Files(data.directories[0]);
  // Max# is read as hex. File2147483647 is the largest int key and is read. File2147483648 lies
  // beyond int and File02 has a leading zero, so neither is taken.
  EXPECT_EQ(base.maxCount, 0x7FFFFFFF);
  ASSERT_EQ(base.entries.size(), 2u);
  EXPECT_EQ(base.entries[1].number, 0x7FFFFFFF);
  EXPECT_EQ(base.missingCount, 0x7FFFFFFF - 2);
  EXPECT_EQ(base.missingNumbers.front(), 2) << "File02 is not File2";

  // The sample medium's data with both counts damaged reads as the sound one does.
  const std::string here = __FILE__;
  const std::string seeds = here.substr(0, here.rfind("tests/unit/")) + "tests/fuzz/seeds/install_data/";
  std::vector<std::string> damaged, sound;
  std::ifstream a(seeds + "regression-huge-counts.lst"), b(seeds + "Strade.lst");
  for (std::string line; std::getline(a, line);) damaged.push_back(line);
  for (std::string line; std::getline(b, line);) sound.push_back(line);
  const InstallData d = InstallData::FromLines(damaged), s = InstallData::FromLines(sound);
  ASSERT_EQ(d.directories.size(), s.directories.size());
  for (std::size_t i = 0; i < d.directories.size(); ++i)
    EXPECT_EQ(d.Files(d.directories[i]).entries.size(), s.Files(s.directories[i]).entries.size()) << d.directories[i].text;
}

// An empty filter applies to every code. Otherwise the match is case sensitive and the code must
// be one letter found in the filter: an empty code, or "WXP" against the identical filter, never
// matches.
TEST(InstallDataTest, ProductFilters) {
  const struct {
    const char* filter;
    const char* code;
    bool applies;
  } cases[] = {{"", "P", true},   {"", "WXP", true},  {"PK", "P", true},  {"PK", "K", true}, {"PK", "D", false},
               {"pk", "P", false}, {"WXP", "WXP", false}, {"FNDPC", "N", true}, {"P", "", false}};
  for (const auto& c : cases) {
    // The filter is the fifth field of a directory entry and the sixth of a file entry; both
    // follow the same rule.
    DirectoryEntry d = ParseDirectoryEntry(1, std::string("S,,%1\\,x,") + c.filter + ",0");
    FileEntry f = ParseFileEntry(1, std::string("a,a,0,,,") + c.filter);
    EXPECT_EQ(d.AppliesTo(c.code), c.applies) << c.filter << " / " << c.code;
    EXPECT_EQ(f.AppliesTo(c.code), c.applies) << c.filter << " / " << c.code;
  }
}

// The first %1 becomes the first folder and the first %2 the second; later ones stay as written.
// In the fourth case only the middle %1 and the leading %2 are replaced.
TEST(InstallDataTest, Placeholders) {
  const struct {
    const char* folder;
    const char* expected;
  } cases[] = {
      {"%1\\", "C:\\Velto\\Strade\\"},
      {"%2\\Disegni\\", "C:\\Velto\\Strade\\Dati\\Disegni\\"},
      {"%1\\Sub\\%1\\", "C:\\Velto\\Strade\\Sub\\%1\\"},  // only the first of each
      {"%2\\%1\\%2\\", "C:\\Velto\\Strade\\Dati\\C:\\Velto\\Strade\\%2\\"},
      {"C:\\Fisso\\", "C:\\Fisso\\"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResolveTargetFolder(c.folder, "C:\\Velto\\Strade", "C:\\Velto\\Strade\\Dati"), c.expected) << c.folder;
  }
  // The folders keep their own case.
  EXPECT_EQ(ResolveTargetFolder("%1\\bin\\", "d:\\Programmi\\Velto", ""), "d:\\Programmi\\Velto\\bin\\");
}

TEST(InstallDataTest, QuestionRecords) {
  const DirectoryEntry dir = ParseDirectoryEntry(2, "Drv,Drv\\,%1\\Drv\\,Driver,,0");
  const FileEntry file = ParseFileEntry(3, "b.dll,b.dll,2,Sostituire b.dll?|1,,");
  std::string record = MakeQuestionRecord(dir, file);
  // The record is the directory text, a comma and the file text. The directory has six fields, so
  // the file's source is field 7 and its mode is field 9.
  EXPECT_EQ(record, "Drv,Drv\\,%1\\Drv\\,Driver,,0,b.dll,b.dll,2,Sostituire b.dll?|1,,");
  EXPECT_EQ(FieldAt(record, 7, ","), "b.dll");
  EXPECT_EQ(FieldAt(record, 9, ","), "2");
  EXPECT_EQ(FieldAt(record, kQuestionField, ","), "Sostituire b.dll?|1");
  EXPECT_EQ(QuestionRecordAnswer(record), "");
  AnswerQuestionRecord(record, false);
  EXPECT_EQ(QuestionRecordAnswer(record), "0");
  std::string yes = MakeQuestionRecord(dir, file);
  AnswerQuestionRecord(yes, true);
  // The answer is appended after a § sign, and a record with no answer yet reads as empty.
  EXPECT_EQ(yes.substr(yes.size() - 2), "§1");
  EXPECT_EQ(QuestionRecordAnswer(yes), "1");
  // A question that holds the answer sign itself (found by the fuzzer: a damaged "Sostituire le
  // impostazioni ... §..." of tests/fuzz/seeds/install_data/regression-answer-mark.lst) still gets
  // its own answer: the text after the first sign was taken for it, and a Yes read as no.
  for (bool replace : {true, false}) {
    // The question itself contains a §, so the answer must be read from the appended sign, not
    // from the first one in the text.
    const FileEntry marked = ParseFileEntry(4, "Reti.ini,Reti.ini,2,Sostituire le impostazioni § quelle nuove?|0,,");
    std::string r = MakeQuestionRecord(dir, marked);
    AnswerQuestionRecord(r, replace);
    EXPECT_EQ(QuestionRecordAnswer(r), replace ? "1" : "0");
  }

  // Belongs-to: field 1 against the directory entry, field 7 against the file's source, exactly.
  const struct {
    const char* dir;
    const char* file;
    bool belongs;
  } cases[] = {
      {"Drv,Drv\\,%1\\Drv\\,Driver,,0", "b.dll,b.dll,2,?|1,,", true},
      {"Drv,Altro\\,%1\\,Altra categoria,PK,0", "b.dll,altro.dll,12,,,", true},  // the other fields do not matter
      {"drv,Drv\\,%1\\Drv\\,Driver,,0", "b.dll,b.dll,2,?|1,,", false},            // case counts
      {"Drv,Drv\\,%1\\Drv\\,Driver,,0", "B.DLL,b.dll,2,?|1,,", false},
      {"Base,Drv\\,%1\\Drv\\,Driver,,0", "b.dll,b.dll,2,?|1,,", false},
  };
  // Each row is checked against the "yes" record built from Drv and b.dll. Only field 1 and field
  // 7 are compared, and case counts.
  for (const auto& c : cases) {
    EXPECT_EQ(QuestionRecordBelongsTo(yes, ParseDirectoryEntry(1, c.dir), ParseFileEntry(1, c.file)), c.belongs)
        << c.dir << " / " << c.file;
  }
  // A directory entry without its sixth field shifts the file fields: the record no longer matches.
  const DirectoryEntry shortDir = ParseDirectoryEntry(1, "Drv,Drv\\,%1\\Drv\\,Driver,");
  EXPECT_EQ(shortDir.fieldCount, 5);
  const FileEntry renamed = ParseFileEntry(3, "b.dll,nuovo.dll,2,Sostituire?|1,,");
  EXPECT_TRUE(QuestionRecordBelongsTo(MakeQuestionRecord(dir, renamed), dir, renamed));
  // With five directory fields, field 7 of the joined record is the file's target, nuovo.dll, not
  // its source b.dll, so the match fails.
  EXPECT_FALSE(QuestionRecordBelongsTo(MakeQuestionRecord(shortDir, renamed), shortDir, renamed));
}

TEST(InstallDataTest, LoadReadsTheFileOnce) {
  sim::Reset();
  sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  sim::MapTempDrive('D', plat::DriveType::CdRom);
  ASSERT_TRUE(sim::WriteFileBytes("D:\\STRADE\\Strade.lst",
                                  "[GENERAL]\r\nBuilt=9\r\nDir#=1\r\nDir1=Base,,%1\\,Programma,,0\r\n"
                                  "[Base]\r\nMax#=1\r\nFile1=a.exe,a.exe,0,,,\r\n"));
  InstallData data;
  // The number of line reads is taken before the load, so the difference counts only the reads
  // this load makes.
  const int reads = sim::CallCount(sim::Op::ReadLines);
  // The path is given in a different case from the stored file and still loads, and one load reads
  // the file exactly once.
  ASSERT_TRUE(data.Load("D:\\strade\\STRADE.LST"));
  EXPECT_EQ(sim::CallCount(sim::Op::ReadLines) - reads, 1);
  EXPECT_EQ(data.built, "9");
  ASSERT_EQ(data.directories.size(), 1u);
  EXPECT_EQ(data.Files(data.directories[0]).entries.size(), 1u);

  // A failed load resets the data to its defaults instead of keeping the earlier file's content.
  EXPECT_FALSE(data.Load("D:\\STRADE\\Manca.lst"));
  EXPECT_EQ(data.built, "0");
  EXPECT_TRUE(data.directories.empty());
  sim::Reset();
}

}  // namespace
