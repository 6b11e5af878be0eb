// The AutoCAD menu sets of the sample medium kept in the repository: each names a known release,
// its menu list file is complete and every file it lists is there, and each installs cleanly into a
// simulated AutoCAD of its release.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "acad/acad_releases.h"
#include "acad/menu_install.h"
#include "acad/menu_list.h"
#include "acad/menu_sets.h"
#include "platform/files.h"
#include "platform/sim/sim.h"
#include "wizard/install_data.h"

namespace {

using plat::RegRoot;

// Records warnings and counts the question records it is given. Each record is answered with its
// default, so a run never waits for input.
class QuietUi : public AcadMenuUi {
 public:
  void Hourglass(bool) override {}
  void Phase(InstallPhase, const std::string&) override {}
  void Progress(const InstallProgress&) override {}
  void Warning(const std::string& caption, const std::string& text) override { warnings.push_back(caption + ": " + text); }
  void AskQuestions(std::vector<std::string>& records) override {
    asked += static_cast<int>(records.size());
    AnswerWithDefaults(records, kAcadQuestionField);
  }
  void Pump() override {}
  std::vector<std::string> warnings;
  int asked = 0;
};

class SampleMenuSets : public ::testing::Test {
 protected:
  void SetUp() override {
    ::sim::Reset();
    ::sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    // The sample medium is found next to the sources: the part of __FILE__ before "tests/unit/"
    // plus "medium". It is mapped as CD-ROM drive D.
    const std::string here = __FILE__;
    const std::string medium = here.substr(0, here.rfind("tests/unit/")) + "medium";
    ::sim::MapDrive('D', medium, plat::DriveType::CdRom);
    // Without the menu folder the fixture is skipped rather than failed, so a checkout without the
    // sample medium still passes.
    if (!plat::DirectoryExists("D:\\M_ACAD")) GTEST_SKIP() << "no menu sets on the sample medium at " << medium;
    // Every entry but . and .. counts as a set name, in listing order. The first test compares the
    // sets against a fixed order.
    for (const plat::DirEntry& e : plat::ListDirectory("D:\\M_ACAD\\*.*"))
      if (e.name != "." && e.name != "..") sets.push_back(e.name);
  }
  void TearDown() override { ::sim::Reset(); }

  std::vector<std::string> sets;
};

// Every set name must parse to a release code. Captions and release names are compared in the
// order the sets were listed.
TEST_F(SampleMenuSets, SetsForSixReleasesInTwoColumns) {
  std::vector<std::string> captions, releases;
  for (const std::string& s : sets) {
    captions.push_back(MenuSetCaption(s));
    int code = 0;
    ASSERT_TRUE(ParseMenuSetCode(s, code)) << s;
    releases.push_back(AcadReleaseName(code));
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Menù - AutoCAD® 14", "Menù - AutoCAD® 2000", "Menù - AutoCAD® 2010",
                                                "Menù - AutoCAD® LT 95", "Menù - AutoCAD® LT 97",
                                                "Menù - AutoCAD® LT 2004"}));
  EXPECT_EQ(releases, (std::vector<std::string>{"AutoCAD 14", "AutoCAD 2000", "AutoCAD 2010", "AutoCAD LT 95",
                                                "AutoCAD LT 97", "AutoCAD LT 2004"}));
}

TEST_F(SampleMenuSets, EveryListIsCompleteAndEveryFileIsThere) {
  // Each set must use every one of these modes at least once across its sections.
  const std::set<int> wantedModes = {-1, 0, 1, 2, 3, 10, 12};
  for (const std::string& s : sets) {
    SCOPED_TRACE(s);
    const std::string folder = MenuSetFolder("D:\\", s);
    const AcadMenuList list = ReadMenuList(folder);
    ASSERT_TRUE(list.Found());
    EXPECT_FALSE(list.Title.empty());
    EXPECT_FALSE(list.OldMnu.empty());
    EXPECT_EQ(list.NewMnu, "velto1.mnu");
    // InstDir must keep the %prg% placeholder, looked up here in lower case only.
    EXPECT_NE(list.InstDir.find("%prg%"), std::string::npos);
    // No entry of any set may have been dropped for a mode that is not a number.
    EXPECT_TRUE(list.skipped.empty());
    std::set<int> modes;
    bool veltoSet = false, questions = false;
    for (const AcadMenuFileSection& section : list.sections) {
      EXPECT_FALSE(section.entries.empty()) << AcadMenuSectionName(section.which);
      // Max# must equal the number of entries read. No FileN may have been dropped for being
      // empty, having a bad mode or lying beyond Max#.
      EXPECT_EQ(static_cast<int>(section.entries.size()), section.maxCount) << AcadMenuSectionName(section.which);
      for (const AcadMenuFileEntry& e : section.entries) {
        modes.insert(e.mode);
        if (e.source == "VELTO.SET") veltoSet = true;
        // Mode 2 and 12 entries carry a question of the form "text|default", so the bar must be
        // there.
        if (e.mode == 2 || e.mode == 12) {
          EXPECT_NE(e.question.find('|'), std::string::npos) << e.key;
          questions = true;
        }
        // Mode -1 entries only delete their target, so only the other modes need a source on the
        // medium.
        if (e.mode != -1) {
          EXPECT_TRUE(plat::FileExists(folder + e.source)) << e.source;
        }
      }
    }
    for (int m : wantedModes) EXPECT_TRUE(modes.count(m)) << "mode " << m;
    EXPECT_TRUE(veltoSet);
    EXPECT_TRUE(questions);
    EXPECT_FALSE(plat::ListDirectory(folder + "*.dcl").empty());
    EXPECT_GE(plat::ListDirectory(folder + "*.dxf").size(), 3u);
  }
}

TEST_F(SampleMenuSets, EachInstallsCleanlyIntoItsRelease) {
  for (const std::string& s : sets) {
    SCOPED_TRACE(s);
    int code = 0;
    ParseMenuSetCode(s, code);
    ::sim::UnmapDrive('C');
    ::sim::MapTempDrive('C');
    ASSERT_TRUE(::sim::MakeDirs("C:\\AutoCAD\\Support"));
    const std::string mnu = "***POP1\r\n[&Esci]^C^C_quit\r\nID_APP_EXIT\r\n";
    ::sim::WriteFileBytes("C:\\AutoCAD\\Support\\Acad.mnu", mnu);
    ::sim::WriteFileBytes("C:\\AutoCAD\\aclt.ini", "[General]\r\nSupport=C:\\AutoCAD\\Support\r\n");
    // Registry-profile releases need CurVer under the root their release uses and a current
    // profile with both subkeys. Without them configured would be false.
    if (AcadConfigOf(code) == AcadConfigKind::RegistryProfile) {
      const std::string release = "Software\\Autodesk\\" + AcadProductKey(code) + "\\" + AcadReleaseKey(code);
      ::sim::RegSetString(AcadCurVerRoot(code) == CurVerRoot::LocalMachine ? RegRoot::LocalMachine : RegRoot::CurrentUser,
                          release, "CurVer", "ACAD-1:410");
      ::sim::RegSetString(RegRoot::CurrentUser, release + "\\ACAD-1:410\\Profiles", "", "Velto");
      ::sim::RegCreateKey(RegRoot::CurrentUser, release + "\\ACAD-1:410\\Profiles\\Velto\\General");
      ::sim::RegCreateKey(RegRoot::CurrentUser, release + "\\ACAD-1:410\\Profiles\\Velto\\General Configuration");
    }
    AcadMenuRequest request;
    request.mediumRoot = "D:\\";
    request.menuFolder = s;
    request.code = code;
    const AcadMenuList list = ReadMenuList(MenuSetFolder("D:\\", s));
    request.job.Title = list.Title;
    request.job.OldMnu = list.OldMnu;
    request.job.NewMnu = list.NewMnu;
    request.job.InstDir = "C:\\AutoCAD\\";
    request.job.InstDirSup = "C:\\AutoCAD\\Support\\";
    request.job.VeltoDir = "C:\\Velto\\";
    request.job.BlocksDir = "C:\\Velto\\Blocchi\\";
    // Every entry except a mode -1 deletion has its source on the sample medium, so total and done
    // should both equal this count.
    std::uint64_t expectedTotal = 0;
    for (const AcadMenuFileSection& section : list.sections)
      for (const AcadMenuFileEntry& e : section.entries) expectedTotal += e.mode != -1 ? 1 : 0;
    for (int run = 1; run <= 2; ++run) {
      QuietUi ui;
      const AcadMenuResult r = AcadMenuInstaller(request, ui).Run();
      EXPECT_EQ(r.outcome, InstallOutcome::Completed) << run;
      EXPECT_TRUE(ui.warnings.empty()) << run << ": " << ui.warnings.front();
      EXPECT_TRUE(r.configured) << run;
      EXPECT_EQ(r.total, expectedTotal) << run;
      EXPECT_EQ(r.done, expectedTotal) << run << ": every source is there";
      // The first run finds no target to overwrite and asks nothing. The second finds the mode 2
      // and 12 files it copied and asks about each of the three.
      EXPECT_EQ(ui.asked, run == 1 ? 0 : 3) << "the mode 2 and 12 files are asked about once they are there";
    }
    EXPECT_TRUE(plat::FileExists("C:\\AutoCAD\\tabset\\VELTO.SET"));
    EXPECT_TRUE(plat::FileExists("C:\\AutoCAD\\Support\\velto1.mnu"));
    EXPECT_TRUE(plat::FileExists("C:\\Velto\\Blocchi\\picchetto.dxf"));
    EXPECT_TRUE(plat::FileExists("C:\\Velto\\vlconfig.ini"));
    std::string patched;
    ::sim::ReadFileBytes("C:\\AutoCAD\\Support\\Acad.mnu", patched);
    // The menu switch goes into Acad.mnu only for codes 0 and above. Negative codes leave the
    // seeded bytes unchanged.
    EXPECT_EQ(patched != mnu, code >= 0) << "only full AutoCAD's menu gets the menu switch";
    std::string ini;
    ::sim::ReadFileBytes("C:\\AutoCAD\\aclt.ini", ini);
    // Only code -2 gets the Group1 entry in aclt.ini and the VLACLT3.mnu file it names.
    EXPECT_EQ(ini.find("Group1=ACLT C:\\AutoCAD\\VLACLT3") != std::string::npos, code == -2);
    if (code == -2) {
      EXPECT_TRUE(plat::FileExists("C:\\AutoCAD\\VLACLT3.mnu"));
    }
  }
}

}  // namespace
