// The product's INI files written at the end of an installation, on the simulated machine: the
// settings file of every product group, the update flags, the kept text sections, PERSONAL.INI,
// CAD.INI (hook keys, font compatibility, defaults, prototypes, opening picture) and toolsbar.ini.
#include "wizard/product_settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "acad/hook_keys.h"
#include "common/setting_value.h"
#include "platform/profile.h"
#include "platform/sim/sim.h"

namespace {

using Lines = std::vector<std::string>;

// Every output file lives in the program folder on the temporary C: drive; kSettings is
// programFolder joined with settingsFileName from Input.
const char kProgram[] = "C:\\Velto\\Prog";
const char kSettings[] = "C:\\Velto\\Prog\\Prog.ini";
const char kCad[] = "C:\\Velto\\Prog\\CAD.INI";
const char kPersonal[] = "C:\\Velto\\Prog\\PERSONAL.INI";

// Directory entry targets as the installation data gives them: entry n aims at "...\e<n>\", entry
// 24 has an empty target, 23, 26 and 27 are missing.
std::map<int, std::string> SomeTargets() {
  // Entries 2 to 8, 22 and 25 aim at their own subfolders; entry 24 is present with an empty
  // target, which becomes an empty folder key.
  std::map<int, std::string> targets;
  for (int n : {2, 3, 4, 5, 6, 7, 8, 22, 25}) targets[n] = "c:\\velto\\prog\\e" + std::to_string(n) + "\\";
  targets[24] = "";
  return targets;
}

// Tests that loop over cases call SetUp again for each case; sim::Reset wipes the simulated
// machine, so every case starts with empty drives and a fresh program folder.
class ProductSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::Reset();
    // Failures that the simulated platform reports become test failures, not silent misbehaviour.
    sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    sim::MapTempDrive('C');
    // D: acts as the installation CD-ROM, which holds the toolbar templates and the medium's
    // CAD.INI.
    sim::MapTempDrive('D', plat::DriveType::CdRom);
    // The writers put their INI files into the program folder, so the folder is made before any
    // test runs.
    ASSERT_TRUE(sim::MakeDirs(kProgram));
  }
  void TearDown() override { sim::Reset(); }

  // Baseline input. versionThousandths 20000 yields "Versione=20.00", and Built is "20.1.7", the
  // value UpdateFlags compares earlier builds against.
  static ProductSettingsInput Input(const std::string& code) {
    ProductSettingsInput in;
    in.programFolder = kProgram;
    in.dataFolder = "C:\\Dati Velto\\Lavori";
    in.productCode = code;
    in.settingsFileName = "Prog.ini";
    in.hasVersion = true;
    in.versionThousandths = 20000;
    in.built = "20.1.7";
    in.directoryTargets = SomeTargets();
    in.toolbarTemplateFolder = "D:\\PROD\\";
    return in;
  }

  static void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(sim::WriteFileBytes(path, text)); }
  // A file that cannot be read comes back as "<missing>", so a missing file can be compared like
  // any other content.
  static std::string Bytes(const std::string& path) {
    std::string bytes;
    return sim::ReadFileBytes(path, bytes) ? bytes : "<missing>";
  }
  // Returns the section's lines as written, "key=value", in file order.
  static Lines Section(const std::string& file, const std::string& section) {
    return plat::ProfileReadSection(file, section);
  }
  // "<absent>" as the default separates a key that is missing from one whose value is empty.
  static std::string Read(const std::string& file, const std::string& section, const std::string& key) {
    return plat::ProfileReadString(file, section, key, "<absent>");
  }
};

// ---- The product settings file ---------------------------------------------------------------------

TEST_F(ProductSettingsTest, FolderKeysOfEveryGroup) {
  // FNDPC with targets: DirDriver, DirHelp, DirSupport, DirKsel, DirTipi, DirDisegni, DirDownload
  // and DirMonografie come from entries 3, 4, 5, 6, 7, 22, 24 and 25. Entry 24's empty target
  // gives "DirDownload=". DirTmp, DirOutTxt and DirMis are fixed subfolders. Every path is written
  // in upper case.
  const Lines fndpcAll = {
      "DirVelto=C:\\VELTO\\PROG\\",        "DirLavori=C:\\DATI VELTO\\LAVORI\\", "DirDriver=C:\\VELTO\\PROG\\E3\\",
      "DirHelp=C:\\VELTO\\PROG\\E4\\",      "DirSupport=C:\\VELTO\\PROG\\E5\\",  "DirKsel=C:\\VELTO\\PROG\\E6\\",
      "DirTipi=C:\\VELTO\\PROG\\E7\\",      "DirDisegni=C:\\VELTO\\PROG\\E22\\", "DirTmp=C:\\VELTO\\PROG\\TMP\\",
      "DirDownload=",                       "DirMonografie=C:\\VELTO\\PROG\\E25\\",
      "DirOutTxt=C:\\VELTO\\PROG\\OUTTXT\\", "DirMis=C:\\VELTO\\PROG\\MISURATE\\"};
  // Without directory entries, each entry-based key falls back to a fixed subfolder of the program
  // folder, such as DRV, HELP or SUPPORT.
  const Lines fndpcNone = {
      "DirVelto=C:\\VELTO\\PROG\\",          "DirLavori=C:\\DATI VELTO\\LAVORI\\",
      "DirDriver=C:\\VELTO\\PROG\\DRV\\",     "DirHelp=C:\\VELTO\\PROG\\HELP\\",
      "DirSupport=C:\\VELTO\\PROG\\SUPPORT\\", "DirKsel=C:\\VELTO\\PROG\\KSEL\\",
      "DirTipi=C:\\VELTO\\PROG\\TIPI\\",      "DirDisegni=C:\\VELTO\\PROG\\DISEGNI\\",
      "DirTmp=C:\\VELTO\\PROG\\TMP\\",        "DirDownload=C:\\VELTO\\PROG\\DOWNLOAD\\",
      "DirMonografie=C:\\VELTO\\PROG\\MONOGRAFIE\\", "DirOutTxt=C:\\VELTO\\PROG\\OUTTXT\\",
      "DirMis=C:\\VELTO\\PROG\\MISURATE\\"};
  // GREB maps entries 3 to 8, in order, to DirDriver, DirSupport, DirTipi, DirDisegni, DirOutTxt
  // and DirTmp.
  const Lines grebAll = {"DirDTM=C:\\VELTO\\PROG\\",           "DirLavori=C:\\DATI VELTO\\LAVORI\\",
                         "DirDriver=C:\\VELTO\\PROG\\E3\\",    "DirSupport=C:\\VELTO\\PROG\\E4\\",
                         "DirTipi=C:\\VELTO\\PROG\\E5\\",      "DirDisegni=C:\\VELTO\\PROG\\E6\\",
                         "DirOutTxt=C:\\VELTO\\PROG\\E7\\",    "DirTmp=C:\\VELTO\\PROG\\E8\\"};
  const Lines grebNone = {"DirDTM=C:\\VELTO\\PROG\\",               "DirLavori=C:\\DATI VELTO\\LAVORI\\",
                          "DirDriver=C:\\VELTO\\PROG\\DRV\\",        "DirSupport=C:\\VELTO\\PROG\\SUPPORT\\",
                          "DirTipi=C:\\VELTO\\PROG\\TIPI\\",         "DirDisegni=C:\\VELTO\\PROG\\DISEGNI\\",
                          "DirOutTxt=C:\\VELTO\\PROG\\OUTTXT\\",     "DirTmp=C:\\VELTO\\PROG\\TMP\\"};
  // DirLumio and DirTmp both name the program folder itself; only entries 2 and 3 are used.
  const Lines tAll = {"DirLumio=C:\\VELTO\\PROG\\", "DirTmp=C:\\VELTO\\PROG\\", "DirSupport=C:\\VELTO\\PROG\\E2\\",
                      "DirTipi=C:\\VELTO\\PROG\\E3\\"};
  const Lines tNone = {"DirLumio=C:\\VELTO\\PROG\\", "DirTmp=C:\\VELTO\\PROG\\",
                       "DirSupport=C:\\VELTO\\PROG\\SUPPORT\\", "DirTipi=C:\\VELTO\\PROG\\TIPI\\"};
  // In this group DirDisegni and DirTMP are always fixed subfolders, DirOutTxt is written without
  // a trailing backslash in both tables, and entries 3, 5 and 6 feed DirDriver, DirSupport and
  // DirTipi.
  const Lines hsAll = {"DirCarvo=C:\\VELTO\\PROG\\",        "DirLavori=C:\\DATI VELTO\\LAVORI\\",
                       "DirDisegni=C:\\VELTO\\PROG\\DISEGNI\\", "DirOutTxt=C:\\VELTO\\PROG",
                       "DirTMP=C:\\VELTO\\PROG\\TMP\\",    "DirDriver=C:\\VELTO\\PROG\\E3\\",
                       "DirSupport=C:\\VELTO\\PROG\\E5\\", "DirTipi=C:\\VELTO\\PROG\\E6\\"};
  const Lines hsNone = {"DirCarvo=C:\\VELTO\\PROG\\",            "DirLavori=C:\\DATI VELTO\\LAVORI\\",
                        "DirDisegni=C:\\VELTO\\PROG\\DISEGNI\\",  "DirOutTxt=C:\\VELTO\\PROG",
                        "DirTMP=C:\\VELTO\\PROG\\TMP\\",         "DirDriver=C:\\VELTO\\PROG\\DRV\\",
                        "DirSupport=C:\\VELTO\\PROG\\SUPPORT\\",  "DirTipi=C:\\VELTO\\PROG\\TIPI\\"};
  // Q uses the same entry mapping as GREB, under DirOrla.
  const Lines qAll = {"DirOrla=C:\\VELTO\\PROG\\",        "DirLavori=C:\\DATI VELTO\\LAVORI\\",
                      "DirDriver=C:\\VELTO\\PROG\\E3\\",  "DirSupport=C:\\VELTO\\PROG\\E4\\",
                      "DirTipi=C:\\VELTO\\PROG\\E5\\",    "DirDisegni=C:\\VELTO\\PROG\\E6\\",
                      "DirOutTxt=C:\\VELTO\\PROG\\E7\\",  "DirTmp=C:\\VELTO\\PROG\\E8\\"};
  const Lines qNone = {"DirOrla=C:\\VELTO\\PROG\\",            "DirLavori=C:\\DATI VELTO\\LAVORI\\",
                       "DirDriver=C:\\VELTO\\PROG\\DRV\\",      "DirSupport=C:\\VELTO\\PROG\\SUPPORT\\",
                       "DirTipi=C:\\VELTO\\PROG\\TIPI\\",       "DirDisegni=C:\\VELTO\\PROG\\DISEGNI\\",
                       "DirOutTxt=C:\\VELTO\\PROG\\OUTTXT\\",   "DirTmp=C:\\VELTO\\PROG\\TMP\\"};
  struct Case {
    const char* code;
    bool withTargets;  // SomeTargets(), or no directory entry at all
    Lines dir;
  };
  // Each group appears once with and once without directory entries. K, WXP and the empty code
  // belong to no group and get no DIR section at all.
  const Case cases[] = {
      {"D", true, fndpcAll}, {"P", false, fndpcNone}, {"E", true, grebAll}, {"G", false, grebNone},
      {"T", true, tAll},     {"T", false, tNone},     {"H", true, hsAll},   {"S", false, hsNone},
      {"Q", true, qAll},     {"Q", false, qNone},     {"K", true, {}},      {"WXP", true, {}},
      {"", true, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    ProductSettingsInput in = Input(c.code);
    // Clearing the targets makes every entry-based key fall back to its fixed subfolder name.
    if (!c.withTargets) in.directoryTargets.clear();
    WriteProductSettings(in);
    const std::string name = std::string(c.code) + (c.withTargets ? " with entries" : " without entries");
    EXPECT_EQ(Section(kSettings, "DIR"), c.dir) << name;
    // Dir7 holds the product code in a form that DecodeSettingValue turns back into the code.
    EXPECT_EQ(DecodeSettingValue(Read(kSettings, "General", "Dir7")), c.code) << name;
    EXPECT_EQ(Read(kSettings, "General", "Versione"), "20.00") << name;
    EXPECT_EQ(Read(kSettings, "General", "Built"), "20.1.7") << name;
  }
}

TEST_F(ProductSettingsTest, EveryCodeFindsItsGroup) {
  // The first DIR key of each group names the program folder: DirVelto for F, N, D, P, C; DirDTM
  // for G, R, E, B; DirLumio for T; DirCarvo for H, S; DirOrla for Q.
  const std::map<std::string, std::string> programKey = {
      {"F", "DirVelto"}, {"N", "DirVelto"}, {"D", "DirVelto"}, {"P", "DirVelto"}, {"C", "DirVelto"},
      {"G", "DirDTM"},   {"R", "DirDTM"},   {"E", "DirDTM"},   {"B", "DirDTM"},   {"T", "DirLumio"},
      {"H", "DirCarvo"}, {"S", "DirCarvo"}, {"Q", "DirOrla"}};
  // Codes outside the map, including lower-case "d" and "W", must leave DIR empty, so matching is
  // on the exact code.
  for (const char* code : {"D", "F", "N", "C", "P", "T", "E", "G", "R", "B", "H", "S", "Q", "X", "J", "K", "V", "WXP",
                           "O", "L", "Y", "d", "W"}) {
    SetUp();
    WriteProductSettings(Input(code));
    const Lines dir = Section(kSettings, "DIR");
    const auto it = programKey.find(code);
    if (it == programKey.end()) {
      EXPECT_TRUE(dir.empty()) << code;
    } else {
      ASSERT_FALSE(dir.empty()) << code;
      // The first key carries the program folder upper-cased, with a trailing backslash added.
      EXPECT_EQ(dir[0], it->second + "=C:\\VELTO\\PROG\\") << code;
    }
  }
}

TEST_F(ProductSettingsTest, VersionText) {
  struct Case {
    bool listed;
    int thousandths;
    const char* text;
  };
  // Thousandths become two decimals, rounded half up: 999 gives 0.999, shown as "1.00"; 1004 gives
  // "1.00"; 1005 gives "1.01". A code without a listed version writes an empty value.
  const Case cases[] = {{true, 20000, "20.00"}, {true, 4100, "4.10"}, {true, 1400, "1.40"}, {true, 1000, "1.00"},
                        {true, 0, "0.00"},      {true, 999, "1.00"},  {true, 1004, "1.00"}, {true, 1005, "1.01"},
                        {false, 0, ""}};
  for (const Case& c : cases) {
    SetUp();
    ProductSettingsInput in = Input("V");
    in.hasVersion = c.listed;
    in.versionThousandths = c.thousandths;
    WriteProductSettings(in);
    EXPECT_EQ(Read(kSettings, "General", "Versione"), c.text) << c.thousandths;
  }
  // A code the version table does not list clears the version of an earlier installation.
  SetUp();
  // An older Versione=3.00 is already present, so the empty write can be seen to overwrite it.
  Write(kSettings, "[General]\r\nVersione=3.00\r\n");
  ProductSettingsInput in = Input("O");
  in.hasVersion = false;
  WriteProductSettings(in);
  EXPECT_EQ(Read(kSettings, "General", "Versione"), "");
}

TEST_F(ProductSettingsTest, UsersOwnFoldersSurviveAnUpdate) {
  Write(kSettings,
        "[General]\r\nVersione=19.00\r\n[DIR]\r\nDirVelto=X:\\VECCHIO\\\r\nDirLavori=X:\\DATI\\\r\n"
        "DirDisegni=E:\\Miei disegni\\\r\nDirMonografie=X:\\MONO\\\r\nDirHelp=\r\n");
  WriteProductSettings(Input("D"));
  // A non-empty DirDisegni left by the user is kept, but DirVelto and DirLavori are rewritten even
  // though they are set.
  EXPECT_EQ(Read(kSettings, "DIR", "DirDisegni"), "E:\\Miei disegni\\");
  EXPECT_EQ(Read(kSettings, "DIR", "DirVelto"), "C:\\VELTO\\PROG\\");
  EXPECT_EQ(Read(kSettings, "DIR", "DirLavori"), "C:\\DATI VELTO\\LAVORI\\");
  // DirHelp was present but empty, so it is filled from entry 4.
  EXPECT_EQ(Read(kSettings, "DIR", "DirHelp"), "C:\\VELTO\\PROG\\E4\\") << "an empty value counts as none";
  // The monographs key is tested under another name, so it is rewritten unless DirMono is set.
  EXPECT_EQ(Read(kSettings, "DIR", "DirMonografie"), "C:\\VELTO\\PROG\\E25\\");
  EXPECT_EQ(Read(kSettings, "General", "Versione"), "20.00");

  SetUp();
  // With DirMono set, the existing DirMonografie is kept as it is.
  Write(kSettings, "[DIR]\r\nDirMono=K:\\Monografie\\\r\nDirMonografie=K:\\Mono\\\r\n");
  WriteProductSettings(Input("F"));
  EXPECT_EQ(Read(kSettings, "DIR", "DirMonografie"), "K:\\Mono\\");

  // DirTMP and DirTmp are one key.
  SetUp();
  // Group H writes DirTMP; since key lookup ignores case, the existing DirTmp is found and kept,
  // and the section still holds the group's eight keys with no duplicate.
  Write(kSettings, "[DIR]\r\nDirTmp=E:\\Temp\\\r\n");
  WriteProductSettings(Input("H"));
  EXPECT_EQ(Read(kSettings, "DIR", "DirTMP"), "E:\\Temp\\");
  EXPECT_EQ(plat::ProfileSectionKeys(kSettings, "DIR").size(), 8u);
}

TEST_F(ProductSettingsTest, FoldersWrittenWithOrWithoutTrailingBackslash) {
  ProductSettingsInput in = Input("E");
  // A trailing backslash on the program folder yields no doubled backslash, and the data folder is
  // left empty.
  in.programFolder = "C:\\Velto\\Prog\\";
  in.dataFolder = "";
  in.directoryTargets.clear();
  WriteProductSettings(in);
  EXPECT_EQ(Read(kSettings, "DIR", "DirDTM"), "C:\\VELTO\\PROG\\");
  EXPECT_EQ(Read(kSettings, "DIR", "DirTipi"), "C:\\VELTO\\PROG\\TIPI\\");
  // No data folder: no work folder, rather than "\" (the root of the current drive).
  EXPECT_EQ(Read(kSettings, "DIR", "DirLavori"), "");
}

TEST_F(ProductSettingsTest, UpdateFlags) {
  const char* const none = "<absent>";
  struct Case {
    const char* code;
    const char* version;  // the previous installation's
    const char* build;
    const char* instMsg;
    const char* instMsg2;
  };
  // The new data's Built is "20.1.7" for every case.
  const Case cases[] = {
      {"D", "8.50", "90", "AGGLAV", "AGGPNTFID"},
      {"D", "9.20", "90", none, none},
      {"D", "7.99", "90", none, none},
      {"D", "8.00", "90", "AGGLAV", "AGGPNTFID"},
      {"D", "8.5089", "90", "AGGLAV", "AGGPNTFID"},
      {"D", "8.509", "90", "AGGLAV", none},
      {"D", "9.18", "90", "AGGLAV", none},
      {"D", "9.19", "90", none, none},
      {"D", "9.20", "85", "AGGLAV", none},
      {"D", "9.20", "86", none, none},
      {"D", "9.20", "86.5", none, none},
      {"D", "9.20", "nuovo", "AGGLAV", none},  // not a number: build 0
      {"D", "nove", "90", none, none},         // not a number: version 0
      {"F", " 8.50 ", " 90 ", "AGGLAV", "AGGPNTFID"},
      {"N", "8,50", "90", none, none},  // "," is no decimal separator
      {"P", "", "90", none, none},      // a new installation: nothing is compared
      {"C", "8.50", "  ", none, none},
      {"E", "13.00", "13.0.8", "AGGLAV", none},
      {"R", "13.00", "20.1.7", none, none},
      {"G", "13.00", " 20.1.7 ", none, none},
      {"B", "13.00", "20.1.07", "AGGLAV", none},
      {"B", "", "13.0.8", none, none},
      {"Q", "1.30", "1.3.0", "AGGLAV", none},
      {"T", "8.50", "1", none, none},
      {"H", "8.50", "1", none, none},
      {"K", "8.50", "1", none, none},
  };
  // Each case resets the machine, so every flag read here comes from this write alone.
  for (const Case& c : cases) {
    SetUp();
    ProductSettingsInput in = Input(c.code);
    in.previousVersion = c.version;
    in.previousBuild = c.build;
    WriteProductSettings(in);
    const std::string name = std::string(c.code) + " from " + c.version + " build " + c.build;
    EXPECT_EQ(Read(kSettings, "Varie", "InstMsg"), c.instMsg) << name;
    EXPECT_EQ(Read(kSettings, "Varie", "InstMsg2"), c.instMsg2) << name;
  }

  // A flag whose condition does not hold is left as it was.
  SetUp();
  Write(kSettings, "[Varie]\r\nInstMsg=AGGLAV\r\nInstMsg2=ALTRO\r\n");
  ProductSettingsInput in = Input("D");
  in.previousVersion = "9.20";
  in.previousBuild = "90";
  WriteProductSettings(in);
  // Neither flag is cleared: InstMsg2 keeps the ALTRO value that was in the file before.
  EXPECT_EQ(Section(kSettings, "Varie"), (Lines{"InstMsg=AGGLAV", "InstMsg2=ALTRO"}));
}

TEST_F(ProductSettingsTest, TextSnapshotAndRestore) {
  // The old file mixes a normal key, a value containing "=", a ";" comment line, a line without
  // "=" and a line with an empty key.
  const std::string old =
      "[TESTI-SEZIONI2D]\r\nT1=Sezione tipo\r\nT2=Quota=terreno\r\n; nota\r\nsenza chiave\r\n=vuota\r\n"
      "[TESTI-PLANIMETRIA-SEZIONI]\r\nP1=Planimetria\r\n";
  struct Snap {
    bool ts2d, tps;
    Lines sezioni2d, planimetria;
  };
  // The snapshot keeps every raw line of the section except the ";" comment line; the two flags
  // choose which sections are read.
  const Lines all2d = {"T1=Sezione tipo", "T2=Quota=terreno", "senza chiave", "=vuota"};
  const Snap snaps[] = {
      {true, true, all2d, {"P1=Planimetria"}},
      {true, false, all2d, {}},
      {false, true, {}, {"P1=Planimetria"}},
      {false, false, {}, {}},
  };
  for (const Snap& s : snaps) {
    SetUp();
    Write(kSettings, old);
    const TextSnapshot snapshot = TakeTextSnapshot(kSettings, s.ts2d, s.tps);
    EXPECT_EQ(snapshot.sezioni2d, s.sezioni2d) << s.ts2d << s.tps;
    EXPECT_EQ(snapshot.planimetriaSezioni, s.planimetria) << s.ts2d << s.tps;
  }
  SetUp();
  // A missing file gives an empty snapshot, not an error.
  const TextSnapshot none = TakeTextSnapshot("C:\\Velto\\Prog\\Manca.ini", true, true);
  EXPECT_TRUE(none.sezioni2d.empty() && none.planimetriaSezioni.empty());

  // The copy replaced the file with the medium's; the kept lines go back into it, for the groups
  // whose programs keep their texts there.
  struct Restore {
    const char* code;
    bool restored;
  };
  // Only groups D, E and T get the kept texts written back; H, Q and K keep the new file as it is.
  for (const Restore& r : {Restore{"D", true}, Restore{"E", true}, Restore{"T", true}, Restore{"H", false},
                           Restore{"Q", false}, Restore{"K", false}}) {
    SetUp();
    Write(kSettings, old);
    ProductSettingsInput in = Input(r.code);
    in.snapshot = TakeTextSnapshot(kSettings, true, true);
    // Stands for the medium's copy, which replaced the installed file between the snapshot and the
    // write.
    Write(kSettings, "[TESTI-SEZIONI2D]\r\nT1=Sezione\r\nT9=Nuovo\r\n");
    WriteProductSettings(in);
    if (r.restored) {
      // A value with "=" comes back whole; a line without a key has nothing to write.
      EXPECT_EQ(Section(kSettings, "TESTI-SEZIONI2D"), (Lines{"T1=Sezione tipo", "T9=Nuovo", "T2=Quota=terreno"}))
          << r.code;
      EXPECT_EQ(Section(kSettings, "TESTI-PLANIMETRIA-SEZIONI"), Lines{"P1=Planimetria"}) << r.code;
    } else {
      EXPECT_EQ(Section(kSettings, "TESTI-SEZIONI2D"), (Lines{"T1=Sezione", "T9=Nuovo"})) << r.code;
      EXPECT_TRUE(Section(kSettings, "TESTI-PLANIMETRIA-SEZIONI").empty()) << r.code;
    }
  }
}

TEST_F(ProductSettingsTest, PersonalIniScan) {
  const char* const missing = nullptr;
  struct Case {
    const char* name;
    const char* before;  // PERSONAL.INI, or missing
    Lines after;         // section VERZUDIRA
  };
  // Entries read "version-year". When any entry's version is 8 or above, nothing is added;
  // otherwise the lowest free N<k> key is added with an empty value. For example, with N1 and N3
  // present, N2 is added. A missing file or section gets "N1=", and a non-numeric version such as
  // "nove" counts as below 8.
  const Case cases[] = {
      {"no file", missing, {"N1="}},
      {"no section", "[ALTRO]\r\nN1=9\r\n", {"N1="}},
      {"two old entries", "[VERZUDIRA]\r\nN1=3-2010\r\nN2=5.2-2011\r\n", {"N1=3-2010", "N2=5.2-2011", "N3="}},
      {"an entry of 8", "[VERZUDIRA]\r\nN1=3-2010\r\nN2=8-2015\r\n", {"N1=3-2010", "N2=8-2015"}},
      {"an entry above 8 first", "[VERZUDIRA]\r\nN1=12.5-2017\r\n", {"N1=12.5-2017"}},
      {"just below 8", "[VERZUDIRA]\r\nN1=7.99-2014\r\n", {"N1=7.99-2014", "N2="}},
      {"not a number", "[VERZUDIRA]\r\nN1=nove-2014\r\n", {"N1=nove-2014", "N2="}},
      {"a gap", "[VERZUDIRA]\r\nN1=3-2010\r\nN3=9-2016\r\n", {"N1=3-2010", "N3=9-2016", "N2="}},
      {"an empty entry", "[VERZUDIRA]\r\nN1=3-2010\r\nN2=\r\nN3=9-2016\r\n", {"N1=3-2010", "N2=", "N3=9-2016"}},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.before) Write(kPersonal, c.before);
    // C belongs to group FNDPC, the group that writes PERSONAL.INI.
    WriteProductSettings(Input("C"));
    EXPECT_EQ(Section(kPersonal, "VERZUDIRA"), c.after) << c.name;
  }
  // Only group FNDPC has one.
  for (const char* code : {"E", "T", "H", "Q", "K"}) {
    SetUp();
    WriteProductSettings(Input(code));
    EXPECT_FALSE(plat::FileExists(kPersonal)) << code;
  }
}

// ---- CAD.INI and toolsbar.ini ----------------------------------------------------------------------

TEST_F(ProductSettingsTest, CadDefaultsOfEveryGroup) {
  struct Case {
    const char* code;
    // types is the DirTipi folder from the settings file and picture uses DirSupport, for example
    // E7 and E5 for D. Prototype paths keep the program folder's own case, unlike the upper-cased
    // DIR keys.
    const char* types;    // the folder of the three defaults
    Lines prototypes;     // section Prototipi
    const char* picture;  // VARIE/ImmagineApertura
  };
  const char* const none = "<absent>";
  const Case cases[] = {
      {"D", "C:\\VELTO\\PROG\\E7\\",
       {"Prototipo1=C:\\Velto\\Prog\\Vlsez.rif", "Prototipo2=C:\\Velto\\Prog\\Vlksel.rif",
        "Prototipo3=C:\\Velto\\Prog\\Velto.rif", "CAD=C:\\Velto\\Prog\\Base.rif"},
       "C:\\VELTO\\PROG\\E5\\VL_Cop.Bmp"},
      {"P", "C:\\VELTO\\PROG\\E7\\",
       {"Prototipo1=C:\\Velto\\Prog\\Vlsez.rif", "Prototipo2=C:\\Velto\\Prog\\Vlksel.rif",
        "Prototipo3=C:\\Velto\\Prog\\Velto.rif", "CAD=C:\\Velto\\Prog\\Base.rif"},
       "C:\\VELTO\\PROG\\E5\\Imm_Ksel.Bmp"},
      {"E", "C:\\VELTO\\PROG\\E5\\",
       {"Prototipo1=C:\\Velto\\Prog\\DTM.rif", "Prototipo2=C:\\Velto\\Prog\\DTMSez.rif", "CAD=C:\\Velto\\Prog\\Base.rif"},
       "C:\\VELTO\\PROG\\E4\\Imm_E_I.Bmp"},
      {"R", "C:\\VELTO\\PROG\\E5\\",
       {"Prototipo1=C:\\Velto\\Prog\\DTM.rif", "Prototipo2=C:\\Velto\\Prog\\DTMSez.rif", "CAD=C:\\Velto\\Prog\\Base.rif"},
       "C:\\VELTO\\PROG\\E4\\Imm_R_I.Bmp"},
      {"T", "C:\\VELTO\\PROG\\E3\\", {"CAD=C:\\Velto\\Prog\\lumio.rif"}, "C:\\VELTO\\PROG\\E2\\LMO_Cop.Bmp"},
      {"S", "C:\\VELTO\\PROG\\E6\\",
       {"Prototipo1=C:\\Velto\\Prog\\CRV_Plan.rif", "Prototipo2=C:\\Velto\\Prog\\CRV_Prof.rif",
        "Prototipo3=C:\\Velto\\Prog\\CRV_Sez.rif", "CAD=C:\\Velto\\Prog\\Base.rif"},
       "C:\\VELTO\\PROG\\E5\\CRV_Cop.Bmp"},
      {"Q", "C:\\VELTO\\PROG\\E5\\",
       {"Sezioni=C:\\Velto\\Prog\\OrlaSez.rif", "Planimetrie=C:\\Velto\\Prog\\Orla.rif", "CAD=C:\\Velto\\Prog\\Base.rif"},
       "C:\\VELTO\\PROG\\E4\\SfondoProg.bmp"},
      {"K", "", {}, none},
      {"WXP", "", {}, none},
  };
  for (const Case& c : cases) {
    SetUp();
    // The settings file is written first, because the CAD.INI folders are read from it, as
    // CadDefaultsFollowTheUsersFolders shows.
    const ProductSettingsInput in = Input(c.code);
    WriteProductSettings(in);
    // The callback answers the font-compatibility question; false means no.
    WriteCadSettings(in, [] { return false; });
    // For K and WXP, types is empty, so the defaults are bare file names with no folder.
    EXPECT_EQ(Read(kCad, "Tipolinea", "Nome"), std::string(c.types) + "Linee.lin") << c.code;
    EXPECT_EQ(Read(kCad, "Tratteggio", "Nome"), std::string(c.types) + "Tratti.pat") << c.code;
    EXPECT_EQ(Read(kCad, "Fonte", "Nome"), std::string(c.types) + "Txt.fnt") << c.code;
    EXPECT_EQ(Section(kCad, "Prototipi"), c.prototypes) << c.code;
    EXPECT_EQ(Read(kCad, "VARIE", "ImmagineApertura"), c.picture) << c.code;
    // Only T writes DirApp11: the program folder as given, with a trailing backslash.
    EXPECT_EQ(Read(kCad, "AGGANCIO", "DirApp11"), std::string(c.code) == "T" ? "C:\\Velto\\Prog\\" : none) << c.code;
  }

  // The user's own defaults and prototypes stay; the opening picture and DirApp11 are refreshed.
  SetUp();
  // A user's Tipolinea and a one-line Prototipi section already exist; the missing defaults are
  // filled in and the existing ones are kept.
  Write(kCad,
        "[Tipolinea]\r\nNome=E:\\Miei\\Linee.lin\r\n[Prototipi]\r\nCAD=E:\\Mio.rif\r\n[VARIE]\r\n"
        "ImmagineApertura=E:\\Vecchia.bmp\r\n[AGGANCIO]\r\nDirApp11=E:\\Vecchio\\\r\n");
  const ProductSettingsInput in = Input("T");
  WriteProductSettings(in);
  WriteCadSettings(in, [] { return false; });
  EXPECT_EQ(Read(kCad, "Tipolinea", "Nome"), "E:\\Miei\\Linee.lin");
  EXPECT_EQ(Read(kCad, "Tratteggio", "Nome"), "C:\\VELTO\\PROG\\E3\\Tratti.pat");
  // Prototipi is left whole: none of T's own prototypes is added next to the user's CAD line.
  EXPECT_EQ(Section(kCad, "Prototipi"), Lines{"CAD=E:\\Mio.rif"});
  EXPECT_EQ(Read(kCad, "VARIE", "ImmagineApertura"), "C:\\VELTO\\PROG\\E2\\LMO_Cop.Bmp");
  EXPECT_EQ(Read(kCad, "AGGANCIO", "DirApp11"), "C:\\Velto\\Prog\\");
}

// The folders of CAD.INI are those the settings file ended with, a user's own included.
TEST_F(ProductSettingsTest, CadDefaultsFollowTheUsersFolders) {
  // The settings file already names the user's own DirTipi and DirSupport; WriteProductSettings
  // keeps them, and CAD.INI then builds on them.
  Write(kSettings, "[DIR]\r\nDirTipi=E:\\Tipi miei\\\r\nDirSupport=E:\\Supporto\\\r\n");
  const ProductSettingsInput in = Input("Q");
  WriteProductSettings(in);
  WriteCadSettings(in, [] { return false; });
  EXPECT_EQ(Read(kCad, "Fonte", "Nome"), "E:\\Tipi miei\\Txt.fnt");
  EXPECT_EQ(Read(kCad, "VARIE", "ImmagineApertura"), "E:\\Supporto\\SfondoProg.bmp");
}

// A product of no group: the settings file gets only its identification; CAD.INI the merged hook
// keys and the three defaults without a folder; and the toolbar file.
TEST_F(ProductSettingsTest, CodeInNoGroup) {
  Write("D:\\PROD\\CAD.INI", "[AGGANCIO]\r\n_ACAD2010=VCant18.arx\r\n");
  Write("D:\\PROD\\toolsB_K.ini", "[Barre]\r\nN=1\r\n");
  Write(kSettings, "; Velto Cantiere\r\n[Opzioni]\r\nLingua=ITA\r\n");
  ProductSettingsInput in = Input("K");
  // 1000 thousandths gives "Versione=1.00". The previous version, previous build and snapshot are
  // set only to show that a code of no group ignores them.
  in.versionThousandths = 1000;
  in.previousVersion = "0.90";
  in.previousBuild = "1";
  in.snapshot.sezioni2d = {"T1=Sezione"};
  in.mediumCadIni = "D:\\PROD\\CAD.INI";
  WriteProductSettings(in);
  WriteCadSettings(in, [] {
    ADD_FAILURE() << "no question without a compatibility value";
    return false;
  });
  const std::string settings = Bytes(kSettings);
  // The value of Dir7 is not compared byte for byte; adding 5 skips "Dir7=", and the file is
  // checked on both sides of the value.
  const std::size_t dir7 = settings.find("Dir7=") + 5;
  EXPECT_EQ(settings.substr(0, dir7), "; Velto Cantiere\r\n[Opzioni]\r\nLingua=ITA\r\n[General]\r\nDir7=");
  // No DIR section, no update flags and no restored texts: only Versione and Built follow Dir7.
  EXPECT_EQ(settings.substr(settings.find("\r\n", dir7)), "\r\nVersione=1.00\r\nBuilt=20.1.7\r\n");
  // _ACAD2010 is a release key, so it is merged from the medium; the three defaults follow it with
  // no folder.
  EXPECT_EQ(Bytes(kCad),
            "[AGGANCIO]\r\n_ACAD2010=VCant18.arx\r\n[Tipolinea]\r\nNome=Linee.lin\r\n[Tratteggio]\r\nNome=Tratti.pat\r\n"
            "[Fonte]\r\nNome=Txt.fnt\r\n");
  // toolsB_K.ini from the template folder is copied as toolsbar.ini.
  EXPECT_EQ(Bytes("C:\\Velto\\Prog\\toolsbar.ini"), "[Barre]\r\nN=1\r\n");
  EXPECT_FALSE(plat::FileExists(kPersonal));
}

TEST_F(ProductSettingsTest, FontCompatibilityQuestion) {
  struct Case {
    const char* name;
    const char* section;  // [Compatibilita] of the installed CAD.INI
    int answer;           // -1: no question expected
    Lines after;
  };
  // Values are "<name>§<font>§<flag>", sometimes with more fields. The question is asked only when
  // C2, C3 or C5 names AutoCAD (case ignored, "LT" variants included) with a flag other than 1. C1
  // and C4 are never touched, and Yes sets the flag to 1 while keeping any later field, as "§x"
  // shows.
  const char* const mixed = "[Compatibilita]\r\nC1=AutoCAD§a§0\r\nC2=AutoCAD 14§Txt§0\r\nC3=Velto CAD§Txt§0\r\n"
                            "C4=AutoCAD§b§0\r\nC5=autocad LT 97§romans§0§x\r\n";
  const Lines mixedLines = {"C1=AutoCAD§a§0", "C2=AutoCAD 14§Txt§0", "C3=Velto CAD§Txt§0", "C4=AutoCAD§b§0",
                            "C5=autocad LT 97§romans§0§x"};
  const Case cases[] = {
      {"Yes sets every AutoCAD value of C2, C3, C5", mixed, 1,
       {"C1=AutoCAD§a§0", "C2=AutoCAD 14§Txt§1", "C3=Velto CAD§Txt§0", "C4=AutoCAD§b§0",
        "C5=autocad LT 97§romans§1§x"}},
      {"No leaves them", mixed, 0, mixedLines},
      {"already compatible", "[Compatibilita]\r\nC2=AutoCAD§a§1\r\nC3=AUTOCAD LT§b§1\r\nC5=AutoCAD§c§1\r\n", -1,
       {"C2=AutoCAD§a§1", "C3=AUTOCAD LT§b§1", "C5=AutoCAD§c§1"}},
      {"one value with flag 0 is enough, the others are set too",
       "[Compatibilita]\r\nC2=AutoCAD§a§1\r\nC3=AutoCAD§b§\r\nC5=AutoCAD§c§0\r\n", 1,
       {"C2=AutoCAD§a§1", "C3=AutoCAD§b§1", "C5=AutoCAD§c§1"}},
      {"not for AutoCAD", "[Compatibilita]\r\nC2=Auto§a§0\r\nC3=Velto§b§0\r\n", -1, {"C2=Auto§a§0", "C3=Velto§b§0"}},
      {"no flag", "[Compatibilita]\r\nC2=AutoCAD\r\nC3=AutoCAD§b\r\nC5=AutoCAD§c§\r\n", -1,
       {"C2=AutoCAD", "C3=AutoCAD§b", "C5=AutoCAD§c§"}},
      {"no CAD.INI", nullptr, -1, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.section) Write(kCad, c.section);
    int asked = 0;
    const ProductSettingsInput in = Input("D");
    WriteProductSettings(in);
    WriteCadSettings(in, [&] {
      ++asked;
      return c.answer == 1;
    });
    // The question must come exactly once whenever an answer is expected, and never otherwise.
    EXPECT_EQ(asked, c.answer < 0 ? 0 : 1) << c.name;
    EXPECT_EQ(Section(kCad, "Compatibilita"), c.after) << c.name;
  }
}

TEST_F(ProductSettingsTest, FontCompatibilityQuestionText) {
  for (int answer : {plat::kIdYes, plat::kIdNo}) {
    SetUp();
    sim::ExpectMessageBox(answer);
    // A yes/no question box; only Yes returns true.
    EXPECT_EQ(AskFontCompatibility(), answer == plat::kIdYes);
    ASSERT_EQ(sim::Dialogs().size(), 1u);
    const sim::DialogRecord& box = sim::Dialogs()[0];
    EXPECT_EQ(box.text,
              "Impostare la compatibilita' con i font di AutoCAD?\n"
              "(Consigliato solo per le versioni di AutoCAD 13, 14, AutoCAD LT 95, 97 e successive)");
    EXPECT_EQ(box.caption, "Messaggio Installazione");
    EXPECT_EQ(box.buttons, plat::kButtonsYesNo);
    EXPECT_EQ(box.icon, plat::MsgIcon::Question);
  }
}

TEST_F(ProductSettingsTest, ToolbarFile) {
  const std::string toolbar = "C:\\Velto\\Prog\\toolsbar.ini";
  struct Case {
    const char* name;
    const char* templateFolder;  // as the input gives it
    const char* templatePath;    // where the medium has it; nullptr: nowhere
    const char* installed;       // an earlier toolbar file in the program folder; nullptr: none
    const char* result;          // toolsbar.ini afterwards, "<missing>" when there is none
  };
  // The template is toolsB_<code>.ini in the template folder, which gets a backslash added when it
  // has none. It is copied only when the program folder has no toolbar file yet; the existing
  // TOOLSBAR.INI counts despite the different case. Another product's template is never used.
  const Case cases[] = {
      {"copied from the folder of entry 1", "D:\\PROD\\Programma\\", "D:\\PROD\\Programma\\toolsB_E.ini", nullptr,
       "[Barre]\r\nN=2\r\n"},
      {"folder without its backslash", "D:\\PROD", "D:\\PROD\\toolsB_E.ini", nullptr, "[Barre]\r\nN=2\r\n"},
      {"the user's own kept", "D:\\PROD\\", "D:\\PROD\\toolsB_E.ini", "[Mie]\r\n", "[Mie]\r\n"},
      {"another product's template", "D:\\PROD\\", "D:\\PROD\\toolsB_D.ini", nullptr, "<missing>"},
      {"no template", "D:\\PROD\\", nullptr, nullptr, "<missing>"},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.templatePath) {
      Write(c.templatePath, "[Barre]\r\nN=2\r\n");
      // The template is made read-only so the test can show that this attribute does not carry
      // over to the copy.
      ASSERT_TRUE(plat::SetAttributes(c.templatePath, plat::kAttrReadOnly));
    }
    if (c.installed) Write("C:\\Velto\\Prog\\TOOLSBAR.INI", c.installed);
    ProductSettingsInput in = Input("E");
    in.toolbarTemplateFolder = c.templateFolder;
    WriteCadSettings(in, [] { return false; });
    EXPECT_EQ(Bytes(toolbar), c.result) << c.name;
    if (!c.installed && std::string(c.result) != "<missing>") {
      // The fresh copy ends up with only the archive attribute.
      EXPECT_EQ(plat::GetAttributes(toolbar), static_cast<long>(plat::kAttrArchive)) << c.name;
    }
    // A missing template or a kept user file produces no message.
    EXPECT_TRUE(sim::Dialogs().empty()) << c.name;
  }
}

// ---- Hook keys ----------------------------------------------------------------------------------------

TEST_F(ProductSettingsTest, HookKeysMerge) {
  // The medium's CAD.INI names a value for every year from 1999 to 2016, of both product lines,
  // except an empty one for AutoCAD 2008; the installed one already has its own for AutoCAD 2010.
  std::string source = "[AGGANCIO]\r\n";
  // Keys _ACAD1999 to _ACAD2016 and _ACLT1999 to _ACLT2016, each valued "m" plus the key without
  // its underscore; _ACAD2008 is empty.
  for (const char* line : {"_ACAD", "_ACLT"})
    for (int year = 1999; year <= 2016; ++year) {
      const std::string key = line + std::to_string(year);
      source += key + "=" + (key == "_ACAD2008" ? "" : "m" + key.substr(1)) + "\r\n";
    }
  Write("D:\\PROD\\CAD.INI", source);
  // The installed file already has its own _ACAD2010.
  Write(kCad, "[AGGANCIO]\r\n_ACAD2010=mio\r\n");
  MergeHookKeys("D:\\PROD\\CAD.INI", kCad);

  for (const char* line : {"_ACAD", "_ACLT"})
    for (int year = 1999; year <= 2016; ++year) {
      const std::string key = line + std::to_string(year);
      // Only 2000 to 2015, without 2001 and 2003, are copied: 14 years on two lines, 28 keys. Keys
      // already present keep the installed value (_ACAD2010 stays "mio"), and an empty medium
      // value is not copied.
      const bool release = year >= 2000 && year <= 2015 && year != 2001 && year != 2003;
      std::string expected = release ? "m" + key.substr(1) : "<absent>";
      if (key == "_ACAD2008") expected = "<absent>";
      if (key == "_ACAD2010") expected = "mio";
      EXPECT_EQ(Read(kCad, "AGGANCIO", key), expected) << key;
    }
  // The 28 release keys, less the one the medium leaves empty.
  EXPECT_EQ(plat::ProfileSectionKeys(kCad, "AGGANCIO").size(), 27u);

  // Through the CAD settings: only with the medium's CAD.INI listed by the data.
  for (const char* medium : {"", "D:\\PROD\\Manca.ini"}) {
    // Whether mediumCadIni is empty or names a file that does not exist, no hook keys are merged,
    // even though D:\PROD\CAD.INI is present.
    SetUp();
    ProductSettingsInput in = Input("K");
    in.mediumCadIni = medium;
    Write("D:\\PROD\\CAD.INI", source);
    WriteCadSettings(in, [] { return false; });
    EXPECT_TRUE(Section(kCad, "AGGANCIO").empty()) << medium;
  }
}

// A settings file that cannot be written loses its keys without a message, and nothing else breaks.
TEST_F(ProductSettingsTest, ReadOnlyFilesAreLeftAlone) {
  // Both files get a known content and the read-only attribute, so any write attempt would show up
  // as changed bytes.
  Write(kSettings, "[DIR]\r\n");
  Write(kCad, "[Compatibilita]\r\nC2=AutoCAD§a§0\r\n");
  ASSERT_TRUE(plat::SetAttributes(kSettings, plat::kAttrReadOnly));
  ASSERT_TRUE(plat::SetAttributes(kCad, plat::kAttrReadOnly));
  const ProductSettingsInput in = Input("D");
  WriteProductSettings(in);
  // The callback would answer yes, yet the read-only CAD.INI must come out unchanged.
  WriteCadSettings(in, [] { return true; });
  EXPECT_EQ(Bytes(kSettings), "[DIR]\r\n");
  EXPECT_EQ(Bytes(kCad), "[Compatibilita]\r\nC2=AutoCAD§a§0\r\n");
  // PERSONAL.INI was not read-only, so group D still creates it with "N1=".
  EXPECT_EQ(Section(kPersonal, "VERZUDIRA"), Lines{"N1="});
  EXPECT_TRUE(sim::Dialogs().empty());
}

}  // namespace
