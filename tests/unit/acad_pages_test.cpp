// The windows of a menu-set run on the simulated machine: the paths page (wording by release, the
// rows, the placeholders, Browse, Next and Back), the menu installation window (its run after the
// fade-in, the overwrite prompt's hook, the stop and the way back) and the instructions window
// with its printing.
#include "acad/paths_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "acad/acad_releases.h"
#include "acad/menu_install_window.h"
#include "acad/menu_sets.h"
#include "platform/sim/sim.h"
#include "platform/sim/ui_sim.h"
#include "shell/installer_state.h"
#include "shell/main_window.h"
#include "tests/unit/window_fixture.h"
#include "wizard/install_data.h"
#include "wizard/overwrite_prompt.h"
#include "wizard/wizard_hooks.h"

namespace {

using plat::RegRoot;

// The list file most tests use: a [GENERAL] section with the title, the old and new menu, and the
// installation and support folders written with the %prg% and %apd% placeholders that the paths
// page expands.
const char kDefaultList[] =
    "[GENERAL]\r\nCodACAD=ACAD\r\nTitle=AutoCAD Prova\r\nOldMnu=acad.mnu\r\nNewMnu=velto1.mnu\r\n"
    "InstDir=%prg%\\AutoCAD\r\nInstDirSup=%apd%\\Autodesk\\Support\r\n";

class AcadPages : public ::testing::Test {
 protected:
  // Looping tests call SetUp and TearDown again for every case, so SetUp replaces the whole
  // InstallerState instead of patching it; otherwise one case would see the job fields left by the
  // one before.
  void SetUp() override {
    testing_sim::BeginWindowTest();
    ::sim::MapTempDrive('C');
    state = InstallerState();
    state.MediumRoot = "D:\\";
    ui::sim::PutBitmapFile("D:\\ImgCD\\Sfondo\\sf_inst.bmp", ui::Bitmap(985, 738, ui::Rgb{230, 235, 245}));
    ui::sim::PutBitmapFile("D:\\ImgCD\\Sfondo\\sf_sm_b.bmp", ui::Bitmap(615, 492, ui::Rgb{240, 244, 250}));
  }
  // All three window globals are cleared before the window test ends, so no paths page,
  // installation window or instructions window carries over into the next case or test.
  void TearDown() override {
    FinPercorsiACAD.Clear();
    FinInstallazioneACAD.Clear();
    MACAD.Clear();
    testing_sim::EndWindowTest();
  }

  // ASSERT_TRUE inside a void helper returns only from the helper: a failed write marks the test
  // failed, but the caller goes on.
  static void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(::sim::WriteFileBytes(path, text)); }
  // An unreadable or absent file yields "<missing>", so comparing it with expected contents fails
  // visibly instead of matching an empty file.
  static std::string Read(const std::string& path) {
    std::string bytes;
    return ::sim::ReadFileBytes(path, bytes) ? bytes : "<missing>";
  }

  // Chooses the set (as the main window does) with its list file.
  void Choose(const std::string& folder, const std::string& list = kDefaultList) {
    // The set folder is created even when no list is written, so a test without a list still has a
    // folder for the page to find.
    ASSERT_TRUE(::sim::MakeDirs("D:\\M_ACAD\\" + folder));
    // An empty list argument writes no Velto.lst at all; the no-list test relies on this.
    if (!list.empty()) Write("D:\\M_ACAD\\" + folder + "\\Velto.lst", list);
    int code = 0;
    // The return value is ignored: the release name is taken from whatever code holds afterwards,
    // which is 0 if the parse never set it.
    ParseMenuSetCode(folder, code);
    // These three fields are what the pages read to know which set was chosen and which release it
    // is for.
    state.AcadUtilityMode = true;
    state.AcadMenuFolder = folder;
    state.AcadReleaseName = AcadReleaseName(code);
  }

  // Opens the page, then runs the simulated loop until the global page exists and its fade-in has
  // ended, so the reference returned is to a page ready for clicks and typing.
  TFinPercorsiACAD& OpenPaths() {
    EXPECT_TRUE(OpenAcadPathsPage(state));
    ui::sim::RunUntil([] { return FinPercorsiACAD && !FinPercorsiACAD->FadingIn(); }, "the paths page's fade-in");
    return *FinPercorsiACAD;
  }

  InstallerState state;
};

// ---- The paths page ----------------------------------------------------------------------------------

TEST_F(AcadPages, PathsPageWordingByRelease) {
  // Expected warnings: the first pair is for releases where the Velto menu replaces acad.mnu, the
  // second for releases where it goes beside it. Both quote OldMnu and NewMnu from the list.
  const std::string replaces =
      "L'installazione del menù Velto sostituisce il menù acad.mnu attualmente utilizzato in AutoCAD®. Se tale menù "
      "era stato modificato dall'utente le modifiche apportate non saranno più visibili";
  const std::string beside =
      "L'installazione del menù Velto non sostituisce il menù acad.mnu attualmente utilizzato in AutoCAD®. Se tale "
      "menù era stato modificato dall'utente le modifiche apportate saranno ancora visibili";
  const std::string rewrite =
      "Le personalizzazioni contenute nel precedente menù di AutoCAD® acad.mnu dovranno essere riscritte manualmente "
      "nel nuovo menù di Velto velto1.mnu.";
  const std::string noRewrite =
      "Le personalizzazioni contenute nel precedente menù di AutoCAD® acad.mnu non dovranno essere riscritte "
      "manualmente nel nuovo menù di Velto velto1.mnu.";
  struct Case {
    const char* folder;
    const char* release;
    bool beside;
  };
  // The same list is used for every case, so the wording depends only on the release in the folder
  // name: 2008 and LT 2015 replace, while 2009 and 2015 go beside.
  const Case cases[] = {{"MA010ACAD_2008", "AutoCAD 2008", false},
                        {"MA011ACAD_2009", "AutoCAD 2009", true},
                        {"MA017ACAD_2015", "AutoCAD 2015", true},
                        {"ML-19ACAD_LT2015", "AutoCAD LT 2015", false}};
  // gtest has already run SetUp once before this loop and will run TearDown once after it; each
  // case still gets its own SetUp/TearDown pair, so no page or file is left over from the previous
  // case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    SetUp();
    Choose(c.folder);
    TFinPercorsiACAD& p = OpenPaths();
    // The double space after "per" is part of the expected caption.
    EXPECT_EQ(p.Lb_Titolo.Caption(), "Installazione utility - Menù Velto® per  AutoCAD Prova");
    EXPECT_EQ(p.Lb_Titolo2.Caption(), std::string("MENU' di UTILITY per ") + c.release);
    EXPECT_EQ(p.Lb_Messaggio.Caption(), "Installazione del menù di utility Velto® ");
    EXPECT_EQ(p.Label3.Caption(), "Avvertenza");
    EXPECT_EQ(p.Label2.Caption(), c.beside ? beside : replaces);
    EXPECT_EQ(p.Label10.Caption(), c.beside ? noRewrite : rewrite);
    // With the beside wording, the three labels for restoring the old menu are set to empty text;
    // they are not hidden.
    EXPECT_EQ(p.Label4.Caption(), c.beside ? "" : "Per ripristinare il precedente menù, eseguire le seguenti operazioni:");
    EXPECT_EQ(p.Label5.Caption(), c.beside ? "" : "• digitare il comando _menuload");
    EXPECT_EQ(p.Label9.Caption(), c.beside ? "" : "• confermare l'operazione");
    EXPECT_EQ(p.Lb_Dir1.Caption(), "Directory di installazione di AutoCAD Prova");
    EXPECT_EQ(p.Lb_Dir2.Caption(), "Directory dei file dei blocchi di AutoCAD Prova");
    EXPECT_EQ(p.Lb_Dir3.Caption(), "Directory dei file di supporto di AutoCAD Prova");
    EXPECT_EQ(p.Lb_Dir4.Caption(), "Directory dei programmi Velto");
    EXPECT_EQ(p.Img_Avanti.PictureIndex(), 9);
    EXPECT_EQ(p.Img_Indietro.PictureIndex(), 17);
    EXPECT_EQ(p.Img_Sfoglia3.PictureIndex(), 13);
    // Opening the page also copies Title, OldMnu, NewMnu and CodACAD from the list into the job,
    // before Next is pressed.
    EXPECT_EQ(state.AcadMenuJob.Title, "AutoCAD Prova");
    EXPECT_EQ(state.AcadMenuJob.OldMnu, "acad.mnu");
    EXPECT_EQ(state.AcadMenuJob.NewMnu, "velto1.mnu");
    EXPECT_EQ(state.AcadMenuJob.CodACAD, "ACAD");
    TearDown();
  }
}

TEST_F(AcadPages, ThreeDirectoryRowsForLt2ToLt98) {
  struct Case {
    const char* folder;
    bool threeRows;
  };
  // LT2, LT95, LT97 and LT98 get three rows: the support row is hidden and the Velto row moves up.
  // LT2000 and release 14 keep four rows.
  const Case cases[] = {{"ML-01ACAD_LT2", true},     {"ML-02ACAD_LT95", true},   {"ML-03ACAD_LT97", true},
                        {"ML-04ACAD_LT98", true},    {"ML-05ACAD_LT2000", false}, {"MA003ACAD_14", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    SetUp();
    Choose(c.folder);
    TFinPercorsiACAD& p = OpenPaths();
    EXPECT_EQ(p.Lb_Dir3.Visible(), !c.threeRows);
    EXPECT_EQ(p.TE_DirSupportACAD.Visible(), !c.threeRows);
    EXPECT_EQ(p.Img_Sfoglia3.Visible(), !c.threeRows);
    // Positions go through p.Scale, so the check holds at any scale. With three rows the Velto
    // label and field sit 59 units higher (576 − 517, 601 − 542).
    EXPECT_EQ(p.Lb_Dir4.Top(), p.Scale(c.threeRows ? 517 : 576));
    EXPECT_EQ(p.TE_DirVelto.Top(), p.Scale(c.threeRows ? 542 : 601));
    EXPECT_EQ(p.Img_Sfoglia4.Top(), p.Scale(c.threeRows ? 542 : 601));
    // The hidden support folder is still proposed and handed on.
    EXPECT_EQ(p.TE_DirSupportACAD.Text(), "C:\\Users\\Utente\\AppData\\Roaming\\Autodesk\\Support");
    TearDown();
  }
}

TEST_F(AcadPages, PlaceholdersInEitherCase) {
  struct Case {
    const char* instDir;
    const char* instDirSup;
    const char* dir;
    const char* sup;
  };
  // InstDir expands only %prg%, in any letter case, and leaves %apd% and unknown names such as
  // %ProgramFiles% as written. InstDirSup expands both %prg% and %apd% wherever they occur, even
  // repeated or after a ';'. An empty InstDirSup stays empty.
  const Case cases[] = {
      {"%prg%\\AutoCAD 2010", "%apd%\\Autodesk\\R18.0\\Support", "C:\\Program Files\\AutoCAD 2010",
       "C:\\Users\\Utente\\AppData\\Roaming\\Autodesk\\R18.0\\Support"},
      {"%PRG%\\AutoCAD 2010", "%APD%\\x;%Prg%\\Support", "C:\\Program Files\\AutoCAD 2010",
       "C:\\Users\\Utente\\AppData\\Roaming\\x;C:\\Program Files\\Support"},
      {"%ProgramFiles%\\AutoCAD", "%prg%\\A\\%prg%\\B", "%ProgramFiles%\\AutoCAD", "C:\\Program Files\\A\\C:\\Program Files\\B"},
      {"%apd%\\AutoCAD", "", "%apd%\\AutoCAD", ""},
  };
  for (const Case& c : cases) {
    SetUp();
    // The list gives only Title, InstDir and InstDirSup, so the Velto and blocks rows show the
    // page's own defaults.
    Choose("MA012ACAD_2010", std::string("[GENERAL]\r\nTitle=T\r\nInstDir=") + c.instDir + "\r\nInstDirSup=" + c.instDirSup + "\r\n");
    TFinPercorsiACAD& p = OpenPaths();
    EXPECT_EQ(p.TE_DirACAD.Text(), c.dir) << c.instDir;
    EXPECT_EQ(p.TE_DirSupportACAD.Text(), c.sup) << c.instDirSup;
    EXPECT_EQ(p.TE_DirVelto.Text(), "C:\\Velto\\");
    EXPECT_EQ(p.TE_DirBLOCKACAD.Text(), "C:\\Velto\\Blocchi\\");
    TearDown();
  }
}

// With no Velto.lst every list value reads empty: the title stops after "per" and its spaces, the
// folder rows are blank, and the warning quotes an empty menu name.
TEST_F(AcadPages, WithoutAListFileEverythingStartsEmpty) {
  Choose("MA012ACAD_2010", "");
  TFinPercorsiACAD& p = OpenPaths();
  EXPECT_EQ(p.Lb_Titolo.Caption(), "Installazione utility - Menù Velto® per  ");
  EXPECT_EQ(p.Lb_Dir1.Caption(), "Directory di installazione di ");
  EXPECT_EQ(p.TE_DirACAD.Text(), "");
  EXPECT_EQ(p.TE_DirSupportACAD.Text(), "");
  // The double space between "menù" and "attualmente" is where OldMnu would appear.
  EXPECT_NE(p.Label2.Caption().find("sostituisce il menù  attualmente"), std::string::npos);
}

// Each Browse button opens a picker with its own title. The first button also sets the support row
// to the pick plus "Support", adding a backslash only when one is missing: "D:\" gives
// "D:\Support" and "D:\ACAD" gives "D:\ACAD\Support".
TEST_F(AcadPages, BrowseFillsItsRowAndTheFirstOneTheSupportFolderToo) {
  Choose("MA012ACAD_2010");
  for (const char* folder : {"D:\\ACAD\\Sup", "C:\\Blocchi", "C:\\Programmi Velto"}) ASSERT_TRUE(::sim::MakeDirs(folder));
  TFinPercorsiACAD& p = OpenPaths();
  ::sim::ExpectFolderPick("D:\\");
  ui::sim::Click(p, "Img_Sfoglia1");
  EXPECT_EQ(p.TE_DirACAD.Text(), "D:\\");
  EXPECT_EQ(p.TE_DirSupportACAD.Text(), "D:\\Support");
  ::sim::ExpectFolderPick("D:\\ACAD");
  ui::sim::Click(p, "Img_Sfoglia1");
  EXPECT_EQ(p.TE_DirACAD.Text(), "D:\\ACAD");
  EXPECT_EQ(p.TE_DirSupportACAD.Text(), "D:\\ACAD\\Support");
  ::sim::ExpectFolderPickCancel();
  // A cancelled pick leaves the row as it was.
  ui::sim::Click(p, "Img_Sfoglia1");
  EXPECT_EQ(p.TE_DirACAD.Text(), "D:\\ACAD");
  ::sim::ExpectFolderPick("C:\\Blocchi");
  ui::sim::Click(p, "Img_Sfoglia2");
  ::sim::ExpectFolderPick("D:\\ACAD\\Sup");
  // Browsing the support row directly replaces the value derived by the first button.
  ui::sim::Click(p, "Img_Sfoglia3");
  ::sim::ExpectFolderPick("C:\\Programmi Velto");
  ui::sim::Click(p, "Img_Sfoglia4");
  EXPECT_EQ(p.TE_DirBLOCKACAD.Text(), "C:\\Blocchi");
  EXPECT_EQ(p.TE_DirSupportACAD.Text(), "D:\\ACAD\\Sup");
  EXPECT_EQ(p.TE_DirVelto.Text(), "C:\\Programmi Velto");
  // The later picks did not touch the installation row.
  EXPECT_EQ(p.TE_DirACAD.Text(), "D:\\ACAD");

  // Every picker is recorded as a dialog, the cancelled one too, so six titles come out in click
  // order.
  std::vector<std::string> titles;
  for (const auto& d : ::sim::Dialogs()) titles.push_back(d.text);
  const std::vector<std::string> expected = {
      "Selezionare la directory di installazione di AutoCAD Prova", "Selezionare la directory di installazione di AutoCAD Prova",
      "Selezionare la directory di installazione di AutoCAD Prova", "Selezionare la directory di installazione dei blocchi",
      "Selezionare la directory dei file di supporto di AutoCAD Prova", "Selezionare la directory dei programmi Velto"};
  EXPECT_EQ(titles, expected);
}

// Next copies the four fields into the job exactly as typed: an empty Velto folder stays empty and
// surrounding spaces are kept, so this page checks none of them.
TEST_F(AcadPages, NextHandsTheFoldersOnAsTheyAreAndBackOpensNothing) {
  Choose("MA012ACAD_2010");
  // With the support folder present but no AutoCAD profile in the registry, the installation shows
  // one message box, answered OK.
  ASSERT_TRUE(::sim::MakeDirs("C:\\Users\\Utente\\AppData\\Roaming\\Autodesk\\Support"));
  ::sim::ExpectMessageBox(plat::kIdOk);  // AutoCAD has no profile yet: the installation says so
  TFinPercorsiACAD& p = OpenPaths();
  ui::sim::Type(p, "TE_DirVelto", "");
  ui::sim::Type(p, "TE_DirBLOCKACAD", " D:\\Blocchi\\ ");
  ui::sim::Click(p, "Img_Avanti");
  EXPECT_EQ(state.AcadMenuJob.InstDir, "C:\\Program Files\\AutoCAD");
  EXPECT_EQ(state.AcadMenuJob.InstDirSup, "C:\\Users\\Utente\\AppData\\Roaming\\Autodesk\\Support");
  EXPECT_EQ(state.AcadMenuJob.VeltoDir, "");
  EXPECT_EQ(state.AcadMenuJob.BlocksDir, " D:\\Blocchi\\ ");
  // Next creates and shows the installation window at once. The paths page frees itself later, so
  // the test waits for its global to clear.
  ASSERT_TRUE(FinInstallazioneACAD);
  EXPECT_TRUE(FinInstallazioneACAD->Visible());
  ui::sim::RunUntil([] { return !FinPercorsiACAD; }, "the paths page to free itself");

  // Back: the page goes, nothing opens.
  FinInstallazioneACAD.Clear();
  TFinPercorsiACAD& again = OpenPaths();
  ui::sim::Click(again, "Img_Indietro");
  ui::sim::RunUntil([] { return !FinPercorsiACAD; }, "the paths page to free itself");
  // Creation count is still 1: that window came from Next, and Back created none.
  EXPECT_EQ(ui::sim::CreatedCount("FinInstallazioneACAD"), 1);
}

// Choose is not called, so the medium has no set folder. Opening fails, no page is created, and a
// single message box quotes the expected folder path with its trailing backslash.
TEST_F(AcadPages, ASetFolderThatIsNotThereOpensNoPage) {
  state.AcadMenuFolder = "MA012ACAD_2010";
  ::sim::ExpectMessageBox(plat::kIdOk);
  EXPECT_FALSE(OpenAcadPathsPage(state));
  EXPECT_FALSE(FinPercorsiACAD);
  ASSERT_EQ(::sim::Dialogs().size(), 1u);
  EXPECT_NE(::sim::Dialogs()[0].text.find("D:\\M_ACAD\\MA012ACAD_2010\\"), std::string::npos);
}

// ---- The menu installation and instructions windows -----------------------------------------------------

class AcadInstallWindow : public AcadPages {
 protected:
  // Fixture for the installation: the list names two [SUPPORT] files and one [BLOCKS] file, two of
  // them with a question after their third field. The medium holds the source files, the support
  // folder holds an existing menu, the registry has a current AutoCAD profile, and the job is
  // filled as the paths page would leave it.
  void SetUp() override {
    AcadPages::SetUp();
    Choose("MA012ACAD_2010",
           "[GENERAL]\r\nTitle=AutoCAD 2010\r\nNewMnu=velto1.mnu\r\n"
           "[SUPPORT]\r\nMax#=2\r\nFile1=velto1.mnu,velto1.mnu,0\r\nFile2=acaddoc.lsp,acaddoc.lsp,2,Sostituire acaddoc.lsp?|0\r\n"
           "[BLOCKS]\r\nMax#=1\r\nFile1=albero.dxf,albero.dxf,12,Sostituire albero.dxf?|1\r\n");
    // Every source file holds "nuovo\r\n", so a copied target reads that text, while the user
    // files that tests write read "utente\r\n".
    for (const char* f : {"velto1.mnu", "acaddoc.lsp", "albero.dxf"}) Write(std::string("D:\\M_ACAD\\MA012ACAD_2010\\") + f, "nuovo\r\n");
    ASSERT_TRUE(::sim::MakeDirs("C:\\AutoCAD 2010\\Support"));
    Write("C:\\AutoCAD 2010\\Support\\Acad.mnu", "***POP1\r\nID_APP_EXIT\r\n");
    // CurVer names the current version key; under it, the Profiles key's default value (empty
    // name) names profile P, whose General Configuration key is created empty.
    const std::string release = "Software\\Autodesk\\AutoCAD\\R18.0";
    ::sim::RegSetString(RegRoot::CurrentUser, release, "CurVer", "ACAD-8001:410");
    ::sim::RegSetString(RegRoot::CurrentUser, release + "\\ACAD-8001:410\\Profiles", "", "P");
    ::sim::RegCreateKey(RegRoot::CurrentUser, release + "\\ACAD-8001:410\\Profiles\\P\\General Configuration");
    TAcadMenuJob& job = state.AcadMenuJob;
    job.Title = "AutoCAD 2010";
    job.NewMnu = "velto1.mnu";
    // These folders end in a backslash; the question records in later tests show them without it.
    job.InstDir = "C:\\AutoCAD 2010\\";
    job.InstDirSup = "C:\\AutoCAD 2010\\Support\\";
    job.VeltoDir = "C:\\Velto\\";
    job.BlocksDir = "C:\\Velto\\Blocchi\\";
  }

  // Installed() becomes true also when a run stops, as the support-folder test shows, so this
  // helper waits for any end of the run.
  TFinInstallazioneACAD& Install() {
    EXPECT_TRUE(OpenAcadMenuInstallation(state));
    ui::sim::RunUntil([] { return FinInstallazioneACAD && FinInstallazioneACAD->Installed(); }, "the installation");
    return *FinInstallazioneACAD;
  }
};

TEST_F(AcadInstallWindow, RunsOnceFadedInThenOpensTheInstructions) {
  TFinInstallazioneACAD& w = Install();
  EXPECT_EQ(w.Lb_Titolo.Caption(), "Installazione menù per  AutoCAD 2010");
  // Alpha is checked only after the run, so this confirms the run waited for the fade-in and did
  // not start while the window was still translucent.
  EXPECT_EQ(w.Alpha(), 255) << "the installation starts once the window is opaque";
  EXPECT_EQ(w.Result().outcome, InstallOutcome::Completed);
  EXPECT_EQ(w.Lb_MsgInstallazione.Caption(), "Installazione completata");
  EXPECT_EQ(w.Pb_Progresso.Position(), 100);
  for (ui::Label* hidden : {&w.Lb_Percentuale, &w.Lb_copiafile, &w.Lb_NomeFile, &w.Lb_TipoFile, &w.Lb_NomeCategoria})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
  // The progress labels end up hidden, yet they keep the last file and category handled:
  // albero.dxf from BLOCKS, the list's last entry.
  EXPECT_EQ(w.Lb_NomeFile.Caption(), "albero.dxf");
  EXPECT_EQ(w.Lb_NomeCategoria.Caption(), "BLOCKS");
  // The percentage ends where the bar ends, whatever its width.
  EXPECT_EQ(w.Lb_Percentuale.Caption(), "100 %");
  // The tolerance of 2 allows for rounding when the label is right-aligned to the bar.
  EXPECT_NEAR(w.Lb_Percentuale.Left() + w.Lb_Percentuale.Width(), w.Pb_Progresso.Left() + w.Pb_Progresso.Width(), 2);
  EXPECT_TRUE(w.Img_Fine.Enabled());
  EXPECT_EQ(w.Img_Fine.PictureIndex(), 21);
  EXPECT_FALSE(w.Img_Indietro.Visible());
  const std::vector<ui::CursorShape> cursors = ui::sim::CursorHistory();
  ASSERT_FALSE(cursors.empty());
  // The last cursor set is Default, so any cursor change made during the copy was undone at the
  // end.
  EXPECT_EQ(cursors.back(), ui::CursorShape::Default);
  // The block file did not exist yet, so it was copied without a question.
  EXPECT_EQ(Read("C:\\Velto\\Blocchi\\albero.dxf"), "nuovo\r\n");

  // The instructions, on top, with their 22 lines; printed as they are shown.
  ASSERT_TRUE(MACAD);
  TMACAD& m = *MACAD;
  EXPECT_TRUE(m.Visible());
  EXPECT_TRUE(m.TopMost());
  // Lines are read only after the fade-in has ended.
  ui::sim::RunUntil([&m] { return !m.FadingIn(); }, "the instructions' fade-in");
  const std::vector<std::string> lines = m.Memo1.Lines();
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_TRUE(m.Memo1.WordWrap()) << "a line wider than the memo goes on below, not out of sight";
  EXPECT_EQ(lines[0], "Passaggi da eseguire per caricare e scaricare i menù di Velto per ");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[4], "2- Nella riga di comando, digitare '_menuload' oppure '_carmenu' e");
  EXPECT_EQ(lines[7], "i");
  EXPECT_EQ(lines[17], "    premere il tasto 'Carica' per caricarlo definitivamente in AutoCAD.");
  EXPECT_EQ(lines[21], "appena descritti.");
  EXPECT_EQ(m.Img_Stampa.PictureIndex(), 5);
  EXPECT_EQ(m.Img_Chiudi.PictureIndex(), 21);
  ::sim::ExpectPrint(plat::PrintOutcome::Printed);
  ui::sim::Click(m, "Img_Stampa");
  ASSERT_EQ(::sim::Dialogs().size(), 1u);
  EXPECT_EQ(::sim::Dialogs()[0].kind, ::sim::DialogKind::Print);
  EXPECT_EQ(::sim::Dialogs()[0].lines, lines);
  EXPECT_EQ(::sim::Dialogs()[0].font.face, "Verdana");
  EXPECT_FALSE(::sim::Dialogs()[0].font.bold);
  ::sim::ExpectPrint(plat::PrintOutcome::Failed);
  ::sim::ExpectMessageBox(plat::kIdOk);
  ui::sim::Click(m, "Img_Stampa");
  EXPECT_EQ(::sim::Dialogs().back().text, "Errore durante la stampa delle istruzioni.\rControllare la stampante e riprovare.");

  // Both windows free themselves asynchronously: first the instructions after Chiudi, then the
  // installation window after Fine.
  ui::sim::Click(m, "Img_Chiudi");
  ui::sim::RunUntil([] { return !MACAD; }, "the instructions to free themselves");
  ui::sim::Click(w, "Img_Fine");
  ui::sim::RunUntil([] { return !FinInstallazioneACAD; }, "the installation window to go");
}

TEST_F(AcadInstallWindow, TheOverwritePromptHookGetsTheRecordsAndItsAnswersCount) {
  // The first run copies every file. Writing user versions over two targets afterwards makes the
  // second run find two existing files and call the hook.
  Install();
  FinInstallazioneACAD.Clear();
  MACAD.Clear();
  Write("C:\\AutoCAD 2010\\Support\\acaddoc.lsp", "utente\r\n");
  Write("C:\\Velto\\Blocchi\\albero.dxf", "utente\r\n");
  int field = 0;
  std::vector<std::string> shown;
  // Each record is the target folder without its trailing backslash, followed by the list entry;
  // the hook also gets the question field index. It answers yes to the first record and no to the
  // second.
  AcadMenuHooks().AskQuestions = [&](InstallerState&, std::vector<std::string>& records, int questionField) {
    field = questionField;
    shown = records;
    EXPECT_EQ(ui::ScreenCursor(), ui::CursorShape::Default) << "no hourglass over the prompt";
    AnswerQuestionRecord(records[0], true);
    AnswerQuestionRecord(records[1], false);
  };
  TFinInstallazioneACAD& w = Install();
  EXPECT_EQ(field, 5);
  const std::vector<std::string> expected = {"C:\\AutoCAD 2010\\Support,acaddoc.lsp,acaddoc.lsp,2,Sostituire acaddoc.lsp?|0",
                                             "C:\\Velto\\Blocchi,albero.dxf,albero.dxf,12,Sostituire albero.dxf?|1"};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\acaddoc.lsp"), "nuovo\r\n");
  // A yes answer keeps the user's copy as .OLD and then writes the new file; a no answer leaves
  // the user's file in place.
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\acaddoc.lsp.OLD"), "utente\r\n");
  EXPECT_EQ(Read("C:\\Velto\\Blocchi\\albero.dxf"), "utente\r\n");
  // Answering changes the stored record: after the answer it ends in "§1".
  EXPECT_EQ(w.Result().questions[0].substr(w.Result().questions[0].size() - 2), "§1");
}

// As the program connects it: the menu installation asks in the overwrite prompt, modal over the
// installation window, with one row per question and its default; the user's ticks decide.
TEST_F(AcadInstallWindow, ConnectedTheMenuInstallationAsksInTheOverwritePrompt) {
  // ConnectAcadMenus replaces both hook tables, so they are saved here and restored at the end of
  // the test.
  const TMainWindowHooks mainHooks = MainWindowHooks();
  const TWizardHooks wizardHooks = WizardHooks();
  ConnectAcadMenus();
  // The overwrite prompt loads its own background picture, which must be on the medium before it
  // opens.
  ui::sim::PutBitmapFile("D:\\ImgCD\\Sfondo\\sf_sm_y.bmp", ui::Bitmap(500, 400, ui::Rgb{250, 244, 230}));
  Write("C:\\AutoCAD 2010\\Support\\acaddoc.lsp", "utente\r\n");
  Write("C:\\Velto\\Blocchi\\albero.dxf", "utente\r\n");
  std::vector<std::pair<std::string, bool>> rows;
  bool installationBlocked = false;
  // The wait and its action are set up before Install runs the loop; the action runs once the
  // prompt is visible and has finished fading in.
  ui::sim::WaitUntil([] { return FinSovrascrivi && FinSovrascrivi->Visible() && !FinSovrascrivi->FadingIn(); },
                     "the overwrite prompt");
  ui::sim::Then([&] {
    TFinSovrascrivi& p = *FinSovrascrivi;
    // The initial tick of each row follows the digit after '|' in its record: 0 leaves the row
    // unticked, 1 ticks it.
    for (const ui::ListView::Item& item : p.Lv_Domande.Items()) rows.push_back({item.caption, item.checked});
    installationBlocked = FinInstallazioneACAD && !FinInstallazioneACAD->Enabled();
    // Label1 ticks every row, so both files are replaced and both user copies are kept as .OLD.
    ui::sim::Click(p, "Label1");  // Seleziona tutto
    ui::sim::Click(p, "Img_Avanti");
  });
  TFinInstallazioneACAD& w = Install();
  const std::vector<std::pair<std::string, bool>> expected = {{"Sostituire acaddoc.lsp?", false},
                                                              {"Sostituire albero.dxf?", true}};
  EXPECT_EQ(rows, expected);
  EXPECT_TRUE(installationBlocked) << "the prompt is modal over the installation window";
  EXPECT_FALSE(FinSovrascrivi) << "the prompt is freed once answered";
  EXPECT_EQ(w.Result().outcome, InstallOutcome::Completed);
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\acaddoc.lsp"), "nuovo\r\n");
  EXPECT_EQ(Read("C:\\AutoCAD 2010\\Support\\acaddoc.lsp.OLD"), "utente\r\n");
  EXPECT_EQ(Read("C:\\Velto\\Blocchi\\albero.dxf"), "nuovo\r\n");
  EXPECT_EQ(Read("C:\\Velto\\Blocchi\\albero.dxf.OLD"), "utente\r\n");
  MainWindowHooks() = mainHooks;
  WizardHooks() = wizardHooks;
}

TEST_F(AcadInstallWindow, AfterTheSupportFolderWarningTheUserCanLeaveOrGoBack) {
  // This support folder is never created, so the run stops with one warning. The window then
  // offers Fine and Back and shows no instructions.
  state.AcadMenuJob.InstDirSup = "C:\\AutoCAD 2010\\Supporto";
  ::sim::ExpectMessageBox(plat::kIdOk);
  TFinInstallazioneACAD& w = Install();
  ASSERT_EQ(::sim::Dialogs().size(), 1u);
  EXPECT_EQ(::sim::Dialogs()[0].caption, "ATTENZIONE");
  EXPECT_EQ(::sim::Dialogs()[0].icon, plat::MsgIcon::Warning);
  EXPECT_EQ(w.Result().outcome, InstallOutcome::Stopped);
  EXPECT_EQ(w.Lb_MsgInstallazione.Caption(), "Installazione interrotta: directory dei file di supporto non valida");
  EXPECT_FALSE(MACAD) << "no instructions for menus that were not installed";
  EXPECT_TRUE(w.Img_Fine.Enabled());
  EXPECT_EQ(w.Img_Fine.PictureIndex(), 21);
  ASSERT_TRUE(w.Img_Indietro.Visible());
  EXPECT_EQ(w.Img_Indietro.PictureIndex(), 17);

  // Back: the paths page again, with the folders the user typed, to correct the wrong one.
  ui::sim::Click(w, "Img_Indietro");
  // Back creates the paths page at once; the installation window frees itself later.
  ASSERT_TRUE(FinPercorsiACAD);
  ui::sim::RunUntil([] { return !FinInstallazioneACAD && !FinPercorsiACAD->FadingIn(); }, "the way back");
  TFinPercorsiACAD& p = *FinPercorsiACAD;
  // The page is filled from the job rather than the list, so the folders typed before come back
  // unchanged, trailing backslashes included.
  EXPECT_EQ(p.TE_DirSupportACAD.Text(), "C:\\AutoCAD 2010\\Supporto");
  EXPECT_EQ(p.TE_DirACAD.Text(), "C:\\AutoCAD 2010\\");
  EXPECT_EQ(p.TE_DirBLOCKACAD.Text(), "C:\\Velto\\Blocchi\\");
  ui::sim::Type(p, "TE_DirSupportACAD", "C:\\AutoCAD 2010\\Support");
  // Next after the correction opens a new installation window, which completes and shows the
  // instructions.
  ui::sim::Click(p, "Img_Avanti");
  ui::sim::RunUntil([] { return FinInstallazioneACAD && FinInstallazioneACAD->Installed(); }, "the second installation");
  EXPECT_EQ(FinInstallazioneACAD->Result().outcome, InstallOutcome::Completed);
  EXPECT_TRUE(MACAD);

  // Or leave at once with Fine.
  SetUp();
  state.AcadMenuJob.InstDirSup = "";
  ::sim::ExpectMessageBox(plat::kIdOk);
  TFinInstallazioneACAD& again = Install();
  ui::sim::Click(again, "Img_Fine");
  ui::sim::RunUntil([] { return !FinInstallazioneACAD; }, "the window to go");
}

}  // namespace
