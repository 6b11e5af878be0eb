// The AutoCAD releases and the menu sets of the medium on the simulated machine: the release table
// and the rules of the code, the current profile in the registry, the list of sets in the main
// window and the choice of one.
#include "acad/menu_sets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "acad/acad_releases.h"
#include "acad/menu_install_window.h"
#include "platform/sim/sim.h"
#include "platform/sim/ui_sim.h"
#include "shell/installer_state.h"
#include "shell/main_window.h"
#include "tests/unit/window_fixture.h"

namespace {

using plat::RegRoot;

// ---- The release table -------------------------------------------------------------------------------

TEST(AcadReleases, TableLookups) {
  struct Case {
    int code;
    const char* name;
    const char* product;
    const char* release;
    CurVerRoot root;
    AcadConfigKind config;
    bool launchCheck;
  };
  const Case cases[] = {
      {1, "AutoCAD 12 Win", "AutoCAD", "", CurVerRoot::None, AcadConfigKind::AcadIni, false},
      {2, "AutoCAD 13 Win", "AutoCAD", "", CurVerRoot::None, AcadConfigKind::AcadIni, false},
      {3, "AutoCAD 14", "AutoCAD", "R14.0", CurVerRoot::LocalMachine, AcadConfigKind::RegistryProfile, false},
      {4, "AutoCAD 2000", "AutoCAD", "R15.0", CurVerRoot::LocalMachine, AcadConfigKind::RegistryProfile, true},
      {5, "AutoCAD 2002", "AutoCAD", "R15.6", CurVerRoot::LocalMachine, AcadConfigKind::RegistryProfile, true},
      {6, "AutoCAD 2004", "AutoCAD", "R16.0", CurVerRoot::CurrentUser, AcadConfigKind::RegistryProfile, true},
      {12, "AutoCAD 2010", "AutoCAD", "R18.0", CurVerRoot::CurrentUser, AcadConfigKind::RegistryProfile, true},
      {17, "AutoCAD 2015", "AutoCAD", "R20.0", CurVerRoot::CurrentUser, AcadConfigKind::RegistryProfile, true},
      {-1, "AutoCAD LT 2", "AutoCAD LT", "", CurVerRoot::None, AcadConfigKind::None, false},
      {-2, "AutoCAD LT 95", "AutoCAD LT", "", CurVerRoot::None, AcadConfigKind::AcltIni, false},
      {-3, "AutoCAD LT 97", "AutoCAD LT", "R4.0", CurVerRoot::LocalMachine, AcadConfigKind::RegistryProfile, false},
      {-4, "AutoCAD LT 98", "AutoCAD LT", "R5.0", CurVerRoot::LocalMachine, AcadConfigKind::RegistryProfile, true},
      {-6, "AutoCAD LT 2000i", "AutoCAD LT", "R7", CurVerRoot::LocalMachine, AcadConfigKind::RegistryProfile, true},
      {-7, "AutoCAD LT 2002", "AutoCAD LT", "R8", CurVerRoot::LocalMachine, AcadConfigKind::RegistryProfile, true},
      {-8, "AutoCAD LT 2004", "AutoCAD LT", "R9", CurVerRoot::CurrentUser, AcadConfigKind::RegistryProfile, true},
      {-17, "AutoCAD LT 2013", "AutoCAD LT", "R18", CurVerRoot::CurrentUser, AcadConfigKind::RegistryProfile, true},
      {-18, "AutoCAD LT 2014", "AutoCAD LT", "R20", CurVerRoot::CurrentUser, AcadConfigKind::RegistryProfile, true},
      {-19, "AutoCAD LT 2015", "AutoCAD LT", "R21", CurVerRoot::CurrentUser, AcadConfigKind::RegistryProfile, true},
      // Outside the table.
      {0, "???", "AutoCAD", "", CurVerRoot::None, AcadConfigKind::None, false},
      {18, "???", "AutoCAD", "", CurVerRoot::None, AcadConfigKind::None, false},
      {-20, "???", "AutoCAD LT", "", CurVerRoot::None, AcadConfigKind::None, false},
  };
  for (const Case& c : cases) {
    // Labels each failure with its code, so a failing row can be found among the loop's
    // iterations.
    SCOPED_TRACE("code " + std::to_string(c.code));
    EXPECT_EQ(AcadReleaseName(c.code), c.name);
    EXPECT_EQ(AcadProductKey(c.code), c.product);
    EXPECT_EQ(AcadReleaseKey(c.code), c.release);
    EXPECT_EQ(AcadCurVerRoot(c.code), c.root);
    EXPECT_EQ(AcadConfigOf(c.code), c.config);
    EXPECT_EQ(AcadLaunchCheck(c.code), c.launchCheck);
    EXPECT_EQ(FindAcadRelease(c.code) != nullptr, std::string(c.name) != "???");
  }
  // Only the two INI-configured full releases are checked for their section. Their sections
  // differ, so the section cannot be derived from the configuration kind alone.
  EXPECT_STREQ(FindAcadRelease(1)->iniSection, "AutoCAD General");
  EXPECT_STREQ(FindAcadRelease(2)->iniSection, "General");
}

// Scans every code from -30 to 30 and checks each row it finds against rules that follow from the
// code alone. A row whose fields disagree fails here even if no lookup test names its code.
TEST(AcadReleases, EveryRowAgreesWithTheRulesOfItsCode) {
  int rows = 0;
  for (int code = -30; code <= 30; ++code) {
    const TAcadRelease* r = FindAcadRelease(code);
    if (!r) continue;
    ++rows;
    SCOPED_TRACE(r->name);
    // The launch check runs exactly above 3 and below -3; AutoCAD 14 and LT 97 go without it.
    EXPECT_EQ(r->launchCheck, code > 3 || code < -3);
    EXPECT_EQ(std::string(r->productKey), code < 0 ? "AutoCAD LT" : "AutoCAD");
    // A release configured in the registry has the keys to find its profile.
    EXPECT_EQ(r->config == AcadConfigKind::RegistryProfile, *r->releaseKey != '\0');
    EXPECT_EQ(r->config == AcadConfigKind::RegistryProfile, r->curVerRoot != CurVerRoot::None);
    // A find result of 0 means the name begins with the product name followed by a space.
    EXPECT_EQ(std::string(r->name).find(code < 0 ? "AutoCAD LT " : "AutoCAD "), 0u);
  }
  // Pins the number of rows in the scanned range, so adding or dropping a row fails here.
  EXPECT_EQ(rows, 36);
  // No LT code uses "R19"; the table goes from LT 2013 at "R18" straight to LT 2014 at "R20".
  for (int code = -19; code <= -1; ++code) EXPECT_NE(AcadReleaseKey(code), "R19") << code;
}

// Among the sampled codes, codes 4 and above use the exit marker ID_APP_EXIT and all others use
// _QUIT, including 0 and every LT code. Only codes 11 and above add the menu beside. Of the LT
// codes sampled, -1, -2 and -4 skip the support folder, while -5 and -19 do not.
TEST(AcadReleases, RulesOfTheCode) {
  struct Case {
    int code;
    bool lt;
    const char* exitMarker;
    bool noSupport;
    bool beside;
  };
  const Case cases[] = {
      {17, false, "ID_APP_EXIT", false, true},  {11, false, "ID_APP_EXIT", false, true},
      {10, false, "ID_APP_EXIT", false, false}, {4, false, "ID_APP_EXIT", false, false},
      {3, false, "_QUIT", false, false},        {1, false, "_QUIT", false, false},
      {0, false, "_QUIT", false, false},        {-1, true, "_QUIT", true, false},
      {-2, true, "_QUIT", true, false},         {-4, true, "_QUIT", true, false},
      {-5, true, "_QUIT", false, false},        {-19, true, "_QUIT", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    EXPECT_EQ(UsesLtMenuPreparation(c.code), c.lt);
    EXPECT_STREQ(AcadExitMarker(c.code), c.exitMarker);
    EXPECT_EQ(AcadSupportFolderSkipped(c.code), c.noSupport);
    EXPECT_EQ(AcadMenuAddedBeside(c.code), c.beside);
  }
}

// The code is read from the three characters after a two-character prefix of any kind. For
// example, "MA012" gives 12, "ML-08" gives -8, "MA 14" accepts a leading blank, "MA+04" a plus
// sign, "ML-2 " a trailing blank, and "AB1" a single digit. Names with a letter among those
// characters, with nothing after the prefix, or with only blanks there are refused.
TEST(AcadReleases, CodeOfAMenuSetFolder) {
  struct Case {
    const char* folder;
    bool valid;
    int code;
  };
  const Case cases[] = {
      {"MA012ACAD_2010", true, 12}, {"ML-08ACAD_LT2004", true, -8}, {"xx003", true, 3},
      {"MA 14ACAD_14", true, 14},   {"MA+04ACAD_2000", true, 4},    {"ML-2 ACAD_LT95", true, -2},
      {"MAx12ACAD_2010", false, 0}, {"MA1A2ACAD", false, 0},        {"MA", false, 0},
      {"MA   ACAD", false, 0},      {"Leggimi.txt", false, 0},      {"AB1", true, 1},
  };
  for (const Case& c : cases) {
    // The code starts at 99 so that a success that never writes it shows up as a mismatch; after a
    // refusal the code is not checked.
    int code = 99;
    EXPECT_EQ(ParseMenuSetCode(c.folder, code), c.valid) << c.folder;
    if (c.valid) {
      EXPECT_EQ(code, c.code) << c.folder;
    }
  }
}

// ---- The current profile --------------------------------------------------------------------------------

class Profiles : public ::testing::Test {
 protected:
  // Each test starts on an empty simulated machine. Simulator complaints are turned into test
  // failures.
  void SetUp() override {
    ::sim::Reset();
    ::sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  }
  // Resets the simulated machine again so that no registry state leaks into the next test.
  void TearDown() override { ::sim::Reset(); }
};

// A started AutoCAD: "CurVer" under `curVerRoot`, the current profile under HKEY_CURRENT_USER.
void SeedProfile(int code, RegRoot curVerRoot, const std::string& curVer = "ACAD-1:410",
                 const std::string& profile = "<<Senza nome>>") {
  // Writes CurVer under the given root in the release key. Under HKEY_CURRENT_USER, the default
  // (empty-named) value of the Profiles key names the profile, and that profile's General subkey
  // is created.
  const std::string release = "Software\\Autodesk\\" + AcadProductKey(code) + "\\" + AcadReleaseKey(code);
  ::sim::RegSetString(curVerRoot, release, "CurVer", curVer);
  ::sim::RegSetString(RegRoot::CurrentUser, release + "\\" + curVer + "\\Profiles", "", profile);
  ::sim::RegCreateKey(RegRoot::CurrentUser, release + "\\" + curVer + "\\Profiles\\" + profile + "\\General");
}

// Each release is seeded once with CurVer under HKLM and once under HKCU. Only the root the table
// assigns to the code may find the profile: codes 3, -3, 4 and -7 read HKLM, while -8 and 12 read
// HKCU.
TEST_F(Profiles, CurVerIsReadUnderTheReleasesRootAndTheProfileUnderTheCurrentUser) {
  struct Case {
    int code;
    RegRoot root;  // where CurVer is
  };
  const Case cases[] = {{3, RegRoot::LocalMachine},  {-3, RegRoot::LocalMachine}, {4, RegRoot::LocalMachine},
                        {-7, RegRoot::LocalMachine}, {-8, RegRoot::CurrentUser},  {12, RegRoot::CurrentUser}};
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    for (RegRoot seeded : {RegRoot::LocalMachine, RegRoot::CurrentUser}) {
      ::sim::Reset();
      SeedProfile(c.code, seeded);
      plat::RegKey key;
      std::string path;
      // On success, the key is left open on the profile key itself and the path is relative to
      // HKEY_CURRENT_USER; the caller closes the key.
      const bool found = FindCurrentProfile(c.code, key, &path);
      EXPECT_EQ(found, seeded == c.root) << "CurVer under " << (seeded == RegRoot::LocalMachine ? "HKLM" : "HKCU");
      if (found) {
        EXPECT_EQ(path, "Software\\Autodesk\\" + AcadProductKey(c.code) + "\\" + AcadReleaseKey(c.code) +
                            "\\ACAD-1:410\\Profiles\\<<Senza nome>>");
        plat::RegKey sub;
        // Opening "General" directly under the returned key proves that it is the named profile
        // and not its Profiles parent.
        EXPECT_TRUE(plat::RegOpenSubKey(key, "General", false, sub));
        plat::RegCloseKey(sub);
        plat::RegCloseKey(key);
      }
      // After the test closes its own handles, the count is zero, so the lookup leaves none of its
      // own open, whether or not it finds the profile.
      EXPECT_EQ(::sim::OpenRegKeyCount(), 0);
    }
  }
}

// Each case builds the chain under R15.0 (code 4) up to one missing link: the release key, CurVer,
// a non-empty CurVer, the Profiles key, a default value naming a profile, and the named profile
// key.
TEST_F(Profiles, NeverStartedReleasesHaveNoProfile) {
  const std::string release = "Software\\Autodesk\\AutoCAD\\R15.0";
  const std::string profiles = release + "\\ACAD-1:410\\Profiles";
  struct Case {
    const char* what;
    // Records whether the seed itself creates the Profiles key; the check at 225 compares against
    // it.
    bool profilesSeeded;
    std::function<void()> seed;
  };
  const Case cases[] = {
      {"nothing at all", false, [] {}},
      {"no CurVer", false, [&] { ::sim::RegCreateKey(RegRoot::LocalMachine, release); }},
      {"empty CurVer", false, [&] { ::sim::RegSetString(RegRoot::LocalMachine, release, "CurVer", ""); }},
      {"no Profiles", false,
       [&] {
         ::sim::RegSetString(RegRoot::LocalMachine, release, "CurVer", "ACAD-1:410");
         ::sim::RegCreateKey(RegRoot::CurrentUser, release + "\\ACAD-1:410");
       }},
      {"Profiles names no profile", true,
       [&] {
         ::sim::RegSetString(RegRoot::LocalMachine, release, "CurVer", "ACAD-1:410");
         ::sim::RegCreateKey(RegRoot::CurrentUser, profiles + "\\Disegno");
       }},
      {"the named profile is missing", true,
       [&] {
         ::sim::RegSetString(RegRoot::LocalMachine, release, "CurVer", "ACAD-1:410");
         ::sim::RegSetString(RegRoot::CurrentUser, profiles, "", "Disegno");
       }},
  };
  for (const Case& c : cases) {
    ::sim::Reset();
    c.seed();
    plat::RegKey key;
    EXPECT_FALSE(FindCurrentProfile(4, key)) << c.what;
    // Even on failure, the output key must be left unset, not half-opened.
    EXPECT_FALSE(key) << c.what;
    EXPECT_EQ(::sim::OpenRegKeyCount(), 0) << c.what;
    // Keys are opened, never created.
    EXPECT_EQ(::sim::RegKeyExists(RegRoot::CurrentUser, profiles), c.profilesSeeded) << c.what;
    EXPECT_FALSE(::sim::RegKeyExists(RegRoot::CurrentUser, profiles + "\\Disegno\\General")) << c.what;
  }
  // Releases without a registry configuration never have one.
  for (int code : {1, 2, -1, -2, 0, 18}) {
    plat::RegKey key;
    EXPECT_FALSE(FindCurrentProfile(code, key)) << code;
  }
}

// ---- The list in the main window --------------------------------------------------------------------------

class MenuSets : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_sim::BeginWindowTest();
    ConnectAcadMenus();
    // The hook counts licence pages and copies the state as it was when each page opened. This way
    // the tests see what was handed over, even if the state changes later.
    MainWindowHooks().OpenLicencePage = [this](InstallerState& s) {
      ++licencePagesOpened;
      stateAtLicence = s;
    };
    state = InstallerState();
    // The background bitmap, an Inst.ini with one product and that product's STRADE folder give
    // the main window a medium to open on. Menu sets go in D:\M_ACAD.
    state.MediumRoot = "D:\\";
    ui::sim::PutBitmapFile("D:\\ImgCD\\Sfondo\\sf_pres.bmp", ui::Bitmap(800, 600, ui::Rgb{230, 235, 245}));
    Write("D:\\Inst.ini", "[GENERAL]\r\nVersion=2017\r\n[OBJECT]\r\nNumItem=1\r\nItem1=Velto Strade\r\n"
                          "[Velto Strade]\r\nsub=Strade\r\nplatform=W32\r\ndir=STRADE\r\n");
    ASSERT_TRUE(::sim::MakeDirs("D:\\STRADE"));
  }
  void TearDown() override {
    // The main window is cleared before the simulated UI is torn down.
    FinVUVAMain.Clear();
    testing_sim::EndWindowTest();
  }

  // An ASSERT inside these static void helpers ends only the helper; the test itself keeps running
  // after a failed write.
  static void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(::sim::WriteFileBytes(path, text)); }
  static void Sets(const std::vector<std::string>& folders) {
    for (const std::string& f : folders) ASSERT_TRUE(::sim::MakeDirs("D:\\M_ACAD\\" + f));
  }

  TFinVUVAMain& Open() {
    EXPECT_TRUE(CreateWindowInto(FinVUVAMain, state));
    FinVUVAMain->Show();
    // Waits for the fade-in to end so that the clicks reach a settled window.
    ui::sim::RunUntil([] { return !FinVUVAMain->FadingIn(); }, "the fade-in");
    return *FinVUVAMain;
  }
  // Set labels are named LB_MACAD1, LB_MACAD2, and so on, numbered from 1 in listing order.
  static ui::Label& SetLabel(TFinVUVAMain& w, int n) { return w.Get<ui::Label>("LB_MACAD" + std::to_string(n)); }

  InstallerState state;
  InstallerState stateAtLicence;
  int licencePagesOpened = 0;
};

// The caption appends at most ten characters, taken from the eleventh character of the folder name
// onward. A blank goes after "LT" only when "ACAD_LT" is in capitals: "ML-08ACAD_LT2004" gives "LT
// 2004" but "ML-03acad_LT97" gives "LT97", and "MA004" gives an empty tail.
TEST(MenuSetCaptions, FullAndLtSets) {
  EXPECT_EQ(MenuSetCaption("MA012ACAD_2010"), "Menù - AutoCAD® 2010");
  EXPECT_EQ(MenuSetCaption("MA003ACAD_14"), "Menù - AutoCAD® 14");
  EXPECT_EQ(MenuSetCaption("ML-08ACAD_LT2004"), "Menù - AutoCAD® LT 2004");
  EXPECT_EQ(MenuSetCaption("ML-02ACAD_LT95"), "Menù - AutoCAD® LT 95");
  // Ten characters at most; "acad_l" in small letters is no LT mark.
  EXPECT_EQ(MenuSetCaption("MA004ACAD_2000_Velto_Topografia"), "Menù - AutoCAD® 2000_Velto");
  EXPECT_EQ(MenuSetCaption("ML-03acad_LT97"), "Menù - AutoCAD® LT97");
  EXPECT_EQ(MenuSetCaption("MA004"), "Menù - AutoCAD® ");
}

TEST_F(MenuSets, TwoColumnsWithDotRowsAndAPlainFileListed) {
  Sets({"MA003ACAD_14", "MA012ACAD_2010", "ML-03ACAD_LT97", "ML-08ACAD_LT2004"});
  Write("D:\\M_ACAD\\Z_leggimi.txt", "Menù per AutoCAD\r\n");
  TFinVUVAMain& w = Open();
  // Clicking LB_Acad selects product 99 and replaces the product page with the list of sets.
  ui::sim::Click(w, "LB_Acad");

  EXPECT_EQ(state.SelectedProduct, 99);
  EXPECT_EQ(w.Lb_TitoloProgramma.Caption(), "Menù per AutoCAD®");
  EXPECT_TRUE(w.Lb_TitoloProgramma.Visible());
  EXPECT_FALSE(w.Lb_CronologiaEsplorazione.Visible());
  EXPECT_EQ(w.Lb_SottotitoloProg.Caption(), "utility topografiche per autocad");
  EXPECT_EQ(w.Lb_SottotitoloProg.Width(), 410);
  EXPECT_TRUE(w.Lb_SottotitoloProg.Visible());
  for (ui::Component* hidden : std::vector<ui::Component*>{&w.Lb_TitDescr, &w.Lb_Descrizione, &w.Img_Prog, &w.Image7,
                                                           &w.Lb_Installa, &w.Lb_InstallaDEMO})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();

  ASSERT_TRUE(w.MenuSetListExists);
  const std::vector<std::string> folders = {"MA003ACAD_14", "MA012ACAD_2010", "ML-03ACAD_LT97", "ML-08ACAD_LT2004",
                                            "Z_leggimi.txt"};
  EXPECT_EQ(w.AcadMenuFolders, folders);
  // "." and ".." take the first two rows; the LT sets stand beside the full ones, shifted right
  // by 10 pixels per character of their caption.
  const int top = w.Lb_TitoloProgramma.Top() + w.Lb_TitoloProgramma.Height();
  struct Row {
    const char* caption;
    int left, top;
  };
  const Row rows[] = {
      {"Menù - AutoCAD® 14", 340, top + 36},
      {"Menù - AutoCAD® 2010", 340, top + 54},
      {"Menù - AutoCAD® LT 97", 340 + 210, top + 36},
      {"Menù - AutoCAD® LT 2004", 340 + 230, top + 54},
      {"Menù - AutoCAD® txt", 340, top + 108},
  };
  for (int n = 1; n <= 5; ++n) {
    const Row& r = rows[n - 1];
    ui::Label& label = SetLabel(w, n);
    EXPECT_EQ(label.Caption(), r.caption) << n;
    EXPECT_EQ(label.Left(), r.left) << n;
    EXPECT_EQ(label.Top(), r.top) << n;
    EXPECT_EQ(label.Tag(), n);
    EXPECT_TRUE(label.Visible());
    EXPECT_TRUE(label.Transparent());
    EXPECT_EQ(label.Cursor(), ui::CursorShape::Hand);
    EXPECT_EQ(label.GetFont().face, "Verdana");
    EXPECT_EQ(label.GetFont().height, 13);  // 10 points
    EXPECT_EQ(label.GetFont().color, ui::kNavy);
  }
  // Exactly one label exists per listed entry, and no sixth.
  EXPECT_EQ(w.Find("LB_MACAD6"), nullptr);
}

TEST_F(MenuSets, ListingAgainRebuildsTheListFromTheMedium) {
  Sets({"MA004ACAD_2000", "MA012ACAD_2010"});
  TFinVUVAMain& w = Open();
  ui::sim::Click(w, "LB_Acad");
  ASSERT_NE(w.Find("LB_MACAD2"), nullptr);
  // The folder is deleted through the platform call on the simulated medium. The second click must
  // list the medium again rather than reuse the earlier list.
  ASSERT_TRUE(plat::DeleteTree("D:\\M_ACAD\\MA004ACAD_2000"));
  ui::sim::Click(w, "LB_Acad");
  EXPECT_EQ(w.AcadMenuFolders, std::vector<std::string>{"MA012ACAD_2010"});
  EXPECT_EQ(SetLabel(w, 1).Caption(), "Menù - AutoCAD® 2010");
  // Labels are renumbered from 1, so the old second label no longer exists.
  EXPECT_EQ(w.Find("LB_MACAD2"), nullptr);
  // A product click takes the list away again.
  ui::sim::Click(w, "LB_Prog1");
  EXPECT_EQ(w.Find("LB_MACAD1"), nullptr);
  EXPECT_FALSE(w.MenuSetListExists);
}

// ---- Choosing a set --------------------------------------------------------------------------------------

TEST_F(MenuSets, ChoosingASetRecordsItAndOpensTheLicencePage) {
  // Only AutoCAD 2010 gets a profile; the other two sets need none because they skip the launch
  // check.
  Sets({"MA003ACAD_14", "MA012ACAD_2010", "ML-03ACAD_LT97"});
  SeedProfile(12, RegRoot::CurrentUser);
  TFinVUVAMain& w = Open();
  struct Case {
    int label;
    const char* folder;
    const char* release;
  };
  // AutoCAD 14 and LT 97 go without the launch check; AutoCAD 2010 has been started.
  const Case cases[] = {{1, "MA003ACAD_14", "AutoCAD 14"},
                        {2, "MA012ACAD_2010", "AutoCAD 2010"},
                        {3, "ML-03ACAD_LT97", "AutoCAD LT 97"}};
  int opened = 0;
  for (const Case& c : cases) {
    // A DEMO choice left behind must not survive into the menu run.
    ui::sim::Click(w, "LB_Prog1");
    ui::sim::Click(w, "Lb_InstallaDEMO");
    ASSERT_TRUE(state.DemoMode);
    ui::sim::Click(w, "LB_Acad");
    ui::sim::Click(w, "LB_MACAD" + std::to_string(c.label));
    ASSERT_EQ(licencePagesOpened, opened + 2) << c.folder;  // the DEMO action's page, then this one
    opened = licencePagesOpened;
    EXPECT_TRUE(stateAtLicence.AcadUtilityMode) << c.folder;
    EXPECT_FALSE(stateAtLicence.DemoMode) << c.folder;
    EXPECT_EQ(stateAtLicence.AcadMenuFolder, c.folder);
    EXPECT_EQ(stateAtLicence.AcadReleaseName, c.release);
    EXPECT_EQ(stateAtLicence.SelectedProduct, 99);
  }
  // Choosing a set leaves no dialog behind and no open registry handle.
  EXPECT_TRUE(::sim::Dialogs().empty());
  EXPECT_EQ(::sim::OpenRegKeyCount(), 0);
}

TEST_F(MenuSets, ANeverStartedReleaseIsToldAndNothingOpens) {
  // AutoCAD 2000 gets no CurVer at all, and LT 2004's CurVer sits under the wrong root. Both need
  // the launch check, so each click should be refused.
  Sets({"MA004ACAD_2000", "ML-08ACAD_LT2004"});
  // LT 2004 keeps CurVer under HKEY_CURRENT_USER: one under HKEY_LOCAL_MACHINE does not count.
  SeedProfile(-8, RegRoot::LocalMachine);
  TFinVUVAMain& w = Open();
  ui::sim::Click(w, "LB_Acad");
  for (const char* label : {"LB_MACAD1", "LB_MACAD2"}) {
    ::sim::ExpectMessageBox(plat::kIdOk);
    ui::sim::Click(w, label);
  }
  EXPECT_EQ(licencePagesOpened, 0);
  ASSERT_EQ(::sim::Dialogs().size(), 2u);
  for (const auto& d : ::sim::Dialogs()) {
    EXPECT_EQ(d.text, "AutoCAD non è mai stato lanciato!\rL'installazione di questi menù, deve essere effettuata "
                      "dopo\ralmeno un avvio dell'applicazione.\rSi consiglia quindi di eseguire AutoCAD e solo dopo "
                      "ripetere\rl'installazione.");
    EXPECT_EQ(d.caption, "ATTENZIONE");
    EXPECT_EQ(d.icon, plat::MsgIcon::Information);
  }
  // The list stays as it was; the user can start AutoCAD and choose again.
  EXPECT_TRUE(w.MenuSetListExists);
  // Once AutoCAD 2000's profile exists, the same label leads to the licence page without the list
  // being rebuilt.
  SeedProfile(4, RegRoot::LocalMachine);
  ui::sim::Click(w, "LB_MACAD1");
  EXPECT_EQ(licencePagesOpened, 1);
  EXPECT_EQ(stateAtLicence.AcadReleaseName, "AutoCAD 2000");
}

TEST_F(MenuSets, ASetThatNamesNoKnownReleaseIsRefused) {
  // Sorted, these become labels 1 to 3: MA000, MA018, MAx12. Codes 0 and 18 parse but have no
  // table row, while "x12" does not parse at all.
  Sets({"MAx12ACAD_2010", "MA018ACAD_2016", "MA000ACAD_Prova"});
  TFinVUVAMain& w = Open();
  ui::sim::Click(w, "LB_Acad");
  ASSERT_EQ(w.AcadMenuFolders.size(), 3u);
  const std::string expected[] = {UnknownReleaseMessage("MA000ACAD_Prova", 0),
                                  UnknownReleaseMessage("MA018ACAD_2016", 18), BadMenuSetNameMessage("MAx12ACAD_2010")};
  for (int n = 1; n <= 3; ++n) {
    ::sim::ExpectMessageBox(plat::kIdOk);
    ui::sim::Click(w, "LB_MACAD" + std::to_string(n));
  }
  EXPECT_EQ(licencePagesOpened, 0);
  EXPECT_FALSE(state.AcadUtilityMode);
  EXPECT_TRUE(state.AcadMenuFolder.empty());
  ASSERT_EQ(::sim::Dialogs().size(), 3u);
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(::sim::Dialogs()[n].text, expected[n]);
    EXPECT_EQ(::sim::Dialogs()[n].caption, "ATTENZIONE");
    // Refusals for unknown or badly named sets use the warning icon, unlike the information icon
    // used for a release that was never started.
    EXPECT_EQ(::sim::Dialogs()[n].icon, plat::MsgIcon::Warning);
  }
  // The message for a badly named set includes the folder name.
  EXPECT_NE(expected[2].find("MAx12ACAD_2010"), std::string::npos);
}

}  // namespace
