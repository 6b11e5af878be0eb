// The installation engine on the simulated machine: modes, mode codes, counts, questions, folders,
// backups, the data folder of each installation mode, and every failure on the way, injected.
#include "wizard/install_engine.h"
#include "common/text_utils.h"
#include "platform/files.h"
#include "platform/sim/sim.h"
#include "shell/installer_state.h"
#include "wizard/install_data.h"
#include "wizard/safe_copy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The installation window as a script: records what the engine shows and answers what it asks.
class ScriptedUi : public InstallUi {
 public:
  // One entry per Phase call, in call order. The last entry is what the window shows when the run
  // ends.
  struct Shown {
    InstallPhase phase;
    std::string text;
  };
  // Caption and text of one Warning call. Tests tell the kinds of box apart by caption.
  struct Box {
    std::string caption, text;
  };

  // Only the latest state is kept. Tests check that it is off once Run returns, on success and
  // when stopped.
  void Hourglass(bool on) override { hourglass = on; }
  // Each callback also appends a tagged entry to `events`. That single ordered log lets a test
  // compare when different callbacks happened, such as questions against the copy phase.
  void Phase(InstallPhase phase, const std::string& text) override {
    phases.push_back({phase, text});
    events.push_back("phase:" + text);
  }
  void Progress(const InstallProgress& p) override {
    progress.push_back(p);
    events.push_back("progress:" + p.targetName);
  }
  void Warning(const std::string& caption, const std::string& text) override {
    warnings.push_back({caption, text});
    events.push_back("warning:" + caption);
  }
  // Keeps a copy of the records before answering them, so `asked` holds them exactly as the engine
  // passed them. With no `answer` set, every record is answered yes. A test's `answer` replaces
  // that, and an `answer` that does nothing leaves the records as they came.
  void AskQuestions(std::vector<std::string>& records) override {
    asked.push_back(records);
    events.push_back("questions");
    if (answer) {
      answer(records);
    } else {
      for (std::string& r : records) AnswerQuestionRecord(r, true);
    }
  }
  // Always declines, so no test here depends on the font question.
  bool AskFontCompatibility() override { return false; }
  // Only counts calls. A test expects at least two per file over a run.
  void Pump() override { ++pumps; }

  // Recorded calls, one vector per callback kind, in the order the engine made them.
  std::vector<Shown> phases;
  std::vector<InstallProgress> progress;
  std::vector<Box> warnings;
  std::vector<std::vector<std::string>> asked;
  // Empty unless a test sets it. Fresh replaces the whole ScriptedUi, so an answer never carries
  // over to the next case.
  std::function<void(std::vector<std::string>&)> answer;
  std::vector<std::string> events;
  bool hourglass = false;
  int pumps = 0;

  // Exact caption match, keeping the order of the warnings. It separates the missing-source boxes
  // ("ATTENZIONE") from the end-of-run failure box ("Installazione prodotti").
  std::vector<Box> WarningsCaptioned(const std::string& caption) const {
    std::vector<Box> out;
    for (const Box& b : warnings) {
      if (b.caption == caption) out.push_back(b);
    }
    return out;
  }
};

// The data folder sits inside the program folder. That is why recycling the program folder also
// takes an earlier data "_old" folder with it.
const char kProgram[] = "C:\\Velto\\Strade";
const char kData[] = "C:\\Velto\\Strade\\Dati";
// Returned by Content for an absent file. No test writes this text, so it cannot be confused with
// an empty or real file.
const char kMissing[] = "<missing>";

// Each test starts on an empty simulated machine. A fixed C: drive holds the installation, and a
// CD-ROM D: drive holds the medium.
class InstallEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override { sim::Reset(); }

  // Loop-based tests call this at the start of every iteration, so each case gets a new machine,
  // request and window recorder. The failure handler turns anything the simulator reports into a
  // test failure instead of letting it pass silently.
  void Fresh() {
    sim::Reset();
    sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    sim::MapTempDrive('C', plat::DriveType::Fixed);
    sim::MapTempDrive('D', plat::DriveType::CdRom);
    sim::MakeSpecialFolders();
    // Reassigned before filling, so no field set by an earlier case survives into the next one.
    request = InstallRequest();
    request.mediumRoot = "D:\\";
    request.product.name = "Velto Strade";
    request.product.dir = "STRADE";
    request.product.lst = "Strade.lst";
    request.product.exe = "VStrade.exe";
    request.product.ini = "Strade.ini";
    request.productCode = "P";
    // Installation mode 1 is the default here. The data-folder tests show that it moves an earlier
    // data folder aside as "_old<N>".
    request.installMode = 1;
    request.programFolder = kProgram;
    request.dataFolder = kData;
    // Clears every recorded call and any scripted answer.
    ui = ScriptedUi();
  }

  static void Put(const std::string& path, const std::string& content) { ASSERT_TRUE(sim::WriteFileBytes(path, content)); }
  // Checks existence first, so a missing file reads as kMissing rather than as an empty string.
  // The read's own result is not checked.
  static std::string Content(const std::string& path) {
    std::string bytes;
    if (!plat::FileExists(path)) return kMissing;
    sim::ReadFileBytes(path, bytes);
    return bytes;
  }
  // Joins the lines with CRLF, ending the last one too. It writes them to the list file the engine
  // looks for: medium root, then product dir, then product lst (D:\STRADE\Strade.lst).
  void Data(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    Put("D:\\STRADE\\Strade.lst", text);
  }
  // A new engine for every call. Tests that run twice share only the simulated machine and
  // whatever the ui recorded.
  InstallResult Run() {
    InstallEngine engine(request, ui);
    return engine.Run();
  }
  // Matches the ".~tmp" names a safe copy writes beside its target. An empty list after a run
  // means no temporary copy was left behind.
  static std::vector<std::string> Temporaries(const std::string& folder) {
    std::vector<std::string> names;
    for (const plat::DirEntry& e : plat::ListDirectory(folder + "\\*.~tmp*")) names.push_back(e.name);
    return names;
  }

  InstallRequest request;
  ScriptedUi ui;
};

// ---- Every mode code, target and source present or absent, in every installation mode -----------

enum Outcome { kOld, kNew, kAbsent };
// One row per mode code. Each array has four columns: target and source present, target only,
// source only, neither. Shorter initialisers leave the remaining columns false. For example,
// `{true}` marks only column 0.
struct CodeRow {
  int code;
  // True when a missing source produces an "ATTENZIONE" warning. Codes 10 to 13 stay silent.
  bool warnsWithoutSource;
  // Columns: target and source present; target only; source only; neither.
  Outcome outcome[4];
  // True when target.OLD must hold the old content after the run.
  bool backup[4];
  // True when the target path must appear among the run's failures.
  bool fails[4];
  bool advances[4];  // increases the done count
};
// Reading row 2: with both files present the new file is installed and the old one kept as .OLD.
// With only the target, the old file stays, nothing fails and the done count does not advance.
// With only the source, the file is copied. With neither, a failure is reported. Code -1 removes
// the target in every column and never advances.
const CodeRow kCodeRows[] = {
    {-1, false, {kAbsent, kAbsent, kAbsent, kAbsent}, {}, {}, {false, false, false, false}},
    {0, true, {kNew, kOld, kNew, kAbsent}, {}, {false, true, false, true}, {true, true, true, true}},
    {1, true, {kOld, kOld, kNew, kAbsent}, {}, {false, false, false, true}, {true, true, true, true}},
    {2, true, {kNew, kOld, kNew, kAbsent}, {true}, {false, false, false, true}, {true, false, true, true}},
    {3, true, {kNew, kOld, kNew, kAbsent}, {true, true}, {false, true, false, true}, {true, true, true, true}},
    {4, true, {kOld, kOld, kAbsent, kAbsent}, {}, {}, {true, true, true, true}},
    {10, false, {kOld, kOld, kNew, kAbsent}, {}, {}, {true, true, true, true}},
    {11, false, {kNew, kOld, kNew, kAbsent}, {}, {}, {true, true, true, true}},
    {12, false, {kNew, kOld, kNew, kAbsent}, {true}, {}, {true, false, true, true}},
    {13, false, {kOld, kOld, kAbsent, kAbsent}, {}, {}, {true, true, true, true}},
};

// Keeps a minus sign out of file names. Code -1 in column 0 gives "mneg1_TS.dat", and code 12 in
// column 3 gives "m12_none.dat".
std::string MatrixName(int code, int column) {
  static const char* const kSuffix[4] = {"_TS", "_T", "_S", "_none"};
  return "m" + std::string(code < 0 ? "neg" : "") + std::to_string(code < 0 ? -code : code) + kSuffix[column] + ".dat";
}

TEST_F(InstallEngineTest, EveryModeCodeInEveryInstallationMode) {
  for (int installMode : {0, 1, 2, 3}) {
    SCOPED_TRACE("installation mode " + std::to_string(installMode));
    Fresh();
    request.installMode = installMode;
    // Dir1 puts the Base section's files under %1, the program folder. Max#=40 covers the ten rows
    // times four columns.
    std::vector<std::string> lines = {"[GENERAL]", "Dir#=1", "Dir1=Base,,%1\\,Programma,,0", "[Base]", "Max#=40"};
    int n = 0;
    for (const CodeRow& row : kCodeRows) {
      for (int column = 0; column < 4; ++column) {
        const std::string name = MatrixName(row.code, column);
        // File entry fields: source name, target name, mode code, then a question and its default
        // after "|". The trailing empty fields include the product filter, which is left empty so
        // every entry applies.
        lines.push_back("File" + std::to_string(++n) + "=" + name + "," + name + "," + std::to_string(row.code) +
                        ",Sostituire " + name + "?|1,,");
        // Sources exist in columns 0 and 2. They are read-only so the run can be checked to leave
        // installed copies with only the archive attribute.
        if (column == 0 || column == 2) {
          Put("D:\\STRADE\\" + name, "nuovo");
          ASSERT_TRUE(plat::SetAttributes("D:\\STRADE\\" + name, plat::kAttrReadOnly));
        }
        // Targets exist in columns 0 and 1, holding the old text that the kOld outcome expects.
        if (column <= 1) Put(std::string(kProgram) + "\\" + name, "vecchio");
      }
    }
    Data(lines);

    const InstallResult result = Run();

    // A complete reinstallation empties the program folder first: every target is then absent.
    const bool programCleared = installMode == 3;
    std::uint64_t total = 0, done = 0;
    std::vector<std::string> expectedFailures, expectedWarnings, expectedQuestions;
    for (const CodeRow& row : kCodeRows) {
      for (int column = 0; column < 4; ++column) {
        const std::string name = MatrixName(row.code, column);
        const std::string target = std::string(kProgram) + "\\" + name;
        const bool sourcePresent = column == 0 || column == 2;
        // Once the program folder is emptied no target remains. Column 0 then behaves like column
        // 2 (source only) and column 1 like column 3 (neither). For example, m0_T.dat in mode 3 is
        // read from column 3: absent, failed, advanced.
        const int effective = programCleared ? (sourcePresent ? 2 : 3) : column;
        const std::string what = name + " (code " + std::to_string(row.code) + ")";
        const Outcome o = row.outcome[effective];
        EXPECT_EQ(Content(target), o == kNew ? "nuovo" : o == kOld ? "vecchio" : kMissing) << what;
        if (o == kNew) {
          EXPECT_EQ(plat::GetAttributes(target), static_cast<long>(plat::kAttrArchive)) << what;
        }
        EXPECT_EQ(Content(target + ".OLD"), row.backup[effective] ? "vecchio" : kMissing) << what;
        if (row.fails[effective]) expectedFailures.push_back(target);
        // Summing `advances` gives 34 done in modes 0 to 2. Codes 2 and 12 miss column 1, so 40 −
        // 4 − 2 = 34. Mode 3 reads only columns 2 and 3, so it gives 9 × 4 = 36.
        if (row.advances[effective]) ++done;
        // Only existing sources are counted, and code -1 never counts. That gives 9 rows × 2
        // source columns = 18 in every mode.
        if (row.code != -1 && sourcePresent) ++total;
        // The expected order follows the data file's order. So the warnings must come one per
        // entry, in that order, and their text must be MissingSourceText's.
        if (row.warnsWithoutSource && !sourcePresent) {
          expectedWarnings.push_back("File " + name + " non trovato in dir D:\\STRADE\\");
        }
        // Only codes 2 and 12 carry a question, and only when both target and source exist. The
        // raw column is used, which is safe because mode 2 never empties the program folder.
        if (installMode == 2 && (row.code == 2 || row.code == 12) && column == 0) expectedQuestions.push_back(name);
      }
    }
    EXPECT_EQ(result.total, total);
    EXPECT_EQ(result.done, done);

    std::vector<std::string> failed;
    for (const FileFailure& f : result.failures) failed.push_back(f.path);
    EXPECT_EQ(failed, expectedFailures);
    // In every mode some rows fail, for example code 0 with neither file. So a run that completes
    // always ends with errors here.
    EXPECT_EQ(result.outcome, InstallOutcome::CompletedWithErrors);

    std::vector<std::string> warned;
    for (const ScriptedUi::Box& b : ui.WarningsCaptioned("ATTENZIONE")) warned.push_back(b.text);
    EXPECT_EQ(warned, expectedWarnings);

    // Only an update asks, once, about the files whose target and source both exist.
    if (installMode == 2) {
      ASSERT_EQ(ui.asked.size(), 1u);
      std::vector<std::string> asked;
      // Field 7 of a question record is the target name. The record starts with the directory
      // line's six fields, followed by the file entry's fields.
      for (const std::string& record : ui.asked[0]) asked.push_back(FieldAt(record, 7, ","));
      EXPECT_EQ(asked, expectedQuestions);
    } else {
      EXPECT_TRUE(ui.asked.empty());
    }
    EXPECT_TRUE(Temporaries(kProgram).empty());
  }
}

// ---- Questions --------------------------------------------------------------------------------

TEST_F(InstallEngineTest, AnUpdateAsksOnceAndAnUntickedFileIsLeftAloneButCounted) {
  // Update mode, the only mode that asks questions.
  request.installMode = 2;
  // The defaults differ: a.dll and c.dll default to 1, b.dll to 0. d.dll is limited to product K,
  // while the request's product code is P.
  Data({"[GENERAL]", "Dir#=1", "Dir1=Base,,%1\\,Programma,,0", "[Base]", "Max#=4",
        "File1=a.dll,a.dll,2,Sostituire a.dll?|1,,", "File2=b.dll,b.dll,12,Sostituire b.dll?|0,,",
        "File3=c.dll,c.dll,2,Sostituire c.dll?|1,,", "File4=d.dll,d.dll,2,Solo per K?|1,,K"});
  for (const char* name : {"a.dll", "b.dll", "c.dll", "d.dll"}) {
    Put(std::string("D:\\STRADE\\") + name, "nuovo");
    Put(std::string(kProgram) + "\\" + name, "vecchio");
  }
  Put(std::string(kProgram) + "\\Strade.lst", "[General]\r\nVersione=8.50\r\nBuilt=90\r\n");
  // Answers yes only for b.dll, against its default of 0, and no for a.dll and c.dll. The defaults
  // are overridden both ways.
  ui.answer = [](std::vector<std::string>& records) {
    for (std::string& r : records) AnswerQuestionRecord(r, FieldAt(r, 7, ",") == "b.dll");
  };

  const InstallResult result = Run();

  ASSERT_EQ(ui.asked.size(), 1u);
  // Three records, asked in one call. The filtered entry never reaches the window.
  ASSERT_EQ(ui.asked[0].size(), 3u);  // d.dll is for another product
  // The record sent to the window is the directory line's fields joined with the file entry's
  // fields by commas, with the question text kept.
  EXPECT_EQ(ui.asked[0][0], "Base,,%1\\,Programma,,0,a.dll,a.dll,2,Sostituire a.dll?|1,,");
  EXPECT_EQ(Content(std::string(kProgram) + "\\a.dll"), "vecchio");
  // Answering no leaves the target untouched and makes no backup, even though code 2 backs up on
  // yes (b.dll).
  EXPECT_EQ(Content(std::string(kProgram) + "\\a.dll.OLD"), kMissing);
  EXPECT_EQ(Content(std::string(kProgram) + "\\b.dll"), "nuovo");
  EXPECT_EQ(Content(std::string(kProgram) + "\\b.dll.OLD"), "vecchio");
  EXPECT_EQ(Content(std::string(kProgram) + "\\d.dll"), "vecchio");
  EXPECT_EQ(result.total, 4u);  // the pre-scan counts the filtered file too
  EXPECT_EQ(result.done, 3u);   // every asked file advances the progress, answered yes or no
  EXPECT_EQ(result.outcome, InstallOutcome::Completed);
  // The questions come between the pre-scan and the copy pass, with the hourglass off.
  const auto at = [&](const std::string& e) { return std::find(ui.events.begin(), ui.events.end(), e) - ui.events.begin(); };
  EXPECT_LT(at("questions"), at("phase:Installazione in corso..."));
}

TEST_F(InstallEngineTest, QuestionsWithoutAnUpdateAreAnsweredYesWithoutAsking) {
  for (int installMode : {0, 1, 3}) {
    SCOPED_TRACE("installation mode " + std::to_string(installMode));
    Fresh();
    request.installMode = installMode;
    // %2 places the file in the data folder. The question's default of 0 would mean no, yet
    // outside an update the file is still replaced.
    Data({"[GENERAL]", "Dir#=1", "Dir1=Base,,%2\\,Dati,,0", "[Base]", "Max#=1", "File1=a.dat,a.dat,2,Sostituire?|0,,"});
    Put("D:\\STRADE\\a.dat", "nuovo");
    // In mode 0 nothing is prepared, so the data folder keeps its files.
    Put(std::string(kData) + "\\a.dat", "vecchio");
    Run();
    EXPECT_TRUE(ui.asked.empty());
    EXPECT_EQ(Content(std::string(kData) + "\\a.dat"), "nuovo");
    EXPECT_EQ(Content(std::string(kData) + "\\a.dat.OLD"), installMode == 0 ? "vecchio" : kMissing);
  }
}

// The record still carries "|1" after the window returns, yet the file is not replaced. The
// default in the text is not taken as an answer.
TEST_F(InstallEngineTest, AQuestionLeftWithoutAnswerCountsAsNo) {
  request.installMode = 2;
  Data({"[GENERAL]", "Dir#=1", "Dir1=Base,,%1\\,Programma,,0", "[Base]", "Max#=1", "File1=a.dll,a.dll,2,?|1,,"});
  Put("D:\\STRADE\\a.dll", "nuovo");
  Put(std::string(kProgram) + "\\a.dll", "vecchio");
  ui.answer = [](std::vector<std::string>&) {};  // the prompt closed some other way
  const InstallResult result = Run();
  EXPECT_EQ(Content(std::string(kProgram) + "\\a.dll"), "vecchio");
  // The asked file still advances the done count although it was not copied.
  EXPECT_EQ(result.done, 1u);
}

// ---- Filters, gaps, placeholders, folders ----------------------------------------------------

TEST_F(InstallEngineTest, FiltersGapsAndPlaceholders) {
  request.installMode = 2;
  // Dir#=6 with Dir4 missing and Dir5 empty. The run goes past both gaps and still installs Dir6.
  Data({"[GENERAL]", "Dir#=6",
        "Dir1=Base,,%1\\,Programma,,0",
        "Dir2=Drv,Drv\\,%1\\Drv\\,Driver,FK,0",         // another product's: no folder, no count
        "Dir3=Doppio,,%1\\Sub\\%1\\,Doppio,PK,0",        // the second %1 stays as written
        "Dir5=",
        "Dir6=Dati,Dati\\,%2\\Esempi\\Nuovi\\,Esempi,,0",  // a target whose parent is missing
        "[Base]", "Max#=2", "File1=a.exe,a.exe,0,,,", "File2=k.exe,k.exe,0,,,K",
        "[Drv]", "Max#=1", "File1=x.drv,x.drv,0,,,",
        "[Doppio]", "Max#=1", "File1=d.txt,d.txt,0,,,",
        "[Dati]", "Max#=1", "File1=e.dat,E.DAT,0,,,"});
  // Each source holds its own relative path, so each target's content shows which source it came
  // from.
  for (const char* f : {"a.exe", "k.exe", "Drv\\x.drv", "d.txt", "Dati\\e.dat"}) Put(std::string("D:\\STRADE\\") + f, f);
  // The program folder already exists, as an update expects.
  ASSERT_TRUE(sim::MakeDirs(kProgram));

  const InstallResult result = Run();

  EXPECT_EQ(Content(std::string(kProgram) + "\\a.exe"), "a.exe");
  EXPECT_EQ(Content(std::string(kProgram) + "\\k.exe"), kMissing);
  EXPECT_FALSE(plat::DirectoryExists(std::string(kProgram) + "\\Drv"));
  EXPECT_EQ(Content(std::string(kProgram) + "\\Sub\\%1\\d.txt"), "d.txt");
  // The target takes the entry's second name, E.DAT. The missing levels Esempi\Nuovi under the
  // data folder are created on the way.
  EXPECT_EQ(Content(std::string(kData) + "\\Esempi\\Nuovi\\E.DAT"), "Dati\\e.dat");
  EXPECT_EQ(result.total, 4u);  // a.exe, k.exe (filtered file, still counted), d.txt, e.dat
  // k.exe is counted in the total but, being filtered, it is never done. So done is one below
  // total.
  EXPECT_EQ(result.done, 3u);
  EXPECT_EQ(result.outcome, InstallOutcome::Completed);
  // The target folders of the folder pass are archive folders.
  EXPECT_EQ(plat::GetAttributes(std::string(kProgram) + "\\Sub\\%1"),
            static_cast<long>(plat::kAttrDirectory | plat::kAttrArchive));
  ASSERT_FALSE(ui.progress.empty());
  // The progress entry carries the target name and the directory line's fourth field as its
  // category.
  EXPECT_EQ(ui.progress.back().targetName, "E.DAT");
  EXPECT_EQ(ui.progress.back().category, "Esempi");
}

// Counts of billions in damaged installation data: only the entries written are installed, at once.
TEST_F(InstallEngineTest, CountsOfBillionsInstallWhatIsWritten) {
  for (int mode : {1, 2, 3}) {
    SCOPED_TRACE("installation mode " + std::to_string(mode));
    Fresh();
    request.installMode = mode;
    // The counts claim two billion entries, but only three exist. A completed outcome with a total
    // of 3 shows that the entries that are not written are skipped. The test only asserts the
    // outcome and counts, not timing.
    Data({"[GENERAL]", "Dir#=2000000000", "Dir1=Base,,%1\\,Programma,,0", "Dir2=Dati,,%2\\,Dati,,0",
          "[Base]", "Max#=2000000000", "File1=a.exe,a.exe,0,,,", "File2=b.ini,b.ini,2,Sostituire?|1,,",
          "[Dati]", "Max#=2000000000", "File1=e.dat,e.dat,1,,,"});
    for (const char* f : {"a.exe", "b.ini", "e.dat"}) Put(std::string("D:\\STRADE\\") + f, f);
    Put(std::string(kProgram) + "\\b.ini", "vecchio");

    const InstallResult result = Run();

    EXPECT_EQ(result.outcome, InstallOutcome::Completed);
    EXPECT_EQ(Content(std::string(kProgram) + "\\a.exe"), "a.exe");
    EXPECT_EQ(Content(std::string(kData) + "\\e.dat"), "e.dat");
    EXPECT_EQ(result.total, 3u);
  }
}

// Percentages are truncated: 1/3 gives 33 and 2/3 gives 66. A total of 0 and a done count above
// the total both give 100. The last case needs values beyond 32 bits.
TEST_F(InstallEngineTest, ProgressPercentages) {
  const struct {
    std::uint64_t done, total;
    int percent;
  } cases[] = {{0, 0, 100}, {1, 0, 100}, {0, 3, 0}, {1, 3, 33}, {2, 3, 66}, {29, 100, 29}, {3, 3, 100}, {4, 3, 100},
               {9999, 10000, 99}, {5000000000ull, 10000000000ull, 50}};
  for (const auto& c : cases) EXPECT_EQ(ProgressPercent(c.done, c.total), c.percent) << c.done << "/" << c.total;
}

TEST_F(InstallEngineTest, NoSourceAtAllShowsAHundredPercentAtOnce) {
  // Codes 10 and 11 with no source: nothing is counted and no warning appears, yet each entry
  // still reports progress. The first report is already 1 done against a total of 0, shown as 100.
  Data({"[GENERAL]", "Dir#=1", "Dir1=Base,,%1\\,Programma,,0", "[Base]", "Max#=2", "File1=a,a,10,,,", "File2=b,b,11,,,"});
  const InstallResult result = Run();
  EXPECT_EQ(result.total, 0u);
  ASSERT_EQ(ui.progress.size(), 2u);
  EXPECT_EQ(ui.progress[0].percent, 100);
  EXPECT_EQ(ui.progress[0].done, 1u);
  EXPECT_EQ(result.outcome, InstallOutcome::Completed);
  EXPECT_TRUE(ui.warnings.empty());
}

TEST_F(InstallEngineTest, NothingToInstallStillCompletes) {
  // Both an explicit Dir#=0 and a list with no [GENERAL] section at all must complete normally.
  for (const std::vector<std::string>& lines :
       {std::vector<std::string>{"[GENERAL]", "Dir#=0"}, std::vector<std::string>{"; senza sezione GENERAL"}}) {
    Fresh();
    Data(lines);
    const InstallResult result = Run();
    EXPECT_EQ(result.outcome, InstallOutcome::Completed);
    ASSERT_FALSE(ui.phases.empty());
    EXPECT_EQ(ui.phases.back().text, "Installazione completata");
    // Installation mode 1 creates the program and data folders even with nothing to copy.
    EXPECT_TRUE(plat::DirectoryExists(kProgram));  // a new installation made its folders
    EXPECT_TRUE(plat::DirectoryExists(kData));
  }
}

TEST_F(InstallEngineTest, ATrailingBackslashOnTheFoldersChangesNothing) {
  // A trailing backslash must not produce doubled separators in the targets or in the shortcut
  // target.
  request.programFolder = std::string(kProgram) + "\\";
  request.dataFolder = std::string(kData) + "\\";
  Data({"[GENERAL]", "Dir#=2", "Dir1=Base,,%1\\,Programma,,0", "Dir2=Dati,,%2\\Lavori\\,Dati,,0", "[Base]", "Max#=1",
        "File1=a.exe,a.exe,0,,,", "[Dati]", "Max#=1", "File1=b.dat,b.dat,0,,,"});
  Put("D:\\STRADE\\a.exe", "a");
  Put("D:\\STRADE\\b.dat", "b");
  const InstallResult result = Run();
  EXPECT_EQ(result.outcome, InstallOutcome::Completed);
  EXPECT_EQ(Content(std::string(kProgram) + "\\a.exe"), "a");
  EXPECT_EQ(Content(std::string(kData) + "\\Lavori\\b.dat"), "b");
  // Two shortcuts per run. The failure cases elsewhere name one on the desktop and one in a
  // program group.
  ASSERT_EQ(sim::ShellLinks().size(), 2u);
  EXPECT_EQ(sim::ShellLinks()[0].link.target, std::string(kProgram) + "\\VStrade.exe");
}

// Code 3 backs up before copying. Run 1 moves "prima" to a.dll.OLD and installs "seconda". In run
// 2 a.dll.OLD is already taken, so "seconda" goes to a.dll.OLD.OLD and "terza" is installed. Each
// run reports one backup.
TEST_F(InstallEngineTest, BackupsChainAcrossUpdates) {
  request.installMode = 2;
  Data({"[GENERAL]", "Dir#=1", "Dir1=Base,,%1\\,Programma,,0", "[Base]", "Max#=1", "File1=a.dll,a.dll,3,,,"});
  Put(std::string(kProgram) + "\\a.dll", "prima");
  for (const char* version : {"seconda", "terza"}) {
    Put("D:\\STRADE\\a.dll", version);
    ui = ScriptedUi();
    EXPECT_EQ(Run().backupsMade, 1) << version;
  }
  EXPECT_EQ(Content(std::string(kProgram) + "\\a.dll"), "terza");
  EXPECT_EQ(Content(std::string(kProgram) + "\\a.dll.OLD"), "prima");
  EXPECT_EQ(Content(std::string(kProgram) + "\\a.dll.OLD.OLD"), "seconda");
  EXPECT_EQ(plat::GetAttributes(std::string(kProgram) + "\\a.dll.OLD.OLD"), static_cast<long>(plat::kAttrArchive));
}

// ---- The data folder of each installation mode -------------------------------------------------

TEST_F(InstallEngineTest, ANewInstallationKeepsEarlierDataAsDatiOldN) {
  // A new installation (mode 1) with nothing to copy, so only the data folder handling is
  // exercised.
  Data({"[GENERAL]", "Dir#=0"});
  Put(std::string(kData) + "\\lavoro.dat", "primo");
  InstallResult result = Run();
  // The earlier data folder is renamed to "_old1", and an empty data folder takes its place.
  EXPECT_EQ(result.previousDataFolder, std::string(kData) + "_old1");
  EXPECT_EQ(Content(std::string(kData) + "_old1\\lavoro.dat"), "primo");
  EXPECT_TRUE(plat::DirectoryExists(kData));
  EXPECT_TRUE(plat::ListDirectory(std::string(kData) + "\\*.dat").empty());

  Put(std::string(kData) + "\\lavoro.dat", "secondo");
  ui = ScriptedUi();
  result = Run();
  // "_old1" already exists, so the next free number is used and the first copy is left alone.
  EXPECT_EQ(result.previousDataFolder, std::string(kData) + "_old2");
  EXPECT_EQ(Content(std::string(kData) + "_old1\\lavoro.dat"), "primo");
  EXPECT_EQ(Content(std::string(kData) + "_old2\\lavoro.dat"), "secondo");
  EXPECT_EQ(plat::GetAttributes(kData), static_cast<long>(plat::kAttrDirectory));
}

TEST_F(InstallEngineTest, ACompleteReinstallationRunTwiceKeepsTheLatestDataAsOld) {
  // Reinstallation sequence, as the fault tests show. First the data moves to a temporary folder
  // at the root of its volume (C:\xdata_old_tmp). Then the program folder goes to the recycle bin.
  // Then the data moves back as data folder + "_old", with no number.
  request.installMode = 3;
  Data({"[GENERAL]", "Dir#=1", "Dir1=Base,,%1\\,Programma,,0", "[Base]", "Max#=1", "File1=a.exe,a.exe,0,,,"});
  Put("D:\\STRADE\\a.exe", "a");
  Put(std::string(kProgram) + "\\vecchio.exe", "da togliere");
  Put(std::string(kData) + "\\lavoro.dat", "primo");

  InstallResult result = Run();
  EXPECT_EQ(result.outcome, InstallOutcome::Completed);
  EXPECT_EQ(result.previousDataFolder, std::string(kData) + "_old");
  EXPECT_EQ(Content(std::string(kData) + "_old\\lavoro.dat"), "primo");
  EXPECT_EQ(plat::GetAttributes(std::string(kData) + "_old"), static_cast<long>(plat::kAttrDirectory));
  EXPECT_EQ(Content(std::string(kProgram) + "\\vecchio.exe"), kMissing);
  EXPECT_EQ(Content(std::string(kProgram) + "\\a.exe"), "a");
  // The whole program folder goes to the recycle bin as a single entry, which is why vecchio.exe
  // is gone.
  ASSERT_EQ(sim::Recycled().size(), 1u);
  EXPECT_EQ(sim::Recycled()[0].path, kProgram);
  // The temporary folder does not outlive a successful run.
  EXPECT_FALSE(plat::DirectoryExists("C:\\xdata_old_tmp"));

  Put(std::string(kData) + "\\lavoro.dat", "secondo");
  ui = ScriptedUi();
  result = Run();
  EXPECT_EQ(result.outcome, InstallOutcome::Completed);
  // The second run recycles the program folder with the first run's "_old" inside it. That frees
  // the name for the newer data.
  EXPECT_EQ(Content(std::string(kData) + "_old\\lavoro.dat"), "secondo");
  // The first run's data + "_old" went to the recycle bin (inside the program folder, with it).
  ASSERT_EQ(sim::Recycled().size(), 2u);
  EXPECT_EQ(sim::Recycled()[1].path, kProgram);
}

TEST_F(InstallEngineTest, AReinstallationUsesAFreeTemporaryNameOnTheDataVolume) {
  // A separate fixed drive, so the data folder's volume differs from the program folder's.
  sim::MapTempDrive('E', plat::DriveType::Fixed);
  request.installMode = 3;
  request.dataFolder = "E:\\Lavori\\Strade";
  Data({"[GENERAL]", "Dir#=0"});
  Put("E:\\Lavori\\Strade\\lavoro.dat", "mio");
  // The usual temporary name is taken, so another free name must be used and this folder must stay
  // unchanged.
  Put("E:\\xdata_old_tmp\\rimasto.dat", "da una volta precedente");  // left over: never touched
  Put("E:\\Lavori\\Strade_old\\vecchio.dat", "vecchio");

  const InstallResult result = Run();

  EXPECT_EQ(result.outcome, InstallOutcome::Completed);
  EXPECT_EQ(Content("E:\\xdata_old_tmp\\rimasto.dat"), "da una volta precedente");
  // A numbered variant of the temporary name must not be left behind either.
  EXPECT_FALSE(plat::DirectoryExists("E:\\xdata_old_tmp2"));
  EXPECT_EQ(Content("E:\\Lavori\\Strade_old\\lavoro.dat"), "mio");
  // The program folder was never created in this run. The only thing recycled is the earlier
  // "_old" folder on E:, which here lies outside the program folder.
  ASSERT_EQ(sim::Recycled().size(), 1u);
  EXPECT_EQ(sim::Recycled()[0].path, "E:\\Lavori\\Strade_old");
}

// ---- What else the run does ------------------------------------------------------------------

TEST_F(InstallEngineTest, ShortcutsAndTheProductCodeOfSondraAndPortis) {
  // The product code comes from the dir name, and the match is case-sensitive. "Sondra" forces R
  // over X, "PORTIS" turns an empty code into K, and lower-case "sondra" keeps the given X.
  const struct {
    const char* dir;
    const char* name;
    const char* code;
    const char* expectedCode;
  } cases[] = {{"STRADE", "Velto Strade", "P", "P"}, {"Sondra", "Velto Reti", "X", "R"},
               {"PORTIS", "Velto Cantiere", "", "K"}, {"sondra", "Velto Reti", "X", "X"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dir);
    Fresh();
    request.product.dir = c.dir;
    request.product.name = c.name;
    request.productCode = c.code;
    // The list file is looked up under each case's own dir, so it is written there.
    Put(std::string("D:\\") + c.dir + "\\Strade.lst", "[GENERAL]\r\nDir#=0\r\n");
    const InstallResult result = Run();
    EXPECT_EQ(result.productCode, c.expectedCode);
    ASSERT_EQ(sim::ShellLinks().size(), 2u);
    for (const sim::ShellLinkCall& call : sim::ShellLinks()) {
      EXPECT_EQ(call.link.target, std::string(kProgram) + "\\VStrade.exe");
      // Both shortcuts use the icon named after the resulting product code.
      EXPECT_EQ(call.link.iconFile, std::string(kProgram) + "\\ICO_" + c.expectedCode + ".ico");
    }
  }
}

TEST_F(InstallEngineTest, TheWizardStateIsClearedAtTheEnd) {
  // Built from the wizard's shared state instead of a request. The engine must reset that state
  // when it finishes.
  InstallerState state;
  state.MediumRoot = "D:\\";
  state.ProductList.push_back(request.product);
  state.SelectedProduct = 0;
  state.DemoMode = true;
  state.ProductCodes = "P";
  state.InstallMode = 1;
  state.ProgramFolder = kProgram;
  state.DataFolder = kData;
  Data({"[GENERAL]", "Dir#=0"});
  const InstallResult result = InstallEngine(state, ui).Run();
  EXPECT_EQ(result.outcome, InstallOutcome::Completed);
  EXPECT_TRUE(plat::DirectoryExists(kData));
  EXPECT_FALSE(state.DemoMode);
  EXPECT_EQ(state.SelectedProduct, InstallerState::kNoProduct);
  EXPECT_EQ(state.ProductCodes, "");
  EXPECT_EQ(state.InstallMode, 0);
  EXPECT_EQ(state.ProgramFolder, "");
  EXPECT_EQ(state.DataFolder, "");
  // The medium and the product list stay for a further installation from the same medium.
  EXPECT_EQ(state.MediumRoot, "D:\\");  // not the installation's to clear
  EXPECT_EQ(state.ProductList.size(), 1u);
  EXPECT_FALSE(ui.hourglass);
}

// ---- Failures: reported, nothing lost, a way out -------------------------------------------------

class InstallFaultTest : public InstallEngineTest {
 protected:
  // An update of three files over an existing installation.
  void Update() {
    // b.dll uses code 3, so it is backed up before the copy. c.dll uses code -1, so it is removed.
    // In every case where it does not fail, the run ends with a.dll and b.dll new and c.dll gone.
    request.installMode = 2;
    Data({"[GENERAL]", "Dir#=1", "Dir1=Base,,%1\\,Programma,,0", "[Base]", "Max#=3", "File1=a.dll,a.dll,0,,,",
          "File2=b.dll,b.dll,3,,,", "File3=c.dll,c.dll,-1,,,"});
    for (const char* name : {"a.dll", "b.dll", "c.dll"}) {
      Put(std::string("D:\\STRADE\\") + name, "nuovo");
      Put(std::string(kProgram) + "\\" + name, "vecchio");
    }
  }
  // Checks one failure box naming the path, the log file in the program folder also naming it, and
  // no temporary file left over.
  void ExpectEndedWithErrors(const InstallResult& result, const std::string& failedPath) {
    EXPECT_EQ(result.outcome, InstallOutcome::CompletedWithErrors);
    ASSERT_FALSE(ui.phases.empty());
    EXPECT_EQ(ui.phases.back().phase, InstallPhase::CompletedWithErrors);
    EXPECT_EQ(ui.phases.back().text, "Installazione completata con errori");
    const auto boxes = ui.WarningsCaptioned("Installazione prodotti");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(failedPath), std::string::npos) << boxes[0].text;
    EXPECT_EQ(result.logFile, std::string(kProgram) + "\\Installazione.log");
    EXPECT_NE(Content(result.logFile).find(failedPath), std::string::npos);
    EXPECT_TRUE(Temporaries(kProgram).empty());
  }
};

// The nth call counts follow the data file's order. Copy call 1 is a.dll's temporary copy and
// rename 1 puts it in place. Copy calls 2 and 3 are b.dll's backup and then its copy. Delete call
// 1 is c.dll's removal.
TEST_F(InstallFaultTest, AFailedCopyLeavesTheOldFileAndIsReported) {
  const struct {
    const char* what;
    sim::Op op;
    int nth;
    const char* file;
    FileAction action;
  } cases[] = {
      {"copy to the temporary name", sim::Op::CopyFile, 1, "a.dll", FileAction::CopyFile},
      {"rename over the target", sim::Op::MoveOrRename, 1, "a.dll", FileAction::CopyFile},
      {"backup", sim::Op::CopyFile, 2, "b.dll", FileAction::BackupFile},
      {"copy after the backup", sim::Op::CopyFile, 3, "b.dll", FileAction::CopyFile},
      {"delete", sim::Op::DeleteFile, 1, "c.dll", FileAction::DeleteFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Update();
    sim::FailNthCall(c.op, c.nth);
    const InstallResult result = Run();
    const std::string path = std::string(kProgram) + "\\" + c.file;
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].path, path);
    EXPECT_EQ(result.failures[0].action, c.action);
    // Whichever step fails, the target keeps its old content.
    EXPECT_EQ(Content(path), "vecchio");  // never a half-written or missing file
    ExpectEndedWithErrors(result, path);
    // The others went on.
    if (std::string(c.file) != "a.dll") {
      EXPECT_EQ(Content(std::string(kProgram) + "\\a.dll"), "nuovo");
    }
    if (std::string(c.file) != "c.dll") {
      EXPECT_EQ(Content(std::string(kProgram) + "\\c.dll"), kMissing);
    }
    // The failed file alone does not advance, so two of the three entries are done.
    EXPECT_EQ(result.done, 2u);
  }
}

TEST_F(InstallFaultTest, AFolderThatCannotBeCreatedIsReportedWithItsFiles) {
  // Update mode over existing folders, so the only directory the run has to create is Drv.
  Data({"[GENERAL]", "Dir#=2", "Dir1=Base,,%1\\,Programma,,0", "Dir2=Drv,,%1\\Drv\\,Driver,,0", "[Base]", "Max#=1",
        "File1=a.exe,a.exe,0,,,", "[Drv]", "Max#=1", "File1=x.drv,x.drv,0,,,"});
  Put("D:\\STRADE\\a.exe", "a");
  Put("D:\\STRADE\\x.drv", "x");
  ASSERT_TRUE(sim::MakeDirs(kProgram));
  ASSERT_TRUE(sim::MakeDirs(kData));
  request.installMode = 2;
  sim::FailNthCall(sim::Op::CreateDirectory, 1);  // the program folder exists: the first is Drv
  const InstallResult result = Run();
  // The folder is reported first, then each file that could not go into it. The file is reported
  // as its own failure rather than being dropped.
  ASSERT_EQ(result.failures.size(), 2u);
  EXPECT_EQ(result.failures[0].action, FileAction::CreateFolder);
  EXPECT_EQ(result.failures[0].path, std::string(kProgram) + "\\Drv");
  EXPECT_EQ(result.failures[1].path, std::string(kProgram) + "\\Drv\\x.drv");
  EXPECT_EQ(Content(std::string(kProgram) + "\\a.exe"), "a");
  ExpectEndedWithErrors(result, std::string(kProgram) + "\\Drv");
}

TEST_F(InstallFaultTest, TheWarningShowsTwentyFailuresAndCountsTheRest) {
  // Code 11 with no targets present copies every file. Failing copy calls 1 to 25 therefore fails
  // every file.
  std::vector<std::string> lines = {"[GENERAL]", "Dir#=1", "Dir1=Base,,%1\\,Programma,,0", "[Base]", "Max#=25"};
  for (int i = 1; i <= 25; ++i) {
    lines.push_back("File" + std::to_string(i) + "=f" + std::to_string(i) + ".dat,f" + std::to_string(i) + ".dat,11,,,");
    Put("D:\\STRADE\\f" + std::to_string(i) + ".dat", "x");
    sim::FailNthCall(sim::Op::CopyFile, i);
  }
  Data(lines);
  const InstallResult result = Run();
  EXPECT_EQ(result.failures.size(), 25u);
  const auto boxes = ui.WarningsCaptioned("Installazione prodotti");
  ASSERT_EQ(boxes.size(), 1u);
  const std::string& text = boxes[0].text;
  EXPECT_NE(text.find("f20.dat"), std::string::npos);
  EXPECT_EQ(text.find("f21.dat"), std::string::npos);
  // The box names twenty failures and sums up the other 25 − 20 = 5.
  EXPECT_NE(text.find("... e altri 5."), std::string::npos) << text;
  // The log holds them all.
  const std::string log = Content(result.logFile);
  // The trailing space keeps "f1.dat" from matching inside "f10.dat" through "f19.dat".
  for (int i = 1; i <= 25; ++i) EXPECT_NE(log.find("f" + std::to_string(i) + ".dat "), std::string::npos) << i;
}

TEST_F(InstallFaultTest, NoLogWithoutAProgramFolder) {
  request.installMode = 2;
  // The only directory line names an absolute folder instead of %1. In update mode the program
  // folder is then never created, so there is nowhere to write a log.
  Data({"[GENERAL]", "Dir#=1", "Dir1=Base,,C:\\Altrove\\,Altrove,,0", "[Base]", "Max#=1", "File1=a,a,0,,,"});
  Put("D:\\STRADE\\a", "a");
  sim::FailNthCall(sim::Op::CopyFile, 1);
  const InstallResult result = Run();
  EXPECT_EQ(result.outcome, InstallOutcome::CompletedWithErrors);
  EXPECT_EQ(result.logFile, "");
  EXPECT_FALSE(plat::DirectoryExists(kProgram));
}

// A stopped run must end on the Stopped phase, with text made from the stop reason. Its last box
// must be the stop message, the hourglass must be off, and no shortcut may have been made.
void ExpectStopped(const ScriptedUi& ui, const InstallResult& result, const std::string& messagePart) {
  EXPECT_EQ(result.outcome, InstallOutcome::Stopped);
  ASSERT_FALSE(ui.phases.empty());
  EXPECT_EQ(ui.phases.back().phase, InstallPhase::Stopped);  // the window lets the user leave
  // rfind at position 0 returns 0 only when the text starts with the prefix.
  EXPECT_EQ(ui.phases.back().text.rfind("Installazione interrotta: ", 0), 0u) << ui.phases.back().text;
  EXPECT_EQ(ui.phases.back().text, "Installazione interrotta: " + result.stopReason);
  ASSERT_FALSE(ui.warnings.empty());
  EXPECT_EQ(ui.warnings.back().text, result.stopMessage);
  EXPECT_NE(result.stopMessage.find(messagePart), std::string::npos) << result.stopMessage;
  EXPECT_FALSE(ui.hourglass);
  EXPECT_TRUE(sim::ShellLinks().empty());
}

// The first rename is the data moving aside. When it fails, nothing may have been recycled or
// overwritten yet.
TEST_F(InstallFaultTest, AReinstallationStopsBeforeDeletingWhenTheDataCannotBeMovedAside) {
  request.installMode = 3;
  Data({"[GENERAL]", "Dir#=1", "Dir1=Base,,%1\\,Programma,,0", "[Base]", "Max#=1", "File1=a.exe,a.exe,0,,,"});
  Put("D:\\STRADE\\a.exe", "nuovo");
  Put(std::string(kProgram) + "\\a.exe", "vecchio");
  Put(std::string(kData) + "\\lavoro.dat", "mio");
  sim::FailNthCall(sim::Op::MoveOrRename, 1);
  InstallerState state;
  state.MediumRoot = "D:\\";
  state.ProductList.push_back(request.product);
  state.SelectedProduct = 0;
  state.ProductCodes = "P";
  state.InstallMode = 3;
  state.ProgramFolder = kProgram;
  state.DataFolder = kData;

  const InstallResult result = InstallEngine(state, ui).Run();

  ExpectStopped(ui, result, "nessun file è stato modificato");
  EXPECT_NE(result.stopMessage.find(kData), std::string::npos);
  EXPECT_TRUE(sim::Recycled().empty());
  EXPECT_EQ(Content(std::string(kData) + "\\lavoro.dat"), "mio");
  EXPECT_EQ(Content(std::string(kProgram) + "\\a.exe"), "vecchio");
  // Fixes that the state's InstallMode comes back as 0, even though the run stopped.
  EXPECT_EQ(state.InstallMode, 0);  // the next attempt starts afresh
  const std::string log = Content(std::string(kProgram) + "\\Installazione.log");
  // The log gets the stop line too, starting on a line of its own.
  EXPECT_NE(log.find("\r\nInstallazione interrotta: Impossibile spostare la cartella dei dati"), std::string::npos) << log;
}

// The recycle bin refuses the earlier program folder (a file held open): copying over it would
// replace its files for good, so the run stops before copying and the data goes back in place.
TEST_F(InstallFaultTest, AReinstallationStopsWhenTheProgramFolderCannotGoToTheRecycleBin) {
  request.installMode = 3;
  Data({"[GENERAL]", "Dir#=1", "Dir1=Base,,%1\\,Programma,,0", "[Base]", "Max#=1", "File1=a.exe,a.exe,0,,,"});
  Put("D:\\STRADE\\a.exe", "nuovo");
  Put(std::string(kProgram) + "\\a.exe", "vecchio");
  Put(std::string(kData) + "\\lavoro.dat", "mio");
  sim::FailNthCall(sim::Op::RecycleDelete, 1, plat::Error::InUse);
  const InstallResult result = Run();
  ExpectStopped(ui, result, "prima di copiare qualsiasi file");
  // The exact wording: the reason for the refusal, that nothing was copied, and where the data now
  // is.
  EXPECT_EQ(result.stopMessage,
            "Impossibile spostare nel Cestino la cartella del programma C:\\Velto\\Strade (il file è in uso da un altro "
            "programma: chiudere il programma e ripetere l'installazione).\nL'installazione è stata interrotta prima di "
            "copiare qualsiasi file. I dati di lavoro sono ancora nella cartella C:\\Velto\\Strade\\Dati.\nChiudere i "
            "programmi che usano quei file e ripetere l'installazione.");
  EXPECT_EQ(Content(std::string(kProgram) + "\\a.exe"), "vecchio");
  EXPECT_EQ(Content(std::string(kData) + "\\lavoro.dat"), "mio");
  // The data came back from the temporary folder, so none remains and no earlier data folder is
  // reported.
  EXPECT_FALSE(plat::DirectoryExists("C:\\xdata_old_tmp"));
  EXPECT_TRUE(result.previousDataFolder.empty());

  // And when the data cannot go back either, the user is told where it is.
  Fresh();
  request.installMode = 3;
  Data({"[GENERAL]", "Dir#=0"});
  Put(std::string(kProgram) + "\\a.exe", "vecchio");
  Put(std::string(kData) + "\\lavoro.dat", "mio");
  sim::FailNthCall(sim::Op::RecycleDelete, 1, plat::Error::InUse);
  // The second rename is the data's move back, refused this time.
  sim::FailNthCall(sim::Op::MoveOrRename, 2, plat::Error::AccessDenied);
  const InstallResult stuck = Run();
  EXPECT_EQ(stuck.outcome, InstallOutcome::Stopped);
  // When the move back also fails, the message names the temporary folder, and the data is still
  // there.
  EXPECT_NE(stuck.stopMessage.find("I dati di lavoro sono stati spostati nella cartella C:\\xdata_old_tmp."), std::string::npos)
      << stuck.stopMessage;
  EXPECT_EQ(Content("C:\\xdata_old_tmp\\lavoro.dat"), "mio");
}

// What the installation writes besides the files: shortcuts, settings, attributes. A refusal is
// reported like a failed copy.
TEST_F(InstallFaultTest, FailedShortcutsSettingsAndAttributesAreReported) {
  // Each case refuses one write that is not a file copy. It must appear as exactly one failure
  // with its own action and wording.
  const struct {
    const char* what;
    sim::Op op;
    int nth;
    FileAction action;
    const char* line;
  } cases[] = {
      {"desktop shortcut", sim::Op::ShellLink, 1, FileAction::CreateShortcut,
       "Creazione del collegamento C:\\Users\\Utente\\Desktop\\Velto Strade.lnk non riuscita: accesso negato"},
      {"program group", sim::Op::CreateDirectory, 4, FileAction::CreateFolder, "Creazione della cartella C:\\Users\\"},
      {"settings key", sim::Op::ProfileWrite, 1, FileAction::WriteSettings,
       "Scrittura delle impostazioni nel file C:\\Velto\\Strade\\Strade.ini ([General] Dir7) non riuscita: accesso negato"},
      {"attributes of a copied file", sim::Op::SetAttributes, 4, FileAction::SetAttributes,
       "Impostazione degli attributi di C:\\Velto\\Strade\\a.exe non riuscita: accesso negato"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Data({"[GENERAL]", "Dir#=1", "Dir1=Base,,%1\\,Programma,,0", "[Base]", "Max#=1", "File1=a.exe,a.exe,0,,,"});
    Put("D:\\STRADE\\a.exe", "nuovo");
    sim::FailNthCall(c.op, c.nth, plat::Error::AccessDenied);
    const InstallResult result = Run();
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].action, c.action);
    // Compares only the start of the line, so the parts that follow may vary.
    EXPECT_EQ(FailureLine(result.failures[0]).rfind(c.line, 0), 0u) << FailureLine(result.failures[0]);
    // None of these refusals undoes the copy that succeeded.
    EXPECT_EQ(Content(std::string(kProgram) + "\\a.exe"), "nuovo");
    ExpectEndedWithErrors(result, result.failures[0].path);
  }
}

TEST_F(InstallFaultTest, WhenTheDataCannotTakeItsOldNameTheUserIsToldWhereItIs) {
  request.installMode = 3;
  Data({"[GENERAL]", "Dir#=0"});
  Put(std::string(kData) + "\\lavoro.dat", "mio");
  // The data did leave its folder and the program folder was recycled. Only the last rename, to
  // the "_old" name, fails.
  sim::FailNthCall(sim::Op::MoveOrRename, 2);  // the move back to data folder + "_old"
  const InstallResult result = Run();
  // Unlike a failed move aside, this does not stop the run. It ends with errors, and
  // previousDataFolder points to where the data really is.
  EXPECT_EQ(result.outcome, InstallOutcome::CompletedWithErrors);
  EXPECT_EQ(result.previousDataFolder, "C:\\xdata_old_tmp");
  EXPECT_EQ(Content("C:\\xdata_old_tmp\\lavoro.dat"), "mio");
  const auto boxes = ui.WarningsCaptioned("Installazione prodotti");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("conservati nella cartella C:\\xdata_old_tmp"), std::string::npos) << boxes[0].text;
}

TEST_F(InstallFaultTest, ANewInstallationStopsWhenTheDataCannotBeRenamed) {
  Data({"[GENERAL]", "Dir#=1", "Dir1=Base,,%1\\,Programma,,0", "[Base]", "Max#=1", "File1=a.exe,a.exe,0,,,"});
  Put("D:\\STRADE\\a.exe", "nuovo");
  Put(std::string(kData) + "\\lavoro.dat", "mio");
  // Default mode 1: the rename to "_old1" is refused, so the run stops before any copy.
  sim::FailNthCall(sim::Op::MoveOrRename, 1);
  const InstallResult result = Run();
  ExpectStopped(ui, result, "nessun file è stato modificato");
  EXPECT_EQ(Content(std::string(kData) + "\\lavoro.dat"), "mio");
  EXPECT_FALSE(plat::DirectoryExists(std::string(kData) + "_old1"));
  EXPECT_EQ(Content(std::string(kProgram) + "\\a.exe"), kMissing);
}

TEST_F(InstallFaultTest, AFolderOfThePreparationThatCannotBeCreatedStops) {
  // With the update (mode 2), creation 1 is C:\Velto. With mode 1, creations 2 and 3 are the
  // program and data folders.
  const struct {
    const char* what;
    int installMode;
    int nth;
    const char* folder;
  } cases[] = {
      {"a level above the program folder", 2, 1, "C:\\Velto"},
      {"the program folder", 1, 2, kProgram},
      {"the data folder", 1, 3, kData},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    request.installMode = c.installMode;
    Data({"[GENERAL]", "Dir#=1", "Dir1=Base,,%1\\,Programma,,0", "[Base]", "Max#=1", "File1=a.exe,a.exe,0,,,"});
    Put("D:\\STRADE\\a.exe", "nuovo");
    sim::FailNthCall(sim::Op::CreateDirectory, c.nth);
    const InstallResult result = Run();
    ExpectStopped(ui, result, std::string("Impossibile creare la cartella ") + c.folder);
    // The reason repeats the message's first clause with a lower-case initial, so it reads on
    // after "Installazione interrotta: ".
    EXPECT_EQ(result.stopReason, std::string("impossibile creare la cartella ") + c.folder);
    EXPECT_EQ(Content(std::string(kProgram) + "\\a.exe"), kMissing);
  }
}

TEST_F(InstallFaultTest, MissingInstallationDataStopsBeforeAnythingChanges) {
  // No Data call: the list file is missing. Even a reinstallation must stop before recycling
  // anything or moving the data.
  request.installMode = 3;
  Put(std::string(kProgram) + "\\a.exe", "vecchio");
  Put(std::string(kData) + "\\lavoro.dat", "mio");
  const InstallResult result = Run();
  ExpectStopped(ui, result, "D:\\STRADE\\Strade.lst");
  EXPECT_TRUE(sim::Recycled().empty());
  EXPECT_EQ(Content(std::string(kProgram) + "\\a.exe"), "vecchio");
  EXPECT_EQ(Content(std::string(kData) + "\\lavoro.dat"), "mio");
}

TEST_F(InstallFaultTest, AModeCodeThatIsNoNumberIsSkippedWithAWarning) {
  // File2 has an empty code, and File3 and File4 have "x1". File4 is limited to product K.
  Data({"[GENERAL]", "Dir#=1", "Dir1=Base,,%1\\,Programma,,0", "[Base]", "Max#=4", "File1=a.exe,a.exe,0,,,",
        "File2=b.exe,b.exe,,,,", "File3=c.exe,c.exe,x1,,,", "File4=d.exe,d.exe,x1,,,K"});
  for (const char* name : {"a.exe", "b.exe", "c.exe", "d.exe"}) Put(std::string("D:\\STRADE\\") + name, name);
  const InstallResult result = Run();
  EXPECT_EQ(Content(std::string(kProgram) + "\\a.exe"), "a.exe");
  EXPECT_EQ(Content(std::string(kProgram) + "\\b.exe"), kMissing);
  EXPECT_EQ(Content(std::string(kProgram) + "\\c.exe"), kMissing);
  // Entries skipped for a bad code count toward neither total nor done.
  EXPECT_EQ(result.total, 1u);
  EXPECT_EQ(result.done, 1u);
  const auto boxes = ui.WarningsCaptioned("ATTENZIONE");
  ASSERT_EQ(boxes.size(), 2u);  // d.exe belongs to another product: no warning
  // The warning names the list file, the section and the entry key, quotes the code as written,
  // and says which file is left out.
  EXPECT_EQ(boxes[0].text,
            "Nel file dei dati di installazione D:\\STRADE\\Strade.lst, sezione [Base], la voce File2 non ha un codice "
            "di copia valido (\"\").\nIl file b.exe non viene installato.");
  EXPECT_NE(boxes[1].text.find("File3"), std::string::npos);
  EXPECT_EQ(result.outcome, InstallOutcome::Completed);
}

TEST_F(InstallFaultTest, ThePumpRunsBetweenFiles) {
  // Fifty copies, enough to show a call to Pump after each file, not once per run.
  std::vector<std::string> lines = {"[GENERAL]", "Dir#=1", "Dir1=Base,,%1\\,Programma,,0", "[Base]", "Max#=50"};
  for (int i = 1; i <= 50; ++i) {
    lines.push_back("File" + std::to_string(i) + "=f" + std::to_string(i) + ",f" + std::to_string(i) + ",0,,,");
    Put("D:\\STRADE\\f" + std::to_string(i), "x");
  }
  Data(lines);
  Run();
  EXPECT_GE(ui.pumps, 100);  // after each file of both passes
}

// ---- Safe copies and reasons, on their own -------------------------------------------------------

TEST(SafeCopyTest, ReasonsInWordsAUserCanActOn) {
  // Each error kind maps to advice the user can act on. For an unrecognised error the system code
  // is shown when it is nonzero, and a generic phrase is used when it is 0.
  const struct {
    plat::Error error;
    unsigned long code;
    const char* part;
  } cases[] = {
      {plat::Error::InUse, 32, "in uso da un altro programma"},
      {plat::Error::DiskFull, 112, "disco pieno"},
      {plat::Error::AccessDenied, 5, "accesso negato"},
      {plat::Error::NotFound, 3, "non trovat"},
      {plat::Error::Exists, 183, "esiste già"},
      {plat::Error::Other, 1117, "errore di sistema 1117"},
      {plat::Error::Other, 0, "errore non previsto"},
  };
  for (const auto& c : cases) {
    const std::string text = FailureReasonText(plat::Failure{c.error, c.code});
    EXPECT_NE(text.find(c.part), std::string::npos) << text;
  }
  FileFailure f;
  f.action = FileAction::CopyFile;
  f.path = "C:\\Velto\\a.dll";
  f.reason = plat::Failure{plat::Error::InUse, 32};
  // Shape of a failure line: the action, the target path, "non riuscita:", then the reason text.
  EXPECT_EQ(FailureLine(f), "Copia di C:\\Velto\\a.dll non riuscita: il file è in uso da un altro programma: chiudere "
                            "il programma e ripetere l'installazione");
}

// Without the engine: a leftover temporary file and a read-only, hidden target.
TEST(SafeCopyTest, CopiesThroughATemporaryNameAndReplacesProtectedTargets) {
  sim::Reset();
  sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  sim::MapTempDrive('C');
  ASSERT_TRUE(sim::WriteFileBytes("C:\\cd\\a.dll", "nuovo"));
  ASSERT_TRUE(sim::WriteFileBytes("C:\\p\\a.dll", "vecchio"));
  ASSERT_TRUE(sim::WriteFileBytes("C:\\p\\a.dll.~tmp", "rimasto"));  // left by an interrupted run
  ASSERT_TRUE(plat::SetAttributes("C:\\p\\a.dll", plat::kAttrReadOnly | plat::kAttrHidden));
  FailureList failures;
  // With true the existing target is kept, and only its attributes are reset to archive.
  EXPECT_EQ(CopyFileSafely("C:\\cd\\a.dll", "C:\\p\\a.dll", true, failures), CopyOutcome::Kept);
  EXPECT_EQ(plat::GetAttributes("C:\\p\\a.dll"), static_cast<long>(plat::kAttrArchive));
  // Read-only again, to show that a replacing copy gets past that attribute.
  ASSERT_TRUE(plat::SetAttributes("C:\\p\\a.dll", plat::kAttrReadOnly));
  // With false the target is replaced, and the leftover ".~tmp" from the earlier run is not left
  // behind.
  EXPECT_EQ(CopyFileSafely("C:\\cd\\a.dll", "C:\\p\\a.dll", false, failures), CopyOutcome::Copied);
  std::string bytes;
  ASSERT_TRUE(sim::ReadFileBytes("C:\\p\\a.dll", bytes));
  EXPECT_EQ(bytes, "nuovo");
  EXPECT_EQ(plat::GetAttributes("C:\\p\\a.dll"), static_cast<long>(plat::kAttrArchive));
  EXPECT_FALSE(plat::FileExists("C:\\p\\a.dll.~tmp"));
  EXPECT_TRUE(failures.Empty());

  // A missing source fails, names the target as the failed path, and names the missing source in
  // the reason.
  EXPECT_EQ(CopyFileSafely("C:\\cd\\manca.dll", "C:\\p\\b.dll", false, failures), CopyOutcome::Failed);
  ASSERT_EQ(failures.Count(), 1u);
  EXPECT_EQ(FailureLine(failures.Items()[0]), "Copia di C:\\p\\b.dll non riuscita: manca il file di origine C:\\cd\\manca.dll");
  sim::Reset();
}

TEST(SafeCopyTest, ATargetHeldOpenIsReportedAsInUseAndKept) {
  sim::Reset();
  sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  sim::MapTempDrive('C');
  ASSERT_TRUE(sim::WriteFileBytes("C:\\cd\\a.exe", "nuovo"));
  ASSERT_TRUE(sim::WriteFileBytes("C:\\p\\a.exe", "vecchio"));
  // The target is held open, so replacing it is refused.
  ASSERT_TRUE(sim::HoldOpen("C:\\p\\a.exe"));
  FailureList failures;
  // The copy fails as in use. The old content stays and no temporary file remains.
  EXPECT_EQ(CopyFileSafely("C:\\cd\\a.exe", "C:\\p\\a.exe", false, failures), CopyOutcome::Failed);
  ASSERT_EQ(failures.Count(), 1u);
  EXPECT_EQ(failures.Items()[0].reason.error, plat::Error::InUse);
  EXPECT_NE(FailureLine(failures.Items()[0]).find("in uso da un altro programma"), std::string::npos);
  std::string bytes;
  ASSERT_TRUE(sim::ReadFileBytes("C:\\p\\a.exe", bytes));
  EXPECT_EQ(bytes, "vecchio");
  EXPECT_FALSE(plat::FileExists("C:\\p\\a.exe.~tmp"));
  sim::Reset();
}

TEST(SafeCopyTest, PathsTooLongForTheSystemAreSaidSo) {
  // "D:\TOPOGRAFIA\" is 14 characters, plus 241, plus the final backslash, giving 256.
  const std::string folder = "D:\\TOPOGRAFIA\\" + std::string(241, 'c') + "\\";  // 256 characters
  EXPECT_EQ(MissingSourceText("a.dll", "D:\\TOPOGRAFIA\\"), "File a.dll non trovato in dir D:\\TOPOGRAFIA\\");
  // 256 + 3 = 259 is within the limit, so no note is added. With "abcd" the path reaches 260 and
  // the note about the 259-character limit is added.
  EXPECT_EQ(MissingSourceText("abc", folder), "File abc non trovato in dir " + folder);  // 259: still reachable
  EXPECT_EQ(MissingSourceText("abcd", folder),
            "File abcd non trovato in dir " + folder +
                "\nIl percorso completo del file supera la lunghezza massima di 259 caratteri ammessa da Windows.");
  FileFailure f;
  f.action = FileAction::CopyFile;
  f.path = "C:\\Velto\\abcd";
  f.other = folder + "abcd";
  f.reason = plat::Failure{plat::Error::NotFound, 3};
  // When the source was not found and its path is over the limit, the line blames the length
  // instead of a plain missing file.
  EXPECT_EQ(FailureLine(f), "Copia di C:\\Velto\\abcd non riuscita: il percorso del file di origine " + f.other +
                                " supera la lunghezza massima di 259 caratteri ammessa da Windows");
  f.action = FileAction::CreateFolder;
  f.path = folder + "abcd";
  EXPECT_EQ(FailureLine(f), "Creazione della cartella " + f.path +
                                " non riuscita: il percorso supera la lunghezza massima di 259 caratteri ammessa da Windows");
  // The same over-long folder refused for access: the access reason still appears in the line.
  f.reason = plat::Failure{plat::Error::AccessDenied, 5};
  EXPECT_NE(FailureLine(f).find("accesso negato"), std::string::npos);
}

TEST(SafeCopyTest, FolderLevelsAndVolumeRoots) {
  sim::Reset();
  sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  sim::MapTempDrive('C');
  FailureList failures;
  // A trailing backslash is accepted, and every missing level is created.
  EXPECT_TRUE(CreateFolderLevels("C:\\A\\B\\C\\", &failures));
  EXPECT_TRUE(plat::DirectoryExists("C:\\A\\B\\C"));
  // A bare volume root counts as success.
  EXPECT_TRUE(CreateFolderLevels("C:\\", &failures));
  // Q: is not mapped. One failure is recorded, for the full requested path.
  EXPECT_FALSE(CreateFolderLevels("Q:\\X", &failures));
  ASSERT_EQ(failures.Count(), 1u);
  EXPECT_EQ(failures.Items()[0].path, "Q:\\X");
  sim::Reset();

  // The drive letter with a backslash, or for a UNC path the server and share with a trailing
  // backslash. A path with neither gives an empty string.
  EXPECT_EQ(VolumeRoot("C:\\Velto\\Dati"), "C:\\");
  EXPECT_EQ(VolumeRoot("e:"), "e:\\");
  EXPECT_EQ(VolumeRoot("\\\\server\\dati\\Velto"), "\\\\server\\dati\\");
  EXPECT_EQ(VolumeRoot("\\\\server\\dati"), "\\\\server\\dati\\");
  EXPECT_EQ(VolumeRoot("Velto\\Dati"), "");
}

}  // namespace
