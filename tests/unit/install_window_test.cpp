// The installation window on the simulated machine: its title at show, the fade-in and the
// procedure run in the tick that ends it, the progress display, the completion display of each
// outcome and the way out, the input blocked while the procedure runs (except in the overwrite
// prompt), the font compatibility question, and the wiring from the destination page's Next.
#include "wizard/install_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/sim/sim.h"
#include "platform/sim/ui_sim.h"
#include "shell/installer_state.h"
#include "tests/unit/window_fixture.h"
#include "wizard/destination_page.h"
#include "wizard/overwrite_prompt.h"
#include "wizard/wizard_hooks.h"

namespace {

// Program and data folders passed to the window through the state. The data folder lies inside the
// program folder, and the later file checks build their paths from these two.
const char kProgram[] = "C:\\Velto\\Strade";
const char kData[] = "C:\\Velto\\Strade\\Dati";

// Another window of the installer (the main window stands behind the wizard): a clickable label and
// a timer. The timer runs in step with the installation window's fade timer, so the tick that
// follows the one that starts the procedure arrives while the procedure runs, through the messages
// the window lets through between two files.
class OtherWindow : public ui::Form {
 public:
  // The form is built from a text description. Its timer starts disabled, so it ticks only after
  // StartInStep is called, once the installation window is already open.
  OtherWindow()
      : ui::Form("form Altra class=TAltra width=200 height=100 dpi=96\n"
                 "label Bottone left=0 top=0 width=100 height=20 fixed caption=\"Installa\"\n"
                 "timer Orologio interval=25 disabled\n"),
        Bottone(Get<ui::Label>("Bottone")),
        Orologio(Get<ui::Timer>("Orologio")) {
    // Counts only the clicks that actually reach the label; the input tests expect none while the
    // procedure runs and exactly one afterwards.
    Bottone.OnClick = [this](ui::Component&) { ++clicks; };
    Orologio.OnTimer = [this](ui::Timer&) {
      // Acts at most once, and only on a tick that finds the installation window Installing, so
      // the callback always sees the window in the middle of the procedure, never during the
      // fade-in or after the outcome.
      if (duringInstallation && FinInstallazione && FinInstallazione->Installing() && !acted) {
        acted = true;
        duringInstallation(*FinInstallazione);
      }
    };
  }
  // The interval is set again before enabling, so the ticks line up with the fade timer from this
  // call on.
  void StartInStep() {
    Orologio.SetInterval(25);
    Orologio.SetEnabled(true);
  }
  ui::Label& Bottone;
  ui::Timer& Orologio;
  int clicks = 0;
  bool acted = false;
  // The action to run inside that tick; when left empty, the timer's ticks do nothing.
  std::function<void(TFinInstallazione&)> duringInstallation;
};

class InstallWindow : public ::testing::Test {
 protected:
  // Rebuilds a whole simulated machine: a fixed drive C, the three background bitmaps and the
  // installation list with its five source files on D, and a state that asks for a new
  // installation (mode 1) of the single catalogue product.
  void SetUp() override {
    testing_sim::BeginWindowTest();
    ::sim::MapTempDrive('C', plat::DriveType::Fixed);
    ::sim::MakeSpecialFolders();
    // These backgrounds must exist for the window to open; the last test removes the first one to
    // see the opening refused.
    ui::sim::PutBitmapFile("D:\\ImgCD\\Sfondo\\sf_sm_b.bmp", ui::Bitmap(615, 492, ui::Rgb{240, 244, 250}));
    ui::sim::PutBitmapFile("D:\\ImgCD\\Sfondo\\sf_sm_y.bmp", ui::Bitmap(500, 400, ui::Rgb{250, 244, 230}));
    ui::sim::PutBitmapFile("D:\\ImgCD\\Sfondo\\sf_inst.bmp", ui::Bitmap(985, 738, ui::Rgb{235, 240, 248}));
    // Two folder groups: four program entries and one data entry, so a full run copies five files.
    // The two program entries with a question after their third field become the overwrite
    // prompt's items, and the number after the bar matches each item's starting tick (0 unticked,
    // 1 ticked).
    Put("D:\\STRADE\\Strade.lst",
        "[GENERAL]\r\nBuilt=4.10.2\r\nDir#=2\r\n"
        "Dir1=Programma,,%1\\,Programma,,\r\n"
        "Dir2=Dati,Dati\\,%2\\,Dati di esempio,,\r\n"
        "[Programma]\r\nMax#=4\r\n"
        "File1=VStrade.exe,VStrade.exe,0,,,\r\n"
        "File2=Strade.ini,Strade.ini,2,Sostituire le impostazioni di Velto Strade?|0,,\r\n"
        "File3=Leggimi.txt,Leggimi.txt,2,Sostituire il file Leggimi?|1,,\r\n"
        "File4=Modello.mod,Modello.mod,3,,,\r\n"
        "[Dati]\r\nMax#=1\r\nFile1=Esempio.dat,Esempio.dat,1,,,\r\n");
    // Every source file holds "nuovo " plus its name, so a copied file can be told apart from an
    // earlier one holding "vecchio ".
    for (const char* file : {"VStrade.exe", "Strade.ini", "Leggimi.txt", "Modello.mod", "Dati\\Esempio.dat"})
      Put(std::string("D:\\STRADE\\") + file, std::string("nuovo ") + file);
    // Starts from a default state so that nothing a previous loop case set, or a run cleared,
    // carries over.
    state = InstallerState();
    state.MediumRoot = "D:\\";
    ListaOggetti strade;
    strade.name = "Velto Strade";
    strade.dir = "STRADE";
    strade.lst = "Strade.lst";
    strade.exe = "VStrade.exe";
    strade.ini = "Strade.ini";
    state.ProductList = {strade};
    state.SelectedProduct = 0;
    // With code "P" the title uses the same product name as the catalogue entry; the title test
    // shows other codes.
    state.ProductCodes = "P";
    state.InstallMode = 1;
    state.ProgramFolder = kProgram;
    state.DataFolder = kData;
  }
  void TearDown() override {
    // The three window holders are cleared before the simulation ends, so no window outlives the
    // simulated desktop it was made on.
    FinInstallazione.Clear();
    FinSovrascrivi.Clear();
    FinDestinationFolder.Clear();
    testing_sim::EndWindowTest();
  }

  static void Put(const std::string& path, const std::string& content) { ASSERT_TRUE(::sim::WriteFileBytes(path, content)); }
  // An absent file reads as "<missing>", which lets a single equality check both existence and
  // content.
  static std::string Content(const std::string& path) {
    std::string bytes;
    if (!plat::FileExists(path)) return "<missing>";
    ::sim::ReadFileBytes(path, bytes);
    return bytes;
  }
  // An earlier installation in the program folder, to be updated (mode 2).
  void PreviousInstallation() {
    // Only the four program files get an earlier copy; the data folder is left empty.
    for (const char* file : {"VStrade.exe", "Strade.ini", "Leggimi.txt", "Modello.mod"})
      Put(std::string(kProgram) + "\\" + file, std::string("vecchio ") + file);
    state.InstallMode = 2;
  }

  // After OpenInstallationWindow the window is fading in and not yet installing, as the first test
  // checks; the procedure starts later from the message loop.
  TFinInstallazione& Open() {
    EXPECT_TRUE(OpenInstallationWindow(state));
    EXPECT_TRUE(FinInstallazione);
    return *FinInstallazione;
  }
  // Drives the simulated message loop until the window reports Finished; the string describes what
  // is awaited.
  static void RunToOutcome(TFinInstallazione& w) { ui::sim::RunUntil([&w] { return w.Finished(); }, "the outcome"); }
  // The five labels tied to file copying: hidden at show and after every outcome, visible from the
  // Copying phase on.
  static std::vector<const ui::Component*> FileLabels(const TFinInstallazione& w) {
    return {&w.Lb_Percentuale, &w.Lb_TipoFile, &w.Lb_NomeCategoria, &w.Lb_copiafile, &w.Lb_NomeFile};
  }

  InstallerState state;
};

// ---- Show and fade-in --------------------------------------------------------------------------------

TEST_F(InstallWindow, TitleAndStartingDisplayAtShow) {
  struct Case {
    bool demo;
    const char* code;
    const char* title;
  };
  // A given product code chooses the product name, even one other than the selected catalogue
  // entry; an empty code falls back to the entry's name, and demo mode appends " (DEMO)".
  const Case cases[] = {
      {false, "P", "Installazione di Velto Strade"},
      {true, "P", "Installazione di Velto Strade (DEMO)"},
      {false, "D", "Installazione di Velto Topografia"},
      {true, "", "Installazione di Velto Strade (DEMO)"},  // no code: the catalogue's name
  };
  for (const Case& c : cases) {
    state.DemoMode = c.demo;
    state.ProductCodes = c.code;
    // Each case opens a new window on the changed state.
    TFinInstallazione& w = Open();
    EXPECT_EQ(w.Lb_Titolo.Caption(), c.title);
    EXPECT_TRUE(w.Visible()) << c.title;
    EXPECT_TRUE(w.FadingIn()) << c.title;
    EXPECT_FALSE(w.Installing()) << c.title;
    EXPECT_EQ(w.Lb_MsgInstallazione.Caption(), "Inizializzazione installazione in corso...") << c.title;
    // Picture 20 goes with Fine while it is disabled; after the outcome it shows 21, and 22 under
    // the pointer.
    EXPECT_EQ(w.Img_Fine.PictureIndex(), 20) << c.title;
    EXPECT_FALSE(w.Img_Fine.Enabled()) << c.title;
    EXPECT_EQ(w.Pb_Progresso.Position(), 0) << c.title;
    for (const ui::Component* label : FileLabels(w)) EXPECT_FALSE(label->Visible()) << label->Name() << " " << c.title;
    // Frees the window before the next case opens another into the same holder.
    ASSERT_TRUE(FreeWindowIn(FinInstallazione));
  }
}

TEST_F(InstallWindow, FadesInThenRunsTheProcedureInTheTickThatEndsTheFadeIn) {
  TFinInstallazione& w = Open();
  ui::sim::RunUntil([&w] { return !w.FadingIn(); }, "the fade-in");
  EXPECT_TRUE(w.Finished()) << "the procedure ran inside the last fade-in tick";
  std::vector<int> expected;
  // Alpha climbs from 0 in steps of 15: 0, 15, 30, … 255, eighteen values, with 255 reached
  // exactly since 17 × 15 = 255.
  for (int a = 0; a <= 255; a += 15) expected.push_back(a);
  EXPECT_EQ(ui::sim::AlphaValues("FinInstallazione"), expected);
  EXPECT_FALSE(w.Tmr_Grafico.Enabled());
  EXPECT_EQ(Content(std::string(kProgram) + "\\VStrade.exe"), "nuovo VStrade.exe");
  EXPECT_EQ(w.Result().outcome, InstallOutcome::Completed);
  // Four program files plus the one data file.
  EXPECT_EQ(w.Result().filesCopied, 5);
  // The cursor is back to the default shape once the procedure has ended.
  EXPECT_EQ(ui::ScreenCursor(), ui::CursorShape::Default);
  // The title was taken before the state was cleared for the next installation.
  EXPECT_EQ(w.Lb_Titolo.Caption(), "Installazione di Velto Strade");
  // The run resets these fields: mode 0, an empty program folder and no selected product.
  EXPECT_EQ(state.InstallMode, 0);
  EXPECT_EQ(state.ProgramFolder, "");
  EXPECT_EQ(state.SelectedProduct, InstallerState::kNoProduct);
}

// ---- The progress display ----------------------------------------------------------------------------

TEST_F(InstallWindow, ProgressShowsPercentFileAndCategory) {
  // Only creates the window; the test then drives the display itself through the InstallUi
  // interface the window is bound to below.
  ASSERT_TRUE(CreateWindowInto(FinInstallazione, state));
  TFinInstallazione& w = *FinInstallazione;
  InstallUi& ui = w;
  // Entering the Copying phase sets the message and makes the five file labels visible.
  ui.Phase(InstallPhase::Copying, "Installazione in corso...");
  EXPECT_EQ(w.Lb_MsgInstallazione.Caption(), "Installazione in corso...");
  for (const ui::Component* label : FileLabels(w)) EXPECT_TRUE(label->Visible()) << label->Name();
  struct Case {
    std::uint64_t done, total;
    const char* file;
    const char* category;
    int bar;
    const char* percent;
  };
  // The percentages are truncated: 1 of 3 gives 33, 2 of 3 gives 66, 1 of 200 gives 0. A total of
  // 0 gives 100, so a run with nothing counted shows a full bar.
  const Case cases[] = {
      {1, 3, "VStrade.exe", "Programma", 33, "33 %"},
      {2, 3, "Strade.ini", "Programma", 66, "66 %"},
      {1, 200, "Esempio.dat", "Dati di esempio", 0, "0 %"},
      {3, 3, "Leggimi.txt", "Programma", 100, "100 %"},
      {1, 0, "Unico.dat", "Dati", 100, "100 %"},  // nothing counted: already full
  };
  for (const Case& c : cases) {
    InstallProgress p;
    p.done = c.done;
    p.total = c.total;
    // The percent is filled by ProgressPercent, as the procedure would fill it, and both the bar
    // and the label are checked against it.
    p.percent = ProgressPercent(c.done, c.total);
    p.targetName = c.file;
    p.category = c.category;
    ui.Progress(p);
    EXPECT_EQ(w.Pb_Progresso.Position(), c.bar) << c.done << "/" << c.total;
    EXPECT_EQ(w.Lb_Percentuale.Caption(), c.percent) << c.done << "/" << c.total;
    EXPECT_EQ(w.Lb_NomeFile.Caption(), c.file);
    EXPECT_EQ(w.Lb_NomeCategoria.Caption(), c.category);
  }
  EXPECT_EQ(w.Lb_Percentuale.GetAlignment(), ui::Alignment::Right);
}

// ---- The outcome and the way out ---------------------------------------------------------------------

TEST_F(InstallWindow, EveryOutcomeShowsItsMessageAndLetsTheUserLeave) {
  struct Case {
    const char* what;
    std::function<void(InstallerState&)> arrange;
    InstallOutcome outcome;
    const char* message;  // the start of Lb_MsgInstallazione
    int warnings;         // message boxes at the end
    bool barFull;
  };
  // Every failing case raises one message box, answered OK in advance. A failed second copy still
  // lets the run finish, with errors and a full bar; a missing list or a held data file stops it
  // early.
  const Case cases[] = {
      {"completed", nullptr, InstallOutcome::Completed, "Installazione completata", 0, true},
      {"a copy fails",
       [](InstallerState&) { ::sim::FailNthCall(::sim::Op::CopyFile, 2, plat::Error::DiskFull); },
       InstallOutcome::CompletedWithErrors, "Installazione completata con errori", 1, true},
      {"the installation data is missing",
       [](InstallerState&) { ui::sim::RemoveFile("D:\\STRADE\\Strade.lst"); }, InstallOutcome::Stopped,
       "Installazione interrotta: impossibile leggere i dati di installazione", 1, false},
      {"the data folder is in use",
       [](InstallerState&) {
         // A file held open in the data folder makes renaming that folder fail, which stops the
         // run before its bar fills.
         Put(std::string(kData) + "\\Lavoro.dat", "lavoro");
         ASSERT_TRUE(::sim::HoldOpen(std::string(kData) + "\\Lavoro.dat"));
       },
       InstallOutcome::Stopped, "Installazione interrotta: impossibile rinominare la cartella dei dati C:\\Velto\\Strade\\Dati",
       1, false},
  };
  for (const Case& c : cases) {
    // Rebuilds the machine and the state for each case; the TearDown at the end of the loop body
    // closes that case's windows.
    SetUp();
    if (c.arrange) c.arrange(state);
    // Answers are queued before opening because the boxes appear from inside the procedure.
    for (int i = 0; i < c.warnings; ++i) ::sim::ExpectMessageBox(plat::kIdOk);
    TFinInstallazione& w = Open();
    RunToOutcome(w);
    EXPECT_EQ(w.Result().outcome, c.outcome) << c.what;
    // rfind with position 0 returns 0 only when the caption begins with the expected message; more
    // text may follow it.
    EXPECT_EQ(w.Lb_MsgInstallazione.Caption().rfind(c.message, 0), 0u) << c.what << ": " << w.Lb_MsgInstallazione.Caption();
    if (c.barFull) {
      EXPECT_EQ(w.Pb_Progresso.Position(), 100) << c.what;
    } else {
      EXPECT_LT(w.Pb_Progresso.Position(), 100) << c.what << ": a stopped installation keeps its bar";
    }
    for (const ui::Component* label : FileLabels(w)) EXPECT_FALSE(label->Visible()) << label->Name() << " " << c.what;
    EXPECT_TRUE(w.Img_Fine.Enabled()) << c.what;
    EXPECT_EQ(w.Img_Fine.PictureIndex(), 21) << c.what;
    EXPECT_TRUE(w.Enabled()) << c.what;
    // Every queued answer was used, so each case raised exactly the number of boxes it declared.
    EXPECT_EQ(::sim::PendingDialogs(), 0u) << c.what;
    // The state is cleared whatever the outcome: a second installation starts clean.
    EXPECT_EQ(state.InstallMode, 0) << c.what;
    EXPECT_EQ(state.ProgramFolder, "") << c.what;

    // The pointer over Fine shows its hover picture; the click fades the window out and closes it.
    ui::sim::MoveTo(w, w.Img_Fine.Left() + 5, w.Img_Fine.Top() + 5);
    EXPECT_EQ(w.Img_Fine.PictureIndex(), 22) << c.what;
    ui::sim::Click(w, "Img_Fine");
    ui::sim::RunUntil([&w] { return !w.Visible(); }, "the fade-out");
    EXPECT_EQ(ui::sim::AlphaValues("FinInstallazione").back(), 0) << c.what;
    // After the fade-out the window is hidden, but the holder still owns it; freeing happens on
    // the next open or in TearDown.
    EXPECT_TRUE(FinInstallazione) << "closed, not freed: " << c.what;
    TearDown();
  }
}

TEST_F(InstallWindow, FineDoesNothingBeforeTheOutcomeAndAltF4LeavesOnlyAfterIt) {
  TFinInstallazione& w = Open();
  // Both attempts come during the fade-in, before any outcome exists.
  ui::sim::Click(w, "Img_Fine");  // disabled during the fade-in
  ui::sim::CloseBySystem(w);
  RunToOutcome(w);
  // A further simulated second, so that a close kept for later would have shown by now.
  ui::sim::RunFor(1000);
  EXPECT_TRUE(w.Visible()) << "neither the click nor Alt+F4 before the outcome closes the window";
  ui::sim::CloseBySystem(w);
  ui::sim::RunUntil([&w] { return !w.Visible(); }, "the fade-out after Alt+F4");
}

// ---- Input while the procedure runs ------------------------------------------------------------------

TEST_F(InstallWindow, ClicksAndCloseRequestsDuringTheProcedureReachNoWindow) {
  OtherWindow other;
  other.Show();
  TFinInstallazione& w = Open();
  // Started after Open so its ticks follow the fade ticks; the tick after the one that starts the
  // procedure then arrives during the procedure.
  other.StartInStep();
  bool sawBlocked = false;
  other.duringInstallation = [&](TFinInstallazione& window) {
    // Checked from inside the procedure: both windows must be disabled at that moment.
    sawBlocked = !window.Enabled() && !other.Enabled();
    ui::sim::Click(other, "Bottone");                         // the main window's install action
    // A press on the title label, which would begin dragging the window; the shared drag state
    // must stay idle.
    ui::sim::PressAt(window, window.Lb_Titolo.Left() + 2, window.Lb_Titolo.Top() + 2);  // a drag
    ui::sim::CloseBySystem(window);
    // Calls the close handler directly, as if a close reached the window even though it is
    // disabled.
    if (window.OnCloseRequest) window.OnCloseRequest(window);  // a close sent by the system all the same
  };
  RunToOutcome(w);
  ASSERT_TRUE(other.acted) << "the other window's timer ran while the procedure ran";
  EXPECT_TRUE(sawBlocked) << "every window is disabled while the procedure runs";
  EXPECT_EQ(other.clicks, 0);
  EXPECT_FALSE(SharedDrag().dragging);
  ui::sim::RunFor(1000);
  EXPECT_TRUE(w.Visible()) << "the close requests were not kept for later";
  EXPECT_TRUE(w.Enabled());
  EXPECT_TRUE(other.Enabled());
  ui::sim::Click(other, "Bottone");
  EXPECT_EQ(other.clicks, 1) << "the other window takes clicks again afterwards";
}

TEST_F(InstallWindow, TheOverwritePromptTakesInputWhileTheRestStaysBlocked) {
  PreviousInstallation();
  OtherWindow other;
  other.Show();
  TFinInstallazione& w = Open();
  ui::sim::WaitUntil([] { return FinSovrascrivi && !FinSovrascrivi->FadingIn(); }, "the overwrite prompt");
  // Runs once the prompt has faded in, while the installation is still running and waiting for its
  // answer.
  ui::sim::Then([&] {
    TFinSovrascrivi& prompt = *FinSovrascrivi;
    EXPECT_TRUE(w.Installing());
    EXPECT_FALSE(w.Enabled());
    EXPECT_FALSE(other.Enabled());
    // This click must not reach the other window; other.clicks is checked as 0 after the run.
    ui::sim::Click(other, "Bottone");
    ASSERT_EQ(prompt.Lv_Domande.ItemCount(), 2);
    EXPECT_EQ(prompt.Lv_Domande.Items()[0].caption, "Sostituire le impostazioni di Velto Strade?");
    EXPECT_FALSE(prompt.Lv_Domande.ItemChecked(0));
    EXPECT_EQ(prompt.Lv_Domande.Items()[1].caption, "Sostituire il file Leggimi?");
    EXPECT_TRUE(prompt.Lv_Domande.ItemChecked(1));
    // Reverses both starting ticks: the settings question becomes ticked and the Leggimi question
    // unticked.
    ui::sim::TickItem(prompt, "Lv_Domande", 0, true);
    ui::sim::TickItem(prompt, "Lv_Domande", 1, false);
    ui::sim::Click(prompt, "Img_Avanti");
  });
  RunToOutcome(w);
  EXPECT_EQ(other.clicks, 0);
  EXPECT_EQ(w.Result().outcome, InstallOutcome::Completed);
  // Ticked: backed up and replaced. Unticked: left as it was, without a backup.
  EXPECT_EQ(Content(std::string(kProgram) + "\\Strade.ini").rfind("nuovo Strade.ini\r\n[General]", 0), 0u)
      << "the new settings file, with the installation's settings written into it";
  // The ticked settings file was backed up with the .OLD suffix before it was replaced.
  EXPECT_EQ(Content(std::string(kProgram) + "\\Strade.ini.OLD"), "vecchio Strade.ini");
  EXPECT_EQ(Content(std::string(kProgram) + "\\Leggimi.txt"), "vecchio Leggimi.txt");
  EXPECT_EQ(Content(std::string(kProgram) + "\\Leggimi.txt.OLD"), "<missing>");
  // Modello.mod was never asked about, yet it still gets a backup, through its list entry alone.
  EXPECT_EQ(Content(std::string(kProgram) + "\\Modello.mod.OLD"), "vecchio Modello.mod");
  EXPECT_FALSE(FinSovrascrivi) << "the prompt is freed";
  EXPECT_TRUE(other.Enabled());
}

TEST_F(InstallWindow, NewInstallationAndReinstallationAskNothing) {
  // Modes 1 and 3 never create the prompt, even over an earlier installation, and replace
  // Leggimi.txt without asking.
  for (int mode : {1, 3}) {
    SetUp();
    PreviousInstallation();
    state.InstallMode = mode;
    TFinInstallazione& w = Open();
    RunToOutcome(w);
    EXPECT_EQ(ui::sim::CreatedCount("FinSovrascrivi"), 0) << "mode " << mode;
    EXPECT_EQ(Content(std::string(kProgram) + "\\Leggimi.txt"), "nuovo Leggimi.txt") << "mode " << mode;
    TearDown();
  }
}

// ---- The font compatibility question -----------------------------------------------------------------

TEST_F(InstallWindow, FontCompatibilityQuestionIsAskedAndItsAnswerKept) {
  for (const int answer : {plat::kIdYes, plat::kIdNo}) {
    SetUp();
    // A compatibility line ending in a 0 flag; a yes answer turns that flag into 1, a no answer
    // leaves it at 0.
    Put("D:\\STRADE\\CAD.INI", "[Compatibilita]\r\nC2=AutoCAD R14§romans.shx§0\r\n");
    // CAD.INI is installed with the program.
    std::string data = Content("D:\\STRADE\\Strade.lst");
    const std::string from = "Max#=4\r\n";
    // Raises the program group's count from 4 to 5 and adds CAD.INI, so that it is copied with the
    // program.
    data.replace(data.find(from), from.size(), "Max#=5\r\nFile5=CAD.INI,CAD.INI,1,,,\r\n");
    Put("D:\\STRADE\\Strade.lst", data);
    ::sim::ExpectMessageBox(answer);
    TFinInstallazione& w = Open();
    RunToOutcome(w);
    // The font question is the only box; a clean run raises no other.
    ASSERT_EQ(::sim::Dialogs().size(), 1u);
    EXPECT_EQ(::sim::Dialogs()[0].caption, "Messaggio Installazione");
    EXPECT_NE(::sim::Dialogs()[0].text.find("font"), std::string::npos);
    EXPECT_EQ(ui::ScreenCursor(), ui::CursorShape::Default);
    std::string cad;
    ::sim::ReadFileBytes(std::string(kProgram) + "\\CAD.INI", cad);
    EXPECT_NE(cad.find(answer == plat::kIdYes ? "romans.shx§1" : "romans.shx§0"), std::string::npos) << cad;
    TearDown();
  }
}

// ---- Opening -------------------------------------------------------------------------------------------

TEST_F(InstallWindow, DestinationPageNextOpensItAndANewOneReplacesTheClosedOne) {
  // Links the installation window to the wizard so the destination page's Next opens it.
  ConnectInstallationWindow();
  ASSERT_TRUE(OpenDestinationPage(state));
  // Next becomes enabled only after the page has proposed folders; the proposal equals kProgram.
  ui::sim::RunUntil([] { return FinDestinationFolder && FinDestinationFolder->Img_Avanti.Enabled(); },
                    "the destination page's proposal");
  EXPECT_EQ(FinDestinationFolder->TE_DirProgramma.Text(), kProgram);
  ui::sim::Click(*FinDestinationFolder, "Img_Avanti");
  ui::sim::RunUntil([] { return FinInstallazione && FinInstallazione->Finished(); }, "the installation");
  EXPECT_FALSE(FinDestinationFolder) << "the destination page faded out and freed itself";
  // A raw pointer is kept so the first window can still be checked after the holder moves on.
  TFinInstallazione* first = FinInstallazione.get();
  EXPECT_EQ(first->Result().outcome, InstallOutcome::Completed);
  ui::sim::Click(*first, "Img_Fine");
  ui::sim::RunUntil([first] { return !first->Visible(); }, "the fade-out");

  // A second installation, on the state the first one cleared and a new choice filled again.
  state.SelectedProduct = 0;
  // Refills what the first run cleared, this time asking for an update (mode 2).
  state.ProductCodes = "P";
  state.InstallMode = 2;
  state.ProgramFolder = kProgram;
  state.DataFolder = kData;
  ASSERT_TRUE(OpenInstallationWindow(state));
  EXPECT_NE(FinInstallazione.get(), nullptr);
  // Form records keep every window ever created with its disposal time, -1 while it is alive; two
  // records show that the second open made a new window and freed the first.
  std::vector<const ui::sim::FormRecord*> windows;
  for (const ui::sim::FormRecord& r : ui::sim::Records())
    if (r.name == "FinInstallazione") windows.push_back(&r);
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_NE(windows[0]->disposedAt, -1) << "the closed window was freed";
  EXPECT_EQ(windows[1]->disposedAt, -1);
}

TEST_F(InstallWindow, WithoutItsBackgroundTheDestinationPageStays) {
  ConnectInstallationWindow();
  ui::sim::RemoveFile("D:\\ImgCD\\Sfondo\\sf_sm_b.bmp");
  ::sim::ExpectMessageBox(plat::kIdOk);
  EXPECT_FALSE(WizardHooks().OpenInstallationWindow(state));
  EXPECT_FALSE(FinInstallazione);
  ASSERT_EQ(::sim::Dialogs().size(), 1u);
  EXPECT_NE(::sim::Dialogs()[0].text.find("sf_sm_b.bmp"), std::string::npos);
  // A refused open leaves the state as it was, with mode still 1.
  EXPECT_EQ(state.InstallMode, 1) << "the request is kept for another try";
}

}  // namespace
