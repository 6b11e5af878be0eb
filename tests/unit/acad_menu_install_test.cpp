// The AutoCAD menu installation on the simulated machine: the menu list file, "Acad.mnu", the two
// preparations, the copy passes with their modes and questions, the configuration by release, the
// folders it makes or refuses, repeated runs and failures injected on the way.
#include "acad/menu_install.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "acad/acad_releases.h"
#include "acad/menu_list.h"
#include "common/text_utils.h"
#include "platform/files.h"
#include "platform/sim/sim.h"
#include "wizard/install_data.h"

namespace {

using plat::RegRoot;

// ---- The menu list file ---------------------------------------------------------------------------------

class MenuListFile : public ::testing::Test {
 protected:
  // The list files are read from a temporary drive D of CD-ROM type, like the medium they come
  // from.
  void SetUp() override {
    ::sim::Reset();
    ::sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    ::sim::MapTempDrive('D', plat::DriveType::CdRom);
  }
  void TearDown() override { ::sim::Reset(); }
};

// Entries are read as File1 to FileN up to Max#, matching keys in any case, so file4 is taken as
// File4. They come out in key order, not file order. The mode text is trimmed, so " 3 " gives 3.
TEST_F(MenuListFile, SectionsEntriesAndTheEntriesLeftOut) {
  ::sim::WriteFileBytes("D:\\M_ACAD\\Set\\a.lst",
                        "[GENERAL]\r\nCodACAD=ACAD2010\r\nTitle=AutoCAD 2010\r\nOldMnu=acad.cuix\r\nNewMnu=velto1.mnu\r\n"
                        "InstDir=%PRG%\\AutoCAD 2010\r\nInstDirSup=%apd%\\Autodesk\\Support\r\n"
                        "[SUPPORT]\r\nMax#=5\r\nFile1=velto1.mnu,velto1.mnu,0\r\nFile2=\r\nfile4=x.lsp,x.lsp, 3 \r\n"
                        "File5=a.dcl,a.dcl,due\r\nFile6=beyond.lsp,beyond.lsp,0\r\nFile3=q.ini,q.ini,2,Sostituire q.ini?|1\r\n"
                        "[BLOCKS]\r\nFile1=ignored.dxf,ignored.dxf,0\r\n"
                        "[VELTO]\r\nMax#=2\r\nFile1=v.txt,v.txt,\r\nFile2=w.txt,w.txt,10\r\n");
  const AcadMenuList list = ReadMenuList("D:\\M_ACAD\\Set\\");
  ASSERT_TRUE(list.Found());
  EXPECT_EQ(list.path, "D:\\M_ACAD\\Set\\a.lst");
  EXPECT_EQ(list.CodACAD, "ACAD2010");
  EXPECT_EQ(list.Title, "AutoCAD 2010");
  EXPECT_EQ(list.OldMnu, "acad.cuix");
  EXPECT_EQ(list.NewMnu, "velto1.mnu");
  EXPECT_EQ(list.InstDir, "%PRG%\\AutoCAD 2010");
  EXPECT_EQ(list.InstDirSup, "%apd%\\Autodesk\\Support");

  const AcadMenuFileSection& support = list.Section(AcadMenuSection::Support);
  EXPECT_EQ(support.maxCount, 5);
  // Of the six SUPPORT lines, three survive.
  ASSERT_EQ(support.entries.size(), 3u);  // File2 empty, File5 not a number, File6 beyond Max#
  EXPECT_EQ(support.entries[0].key, "File1");
  EXPECT_EQ(support.entries[1].key, "File3");
  EXPECT_EQ(support.entries[1].mode, 2);
  EXPECT_EQ(support.entries[1].question, "Sostituire q.ini?|1");
  // text keeps the whole value. question holds everything after the third comma, the default after
  // the bar included.
  EXPECT_EQ(support.entries[1].text, "q.ini,q.ini,2,Sostituire q.ini?|1");
  EXPECT_EQ(support.entries[2].key, "File4");
  EXPECT_EQ(support.entries[2].mode, 3);
  EXPECT_TRUE(list.Section(AcadMenuSection::Acad).entries.empty());
  // BLOCKS has a File1 but no Max#, so nothing is read from it.
  EXPECT_TRUE(list.Section(AcadMenuSection::Blocks).entries.empty()) << "no Max#: no entries";

  // Skipped entries come in section order: SUPPORT File5 with mode "due", then VELTO File1 whose
  // mode field is empty.
  ASSERT_EQ(list.skipped.size(), 2u);
  EXPECT_EQ(list.skipped[0].key, "File5");
  EXPECT_EQ(list.skipped[0].modeText, "due");
  EXPECT_EQ(list.skipped[1].section, AcadMenuSection::Velto);
  EXPECT_EQ(list.skipped[1].key, "File1");
  // The message names the list path, section, key, mode text and target file. Its two sentences
  // are joined by a bare CR.
  EXPECT_EQ(list.SkippedMessage(list.skipped[0]),
            "Nel file dei menù D:\\M_ACAD\\Set\\a.lst, sezione [SUPPORT], la voce File5 non ha un codice di copia "
            "valido (\"due\").\rIl file a.dcl non viene installato.");
}

TEST_F(MenuListFile, TheFirstListFileOfTheFolderOrNone) {
  ::sim::MakeDirs("D:\\M_ACAD\\Vuoto");
  const AcadMenuList none = ReadMenuList("D:\\M_ACAD\\Vuoto\\");
  // A folder with no .lst file gives a list that is not Found, with an empty title and no entries
  // in any section.
  EXPECT_FALSE(none.Found());
  EXPECT_TRUE(none.Title.empty());
  for (const AcadMenuFileSection& s : none.sections) EXPECT_TRUE(s.entries.empty());

  ::sim::MakeDirs("D:\\M_ACAD\\Set\\cartella.lst");  // a folder is not a list file
  ::sim::WriteFileBytes("D:\\M_ACAD\\Set\\b.lst", "[GENERAL]\r\nTitle=B\r\n");
  ::sim::WriteFileBytes("D:\\M_ACAD\\Set\\c.LST", "[GENERAL]\r\nTitle=C\r\n");
  // A folder whose name ends in .lst is passed over, and of b.lst and c.LST the result is b.lst.
  EXPECT_EQ(FindMenuListFile("D:\\M_ACAD\\Set\\"), "D:\\M_ACAD\\Set\\b.lst");
  EXPECT_EQ(ReadMenuList("D:\\M_ACAD\\Set\\").Title, "B");
}

// ---- Acad.mnu ----------------------------------------------------------------------------------------------

TEST(AcadMnu, TheMenuSwitchLineAndWhereItGoes) {
  // Fixes the shape of both constants: the switch line's length, and the separator as thirteen
  // spaces and "[--]".
  EXPECT_EQ(std::string(kMenuSwitchLine).size(), 86u);
  EXPECT_EQ(std::string(kMenuSeparatorLine), std::string(13, ' ') + "[--]");
  const std::string sw = kMenuSwitchLine, sep = kMenuSeparatorLine;
  struct Case {
    const char* what;
    int code;
    std::vector<std::string> before, after;
    MenuPatch patch;
  };
  // A switch of this family in any case gives AlreadyThere. Another menu's switch gives the new
  // switch right after it, with no separator. Otherwise the switch and separator go before the
  // first exit marker, matched in any case. The marker is ID_APP_EXIT for codes 4 and 12 and _QUIT
  // for code 3. Code 12 ignores _QUIT, so a menu with only _QUIT has no insertion point, and
  // neither has an empty menu.
  const std::vector<Case> cases = {
      {"the family's switch is there, in any case", 4, {"***POP1", "[cambia menu velto](x)", "ID_APP_EXIT"},
       {"***POP1", "[cambia menu velto](x)", "ID_APP_EXIT"}, MenuPatch::AlreadyThere},
      {"another menu's switch: right after it, no separator", 4,
       {"***POP1", "[Cambia Menu Altro](COMMAND\"_MENU\"\"ALTRO\")", "[Esci]^C^C_QUIT", "ID_APP_EXIT"},
       {"***POP1", "[Cambia Menu Altro](COMMAND\"_MENU\"\"ALTRO\")", sw, "[Esci]^C^C_QUIT", "ID_APP_EXIT"},
       MenuPatch::AfterMenuSwitch},
      {"AutoCAD 2000: before the first ID_APP_EXIT", 4,
       {"***POP1", "[Esci]^C^C_quit", "ID_App_Exit [E&sci]^C^C_quit", "ID_APP_EXIT"},
       {"***POP1", "[Esci]^C^C_quit", sw, sep, "ID_App_Exit [E&sci]^C^C_quit", "ID_APP_EXIT"},
       MenuPatch::BeforeExitMarker},
      {"AutoCAD 14: before the first _QUIT", 3, {"***POP1", "[Apri]^C^C_open", "[Esci]^C^C_quit", "[Fine]_QUIT"},
       {"***POP1", "[Apri]^C^C_open", sw, sep, "[Esci]^C^C_quit", "[Fine]_QUIT"}, MenuPatch::BeforeExitMarker},
      {"AutoCAD 2010 without ID_APP_EXIT has no insertion point", 12, {"***POP1", "[Esci]^C^C_QUIT"},
       {"***POP1", "[Esci]^C^C_QUIT"}, MenuPatch::NoInsertionPoint},
      {"empty menu", 3, {}, {}, MenuPatch::NoInsertionPoint},
  };
  // PatchMenuLines edits the vector in place and reports which rule applied. When nothing is
  // inserted the lines are unchanged.
  for (const Case& c : cases) {
    std::vector<std::string> lines = c.before;
    EXPECT_EQ(PatchMenuLines(lines, c.code), c.patch) << c.what;
    EXPECT_EQ(lines, c.after) << c.what;
  }
}

class AcadMnuFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ::sim::Reset();
    ::sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    ::sim::MapTempDrive('C');
  }
  void TearDown() override { ::sim::Reset(); }
  static std::string Read(const std::string& path) {
    std::string bytes;
    ::sim::ReadFileBytes(path, bytes);
    return bytes;
  }
};

TEST_F(AcadMnuFile, RewrittenOnlyWhenALineIsInsertedAndNeverHalfWritten) {
  const std::string mnu = "C:\\ACAD\\Support\\Acad.mnu";
  FailureList failures;
  // No insertion point, or already patched: byte for byte as it was (LF ends kept, no final end).
  for (const std::string& bytes : {std::string("***POP1\n[Esci]^C^C_QUIT"), std::string("[CAMBIA MENU VELTO]\nID_APP_EXIT\n")}) {
    ::sim::WriteFileBytes(mnu, bytes);
    const MenuPatch patch = PatchAcadMnu(mnu, 4, failures);
    // Both outcomes leave the file as it was read, LF ends and missing final end included. The
    // file is written only when a line goes in.
    EXPECT_TRUE(patch == MenuPatch::NoInsertionPoint || patch == MenuPatch::AlreadyThere);
    EXPECT_EQ(Read(mnu), bytes);
  }
  // A missing file is NoMenuFile, not Failed, and adds nothing to failures: the count below stays
  // 2.
  EXPECT_EQ(PatchAcadMnu("C:\\ACAD\\Support\\Nessuno.mnu", 4, failures), MenuPatch::NoMenuFile);

  // A write or a rename that fails leaves the old menu whole and no temporary file behind.
  ::sim::WriteFileBytes(mnu, "***POP1\r\nID_APP_EXIT\r\n");
  // The first WriteLines and then the first MoveOrRename are failed in turn. Each gives Failed
  // with the old bytes intact and only ., .. and Acad.mnu left in the folder.
  for (::sim::Op op : {::sim::Op::WriteLines, ::sim::Op::MoveOrRename}) {
    ::sim::FailNthCall(op, 1);
    EXPECT_EQ(PatchAcadMnu(mnu, 4, failures), MenuPatch::Failed);
    EXPECT_EQ(Read(mnu), "***POP1\r\nID_APP_EXIT\r\n");
    EXPECT_EQ(plat::ListDirectory("C:\\ACAD\\Support\\*.*").size(), 3u) << "., .. and Acad.mnu only";
  }
  // Each failed patch adds one item, carrying the menu's own path.
  EXPECT_EQ(failures.Count(), 2u);
  EXPECT_EQ(failures.Items()[0].path, mnu);

  EXPECT_EQ(PatchAcadMnu(mnu, 4, failures), MenuPatch::BeforeExitMarker);
  // With nothing failing, the switch and separator go before ID_APP_EXIT, each ended with CRLF.
  EXPECT_EQ(Read(mnu), "***POP1\r\n" + std::string(kMenuSwitchLine) + "\r\n" + kMenuSeparatorLine + "\r\nID_APP_EXIT\r\n");
  // A second patch finds the switch it inserted, so the menu never gets it twice.
  EXPECT_EQ(PatchAcadMnu(mnu, 4, failures), MenuPatch::AlreadyThere);
}

// ---- The installation ----------------------------------------------------------------------------------

class ScriptedUi : public AcadMenuUi {
 public:
  // One warning as shown to the user.
  struct Box {
    std::string caption, text;
  };
  // Only the latest hourglass state is kept, so a test can check it was turned off at the end.
  void Hourglass(bool on) override { hourglass = on; }
  void Phase(InstallPhase phase, const std::string& text) override {
    phases.push_back(phase);
    texts.push_back(text);
  }
  void Progress(const InstallProgress& p) override { progress.push_back(p); }
  void Warning(const std::string& caption, const std::string& text) override { warnings.push_back({caption, text}); }
  // Each batch of records is kept as received, before answering. Without an answer function every
  // record takes its default.
  void AskQuestions(std::vector<std::string>& records) override {
    asked.push_back(records);
    if (answer)
      answer(records);
    else
      AnswerWithDefaults(records, kAcadQuestionField);
  }
  void Pump() override {}

  bool hourglass = false;
  std::vector<InstallPhase> phases;
  std::vector<std::string> texts;
  std::vector<InstallProgress> progress;
  std::vector<Box> warnings;
  std::vector<std::vector<std::string>> asked;
  std::function<void(std::vector<std::string>&)> answer;
};

// Answers by the question text: ticked when the map says so.
std::function<void(std::vector<std::string>&)> Answers(std::map<std::string, bool> ticks) {
  // The question is the part of the question field before the bar. For "...,2,Sostituire
  // acaddoc.lsp?|0" that is "Sostituire acaddoc.lsp?". A record whose question is not in the map
  // is left unanswered.
  return [ticks](std::vector<std::string>& records) {
    for (std::string& r : records) {
      const std::string question = FieldAt(FieldAt(r, kAcadQuestionField, ","), 1, "|");
      const auto it = ticks.find(question);
      if (it != ticks.end()) AnswerQuestionRecord(r, it->second);
    }
  };
}

const char kSet[] = "MA012ACAD_2010";
const char kSetFolder[] = "D:\\M_ACAD\\MA012ACAD_2010\\";
const char kProfileKey[] = "Software\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:410\\Profiles\\<<Senza nome>>";

// The list file of the fixture's sets: all four sections, modes -1, 0, 1, 2, 3, 10 and 12.
const char kList[] =
    "[GENERAL]\r\nCodACAD=ACAD2010\r\nTitle=AutoCAD 2010\r\nOldMnu=acad.mnu\r\nNewMnu=velto1.mnu\r\n"
    "InstDir=%prg%\\AutoCAD 2010\r\nInstDirSup=%prg%\\AutoCAD 2010\\Support\r\n"
    "[ACAD]\r\nMax#=2\r\nFile1=VELTO.SET,impostazioni.set,1\r\nFile2=vecchio.lsp,vecchio.lsp,-1\r\n"
    "[SUPPORT]\r\nMax#=5\r\nFile1=velto1.mnu,velto1.mnu,0\r\nFile2=vlutil.lsp,vlutil.lsp,1\r\n"
    "File3=velto1.mnl,velto1.mnl,3\r\nFile4=acaddoc.lsp,acaddoc.lsp,2,Sostituire acaddoc.lsp?|0\r\n"
    "File5=velto1.dcl,velto1.dcl,0\r\n"
    "[VELTO]\r\nMax#=2\r\nFile1=vlconfig.ini,vlconfig.ini,2,Sostituire vlconfig.ini?|1\r\nFile2=vlcodici.txt,vlcodici.txt,10\r\n"
    "[BLOCKS]\r\nMax#=3\r\nFile1=picchetto.dxf,picchetto.dxf,0\r\nFile2=albero.dxf,albero.dxf,12,Sostituire albero.dxf?|1\r\n"
    "File3=vertice.dxf,vertice.dxf,12,Sostituire vertice.dxf?|1\r\n";

class MenuInstall : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override { ::sim::Reset(); }

  // Resets the simulated machine and the request to code 12 with every target on C. Tests call it
  // again to start over within one test.
  void Fresh() {
    ::sim::Reset();
    ::sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    ::sim::MapTempDrive('C');
    ::sim::MapTempDrive('D', plat::DriveType::CdRom);
    request = AcadMenuRequest();
    request.mediumRoot = "D:\\";
    request.menuFolder = kSet;
    request.code = 12;
    request.job.Title = "AutoCAD 2010";
    request.job.OldMnu = "acad.mnu";
    request.job.NewMnu = "velto1.mnu";
    request.job.InstDir = "C:\\AutoCAD 2010\\";
    request.job.InstDirSup = "C:\\AutoCAD 2010\\Support\\";
    request.job.VeltoDir = "C:\\Velto\\";
    request.job.BlocksDir = "C:\\Velto\\Blocchi\\";
    // A new UI drops the phases, warnings and questions of earlier runs.
    ui = ScriptedUi();
  }

  // The set on the medium: its list file and a file for every source but vertice.dxf and
  // vlcodici.txt (optional) and vecchio.lsp (only deleted).
  void Medium(const std::string& list = kList) {
    Write(std::string(kSetFolder) + "Velto2010.lst", list);
    for (const char* f : {"VELTO.SET", "velto1.mnu", "vlutil.lsp", "velto1.dcl", "velto1.mnl", "acaddoc.lsp", "vlconfig.ini",
                          "picchetto.dxf", "albero.dxf"})
      Write(std::string(kSetFolder) + f, std::string("nuovo ") + f + "\r\n");
  }
  // AutoCAD 2010 installed and started once.
  void AutoCad(const std::string& mnu = "***MENUGROUP=ACAD\r\n***POP1\r\nID_APP_EXIT [E&sci]^C^C_quit\r\n") {
    // An empty mnu leaves Acad.mnu absent. Support in the profile starts as the installation's
    // support folder, so the blocks folder shows up appended after it.
    ASSERT_TRUE(::sim::MakeDirs("C:\\AutoCAD 2010\\Support"));
    if (!mnu.empty()) Write("C:\\AutoCAD 2010\\Support\\Acad.mnu", mnu);
    ::sim::RegSetString(RegRoot::CurrentUser, "Software\\Autodesk\\AutoCAD\\R18.0", "CurVer", "ACAD-8001:410");
    ::sim::RegSetString(RegRoot::CurrentUser, "Software\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:410\\Profiles", "",
                        "<<Senza nome>>");
    ::sim::RegSetString(RegRoot::CurrentUser, std::string(kProfileKey) + "\\General", "Support", "C:\\AutoCAD 2010\\Support");
    ::sim::RegCreateKey(RegRoot::CurrentUser, std::string(kProfileKey) + "\\General Configuration");
  }

  AcadMenuResult Run() {
    // A new installer is built from the current request on every call. Tests change request or ui
    // between runs.
    AcadMenuInstaller installer(request, ui);
    return installer.Run();
  }

  static void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(::sim::WriteFileBytes(path, text)); }
  static std::string Read(const std::string& path) {
    std::string bytes;
    // Gives "<missing>" for a file that is not there, so a test can tell it from an empty file.
    return ::sim::ReadFileBytes(path, bytes) ? bytes : "<missing>";
  }
  static std::string ProfileValue(const std::string& subkey, const std::string& name) {
    std::string v;
    return ::sim::RegGetString(RegRoot::CurrentUser, std::string(kProfileKey) + "\\" + subkey, name, v) ? v : "<missing>";
  }

  AcadMenuRequest request;
  ScriptedUi ui;
};

TEST_F(MenuInstall, AFirstInstallationOfAutoCad2010) {
  Medium();
  AutoCad();
  const AcadMenuResult r = Run();
  EXPECT_EQ(r.outcome, InstallOutcome::Completed);
  EXPECT_TRUE(r.failures.empty());
  EXPECT_TRUE(ui.warnings.empty()) << ui.warnings[0].text;
  EXPECT_TRUE(ui.asked.empty()) << "no file to overwrite yet";
  ASSERT_FALSE(ui.phases.empty());
  EXPECT_EQ(ui.phases.front(), InstallPhase::Preparing);
  EXPECT_EQ(ui.texts.front(), "Inizializzazione installazione in corso...");
  EXPECT_EQ(ui.texts.back(), "Installazione completata");
  EXPECT_FALSE(ui.hourglass);

  // Missing parents made: C:\Velto did not exist.
  EXPECT_TRUE(plat::DirectoryExists("C:\\Velto\\Blocchi"));
  // VELTO.SET always goes to tabset under its own name, whatever the entry says.
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\tabset\\VELTO.SET"), "nuovo VELTO.SET\r\n");
  // The entry's target name impostazioni.set is not used for this file.
  EXPECT_FALSE(plat::FileExists("C:\\AutoCAD 2010\\impostazioni.set"));
  for (const char* f : {"velto1.mnu", "vlutil.lsp", "velto1.dcl", "velto1.mnl", "acaddoc.lsp"})
    EXPECT_EQ(Read(std::string("C:\\AutoCAD 2010\\Support\\") + f), std::string("nuovo ") + f + "\r\n") << f;
  EXPECT_EQ(Read("C:\\Velto\\vlconfig.ini"), "nuovo vlconfig.ini\r\n");
  // The mode 10 entry has no source: there is no file and no warning.
  EXPECT_FALSE(plat::FileExists("C:\\Velto\\vlcodici.txt"));
  EXPECT_EQ(Read("C:\\Velto\\Blocchi\\picchetto.dxf"), "nuovo picchetto.dxf\r\n");
  EXPECT_EQ(Read("C:\\Velto\\Blocchi\\albero.dxf"), "nuovo albero.dxf\r\n");
  EXPECT_FALSE(plat::FileExists("C:\\Velto\\Blocchi\\vertice.dxf")) << "mode 12 without its source";
  // The copy carries the archive attribute and no other.
  EXPECT_EQ(plat::GetAttributes("C:\\Velto\\Blocchi\\albero.dxf"), static_cast<long>(plat::kAttrArchive));

  // Acad.mnu: first copy kept, switch inserted before the exit.
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\vlold\\Acad.mnu"), "***MENUGROUP=ACAD\r\n***POP1\r\nID_APP_EXIT [E&sci]^C^C_quit\r\n");
  // Code 12 inserts before ID_APP_EXIT. The untouched menu was first kept in vlold.
  EXPECT_EQ(r.menuPatch, MenuPatch::BeforeExitMarker);
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\Acad.mnu"), "***MENUGROUP=ACAD\r\n***POP1\r\n" + std::string(kMenuSwitchLine) +
                                                          "\r\n" + kMenuSeparatorLine + "\r\nID_APP_EXIT [E&sci]^C^C_quit\r\n");

  // The profile.
  EXPECT_TRUE(r.configured);
  EXPECT_EQ(ProfileValue("General", "Support"), "C:\\AutoCAD 2010\\Support;C:\\Velto\\Blocchi;");
  EXPECT_EQ(ProfileValue("General Configuration", "menufile"), "C:\\AutoCAD 2010\\Support\\velto1");

  // Progress: nine entries with a source (vecchio.lsp is only deleted); 100 at the end.
  EXPECT_EQ(r.total, 9u);
  // total counts only entries whose source is on the medium: 9. done counts every entry but the
  // mode -1 one: 11, the sourceless vlcodici.txt and vertice.dxf included. So done can exceed
  // total.
  EXPECT_EQ(r.done, 11u) << "every entry but the deletion counts, optional ones included";
  ASSERT_FALSE(ui.progress.empty());
  EXPECT_EQ(ui.progress.front().targetName, "impostazioni.set");
  EXPECT_EQ(ui.progress.front().category, "ACAD");
  // The first report names the entry's target, not VELTO.SET, and comes at 0 before the entry is
  // counted.
  EXPECT_EQ(ui.progress.front().percent, 0) << "VELTO.SET is shown before it is counted";
  EXPECT_EQ(ui.progress.back().category, "BLOCKS");
  // Whatever the counts, the last report is at 100.
  EXPECT_EQ(ui.progress.back().percent, 100);
}

TEST_F(MenuInstall, ASecondRunAsksKeepsTheFirstCopiesAndChangesNothingMore) {
  Medium();
  AutoCad();
  ASSERT_EQ(Run().outcome, InstallOutcome::Completed);
  const std::string patched = Read("C:\\AutoCAD 2010\\Support\\Acad.mnu");
  Write("C:\\AutoCAD 2010\\Support\\acaddoc.lsp", "dell'utente\r\n");
  Write("C:\\Velto\\vlconfig.ini", "[Utente]\r\n");
  Write("C:\\Velto\\Blocchi\\albero.dxf", "albero dell'utente\r\n");
  Write("C:\\Velto\\Blocchi\\vertice.dxf", "vertice dell'utente\r\n");
  Write("C:\\AutoCAD 2010\\vecchio.lsp", "obsoleto\r\n");

  ui = ScriptedUi();
  // Answers say no to acaddoc.lsp and yes to vlconfig.ini.
  ui.answer = Answers({{"Sostituire acaddoc.lsp?", false}, {"Sostituire vlconfig.ini?", true}});  // albero unanswered
  const AcadMenuResult r = Run();
  EXPECT_EQ(r.outcome, InstallOutcome::Completed);
  // One question per existing mode 2 or 12 file whose source is on the medium: not vertice.dxf.
  ASSERT_EQ(ui.asked.size(), 1u);
  // All questions come in one batch. Each record is the target folder, without a trailing
  // backslash, followed by the entry's text, in list order.
  const std::vector<std::string> expected = {
      "C:\\AutoCAD 2010\\Support,acaddoc.lsp,acaddoc.lsp,2,Sostituire acaddoc.lsp?|0",
      "C:\\Velto,vlconfig.ini,vlconfig.ini,2,Sostituire vlconfig.ini?|1",
      "C:\\Velto\\Blocchi,albero.dxf,albero.dxf,12,Sostituire albero.dxf?|1"};
  EXPECT_EQ(ui.asked[0], expected);
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\acaddoc.lsp"), "dell'utente\r\n");
  // Yes replaces the file and keeps the user's copy as .OLD.
  EXPECT_EQ(Read("C:\\Velto\\vlconfig.ini"), "nuovo vlconfig.ini\r\n");
  EXPECT_EQ(Read("C:\\Velto\\vlconfig.ini.OLD"), "[Utente]\r\n");
  // albero.dxf was not in the answer map.
  EXPECT_EQ(Read("C:\\Velto\\Blocchi\\albero.dxf"), "albero dell'utente\r\n") << "no answer is no";
  // vertice.dxf has no source on the medium, so it is neither asked about nor touched.
  EXPECT_EQ(Read("C:\\Velto\\Blocchi\\vertice.dxf"), "vertice dell'utente\r\n");
  // Mode -1 deletes the target if present, and filesDeleted counts it.
  EXPECT_FALSE(plat::FileExists("C:\\AutoCAD 2010\\vecchio.lsp")) << "mode -1";
  EXPECT_EQ(r.filesDeleted, 1);

  // vlold keeps the first copy; the switch is not inserted twice; the profile is as before.
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\vlold\\Acad.mnu"), "***MENUGROUP=ACAD\r\n***POP1\r\nID_APP_EXIT [E&sci]^C^C_quit\r\n");
  EXPECT_EQ(r.menuPatch, MenuPatch::AlreadyThere);
  // AlreadyThere means the menu is not rewritten: it is byte for byte what the first run left.
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\Acad.mnu"), patched);
  EXPECT_EQ(ProfileValue("General", "Support"), "C:\\AutoCAD 2010\\Support;C:\\Velto\\Blocchi;");
  EXPECT_EQ(ProfileValue("General Configuration", "menufile"), "C:\\AutoCAD 2010\\Support\\velto1");

  // Mode 3 backs up on every run: the .OLD chain grows by one each time.
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\velto1.mnl.OLD"), "nuovo velto1.mnl\r\n");
  ui = ScriptedUi();
  Run();
  // After the third run there is one more level of backup and no more.
  EXPECT_TRUE(plat::FileExists("C:\\AutoCAD 2010\\Support\\velto1.mnl.OLD.OLD"));
  EXPECT_FALSE(plat::FileExists("C:\\AutoCAD 2010\\Support\\velto1.mnl.OLD.OLD.OLD"));
  // Mode 1 keeps what is there; VELTO.SET is replaced in tabset all the same; the family's own
  // menu files in the support folder are removed first and so always come new.
  Write("C:\\AutoCAD 2010\\Support\\vlutil.lsp", "modificato\r\n");
  Write("C:\\AutoCAD 2010\\Support\\velto1.dcl", "modificato\r\n");
  Write("C:\\AutoCAD 2010\\tabset\\VELTO.SET", "vecchio\r\n");
  ui = ScriptedUi();
  Run();
  // vlutil.lsp is mode 1 and keeps the user's change. velto1.dcl is mode 0 and comes new.
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\vlutil.lsp"), "modificato\r\n");
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\velto1.dcl"), "nuovo velto1.dcl\r\n");
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\tabset\\VELTO.SET"), "nuovo VELTO.SET\r\n");
}

// For code 3 the preparation works in InstDirSup. It keeps a first copy of each Acad compiled menu
// in vlold only when none is there, then deletes these and velto1.mnr. The customisation files go
// into InstDir\Support as text, with their LF ends turned to CRLF.
TEST_F(MenuInstall, FullPreparationKeepsFirstCopiesAndClearsCompiledMenus) {
  Medium();
  AutoCad("***POP1\r\n[Fine]^C^C_QUIT\r\n");
  for (const char* f : {"Acad.dcl", "Acad.mnr", "Acad.mns", "Acad.mnc", "velto1.mnr", "velto1.mnc", "velto1.mns",
                        "Custom.cui", "aclt.dcl"})
    Write(std::string("C:\\AutoCAD 2010\\Support\\") + f, std::string("vecchio ") + f + "\r\n");
  Write("C:\\AutoCAD 2010\\vlold\\Acad.mns", "primo Acad.mns\r\n");
  ASSERT_TRUE(::sim::MakeDirs("C:\\AutoCAD 2010\\Support2"));
  request.code = 3;  // AutoCAD 14: _QUIT is the exit marker
  // InstDirSup is given without a trailing backslash, and paths below it are still joined right.
  request.job.InstDirSup = "C:\\AutoCAD 2010\\Support2";
  Write("C:\\AutoCAD 2010\\Support2\\Acad.mnu", "***POP1\r\n[Fine]^C^C_QUIT\r\n");
  for (const char* f : {"Acad.mnr", "Acad.mns", "velto1.mnr", "Custom.cui", "aclt.dcl", "acadlt.cui"})
    Write(std::string("C:\\AutoCAD 2010\\Support2\\") + f, std::string("s2 ") + f + "\n");
  ::sim::RegSetString(RegRoot::LocalMachine, "Software\\Autodesk\\AutoCAD\\R14.0", "CurVer", "ACAD-1:410");

  const AcadMenuResult r = Run();
  // Code 3 inserts before _QUIT.
  EXPECT_EQ(r.menuPatch, MenuPatch::BeforeExitMarker);
  const std::string sup = "C:\\AutoCAD 2010\\Support2\\";
  EXPECT_EQ(Read(sup + "Acad.mnu"), "***POP1\r\n" + std::string(kMenuSwitchLine) + "\r\n" + kMenuSeparatorLine +
                                        "\r\n[Fine]^C^C_QUIT\r\n");
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\vlold\\Acad.mnr"), "s2 Acad.mnr\n");
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\vlold\\Acad.mns"), "primo Acad.mns\r\n") << "a first copy is never replaced";
  // The compiled menus are gone from the support folder the preparation worked in.
  for (const char* gone : {"Acad.mnr", "Acad.mns", "velto1.mnr"}) EXPECT_FALSE(plat::FileExists(sup + gone)) << gone;
  // The LT customisation files go as text into the installation's Support folder.
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\Custom.cui"), "s2 Custom.cui\r\n");
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\acadlt.cui"), "s2 acadlt.cui\r\n");
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\aclt.dcl"), "s2 aclt.dcl\r\n");
  // The other support folder is left alone by the preparation.
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\Acad.mnr"), "vecchio Acad.mnr\r\n");
}

// With vlold not made, the compiled menus have no first copy and so are kept, not deleted. The run
// ends with errors but the menu is still patched.
TEST_F(MenuInstall, CompiledMenusStayWhenTheirFirstCopyCannotBeMade) {
  Medium();
  AutoCad();
  Write("C:\\AutoCAD 2010\\Support\\Acad.mns", "menu dell'utente\r\n");
  // The blocks folder exists beforehand, so the first directory the run creates, and so the one
  // that fails, is vlold.
  ASSERT_TRUE(::sim::MakeDirs("C:\\Velto\\Blocchi"));
  ::sim::FailNthCall(::sim::Op::CreateDirectory, 1);  // vlold
  const AcadMenuResult r = Run();
  EXPECT_EQ(r.outcome, InstallOutcome::CompletedWithErrors);
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\Acad.mns"), "menu dell'utente\r\n");
  EXPECT_EQ(r.menuPatch, MenuPatch::BeforeExitMarker);
}

// Code 12 needs ID_APP_EXIT, and this menu has only _QUIT.
TEST_F(MenuInstall, AMenuWithoutInsertionPointIsLeftIntactAndTheUserTold) {
  Medium();
  const std::string mnu = "***POP1\n[Esci]^C^C_QUIT";  // AutoCAD 2010 looks for ID_APP_EXIT
  AutoCad(mnu);
  const AcadMenuResult r = Run();
  EXPECT_EQ(r.outcome, InstallOutcome::Completed);
  EXPECT_EQ(r.menuPatch, MenuPatch::NoInsertionPoint);
  // The file is unchanged, LF end and missing final end included.
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\Acad.mnu"), mnu);
  ASSERT_EQ(ui.warnings.size(), 1u);
  EXPECT_EQ(ui.warnings[0].caption, "ATTENZIONE");
  // The one warning is NoInsertionPointMessage for this file and code, naming the marker that was
  // looked for.
  EXPECT_EQ(ui.warnings[0].text, NoInsertionPointMessage("C:\\AutoCAD 2010\\Support\\Acad.mnu", 12));
  EXPECT_NE(ui.warnings[0].text.find("ID_APP_EXIT"), std::string::npos);
}

TEST_F(MenuInstall, LtPreparation) {
  Medium();
  request.code = -8;  // AutoCAD LT 2004
  request.job.OldMnu = "acadlt.mnu";
  ASSERT_TRUE(::sim::MakeDirs("C:\\AutoCAD 2010\\Support"));
  ASSERT_TRUE(::sim::MakeDirs("C:\\LTSup"));
  request.job.InstDirSup = "C:\\LTSup";
  Write("C:\\AutoCAD 2010\\acadlt.dc1", "menu LT\r\n");
  for (const char* f : {"velto1.mnu", "velto1.mns", "velto1.mnc", "velto1.mnr"}) Write(std::string("C:\\LTSup\\") + f, "vecchio\r\n");
  Write("C:\\LTSup\\acadlt.mnu", "menu\n");
  Write("C:\\LTSup\\Custom.cui", "custom\n");
  const AcadMenuResult r = Run();
  EXPECT_EQ(r.menuPatch, MenuPatch::NotApplicable);
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\acadlt.old"), "menu LT\r\n");
  for (const char* f : {"velto1.mns", "velto1.mnc", "velto1.mnr"}) EXPECT_FALSE(plat::FileExists(std::string("C:\\LTSup\\") + f)) << f;
  EXPECT_EQ(Read("C:\\LTSup\\velto1.mnu"), "nuovo velto1.mnu\r\n") << "deleted, then copied again from the set";
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\acadlt.mnu"), "menu\r\n");
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\Custom.cui"), "custom\r\n");
  EXPECT_FALSE(plat::FileExists("C:\\AutoCAD 2010\\vlold\\Acad.mnu"));
  // An existing .old is never replaced.
  Write("C:\\AutoCAD 2010\\acadlt.dc1", "altro\r\n");
  // acadlt.dc1 changed, but the existing acadlt.old keeps the first copy.
  Run();
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\acadlt.old"), "menu LT\r\n");
}

// When the support folder is missing, the run warns and stops before any copy. The folders made
// before the check stay. The message shows the folder without its trailing backslash and splits
// lines with CR.
TEST_F(MenuInstall, SupportFolderMissingStopsExceptForTheReleasesWithoutOne) {
  Medium();
  request.job.InstDirSup = "C:\\AutoCAD 2010\\Supporto\\";
  const AcadMenuResult r = Run();
  EXPECT_EQ(r.outcome, InstallOutcome::Stopped);
  EXPECT_TRUE(r.supportFolderInvalid);
  ASSERT_EQ(ui.warnings.size(), 1u);
  EXPECT_EQ(ui.warnings[0].caption, "ATTENZIONE");
  EXPECT_EQ(ui.warnings[0].text, "Directory C:\\AutoCAD 2010\\Supporto non valida.\rLa directory deve essere quella dei "
                                 "file di supporto di AutoCAD\rSelezionare la directory corretta e riprovare");
  EXPECT_EQ(ui.phases.back(), InstallPhase::Stopped);
  EXPECT_EQ(ui.texts.back(), "Installazione interrotta: directory dei file di supporto non valida");
  // The folders made before the check stay; nothing was copied.
  EXPECT_TRUE(plat::DirectoryExists("C:\\AutoCAD 2010"));
  EXPECT_TRUE(plat::DirectoryExists("C:\\Velto\\Blocchi"));
  EXPECT_FALSE(plat::FileExists("C:\\Velto\\Blocchi\\picchetto.dxf"));
  EXPECT_FALSE(ui.hourglass);

  // AutoCAD LT 97 has no support folder to check: its SUPPORT section works on the path given.
  for (int code : {-3, -4, -1}) {
    // Codes -3, -4 and -1 skip the check. Only C:\LT exists, yet the run goes on and the blocks
    // are copied.
    Fresh();
    Medium();
    request.code = code;
    request.job.InstDirSup = "C:\\LT\\Support";
    ASSERT_TRUE(::sim::MakeDirs("C:\\LT"));
    const AcadMenuResult lt = Run();
    EXPECT_NE(lt.outcome, InstallOutcome::Stopped) << code;
    EXPECT_FALSE(lt.supportFolderInvalid) << code;
    EXPECT_EQ(Read("C:\\Velto\\Blocchi\\picchetto.dxf"), "nuovo picchetto.dxf\r\n") << code;
  }
}

TEST_F(MenuInstall, AFolderThatCannotBeMadeStopsWithAClearMessage) {
  Medium();
  AutoCad();
  // A file at the Velto folder's path makes creating that folder fail.
  Write("C:\\Velto", "un file, non una cartella\r\n");
  const AcadMenuResult r = Run();
  // The run stops before any copy and before configuring, so menufile is never written.
  EXPECT_EQ(r.outcome, InstallOutcome::Stopped);
  ASSERT_EQ(ui.warnings.size(), 1u);
  EXPECT_EQ(ui.warnings[0].text.find("Impossibile creare la directory C:\\Velto"), 0u) << ui.warnings[0].text;
  EXPECT_NE(ui.warnings[0].text.find("nessun file è stato copiato"), std::string::npos);
  EXPECT_EQ(ui.texts.back(), "Installazione interrotta: impossibile creare la directory C:\\Velto");
  EXPECT_EQ(ProfileValue("General Configuration", "menufile"), "<missing>");
}

TEST_F(MenuInstall, MissingSourcesNoListAndATotalOfZero) {
  // Every source missing: one warning per entry below mode 10, none for modes 10 to 12; the bar
  // is full as soon as the first entry is handled.
  Write(std::string(kSetFolder) + "Velto2010.lst", kList);
  AutoCad();
  // With every source missing, total is 0, and a zero total is shown as 100 from the first report
  // on.
  const AcadMenuResult r = Run();
  EXPECT_EQ(r.total, 0u);
  std::vector<std::string> missing;
  for (const auto& w : ui.warnings) missing.push_back(w.text);
  const std::string dir = " non trovato in dir D:\\M_ACAD\\MA012ACAD_2010\\";
  // Warnings come in list order, one per sourceless entry of modes 0 to 3. Modes 10 and 12 stay
  // silent and the mode -1 entry needs no source.
  const std::vector<std::string> expected = {"File VELTO.SET" + dir,   "File velto1.mnu" + dir,   "File vlutil.lsp" + dir,
                                             "File velto1.mnl" + dir,  "File acaddoc.lsp" + dir,  "File velto1.dcl" + dir,
                                             "File vlconfig.ini" + dir, "File picchetto.dxf" + dir};
  EXPECT_EQ(missing, expected);
  ASSERT_FALSE(ui.progress.empty());
  EXPECT_EQ(ui.progress[0].percent, 100);
  // Missing sources were each told to the user, so they do not make the run CompletedWithErrors.
  EXPECT_EQ(r.outcome, InstallOutcome::Completed) << "the user was told of every missing file";
  EXPECT_TRUE(r.configured);

  // No list file: nothing is copied, the configuration still runs.
  Fresh();
  // Only an empty set folder: no list file, so no progress at all, but the profile is still
  // configured.
  ASSERT_TRUE(::sim::MakeDirs(kSetFolder));
  AutoCad();
  const AcadMenuResult none = Run();
  EXPECT_EQ(none.outcome, InstallOutcome::Completed);
  EXPECT_EQ(none.total, 0u);
  EXPECT_TRUE(ui.progress.empty());
  EXPECT_EQ(ProfileValue("General Configuration", "menufile"), "C:\\AutoCAD 2010\\Support\\velto1");
}

TEST_F(MenuInstall, AModeThatIsNotANumberSkipsItsEntryWithAWarning) {
  std::string list = kList;
  // The 23 replaced characters are the whole text of File2 in SUPPORT, so its mode becomes "uno".
  list.replace(list.find("vlutil.lsp,vlutil.lsp,1"), 23, "vlutil.lsp,vlutil.lsp,uno");
  Medium(list);
  AutoCad();
  const AcadMenuResult r = Run();
  // A skipped entry gives its warning at run time, and the rest of the list is still installed.
  ASSERT_EQ(ui.warnings.size(), 1u);
  EXPECT_EQ(ui.warnings[0].text, "Nel file dei menù D:\\M_ACAD\\MA012ACAD_2010\\Velto2010.lst, sezione [SUPPORT], la voce "
                                 "File2 non ha un codice di copia valido (\"uno\").\rIl file vlutil.lsp non viene installato.");
  EXPECT_FALSE(plat::FileExists("C:\\AutoCAD 2010\\Support\\vlutil.lsp"));
  EXPECT_TRUE(plat::FileExists("C:\\AutoCAD 2010\\Support\\velto1.mnl"));
  // Total drops from 9 to 8, since the skipped vlutil.lsp no longer counts.
  EXPECT_EQ(r.total, 8u);
}

TEST_F(MenuInstall, EachReleaseGetsItsOwnConfiguration) {
  for (int code : {1, 2, -2, -1, 12}) {
    SCOPED_TRACE("code " + std::to_string(code));
    Fresh();
    Medium();
    AutoCad();
    request.code = code;
    Write("C:\\AutoCAD 2010\\acad.ini", "[General]\r\n[AutoCAD General]\r\n");
    Write("C:\\AutoCAD 2010\\aclt.ini", "[General]\r\n");
    const AcadMenuResult r = Run();
    EXPECT_TRUE(r.configured);
    const std::string acadIni = Read("C:\\AutoCAD 2010\\acad.ini");
    EXPECT_EQ(acadIni.find("ACADALTMENU=C:\\AutoCAD 2010\\Support\\velto1") != std::string::npos, code == 1 || code == 2);
    if (code == 1) {
      // The new keys go at the end of their section, ACADALTMENU first and then ACAD.
      EXPECT_EQ(acadIni, "[General]\r\n[AutoCAD General]\r\nACADALTMENU=C:\\AutoCAD 2010\\Support\\velto1\r\n"
                         "ACAD=;C:\\Velto\\Blocchi;\r\n");
    }
    if (code == 2) {
      EXPECT_EQ(acadIni, "[General]\r\nACADALTMENU=C:\\AutoCAD 2010\\Support\\velto1\r\nACAD=;C:\\Velto\\Blocchi;\r\n"
                         "[AutoCAD General]\r\n");
    }
    EXPECT_EQ(Read("C:\\AutoCAD 2010\\aclt.ini") != "[General]\r\n", code == -2);
    if (code == -2) {
      // None of the three keys existed, so they are added after the section header as FileLocking,
      // NoStartUpDialog, Support.
      EXPECT_EQ(Read("C:\\AutoCAD 2010\\aclt.ini"), "[General]\r\nFileLocking=0\r\nNoStartUpDialog=1\r\nSupport=;C:\\Velto\\Blocchi\r\n"
                                                    "[Partial Menus]\r\nGroup1=ACLT C:\\AutoCAD 2010\\VLACLT3\r\n");
    }
    EXPECT_EQ(ProfileValue("General Configuration", "menufile") != "<missing>", code == 12);
  }
}

// The first run leaves albero.dxf, the user then changes it, and no answer function is set. Its
// default |1 counts as yes, so the second run backs it up and then puts the new copy in place by
// the rename that is made to fail.
TEST_F(MenuInstall, FailedCopiesAreReportedAndLeaveTheOldFiles) {
  Medium();
  AutoCad();
  ASSERT_EQ(Run().outcome, InstallOutcome::Completed);
  Write("C:\\Velto\\Blocchi\\albero.dxf", "albero dell'utente\r\n");
  ui = ScriptedUi();
  ::sim::FailNthCall(::sim::Op::CopyFile, 1);      // VELTO.SET
  // The fourth file put in place over an existing one by a rename: albero.dxf, after its backup
  // (velto1.mnl, vlconfig.ini and picchetto.dxf come before it; VELTO.SET failed to copy, the menus
  // moved to vlold are copied afresh, and vlutil.lsp and acaddoc.lsp are kept).
  ::sim::FailNthCall(::sim::Op::MoveOrRename, 4);
  const AcadMenuResult r = Run();
  EXPECT_EQ(r.outcome, InstallOutcome::CompletedWithErrors);
  EXPECT_EQ(ui.texts.back(), "Installazione completata con errori");
  // Both failures are listed, in the order they happened.
  ASSERT_EQ(r.failures.size(), 2u);
  EXPECT_EQ(r.failures[0].path, "C:\\AutoCAD 2010\\tabset\\VELTO.SET");
  EXPECT_EQ(r.failures[1].path, "C:\\Velto\\Blocchi\\albero.dxf");
  // The failed rename leaves the user's file in place, while its .OLD backup was already made.
  EXPECT_EQ(Read("C:\\Velto\\Blocchi\\albero.dxf"), "albero dell'utente\r\n");
  EXPECT_EQ(Read("C:\\Velto\\Blocchi\\albero.dxf.OLD"), "albero dell'utente\r\n");
  ASSERT_FALSE(ui.warnings.empty());
  // The closing warning gives the failure count and lists the paths.
  EXPECT_NE(ui.warnings.back().text.find("non è stato possibile scrivere alcuni file o cartelle (2)"), std::string::npos);
  EXPECT_NE(ui.warnings.back().text.find("C:\\AutoCAD 2010\\tabset\\VELTO.SET"), std::string::npos);
  // No half-written copy and no temporary file anywhere.
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\tabset\\VELTO.SET"), "nuovo VELTO.SET\r\n");
  // No file containing ".~tmp" remains in any target folder after the failed copy and rename.
  for (const char* folder : {"C:\\AutoCAD 2010\\tabset\\", "C:\\AutoCAD 2010\\Support\\", "C:\\Velto\\", "C:\\Velto\\Blocchi\\"})
    for (const plat::DirEntry& e : plat::ListDirectory(std::string(folder) + "*.*")) EXPECT_EQ(e.name.find(".~tmp"), std::string::npos) << e.name;
}

// The third registry write is menufile, after Support and NoStartUpDialog.
TEST_F(MenuInstall, AFailedRegistryWriteIsToldAndTheRunEnds) {
  Medium();
  AutoCad();
  ::sim::FailNthCall(::sim::Op::RegistryWrite, 3);  // menufile
  const AcadMenuResult r = Run();
  EXPECT_FALSE(r.configured);
  ASSERT_EQ(ui.warnings.size(), 1u);
  EXPECT_EQ(ui.warnings[0].text, "Si sono verificati degli errori nella fase di\raggiornamento dei registri di sistema");
  EXPECT_EQ(ui.warnings[0].caption, "ATTENZIONE");
  // The files are in place, AutoCAD is not configured: not a plain success.
  EXPECT_EQ(r.outcome, InstallOutcome::CompletedWithErrors);
  EXPECT_EQ(ui.texts.back(), "Installazione completata con errori");
  // A registry failure lowers the outcome but is not listed among the file failures.
  EXPECT_TRUE(r.failures.empty());

  // AutoCAD never started: the same warning.
  Fresh();
  Medium();
  ASSERT_TRUE(::sim::MakeDirs("C:\\AutoCAD 2010\\Support"));
  // With no CurVer in the registry there is no profile, which gives the same single warning.
  Run();
  ASSERT_EQ(ui.warnings.size(), 1u);
  EXPECT_EQ(ui.warnings[0].text, "Si sono verificati degli errori nella fase di\raggiornamento dei registri di sistema");
}

// A default of exactly "1" after the bar answers yes. "0", no bar at all or "01" answer no. The
// answer is appended after a § sign.
TEST_F(MenuInstall, TheQuestionRecordsOfThePrompt) {
  std::vector<std::string> records = {"C:\\V,a.ini,a.ini,2,Sostituire a.ini?|1", "C:\\V,b.ini,b.ini,2,Sostituire b.ini?|0",
                                      "C:\\V,c.ini,c.ini,12,Senza predefinito", "C:\\V,d.ini,d.ini,2,D|01"};
  AnswerWithDefaults(records, kAcadQuestionField);
  EXPECT_EQ(records[0], "C:\\V,a.ini,a.ini,2,Sostituire a.ini?|1§1");
  EXPECT_EQ(records[1], "C:\\V,b.ini,b.ini,2,Sostituire b.ini?|0§0");
  EXPECT_EQ(records[2], "C:\\V,c.ini,c.ini,12,Senza predefinito§0");
  EXPECT_EQ(records[3], "C:\\V,d.ini,d.ini,2,D|01§0");
  // A question that holds the answer sign itself still gets its own answer.
  std::string list = kList;
  // The 26 replaced characters are the whole question, now with a § inside it and a default of no.
  list.replace(list.find("Sostituire vlconfig.ini?|1"), 26, "Sostituire § vlconfig.ini?|0");
  Medium(list);
  AutoCad();
  Run();
  Write("C:\\Velto\\vlconfig.ini", "utente\r\n");
  ui = ScriptedUi();
  // Every question is answered yes, so vlconfig.ini must be replaced even though its question
  // contains §.
  ui.answer = [](std::vector<std::string>& r) {
    for (std::string& x : r) AnswerQuestionRecord(x, true);
  };
  Run();
  EXPECT_EQ(Read("C:\\Velto\\vlconfig.ini"), "nuovo vlconfig.ini\r\n");
}

}  // namespace
