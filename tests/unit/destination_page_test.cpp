// The destination page on the simulated machine: the search for previous installations, the rows
// it lists, the evaluation for none, one and several, the fresh folder, the row and operation
// logic, the folder fields and browse buttons, Next (with the checks on the folders), Back, and
// the page's pointer rules.
#include "wizard/destination_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/setting_value.h"
#include "common/text_utils.h"
#include "platform/profile.h"
#include "platform/sim/sim.h"
#include "platform/sim/ui_sim.h"
#include "shell/installer_state.h"
#include "tests/unit/window_fixture.h"
#include "wizard/licence_page.h"
#include "wizard/previous_installations.h"
#include "wizard/wizard_hooks.h"

namespace {

// Unit tests for the destination page of the installer wizard, run on the simulated machine with a
// fixture that maps drive C as fixed and fills an installer state with two products. Each test
// lays out installations as a program file plus a settings file. It then opens the page through
// Open(), which waits until the fade-in has finished and the search and evaluation have run. The
// tests drive the page with simulated clicks, typing, selections and queued message-box answers.
// Every handover to the installation window is captured through the wizard hook into `handed`, so
// tests can check the mode and folders passed on.
const char kExe[] = "VTopo.exe";
const char kIni[] = "Topografia.ini";

// Snapshot of the state fields at the moment the page calls the installation window hook: the
// mode, the program and data folders, and the product codes. There is one entry per call.
struct Handed {
  int mode;
  std::string program, data, codes;
};

class DestinationPage : public ::testing::Test {
 protected:
  // Tests that loop call SetUp again themselves. It rebuilds the state and clears `handed`, so
  // each iteration starts without earlier handovers.
  void SetUp() override {
    testing_sim::BeginWindowTest();
    ::sim::MapTempDrive('C', plat::DriveType::Fixed);
    // Assigning a fresh state drops any InstallMode, DemoMode or folder left by an earlier
    // iteration.
    state = InstallerState();
    state.MediumRoot = "D:\\";
    ListaOggetti catasto;
    catasto.name = "Velto Catasto";
    catasto.exe = "VCatasto.exe";
    catasto.ini = "Catasto.ini";
    ListaOggetti topografia;
    topografia.name = "Velto Topografia";
    topografia.dir = "TOPOGRAFIA";
    topografia.exe = kExe;
    topografia.ini = kIni;
    state.ProductList = {catasto, topografia};
    // Index 1 picks the second product, whose file names are kExe and kIni. The first product's
    // file names let the search test show that another product's files find nothing.
    state.SelectedProduct = 1;
    // The page's background is loaded from under the medium root, so it is placed at that path on
    // drive D.
    ui::sim::PutBitmapFile("D:\\ImgCD\\Sfondo\\sf_inst.bmp", ui::Bitmap(985, 738, ui::Rgb{235, 240, 248}));
    handed.clear();
    // The hook records what it receives and returns true, which lets the page go on and free
    // itself. A test can swap in a hook that returns false to keep the page open.
    WizardHooks().OpenInstallationWindow = [this](InstallerState& s) {
      EXPECT_EQ(&s, &state);
      handed.push_back(Handed{s.InstallMode, s.ProgramFolder, s.DataFolder, s.ProductCodes});
      return true;
    };
  }
  // Both page globals are cleared before the window test ends, so no page from one test or loop
  // iteration survives into the next.
  void TearDown() override {
    FinDestinationFolder.Clear();
    FinAccettaLicenza.Clear();
    testing_sim::EndWindowTest();
  }

  // An installation of the product: its program file and its settings file.
  static void Install(const std::string& folder, const std::string& versione = "20000",
                      const std::string& built = "20.1.7", const std::string& code = "D",
                      const std::string& dirLavori = "") {
    // The program file only has to exist. Two bytes are enough for the search, which needs both
    // this file and the settings file in the same folder.
    ASSERT_TRUE(::sim::WriteFileBytes(folder + "\\" + kExe, "MZ"));
    // With the defaults, Versione 20000 and Built 20.1.7 show as "ver. 20.00 (20.1.7)" in a row,
    // as the rows test checks.
    std::string ini = "[General]\r\nVersione=" + versione + "\r\nBuilt=" + built + "\r\n";
    // An empty code writes no Dir7 key, and such an installation is listed as a damaged program.
    // An empty dirLavori writes no [DIR] section, and the page then proposes the data folder
    // inside the program folder.
    if (!code.empty()) ini += "Dir7=" + EncodeSettingValue(code) + "\r\n";
    if (!dirLavori.empty()) ini += "[DIR]\r\nDirLavori=" + dirLavori + "\r\n";
    ASSERT_TRUE(::sim::WriteFileBytes(folder + "\\" + kIni, ini));
  }

  // A new page, shown, faded in, searched and evaluated.
  TFinDestinationFolder& Open() {
    // These checks are EXPECT rather than ASSERT, so a failure is reported but the pointer is
    // still read. Callers rely on the page existing.
    EXPECT_TRUE(OpenDestinationPage(state));
    EXPECT_TRUE(FinDestinationFolder);
    TFinDestinationFolder* page = FinDestinationFolder.get();
    // Search and evaluation only happen after the fade-in ends, as the fade-in test shows. Any
    // message box the evaluation raises must therefore be queued before Open() is called.
    ui::sim::RunUntil([page] { return !page->FadingIn(); }, "the fade-in");
    return *page;
  }

  // The seven controls of the list of rows and the operation choice all appear or disappear
  // together. The check names the control and the case that failed.
  static void ExpectListShown(const TFinDestinationFolder& p, bool shown, const std::string& what) {
    for (const ui::Component* c : std::vector<const ui::Component*>{&p.Lb_Msg1, &p.LV_ElencoProgrammi, &p.Lb_Msg2,
                                                                    &p.RB_Nuova, &p.RB_Aggiorna, &p.RB_Reinstalla,
                                                                    &p.Lb_Msg4})
      EXPECT_EQ(c->Visible(), shown) << c->Name() << " " << what;
  }
  // The folder labels, fields and both browse buttons are enabled or disabled as one group.
  static void ExpectFoldersEnabled(const TFinDestinationFolder& p, bool enabled, const std::string& what) {
    for (const ui::Component* c : std::vector<const ui::Component*>{&p.Lb_DirProg, &p.TE_DirProgramma, &p.Lb_DirDati,
                                                                    &p.TE_DirDati, &p.Img_SfogliaDirProg,
                                                                    &p.Img_SfogliaDirData})
      EXPECT_EQ(c->Enabled(), enabled) << c->Name() << " " << what;
    // Browse buttons show picture 13 when enabled and 12 when disabled. The hover test adds 14 for
    // a highlighted button.
    EXPECT_EQ(p.Img_SfogliaDirProg.PictureIndex(), enabled ? 13 : 12) << what;
    EXPECT_EQ(p.Img_SfogliaDirData.PictureIndex(), enabled ? 13 : 12) << what;
  }

  // One state shared by the fixture, the page and the hook. The hook checks it receives this very
  // object.
  InstallerState state;
  std::vector<Handed> handed;
};

// ---- The search ----------------------------------------------------------------------------------------

TEST_F(DestinationPage, SearchLooksOneLevelIntoTheSearchFoldersOfFixedDrives) {
  ::sim::MapTempDrive('E', plat::DriveType::Fixed);
  ::sim::MapTempDrive('F', plat::DriveType::Removable);
  ::sim::MapTempDrive('G', plat::DriveType::Remote);
  ::sim::MapTempDrive('H', plat::DriveType::RamDisk);
  ::sim::MapTempDrive('A', plat::DriveType::Fixed);  // never looked at
  // One folder holding an installation, and whether the search must list it.
  struct Case {
    const char* folder;
    bool found;
  };
  // The search starts from each fixed drive and looks one level into the root, Velto, Programmi,
  // Programmi\Velto, Program Files and Program Files\Velto. Drive A is never searched, although it
  // is mapped as fixed.
  const Case cases[] = {
      {"C:\\Topo", true},
      {"C:\\Velto\\Topografia", true},
      {"C:\\Programmi\\Topo", true},
      {"C:\\Programmi\\Velto\\Topo", true},
      {"C:\\Program Files\\Topo", true},
      {"C:\\Program Files\\Velto\\Topo", true},
      {"E:\\Velto\\Topografia", true},
      {"C:\\Velto\\Vecchi\\Topografia", false},  // two levels below a search folder
      {"C:\\Altro\\Topografia", false},          // not a search folder
      {"F:\\Velto\\Topografia", false},          // removable
      {"G:\\Velto\\Topografia", false},          // network
      {"H:\\Velto\\Topografia", false},          // RAM disk
      {"D:\\Velto\\Topografia", false},          // the CD-ROM
      {"A:\\Velto\\Topografia", false},
      {"C:\\Velto\\Nascosta", false},            // hidden
      {"C:\\Velto\\Sistema", false},             // system
  };
  // Every folder gets both files first. The hidden and system folders then only differ in their
  // attributes, so that is the sole reason they are skipped.
  for (const Case& c : cases) Install(c.folder);
  // Hidden and system folders are passed over even though they hold a full installation.
  ASSERT_TRUE(plat::SetAttributes("C:\\Velto\\Nascosta", plat::kAttrDirectory | plat::kAttrHidden));
  ASSERT_TRUE(plat::SetAttributes("C:\\Velto\\Sistema", plat::kAttrDirectory | plat::kAttrSystem));
  // A folder holding only one of the two files is no installation.
  ASSERT_TRUE(::sim::WriteFileBytes("C:\\Velto\\SoloExe\\VTopo.exe", "MZ"));
  // SoloExe and SoloIni each hold one of the two files, and neither appears in the results of the
  // loop below.
  ASSERT_TRUE(::sim::WriteFileBytes("C:\\Velto\\SoloIni\\Topografia.ini", "[General]\r\nVersione=1\r\n"));
  // The file names of another product find nothing here.
  ASSERT_TRUE(FindPreviousInstallations("VCatasto.exe", "Catasto.ini").empty());

  std::vector<std::string> folders;
  // Only the folders are compared here. Names and versions are covered by the rows test.
  for (const PreviousInstallation& p : FindPreviousInstallations(kExe, kIni)) folders.push_back(p.folder);
  for (const Case& c : cases) {
    const bool listed = std::find(folders.begin(), folders.end(), c.folder) != folders.end();
    EXPECT_EQ(listed, c.found) << c.folder;
  }
  // Drive by drive, search folder by search folder, in their order.
  const std::vector<std::string> order = {"C:\\Topo",
                                          "C:\\Velto\\Topografia",
                                          "C:\\Programmi\\Topo",
                                          "C:\\Programmi\\Velto\\Topo",
                                          "C:\\Program Files\\Topo",
                                          "C:\\Program Files\\Velto\\Topo",
                                          "E:\\Velto\\Topografia"};
  // The expected order is C before E, and within a drive the search folders in the order listed
  // above. The order is compared as a whole vector.
  EXPECT_EQ(folders, order);
}

// DescribeInstallation builds one row from a settings file: a name looked up from the first
// character of the decoded Dir7 value, and a version caption "ver. X (Built)".
TEST_F(DestinationPage, RowsShowNameVersionAndFolder) {
  struct Case {
    const char* what;
    const char* versione;
    const char* built;
    // "-" means the key is left out of the file altogether. Otherwise the value is written as
    // given, so a raw "D" tests an unencoded value.
    std::string dir7;  // as written in the file; "-" for no key
    const char* name;
    const char* version;
  };
  // Versione 20000 shows as 20.00 and 4100 as 4.10, while 1000 stays 1000.00. Text that is not a
  // number, or a missing key, gives 0.00. An undecodable or missing Dir7 gives "programma
  // rovinato", and a code not in the table gives an empty name.
  const Case cases[] = {
      {"thousandths", "20000", "20.1.7", EncodeSettingValue("D"), "Velto Topografia", "ver. 20.00 (20.1.7)"},
      {"a number with decimals", "20.00", "20.1.7", EncodeSettingValue("D"), "Velto Topografia", "ver. 20.00 (20.1.7)"},
      {"thousandths with a fraction", "4100", "4.10.2", EncodeSettingValue("P", 3), "Velto Strade", "ver. 4.10 (4.10.2)"},
      {"1000 is not thousandths", "1000", "1", EncodeSettingValue("D"), "Velto Topografia", "ver. 1000.00 (1)"},
      {"not a number", "venti", "", EncodeSettingValue("D"), "Velto Topografia", "ver. 0.00 ()"},
      {"no version", "-", "20.1.7", EncodeSettingValue("D"), "Velto Topografia", "ver. 0.00 (20.1.7)"},
      {"no Dir7", "20000", "20.1.7", "-", "programma rovinato", "ver. 20.00 (20.1.7)"},
      {"Dir7 without the prefix", "20000", "20.1.7", "D", "programma rovinato", "ver. 20.00 (20.1.7)"},
      {"Dir7 of a code not in the table", "20000", "20.1.7", EncodeSettingValue("Z"), "", "ver. 20.00 (20.1.7)"},
      {"only the first character counts", "20000", "20.1.7", EncodeSettingValue("PX"), "Velto Strade",
       "ver. 20.00 (20.1.7)"},
  };
  for (const Case& c : cases) {
    std::string ini = "[General]\r\n";
    if (std::string(c.versione) != "-") ini += std::string("Versione=") + c.versione + "\r\n";
    ini += std::string("Built=") + c.built + "\r\n";
    if (c.dir7 != "-") ini += "Dir7=" + c.dir7 + "\r\n";
    // The same settings file is overwritten for each case, so only the current case's keys are
    // present.
    ASSERT_TRUE(::sim::WriteFileBytes("C:\\Velto\\Topografia\\Topografia.ini", ini));
    // The folder is passed separately from the settings path and comes back unchanged in the row.
    const PreviousInstallation row = DescribeInstallation("C:\\Velto\\Topografia", "C:\\Velto\\Topografia\\Topografia.ini");
    EXPECT_EQ(row.name, c.name) << c.what;
    EXPECT_EQ(row.version, c.version) << c.what;
    EXPECT_EQ(row.folder, "C:\\Velto\\Topografia") << c.what;
  }
}

// FreshFolder appends 2, 3, … to the name until nothing exists there. X2 as a folder and Y2 as a
// file both push the result on to 3, while Z2 is free.
TEST_F(DestinationPage, FolderRules) {
  ASSERT_TRUE(::sim::MakeDirs("C:\\Velto\\X2"));
  ASSERT_TRUE(::sim::WriteFileBytes("C:\\Velto\\Y2", "a file takes the name too"));
  EXPECT_EQ(FreshFolder("C:\\Velto\\X"), "C:\\Velto\\X3");
  EXPECT_EQ(FreshFolder("C:\\Velto\\Y"), "C:\\Velto\\Y3");
  EXPECT_EQ(FreshFolder("C:\\Velto\\Z"), "C:\\Velto\\Z2");
  // DataFolderFor appends \Dati without doubling the backslash after a root such as "E:\". An
  // empty folder stays empty.
  EXPECT_EQ(DataFolderFor("C:\\Velto\\Strade"), "C:\\Velto\\Strade\\Dati");
  EXPECT_EQ(DataFolderFor("E:\\"), "E:\\Dati");
  EXPECT_EQ(DataFolderFor(""), "");
  struct Case {
    const char* path;
    bool absolute;
  };
  // A path counts as absolute with a drive letter, colon and a separator of either kind, or as a
  // UNC path with both a server and a share. A digit before the colon, a bare drive, or a rooted
  // path without a drive does not count.
  for (const Case& c : {Case{"C:\\Velto\\Strade", true}, Case{"c:/Velto", true}, Case{"E:\\", true},
                        Case{"\\\\server\\share\\Velto", true}, Case{"", false}, Case{"Velto\\Strade", false},
                        Case{"\\Velto\\Strade", false}, Case{"C:Velto", false}, Case{"C:", false},
                        Case{"\\\\server", false}, Case{"\\\\\\share", false}, Case{"1:\\Velto", false}})
    EXPECT_EQ(IsAbsolutePath(c.path), c.absolute) << c.path;
}

// ---- Evaluation ------------------------------------------------------------------------------------------

TEST_F(DestinationPage, EveryTextHasRoomInsideThePage) {
  // Word-wrapped texts keep their designed width (715 design pixels: 572 here) and stay inside.
  Install("C:\\Velto\\Topografia");
  ::sim::ExpectMessageBox(plat::kIdNo);
  // One installation makes the page ask whether to update. The queued No keeps the page open with
  // its list shown, so every label is laid out.
  TFinDestinationFolder& page = Open();
  // The screen scales design pixels by 0.8, so 715 design pixels become 572.
  EXPECT_EQ(page.Lb_Messaggio.Width(), 572);
  EXPECT_EQ(page.Lb_Msg1.Width(), 572);
  EXPECT_EQ(page.Lb_Msg4.Width(), 552);
  // Only labels with text are checked. Each must have a size and lie within the page's width and
  // height.
  for (ui::Component* c : page.Components()) {
    auto* label = dynamic_cast<ui::Label*>(c);
    if (!label || label->Caption().empty()) continue;
    EXPECT_GT(label->Width(), 0) << label->Name();
    EXPECT_GT(label->Height(), 0) << label->Name();
    EXPECT_LE(label->Left() + label->Width(), page.Width()) << label->Name();
    EXPECT_LE(label->Top() + label->Height(), page.Height()) << label->Name();
  }
}


// Opens the page directly instead of through Open(), so its state can be inspected in the middle
// of the fade-in.
TEST_F(DestinationPage, WaitsWithTheSearchTitleWhileFadingIn) {
  ASSERT_TRUE(OpenDestinationPage(state));
  TFinDestinationFolder& page = *FinDestinationFolder;
  // 100 ms is still inside the fade-in, which the next assertion confirms before anything else is
  // checked.
  ui::sim::RunFor(100);
  ASSERT_TRUE(page.FadingIn());
  EXPECT_EQ(page.Lb_Titolo.Caption(), "Installazione di Velto Topografia");
  // The title and the product codes are already set, but InstallMode is still 0 because the
  // evaluation has not run.
  EXPECT_EQ(state.ProductCodes, "D");
  EXPECT_EQ(state.InstallMode, 0);
  EXPECT_EQ(page.Lb_Titolo2.Caption(), "RICERCA DI PRECEDENTI INSTALLAZIONI");
  EXPECT_TRUE(page.Lb_Messaggio.Visible());
  EXPECT_EQ(page.Lb_Messaggio.Caption(),
            "Attendere, è in corso la ricerca di precedenti installazioni del programma");
  // Apart from the splash image, the two titles and the waiting message, every component is
  // hidden. Timers and translators are skipped because visibility does not apply to them.
  for (ui::Component* c : page.Components()) {
    if (c == &page.SplashImage || c == &page.Lb_Titolo || c == &page.Lb_Titolo2 || c == &page.Lb_Messaggio ||
        dynamic_cast<ui::Timer*>(c) || dynamic_cast<ui::Translator*>(c))
      continue;
    EXPECT_FALSE(c->Visible()) << c->Name();
  }
  // Before the evaluation, Back shows picture 16 and Next picture 8. After it they become 17 and
  // 9.
  EXPECT_EQ(page.Img_Indietro.PictureIndex(), 16);
  EXPECT_EQ(page.Img_Avanti.PictureIndex(), 8);
  EXPECT_EQ(page.Img_SfogliaDirProg.PictureIndex(), 13);
  // Clicks on the (hidden) buttons do nothing yet.
  ui::sim::Click(page, "Img_Avanti");
  EXPECT_TRUE(handed.empty());
}

// With no installation found, nothing is asked and the mode is 1. The proposed folder is the
// default one on the first fixed drive, with its Dati subfolder.
TEST_F(DestinationPage, NoPreviousInstallationProposesTheDefaultFolder) {
  TFinDestinationFolder& page = Open();
  EXPECT_TRUE(::sim::Dialogs().empty());  // nothing asked
  EXPECT_EQ(page.Lb_Titolo2.Caption(), "DIRECTORY DI INSTALLAZIONE");
  EXPECT_FALSE(page.Lb_Messaggio.Visible());
  ExpectListShown(page, false, "no row");
  // The folder controls take the message's place (94 design pixels: 75 on this screen).
  EXPECT_EQ(page.Lb_DirProg.Top(), 75);
  EXPECT_EQ(page.TE_DirProgramma.Top(), 91);
  EXPECT_EQ(page.Img_SfogliaDirProg.Top(), 91);
  EXPECT_EQ(page.Lb_DirDati.Top(), 120);
  EXPECT_EQ(page.TE_DirDati.Top(), 136);
  EXPECT_EQ(page.Img_SfogliaDirData.Top(), 136);
  EXPECT_EQ(page.TE_DirProgramma.Text(), "C:\\Velto\\Topografia");
  EXPECT_EQ(page.TE_DirDati.Text(), "C:\\Velto\\Topografia\\Dati");
  EXPECT_TRUE(page.TE_DirProgramma.Visible());
  ExpectFoldersEnabled(page, true, "no row");
  EXPECT_TRUE(page.Img_Avanti.Visible() && page.Img_Avanti.Enabled());
  EXPECT_EQ(page.Img_Avanti.PictureIndex(), 9);
  EXPECT_TRUE(page.Img_Indietro.Visible() && page.Img_Indietro.Enabled());
  EXPECT_EQ(page.Img_Indietro.PictureIndex(), 17);
  EXPECT_EQ(state.InstallMode, 1);

  // The click hands over mode 1, the proposed folders and the product codes. The page then frees
  // itself, which empties the global pointer.
  ui::sim::Click(page, "Img_Avanti");
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].mode, 1);
  EXPECT_EQ(handed[0].program, "C:\\Velto\\Topografia");
  EXPECT_EQ(handed[0].data, "C:\\Velto\\Topografia\\Dati");
  EXPECT_EQ(handed[0].codes, "D");
  ui::sim::RunUntil([] { return !FinDestinationFolder; }, "the page to free itself");
}

// C becomes removable and E stays fixed, so the proposal moves to E.
TEST_F(DestinationPage, TheProposalIsOnTheFirstFixedDrive) {
  ::sim::UnmapDrive('C');
  ::sim::MapTempDrive('C', plat::DriveType::Removable);
  ::sim::MapTempDrive('E', plat::DriveType::Fixed);
  EXPECT_EQ(Open().TE_DirProgramma.Text(), "E:\\Velto\\Topografia");
}

// Without a fixed drive, both proposed folders stay empty. Next then warns about the program path,
// hands nothing over and leaves the mode at 1 with the page shown.
TEST_F(DestinationPage, NoFixedDriveLeavesTheProposalEmptyAndNextExplains) {
  ::sim::UnmapDrive('C');
  TFinDestinationFolder& page = Open();
  EXPECT_EQ(page.TE_DirProgramma.Text(), "");
  EXPECT_EQ(page.TE_DirDati.Text(), "");
  ::sim::ExpectMessageBox(plat::kIdOk);
  ui::sim::Click(page, "Img_Avanti");
  ASSERT_EQ(::sim::Dialogs().size(), 1u);
  EXPECT_EQ(::sim::Dialogs()[0].caption, "ATTENZIONE");
  EXPECT_EQ(::sim::Dialogs()[0].icon, plat::MsgIcon::Warning);
  EXPECT_EQ(::sim::Dialogs()[0].text,
            "Il percorso di installazione del programma non è valido.\rIndicare un percorso completo, con la lettera "
            "dell'unità (ad esempio C:\\Velto\\Topografia).");
  EXPECT_TRUE(handed.empty());
  // Waiting a second shows the refused Next did not start the page's exit.
  ui::sim::RunFor(1000);
  EXPECT_TRUE(page.Visible());
  EXPECT_EQ(state.InstallMode, 1);
}

// With one installation, answering Yes hands the update (mode 2) over straight away, without
// showing the list or the folder fields.
TEST_F(DestinationPage, OneInstallationYesUpdatesAtOnce) {
  struct Case {
    const char* what;
    const char* dirLavori;
    const char* data;
  };
  // A recorded DirLavori is used as the data folder. Without one, the data folder is the program
  // folder's Dati.
  const Case cases[] = {
      {"its data folder", "E:\\Lavori\\Topografia", "E:\\Lavori\\Topografia"},
      // An installation that does not record one keeps its data inside the program folder.
      {"no data folder recorded", "", "C:\\Velto\\Topografia\\Dati"},
  };
  for (const Case& c : cases) {
    handed.clear();
    Install("C:\\Velto\\Topografia", "20000", "20.1.7", "D", c.dirLavori);
    ::sim::ExpectMessageBox(plat::kIdYes);
    TFinDestinationFolder& page = Open();
    ASSERT_EQ(::sim::Dialogs().size(), 1u) << c.what;
    const ::sim::DialogRecord& box = ::sim::Dialogs()[0];
    EXPECT_EQ(box.caption, "Aggiornamento");
    EXPECT_EQ(box.text, "É stata trovata una precedente installazione del programma:\rprocedere con l`aggiornamento?");
    EXPECT_EQ(box.buttons, plat::kButtonsYesNo);
    // The question has Yes and No buttons. The test expects defaultButton 1.
    EXPECT_EQ(box.defaultButton, 1);
    ASSERT_EQ(handed.size(), 1u) << c.what;
    EXPECT_EQ(handed[0].mode, 2) << c.what;
    EXPECT_EQ(handed[0].program, "C:\\Velto\\Topografia") << c.what;
    EXPECT_EQ(handed[0].data, c.data) << c.what;
    EXPECT_EQ(page.Lb_Titolo2.Caption(), "RICERCA DI PRECEDENTI INSTALLAZIONI");
    ExpectListShown(page, false, c.what);
    EXPECT_FALSE(page.TE_DirProgramma.Visible()) << c.what;
    // The page frees itself after the handover. The simulated machine is then reset and drives C
    // and D, plus the background bitmap, are set up again by hand for the next case.
    ui::sim::RunUntil([] { return !FinDestinationFolder; }, "the page to free itself");
    ::sim::Reset();
    ::sim::MapTempDrive('C', plat::DriveType::Fixed);
    ::sim::MapTempDrive('D', plat::DriveType::CdRom);
    ui::sim::PutBitmapFile("D:\\ImgCD\\Sfondo\\sf_inst.bmp", ui::Bitmap(985, 738, ui::Rgb{235, 240, 248}));
  }
}

// A relative DirLavori such as "Dati" fails the absolute-path check after Yes. Two boxes are
// answered, the question and then the warning, and nothing is handed over.
TEST_F(DestinationPage, OneInstallationYesWithARelativeDataFolderShowsItForCorrection) {
  Install("C:\\Velto\\Topografia", "20000", "20.1.7", "D", "Dati");
  ::sim::ExpectMessageBox(plat::kIdYes);
  ::sim::ExpectMessageBox(plat::kIdOk);
  TFinDestinationFolder& page = Open();
  ASSERT_EQ(::sim::Dialogs().size(), 2u);
  EXPECT_EQ(::sim::Dialogs()[1].text.find("Il percorso dell'archivio dei dati del programma non è valido."), 0u);
  EXPECT_TRUE(handed.empty());
  // The installation is shown selected for an update, its folders open to correction.
  ExpectListShown(page, true, "correction");
  // The single row is selected with update checked and the fields enabled. The mode returns to 0,
  // so the radio buttons decide at the next Next.
  EXPECT_EQ(page.LV_ElencoProgrammi.Selected(), 0);
  EXPECT_TRUE(page.RB_Aggiorna.Checked());
  EXPECT_TRUE(page.RB_Aggiorna.Enabled());
  ExpectFoldersEnabled(page, true, "correction");
  EXPECT_EQ(page.TE_DirDati.Text(), "Dati");
  EXPECT_EQ(state.InstallMode, 0);
  // Once an absolute data folder is typed, Next hands over the update (mode 2) with that folder.
  ui::sim::Type(page, "TE_DirDati", "C:\\Velto\\Topografia\\Dati");
  ui::sim::Click(page, "Img_Avanti");
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].mode, 2);
  EXPECT_EQ(handed[0].data, "C:\\Velto\\Topografia\\Dati");
}

// Each iteration calls SetUp and TearDown itself, so the page global, the state and `handed` start
// afresh.
TEST_F(DestinationPage, OneInstallationNoProposesAFreshFolder) {
  for (bool twoTaken : {false, true}) {
    SetUp();
    Install("C:\\Velto\\Topografia");
    if (twoTaken) {
      // A taken Topografia2 pushes the fresh folder on to Topografia3.
      ASSERT_TRUE(::sim::MakeDirs("C:\\Velto\\Topografia2"));
    }
    ::sim::ExpectMessageBox(plat::kIdNo);
    TFinDestinationFolder& page = Open();
    const std::string fresh = twoTaken ? "C:\\Velto\\Topografia3" : "C:\\Velto\\Topografia2";
    EXPECT_EQ(page.Lb_Titolo2.Caption(), "DIRECTORY DI INSTALLAZIONE");
    EXPECT_EQ(page.Lb_Messaggio.Caption(), "É stata trovata una precedente installazione sul computer");
    EXPECT_TRUE(page.Lb_Messaggio.Visible());
    ExpectListShown(page, true, fresh);
    ASSERT_EQ(page.LV_ElencoProgrammi.ItemCount(), 1);
    EXPECT_EQ(page.LV_ElencoProgrammi.Items()[0].caption, "Velto Topografia");
    EXPECT_EQ(page.LV_ElencoProgrammi.Items()[0].subItems,
              (std::vector<std::string>{"ver. 20.00 (20.1.7)", "C:\\Velto\\Topografia"}));
    // After No, no row is selected and only "new installation" is available. Update, reinstall and
    // their note are disabled.
    EXPECT_EQ(page.LV_ElencoProgrammi.Selected(), -1);
    EXPECT_TRUE(page.RB_Nuova.Checked());
    EXPECT_FALSE(page.RB_Aggiorna.Enabled());
    EXPECT_FALSE(page.RB_Reinstalla.Enabled());
    EXPECT_FALSE(page.Lb_Msg4.Enabled());
    EXPECT_EQ(page.TE_DirProgramma.Text(), fresh);
    EXPECT_EQ(page.TE_DirDati.Text(), fresh + "\\Dati");
    // The folder controls stay in their places under the list.
    EXPECT_EQ(page.Lb_DirProg.Top(), 386);
    EXPECT_EQ(state.InstallMode, 0);
    // InstallMode is 0 until Next. The checked new-installation button then gives mode 1 with the
    // fresh folders.
    ui::sim::Click(page, "Img_Avanti");
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].mode, 1);
    EXPECT_EQ(handed[0].program, fresh);
    EXPECT_EQ(handed[0].data, fresh + "\\Dati");
    TearDown();
  }
}

// Three installations are found. The one with no code has a damaged Dir7, so it is listed as a
// damaged program with version 20.5 shown as 20.50.
TEST_F(DestinationPage, SeveralInstallationsAndTheOperationChoice) {
  Install("C:\\Velto\\Topografia", "19000", "19.2.1", "D");
  Install("C:\\Velto\\Topografia2", "20000", "20.1.7", "D", "E:\\Archivio\\Topo");
  Install("C:\\Program Files\\Velto\\Topo", "20.5", "20.5.0", "", "");  // damaged settings
  ::sim::ExpectMessageBox(plat::kIdOk);
  TFinDestinationFolder& page = Open();
  ASSERT_EQ(::sim::Dialogs().size(), 1u);
  EXPECT_EQ(::sim::Dialogs()[0].caption, "ATTENZIONE!");
  EXPECT_EQ(::sim::Dialogs()[0].icon, plat::MsgIcon::Information);
  EXPECT_EQ(::sim::Dialogs()[0].text,
            "Sul computer sono state rilevate più installazioni del programma\rcorrente: la preghiamo di selezionare la "
            "versione da aggiornare\rmanualmente.");
  EXPECT_EQ(page.Lb_Messaggio.Caption(), "Sono state trovate varie installazioni del programma.");
  ExpectListShown(page, true, "several");
  ASSERT_EQ(page.LV_ElencoProgrammi.ItemCount(), 3);
  EXPECT_EQ(page.LV_ElencoProgrammi.Items()[2].caption, "programma rovinato");
  EXPECT_EQ(page.LV_ElencoProgrammi.Items()[2].subItems[0], "ver. 20.50 (20.5.0)");
  // The list has three columns: the name, then the version and folder as sub-items.
  EXPECT_EQ(page.LV_ElencoProgrammi.Columns().size(), 3u);
  // The fresh folder comes from the first row: Topografia2 is taken.
  EXPECT_EQ(page.TE_DirProgramma.Text(), "C:\\Velto\\Topografia3");

  // Selecting the second row: update of it, its folders, fields open.
  ui::sim::SelectItem(page, "LV_ElencoProgrammi", 1);
  EXPECT_TRUE(page.RB_Aggiorna.Checked());
  EXPECT_FALSE(page.RB_Nuova.Checked());
  EXPECT_TRUE(page.RB_Aggiorna.Enabled());
  EXPECT_TRUE(page.RB_Reinstalla.Enabled());
  EXPECT_TRUE(page.Lb_Msg4.Enabled());
  EXPECT_EQ(page.TE_DirProgramma.Text(), "C:\\Velto\\Topografia2");
  EXPECT_EQ(page.TE_DirDati.Text(), "E:\\Archivio\\Topo");
  ExpectFoldersEnabled(page, true, "row selected");
  EXPECT_EQ(page.RememberedRow(), 1);

  // The first row records no data folder: it is proposed inside the program folder.
  ui::sim::SelectItem(page, "LV_ElencoProgrammi", 0);
  EXPECT_EQ(page.TE_DirProgramma.Text(), "C:\\Velto\\Topografia");
  EXPECT_EQ(page.TE_DirDati.Text(), "C:\\Velto\\Topografia\\Dati");
  EXPECT_TRUE(page.RB_Aggiorna.Checked());
  ui::sim::SelectItem(page, "LV_ElencoProgrammi", 1);

  // Reinstall: the fields close and keep the row's folders.
  ui::sim::Click(page, "RB_Reinstalla");
  EXPECT_TRUE(page.RB_Reinstalla.Checked());
  ExpectFoldersEnabled(page, false, "reinstall");
  EXPECT_EQ(page.TE_DirProgramma.Text(), "C:\\Velto\\Topografia2");
  // A row selected with reinstall chosen keeps reinstall.
  ui::sim::SelectItem(page, "LV_ElencoProgrammi", 0);
  EXPECT_TRUE(page.RB_Reinstalla.Checked());
  ui::sim::SelectItem(page, "LV_ElencoProgrammi", 1);
  // Clicking the update button itself leaves the folder fields disabled, whereas selecting a row
  // with update checked opens them.
  ui::sim::Click(page, "RB_Aggiorna");
  ExpectFoldersEnabled(page, false, "update");

  // New installation: the row is deselected, the fresh folder proposed again from the first row.
  ui::sim::Click(page, "RB_Nuova");
  EXPECT_EQ(page.LV_ElencoProgrammi.Selected(), -1);
  EXPECT_EQ(page.RememberedRow(), -1);
  EXPECT_FALSE(page.RB_Aggiorna.Enabled());
  EXPECT_FALSE(page.RB_Reinstalla.Enabled());
  EXPECT_FALSE(page.Lb_Msg4.Enabled());
  ExpectFoldersEnabled(page, true, "new");
  EXPECT_EQ(page.TE_DirProgramma.Text(), "C:\\Velto\\Topografia3");
  EXPECT_EQ(page.TE_DirDati.Text(), "C:\\Velto\\Topografia3\\Dati");

  // Choose the second row for a complete reinstallation and go on.
  ui::sim::SelectItem(page, "LV_ElencoProgrammi", 1);
  ui::sim::Click(page, "RB_Reinstalla");
  ui::sim::Click(page, "Img_Avanti");
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].mode, 3);
  EXPECT_EQ(handed[0].program, "C:\\Velto\\Topografia2");
  EXPECT_EQ(handed[0].data, "E:\\Archivio\\Topo");
}

// ---- Folders ---------------------------------------------------------------------------------------------

TEST_F(DestinationPage, TypingAndBrowsingTheFolders) {
  ::sim::MapTempDrive('E', plat::DriveType::Fixed);
  // Both folders exist on E because the simulated browse dialogs return them as picks.
  ASSERT_TRUE(::sim::MakeDirs("E:\\Lavori\\Topo"));
  ASSERT_TRUE(::sim::MakeDirs("E:\\Programmi\\Topo"));
  TFinDestinationFolder& page = Open();

  // The data folder follows every change of the program folder, overwriting a chosen one.
  ::sim::ExpectFolderPick("E:\\Lavori\\Topo");
  ui::sim::Click(page, "Img_SfogliaDirData");
  EXPECT_EQ(page.TE_DirDati.Text(), "E:\\Lavori\\Topo");
  ui::sim::Type(page, "TE_DirProgramma", "C:\\Topo");
  EXPECT_EQ(page.TE_DirDati.Text(), "C:\\Topo\\Dati");

  struct Case {
    const char* button;
    const char* pick;  // nullptr: cancelled
    const char* program;
    const char* data;
    const char* title;
  };
  // The browse dialog's title is recorded as the text of the last dialog, which tells which button
  // opened it.
  const char* programTitle = "Selezionare la directory di installazione per il programma...";
  const char* dataTitle = "Selezionare la directory di installazione della cartella dati del programma...";
  const Case cases[] = {
      {"Img_SfogliaDirProg", "E:\\Programmi\\Topo", "E:\\Programmi\\Topo", "E:\\Programmi\\Topo\\Dati", programTitle},
      {"Img_SfogliaDirProg", "E:\\", "E:\\", "E:\\Dati", programTitle},  // a root: no doubled backslash
      {"Img_SfogliaDirProg", nullptr, "E:\\", "E:\\Dati", programTitle},
      {"Img_SfogliaDirData", "E:\\Lavori", "E:\\", "E:\\Lavori", dataTitle},
      {"Img_SfogliaDirData", nullptr, "E:\\", "E:\\Lavori", dataTitle},
  };
  for (const Case& c : cases) {
    if (c.pick)
      ::sim::ExpectFolderPick(c.pick);
    else
      ::sim::ExpectFolderPickCancel();
    ui::sim::Click(page, c.button);
    EXPECT_EQ(::sim::Dialogs().back().text, c.title) << c.button;
    EXPECT_EQ(page.TE_DirProgramma.Text(), c.program) << c.button << " " << (c.pick ? c.pick : "cancelled");
    EXPECT_EQ(page.TE_DirDati.Text(), c.data) << c.button << " " << (c.pick ? c.pick : "cancelled");
  }
  ui::sim::Click(page, "Img_Avanti");
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].program, "E:\\");
  EXPECT_EQ(handed[0].data, "E:\\Lavori");
}

// Next checks the program folder first and then the data folder. Each must be absolute once
// trimmed, but an empty data folder is accepted and passed on empty.
TEST_F(DestinationPage, NextRefusesFoldersThatAreNotFullPaths) {
  struct Case {
    const char* program;
    const char* data;
    bool accepted;
    const char* message;  // start of the warning
  };
  const char* badProgram = "Il percorso di installazione del programma non è valido.";
  const char* badData = "Il percorso dell'archivio dei dati del programma non è valido.";
  const Case cases[] = {
      {"", "C:\\Dati", false, badProgram},
      {"Velto\\Topografia", "C:\\Dati", false, badProgram},
      {"\\Velto\\Topografia", "C:\\Dati", false, badProgram},
      {"C:Velto", "C:\\Dati", false, badProgram},
      {"C:\\Velto\\Topografia", "Dati", false, badData},
      {"C:\\Velto\\Topografia", "\\Dati", false, badData},
      {"C:\\Velto\\Topografia", "", true, nullptr},  // no data folder: the engine's choice
      {"  C:\\Velto\\Topografia  ", " C:\\Dati ", true, nullptr},
      {"\\\\server\\velto\\Topografia", "\\\\server\\velto\\Dati", true, nullptr},
  };
  // Each case calls SetUp and opens a page with no installations, so no box is raised before
  // typing.
  for (const Case& c : cases) {
    SetUp();
    TFinDestinationFolder& page = Open();
    ui::sim::Type(page, "TE_DirProgramma", c.program);
    ui::sim::Type(page, "TE_DirDati", c.data);
    // An OK answer is queued only for the cases where a warning is expected.
    if (!c.accepted) ::sim::ExpectMessageBox(plat::kIdOk);
    ui::sim::Click(page, "Img_Avanti");
    EXPECT_EQ(handed.size(), c.accepted ? 1u : 0u) << c.program << " | " << c.data;
    if (c.accepted) {
      ASSERT_EQ(handed.size(), 1u);
      // Accepted folders are passed on trimmed of surrounding spaces.
      EXPECT_EQ(handed[0].program, TrimText(c.program));
      EXPECT_EQ(handed[0].data, TrimText(c.data));
    } else {
      ASSERT_EQ(::sim::Dialogs().size(), 1u) << c.program << " | " << c.data;
      EXPECT_EQ(::sim::Dialogs()[0].text.find(c.message), 0u) << ::sim::Dialogs()[0].text;
      // After a refusal the page must still be shown a second later.
      ui::sim::RunFor(1000);
      EXPECT_TRUE(page.Visible()) << c.program << " | " << c.data;
    }
    TearDown();
  }
}

// A hook returning false keeps the page open and resets InstallMode to 0. Only a hook returning
// true lets the page leave, and after that further clicks open nothing.
TEST_F(DestinationPage, InstallationWindowThatCannotOpenKeepsThePage) {
  Install("C:\\Velto\\Topografia");
  ::sim::ExpectMessageBox(plat::kIdNo);
  bool open = false;
  // This hook replaces the fixture's and reads `open` by reference, so the test can change the
  // answer between clicks.
  WizardHooks().OpenInstallationWindow = [&](InstallerState& s) {
    handed.push_back(Handed{s.InstallMode, s.ProgramFolder, s.DataFolder, s.ProductCodes});
    return open;
  };
  TFinDestinationFolder& page = Open();
  ui::sim::Click(page, "Img_Avanti");
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].mode, 1);
  EXPECT_EQ(state.InstallMode, 0);  // the radio buttons decide again
  ui::sim::RunFor(1000);
  EXPECT_TRUE(page.Visible());
  // Selecting the row checks update, so the second attempt hands over mode 2.
  ui::sim::SelectItem(page, "LV_ElencoProgrammi", 0);
  open = true;
  ui::sim::Click(page, "Img_Avanti");
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[1].mode, 2);
  // Once on its way out, the page opens nothing more.
  ui::sim::Click(page, "Img_Avanti");
  EXPECT_EQ(handed.size(), 2u);
  ui::sim::RunUntil([] { return !FinDestinationFolder; }, "the page to free itself");
}

// ---- Back, title, pointer ------------------------------------------------------------------------------------

TEST_F(DestinationPage, BackReopensTheLicencePageOnlyInADemoRun) {
  // Each iteration sets DemoMode after calling SetUp again, so Open sees it.
  for (bool demo : {false, true}) {
    SetUp();
    state.DemoMode = demo;
    TFinDestinationFolder& page = Open();
    // A demo run adds " (DEMO)" to the title.
    EXPECT_EQ(page.Lb_Titolo.Caption(), demo ? "Installazione di Velto Topografia (DEMO)" : "Installazione di Velto Topografia");
    ui::sim::Click(page, "Img_Indietro");
    // Back creates the licence page only in a demo run, and it carries the demo title too. In both
    // runs the destination page frees itself and hands nothing over.
    EXPECT_EQ(ui::sim::CreatedCount("FinAccettaLicenza"), demo ? 1 : 0) << demo;
    if (demo) {
      ASSERT_TRUE(FinAccettaLicenza);
      EXPECT_TRUE(FinAccettaLicenza->Visible());
      EXPECT_EQ(FinAccettaLicenza->Lb_Titolo.Caption(), "Installazione di Velto Topografia (DEMO)");
    }
    ui::sim::RunUntil([] { return !FinDestinationFolder; }, "the page to free itself");
    EXPECT_TRUE(handed.empty());
    TearDown();
  }
}

// Hovering changes the picture of the enabled button under the pointer and restores the others.
// Pressing on the title starts a drag of the page, while pressing on the background does not.
TEST_F(DestinationPage, HoverAndDragRules) {
  Install("C:\\Velto\\Topografia");
  ::sim::ExpectMessageBox(plat::kIdNo);
  TFinDestinationFolder& page = Open();
  auto over = [&](ui::Image& button) {
    ui::sim::MoveTo(page, button.Left() + button.Width() / 2, button.Top() + button.Height() / 2);
  };
  over(page.Img_Indietro);
  // Back goes from 17 to 18 while hovered. Moving to Next restores Back to 17 and raises Next from
  // 9 to 10.
  EXPECT_EQ(page.Img_Indietro.PictureIndex(), 18);
  over(page.Img_Avanti);
  EXPECT_EQ(page.Img_Indietro.PictureIndex(), 17);
  EXPECT_EQ(page.Img_Avanti.PictureIndex(), 10);
  over(page.Img_SfogliaDirProg);
  EXPECT_EQ(page.Img_SfogliaDirProg.PictureIndex(), 14);
  EXPECT_EQ(page.Img_Avanti.PictureIndex(), 9);
  // A point away from every button puts the browse button back to 13.
  ui::sim::MoveTo(page, 400, 30);
  EXPECT_EQ(page.Img_SfogliaDirProg.PictureIndex(), 13);
  // Disabled browse buttons are not highlighted.
  ui::sim::SelectItem(page, "LV_ElencoProgrammi", 0);
  ui::sim::Click(page, "RB_Aggiorna");
  over(page.Img_SfogliaDirData);
  EXPECT_EQ(page.Img_SfogliaDirData.PictureIndex(), 12);
  EXPECT_EQ(page.HoverState(), 0);

  // The title drags the page; the background does not.
  ui::sim::PressAt(page, 500, 12);
  EXPECT_FALSE(SharedDrag().dragging);
  ui::sim::ReleaseAt(page, 500, 12);
  ui::sim::PressAt(page, page.Lb_Titolo.Left() + 2, page.Lb_Titolo.Top() + 2);
  EXPECT_TRUE(SharedDrag().dragging);
  ui::sim::ReleaseAt(page, 0, 0);
}

}  // namespace
