// AutoCAD's configuration on the simulated machine: the support search path rule, the registry
// profile, acad.ini and aclt.ini, repeated runs and failing writes.
#include "acad/acad_config.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "acad/acad_releases.h"
#include "platform/profile.h"
#include "platform/sim/sim.h"

namespace {

using plat::RegRoot;

// SearchPathContains matches only a whole semicolon-separated entry. The comparison ignores case,
// including accented letters such as "à" against "À", and ignores at most one trailing backslash
// on either side. A sibling, a child, a parent or an entry ending in two backslashes is therefore
// no match, and an empty path contains nothing.
TEST(SearchPath, WholeEntriesWithoutRegardToCaseOrOneTrailingBackslash) {
  struct Case {
    const char* path;
    const char* folder;
    bool contains;
  };
  const Case cases[] = {
      {"C:\\Velto\\Blocchi", "C:\\Velto\\Blocchi", true},
      {"c:\\acad\\support;c:\\velto\\blocchi;", "C:\\Velto\\Blocchi", true},
      {"C:\\ACAD\\Support;C:\\Velto\\Blocchi\\", "C:\\Velto\\Blocchi", true},
      {"C:\\ACAD\\Support;C:\\Velto\\Blocchi", "C:\\Velto\\Blocchi\\", true},
      {"C:\\Velto\\Città", "C:\\VELTO\\CITTÀ", true},
      // A sibling or a parent is another folder.
      {"C:\\ACAD\\Support;C:\\Velto\\Blocchi2", "C:\\Velto\\Blocchi", false},
      {"C:\\Velto\\Blocchi\\Vecchi", "C:\\Velto\\Blocchi", false},
      {"C:\\Velto", "C:\\Velto\\Blocchi", false},
      {"X;C:\\Velto\\Blocchi\\\\", "C:\\Velto\\Blocchi", false},  // only one backslash is ignored
      {"", "C:\\Velto\\Blocchi", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SearchPathContains(c.path, c.folder), c.contains) << c.path << " / " << c.folder;

  // An empty path still gets a leading semicolon, so the result is ";C:\B;" or ";C:\B" and never
  // the bare folder. The enum only decides whether a final semicolon follows the folder.
  EXPECT_EQ(WithSearchFolder("", "C:\\B", SearchPathEnd::Separator), ";C:\\B;");
  EXPECT_EQ(WithSearchFolder("", "C:\\B", SearchPathEnd::NoSeparator), ";C:\\B");
  // The existing text is kept as it is and the folder is appended after a semicolon. The entry
  // C:\B2 does not count as C:\B being present.
  EXPECT_EQ(WithSearchFolder("C:\\A;C:\\B2", "C:\\B", SearchPathEnd::Separator), "C:\\A;C:\\B2;C:\\B;");
  // An entry equal to the folder but for case and one trailing backslash leaves the path
  // untouched. This is what lets a second run add nothing.
  EXPECT_EQ(WithSearchFolder("C:\\A;c:\\b\\", "C:\\B", SearchPathEnd::Separator), "C:\\A;c:\\b\\");
  // An empty folder adds nothing, not even a separator.
  EXPECT_EQ(WithSearchFolder("C:\\A", "", SearchPathEnd::Separator), "C:\\A");
  // MenuBaseName cuts at the first dot, not the last: "velto.1.mnu" gives "velto". A name without
  // a dot comes back whole.
  EXPECT_EQ(MenuBaseName("velto1.mnu"), "velto1");
  EXPECT_EQ(MenuBaseName("velto.1.mnu"), "velto");
  EXPECT_EQ(MenuBaseName("velto1"), "velto1");
}

// The profile that SeedProfile makes current by CurVer and the Profiles default value. Value and
// the tests read the General and General Configuration subkeys below it.
const char kProfile[] = "Software\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:410\\Profiles\\<<Senza nome>>";

class AcadConfig : public ::testing::Test {
 protected:
  // Each test starts from an empty simulated machine with C mapped to a temporary folder. Any
  // failure the simulation reports becomes a test failure instead of passing unnoticed.
  void SetUp() override {
    ::sim::Reset();
    ::sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    ::sim::MapTempDrive('C');
  }
  void TearDown() override { ::sim::Reset(); }

  // AutoCAD 2010, started once: its current profile with the two subkeys asked for.
  static void SeedProfile(bool general = true, bool configuration = true) {
    ::sim::RegSetString(RegRoot::CurrentUser, "Software\\Autodesk\\AutoCAD\\R18.0", "CurVer", "ACAD-8001:410");
    ::sim::RegSetString(RegRoot::CurrentUser, "Software\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:410\\Profiles", "",
                        "<<Senza nome>>");
    ::sim::RegCreateKey(RegRoot::CurrentUser, kProfile);
    if (general) ::sim::RegCreateKey(RegRoot::CurrentUser, std::string(kProfile) + "\\General");
    if (configuration) ::sim::RegCreateKey(RegRoot::CurrentUser, std::string(kProfile) + "\\General Configuration");
  }
  // Gives "<missing>" for an absent value, so a test can tell it from an empty string.
  static std::string Value(const std::string& subkey, const std::string& name) {
    std::string v;
    return ::sim::RegGetString(RegRoot::CurrentUser, std::string(kProfile) + "\\" + subkey, name, v) ? v : "<missing>";
  }
  static std::string Read(const std::string& file) {
    std::string bytes;
    ::sim::ReadFileBytes(file, bytes);
    return bytes;
  }
};

// Each case reseeds the profile and runs UpdateAcadProfile twice. The first run appends the blocks
// folder only when no entry matches it. The second must leave Support, NoStartUpDialog=1 and
// menufile exactly as the first left them. menufile is the support folder joined to the base name
// of the menu file, so "velto1.mnu" under C:\ACAD\Support gives C:\ACAD\Support\velto1.
TEST_F(AcadConfig, ProfileGetsTheBlocksFolderTheMenuAndNoStartUpDialog) {
  struct Case {
    const char* what;
    const char* support;  // nullptr: no value
    const char* after;
  };
  const Case cases[] = {
      {"no value", nullptr, ";C:\\Velto\\Blocchi;"},
      {"empty", "", ";C:\\Velto\\Blocchi;"},
      {"already there in other case", "C:\\ACAD\\Support;c:\\velto\\blocchi\\", "C:\\ACAD\\Support;c:\\velto\\blocchi\\"},
      {"only a sibling folder", "C:\\ACAD\\Support;C:\\Velto\\Blocchi2", "C:\\ACAD\\Support;C:\\Velto\\Blocchi2;C:\\Velto\\Blocchi;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::sim::Reset();
    SeedProfile();
    // A null support leaves the value absent. It must end the same as an empty one, as a lone
    // folder between two semicolons.
    if (c.support) ::sim::RegSetString(RegRoot::CurrentUser, std::string(kProfile) + "\\General", "Support", c.support);
    for (int run = 1; run <= 2; ++run) {  // a second run changes nothing more
      EXPECT_TRUE(UpdateAcadProfile(12, "C:\\Velto\\Blocchi", "C:\\ACAD\\Support", "velto1.mnu")) << run;
      EXPECT_EQ(Value("General", "Support"), c.after) << run;
      std::uint32_t dialog = 0;
      EXPECT_TRUE(::sim::RegGetInt(RegRoot::CurrentUser, std::string(kProfile) + "\\General", "NoStartUpDialog", dialog));
      EXPECT_EQ(dialog, 1u);
      EXPECT_EQ(Value("General Configuration", "menufile"), "C:\\ACAD\\Support\\velto1");
    }
    // Every registry key opened during both runs must have been closed again.
    EXPECT_EQ(::sim::OpenRegKeyCount(), 0);
  }
}

// The two subkeys weigh differently. A missing General only skips the Support and dialog values. A
// missing General Configuration fails the call, because the menu cannot be set.
TEST_F(AcadConfig, ProfileWithoutItsSubkeys) {
  // Without "General" the menu is still set, and that is success.
  SeedProfile(false, true);
  EXPECT_TRUE(UpdateAcadProfile(12, "C:\\B", "C:\\S", "velto1.mnu"));
  EXPECT_EQ(Value("General Configuration", "menufile"), "C:\\S\\velto1");
  EXPECT_FALSE(::sim::RegKeyExists(RegRoot::CurrentUser, std::string(kProfile) + "\\General"));

  // Without "General Configuration" it is a failure; what "General" got stays.
  ::sim::Reset();
  SeedProfile(true, false);
  EXPECT_FALSE(UpdateAcadProfile(12, "C:\\B", "C:\\S", "velto1.mnu"));
  // Support was written before the failure on General Configuration and is not rolled back. No
  // missing subkey is ever created.
  EXPECT_EQ(Value("General", "Support"), ";C:\\B;");
  EXPECT_FALSE(::sim::RegKeyExists(RegRoot::CurrentUser, std::string(kProfile) + "\\General Configuration"));

  // No profile at all, or a release of another kind: nothing is written anywhere.
  ::sim::Reset();
  // Without CurVer there is no current profile to find, so the call fails before writing.
  EXPECT_FALSE(UpdateAcadProfile(12, "C:\\B", "C:\\S", "velto1.mnu"));
  SeedProfile();
  // Codes -8 and 1 are not handled through the registry profile here. Both calls fail and write
  // nothing, and Support stays absent even though the profile now exists.
  EXPECT_FALSE(UpdateAcadProfile(-8, "C:\\B", "C:\\S", "velto1.mnu"));
  EXPECT_FALSE(UpdateAcadProfile(1, "C:\\B", "C:\\S", "velto1.mnu"));
  EXPECT_EQ(Value("General", "Support"), "<missing>");
  EXPECT_EQ(::sim::OpenRegKeyCount(), 0);
}

// FailNthCall makes only the nth registry write fail. All three writes are still attempted
// whichever one fails, yet the call returns false.
TEST_F(AcadConfig, AFailedRegistryWriteIsAFailure) {
  for (int nth = 1; nth <= 3; ++nth) {  // Support, NoStartUpDialog, menufile
    ::sim::Reset();
    SeedProfile();
    ::sim::FailNthCall(::sim::Op::RegistryWrite, nth);
    EXPECT_FALSE(UpdateAcadProfile(12, "C:\\B", "C:\\S", "velto1.mnu")) << nth;
    EXPECT_EQ(::sim::CallCount(::sim::Op::RegistryWrite), 3) << "the other values are still written";
    EXPECT_EQ(::sim::OpenRegKeyCount(), 0);
  }
}

// FindAcadRelease gives each code its section: [AutoCAD General] for code 1 and [General] for code
// 2. The blocks folder is appended to ACAD only when no entry matches it, with its trailing
// backslash dropped. ACADALTMENU is then set. When ACAD is absent it is created after ACADALTMENU,
// as ";C:\...;" around the folder.
TEST_F(AcadConfig, AcadIniOfAutoCad12And13) {
  struct Case {
    int code;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {1, "[AutoCAD General]\r\nACAD=C:\\ACAD;C:\\Velto\\Blocchi2\r\n",
       "[AutoCAD General]\r\nACAD=C:\\ACAD;C:\\Velto\\Blocchi2;C:\\Velto\\Blocchi;\r\nACADALTMENU=C:\\ACAD\\SUPPORT\\velto1\r\n"},
      {2, "; configurazione\r\n[General]\r\nACAD=c:\\velto\\BLOCCHI\r\n",
       "; configurazione\r\n[General]\r\nACAD=c:\\velto\\BLOCCHI\r\nACADALTMENU=C:\\ACAD\\SUPPORT\\velto1\r\n"},
      {2, "[General]\r\n", "[General]\r\nACADALTMENU=C:\\ACAD\\SUPPORT\\velto1\r\nACAD=;C:\\Velto\\Blocchi;\r\n"},
  };
  for (const Case& c : cases) {
    ::sim::WriteFileBytes("C:\\ACAD\\acad.ini", c.before);
    // The second run reads back what the first wrote and must produce the same bytes.
    for (int run = 1; run <= 2; ++run) {
      EXPECT_TRUE(UpdateAcadIni("C:\\ACAD", "C:\\Velto\\Blocchi\\", "C:\\ACAD\\SUPPORT\\velto1",
                                FindAcadRelease(c.code)->iniSection));
      EXPECT_EQ(Read("C:\\ACAD\\acad.ini"), c.after) << c.code << " run " << run;
    }
  }
  // No acad.ini: nothing is created.
  EXPECT_TRUE(UpdateAcadIni("C:\\R13", "C:\\B", "C:\\R13\\SUPPORT\\velto1", "General"));
  EXPECT_FALSE(plat::FileExists("C:\\R13\\acad.ini"));
}

// The blocks folder is appended to the empty Support without a trailing backslash or final
// semicolon. FileLocking is forced to 0, NoStartUpDialog is added, and Group1 in [Partial Menus]
// names VLACLT3 in the installation folder. The second run changes none of it.
TEST_F(AcadConfig, AcltIniOfLt95) {
  ::sim::WriteFileBytes("C:\\ACLT\\aclt.ini", "[General]\r\nSupport=\r\nFileLocking=1\r\n[Partial Menus]\r\n");
  for (int run = 1; run <= 2; ++run) {
    EXPECT_TRUE(UpdateAcltIni("C:\\ACLT", "C:\\Velto\\Blocchi\\"));
    EXPECT_EQ(Read("C:\\ACLT\\aclt.ini"),
              "[General]\r\nSupport=;C:\\Velto\\Blocchi\r\nFileLocking=0\r\nNoStartUpDialog=1\r\n"
              "[Partial Menus]\r\nGroup1=ACLT C:\\ACLT\\VLACLT3\r\n")
        << run;
  }
  EXPECT_EQ(plat::ProfileReadString("C:\\ACLT\\aclt.ini", "General", "NoStartUpDialog"), "1");

  ::sim::WriteFileBytes("C:\\ACLT\\aclt.ini", "[General]\r\nSupport=C:\\ACLT\\SUPPORT;C:\\VELTO\\blocchi\r\n");
  // The folder is already present in other case, so Support is left exactly as it was.
  EXPECT_TRUE(UpdateAcltIni("C:\\ACLT", "C:\\Velto\\Blocchi"));
  EXPECT_EQ(plat::ProfileReadString("C:\\ACLT\\aclt.ini", "General", "Support"), "C:\\ACLT\\SUPPORT;C:\\VELTO\\blocchi");

  // With no aclt.ini in that folder the call succeeds and writes no file.
  EXPECT_TRUE(UpdateAcltIni("C:\\Altro", "C:\\B"));
  EXPECT_FALSE(plat::FileExists("C:\\Altro\\aclt.ini"));
}

// A failed profile write fails the call, whether it is the second write of UpdateAcltIni or the
// first of UpdateAcadIni. The last call, with no failure injected, succeeds on the same file.
TEST_F(AcadConfig, AFailedIniWriteIsAFailure) {
  ::sim::WriteFileBytes("C:\\ACLT\\aclt.ini", "[General]\r\n");
  ::sim::FailNthCall(::sim::Op::ProfileWrite, 2);
  EXPECT_FALSE(UpdateAcltIni("C:\\ACLT", "C:\\B"));
  ::sim::WriteFileBytes("C:\\ACAD\\acad.ini", "[General]\r\n");
  ::sim::FailNthCall(::sim::Op::ProfileWrite, 1);
  EXPECT_FALSE(UpdateAcadIni("C:\\ACAD", "C:\\B", "C:\\S\\velto1", "General"));
  EXPECT_TRUE(UpdateAcadIni("C:\\ACAD", "C:\\B", "C:\\S\\velto1", "General"));
}

}  // namespace
