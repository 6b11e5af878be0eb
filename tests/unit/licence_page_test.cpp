// The licence agreement page on the simulated machine: the agreement's layout, the titles of the
// runs, the radio buttons and the next button, printing, the cancel question, where Next leads,
// and the main window's install actions opening the page.
#include "wizard/licence_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim.h"
#include "platform/sim/ui_sim.h"
#include "shell/installer_state.h"
#include "shell/main_window.h"
#include "tests/unit/window_fixture.h"
#include "wizard/destination_page.h"
#include "wizard/wizard_hooks.h"

namespace {

// Each test gets a window test on the simulated machine, a fixed drive C, and a state with two
// products on medium D, the second one selected. The fixture's state is the object every page and
// hook receives.
class LicencePage : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_sim::BeginWindowTest();
    ::sim::MapTempDrive('C', plat::DriveType::Fixed);
    // Starting from a fresh InstallerState stops flags that some tests set, such as DemoMode and
    // AcadUtilityMode, from carrying over into the next test.
    state = InstallerState();
    state.MediumRoot = "D:\\";
    ListaOggetti topografia;
    topografia.name = "Velto Topografia";
    topografia.dir = "TOPOGRAFIA";
    topografia.exe = "VTopo.exe";
    topografia.ini = "Topografia.ini";
    ListaOggetti strade;
    strade.name = "Velto Strade";
    strade.dir = "STRADE";
    strade.exe = "VStrade.exe";
    strade.ini = "Strade.ini";
    state.ProductList = {topografia, strade};
    // Index 1 is the second entry, Velto Strade, which is why the plain product case of
    // TitleNamesTheRun expects that name.
    state.SelectedProduct = 1;
    // The destination page opens only when this background exists.
    // NextWhenTheNextPageCannotOpenStays removes it to get the message that names this path.
    ui::sim::PutBitmapFile("D:\\ImgCD\\Sfondo\\sf_inst.bmp", ui::Bitmap(985, 738, ui::Rgb{235, 240, 248}));
  }
  void TearDown() override {
    // Every global page holder the tests can fill is cleared before the window test ends, so no
    // page outlives its test.
    FinAccettaLicenza.Clear();
    FinDestinationFolder.Clear();
    FinVUVAMain.Clear();
    testing_sim::EndWindowTest();
  }

  // A new page, shown and faded in.
  TFinAccettaLicenza& Open() {
    // OpenLicencePage fills the global FinAccettaLicenza. The returned reference points at that
    // page and stays valid only until the page frees itself.
    EXPECT_TRUE(OpenLicencePage(state));
    EXPECT_TRUE(FinAccettaLicenza);
    // The page ignores its buttons while fading in, as ButtonsDoNothingWhileFadingIn shows, so
    // tests click only after this wait.
    ui::sim::RunUntil([] { return !FinAccettaLicenza->FadingIn(); }, "the fade-in");
    return *FinAccettaLicenza;
  }

  InstallerState state;
};

// Only ASCII lowercase letters fail the check. Digits, punctuation, blanks, bytes outside ASCII
// and an empty line all pass, which is why the notice loop checks for emptiness first.
bool IsCapitals(const std::string& line) {
  for (char c : line)
    if (c >= 'a' && c <= 'z') return false;
  return true;
}

TEST(LicenceAgreement, SixtyLinesLaidOutByTheRules) {
  const std::vector<std::string> lines = LicenceAgreementLines();
  ASSERT_EQ(lines.size(), 60u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Each line is at most 75 characters, has no CR, LF or tab, and never ends in a blank. Empty
    // lines are allowed and skip the trailing-blank check.
    EXPECT_LE(lines[i].size(), 75u) << "line " << i + 1 << ": " << lines[i];
    EXPECT_EQ(lines[i].find_first_of("\r\n\t"), std::string::npos) << "line " << i + 1;
    if (!lines[i].empty()) {
      EXPECT_NE(lines[i].back(), ' ') << "line " << i + 1;
    }
  }
  // The notice: nine lines in capitals, then the heading.
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_FALSE(lines[i].empty()) << "line " << i + 1;
    EXPECT_TRUE(IsCapitals(lines[i])) << "line " << i + 1 << ": " << lines[i];
  }
  std::size_t heading = 9;
  while (heading < lines.size() && lines[heading].empty()) ++heading;
  ASSERT_LT(heading, lines.size());
  EXPECT_EQ(lines[heading], "CONTRATTO DI LICENZA D'USO");

  // Eight conditions: a bullet and two blanks, continuation lines indented by three blanks.
  int conditions = 0;
  // inCondition holds from a bullet line until the next empty line, and while it holds every
  // non-empty line must be a continuation. A non-empty line outside a condition and without a
  // bullet is not checked.
  bool inCondition = false;
  for (std::size_t i = heading + 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // rfind with position 0 matches only at the start of the line, so this tests for the
    // bullet-and-two-blanks prefix.
    if (line.rfind("\x95  ", 0) == 0) {
      ++conditions;
      inCondition = true;
      // The character after the bullet and its two blanks must not be a third blank, so the text
      // starts at the fourth column.
      EXPECT_NE(line[3], ' ') << "line " << i + 1;
    } else if (inCondition && !line.empty()) {
      // With the check below, a continuation starts with exactly three blanks, which lines its
      // text up with the text after the bullet.
      EXPECT_EQ(line.rfind("   ", 0), 0u) << "line " << i + 1 << ": " << line;
      EXPECT_NE(line[3], ' ') << "line " << i + 1;
    } else if (line.empty()) {
      inCondition = false;
    }
  }
  EXPECT_EQ(conditions, 8);
}

TEST_F(LicencePage, OpensWithTheAgreementAndNextDisabled) {
  TFinAccettaLicenza& page = Open();
  EXPECT_EQ(page.Caption(), "Licenza d'uso");
  EXPECT_TRUE(page.TopMost());
  EXPECT_EQ(page.MemoLicenza2.Lines(), LicenceAgreementLines());
  EXPECT_TRUE(page.MemoLicenza2.ReadOnly());
  EXPECT_FALSE(page.MemoLicenza2.WordWrap());
  // Neither radio button is checked at first, so Next stays disabled until the user chooses.
  EXPECT_FALSE(page.RB_Accetto.Checked());
  EXPECT_FALSE(page.RB_NonAccetto.Checked());
  EXPECT_FALSE(page.Img_Avanti.Enabled());
  // These are the resting pictures. RadioButtonsEnableAndDisableNext traces how Next's picture
  // follows its state and the pointer.
  EXPECT_EQ(page.Img_Avanti.PictureIndex(), 8);
  EXPECT_EQ(page.Img_Annulla.PictureIndex(), 1);
  EXPECT_EQ(page.Img_Stampa.PictureIndex(), 5);
  for (ui::Component* c : page.Components()) {
    // Timers and translators are skipped because they have no place on the page. Every other
    // component must have a width and end within the page's width and height.
    if (dynamic_cast<ui::Timer*>(c) || dynamic_cast<ui::Translator*>(c)) continue;
    EXPECT_GT(c->Width(), 0) << c->Name();
    EXPECT_LE(c->Left() + c->Width(), page.Width()) << c->Name();
    EXPECT_LE(c->Top() + c->Height(), page.Height()) << c->Name();
  }
  // Faded in like every window, to full opacity.
  const std::vector<int> alphas = ui::sim::AlphaValues("FinAccettaLicenza");
  ASSERT_FALSE(alphas.empty());
  EXPECT_EQ(alphas.front(), 0);
  EXPECT_EQ(alphas.back(), 255);
}

TEST_F(LicencePage, TitleNamesTheRun) {
  struct Case {
    const char* what;
    int product;
    bool demo, acad;
    const char* title;
  };
  // The last two cases differ only in DemoMode. With AcadUtilityMode set and product kAcadMenus,
  // the title is the utility one and no DEMO suffix is added.
  const Case cases[] = {
      {"product", 1, false, false, "Installazione di Velto Strade"},
      {"DEMO", 0, true, false, "Installazione di Velto Topografia (DEMO)"},
      {"AutoCAD menus", InstallerState::kAcadMenus, false, true, "Installazione utility - Menù Velto® per AutoCAD®"},
      {"AutoCAD menus in a DEMO run: the utility title, no suffix", InstallerState::kAcadMenus, true, true,
       "Installazione utility - Menù Velto® per AutoCAD®"},
  };
  for (const Case& c : cases) {
    state.SelectedProduct = c.product;
    state.DemoMode = c.demo;
    state.AcadUtilityMode = c.acad;
    EXPECT_EQ(Open().Lb_Titolo.Caption(), c.title) << c.what;
  }
  EXPECT_EQ(ui::sim::CreatedCount("FinAccettaLicenza"), 4);  // a new window each time
}

TEST_F(LicencePage, RadioButtonsEnableAndDisableNext) {
  TFinAccettaLicenza& page = Open();
  // The middle of Next, used to put the pointer over it.
  const int nextX = page.Img_Avanti.Left() + page.Img_Avanti.Width() / 2;
  const int nextY = page.Img_Avanti.Top() + page.Img_Avanti.Height() / 2;
  // Disabled: the pointer over it changes nothing, a click does nothing.
  ui::sim::MoveTo(page, nextX, nextY);
  EXPECT_EQ(page.Img_Avanti.PictureIndex(), 8);
  ui::sim::Click(page, "Img_Avanti");
  EXPECT_FALSE(FinDestinationFolder);

  struct Step {
    const char* radio;
    bool enabled;
    int picture;
  };
  // Accepting, rejecting, then accepting again shows that Next is enabled again after a rejection.
  // Enabled, Next rests on picture 9 and shows 10 under the pointer; disabled, it stays on 8
  // either way.
  for (const Step& s : {Step{"RB_Accetto", true, 9}, Step{"RB_NonAccetto", false, 8}, Step{"RB_Accetto", true, 9}}) {
    // The pointer moves away first, so the picture read after the click is the resting one, not
    // the hover one.
    ui::sim::MoveTo(page, 400, 300);
    ui::sim::Click(page, s.radio);
    EXPECT_EQ(page.Img_Avanti.Enabled(), s.enabled) << s.radio;
    EXPECT_EQ(page.Img_Avanti.PictureIndex(), s.picture) << s.radio;
    EXPECT_EQ(page.RB_Accetto.Checked(), s.enabled) << s.radio;
    EXPECT_EQ(page.RB_NonAccetto.Checked(), !s.enabled) << s.radio;
    ui::sim::MoveTo(page, nextX, nextY);
    EXPECT_EQ(page.Img_Avanti.PictureIndex(), s.enabled ? 10 : 8) << s.radio;
  }
  ui::sim::MoveTo(page, 400, 300);
  EXPECT_EQ(page.Img_Avanti.PictureIndex(), 9);
  // The other buttons' hover pictures.
  ui::sim::MoveTo(page, page.Img_Stampa.Left() + 10, page.Img_Stampa.Top() + 10);
  EXPECT_EQ(page.Img_Stampa.PictureIndex(), 6);
  ui::sim::MoveTo(page, page.Img_Annulla.Left() + 10, page.Img_Annulla.Top() + 10);
  EXPECT_EQ(page.Img_Annulla.PictureIndex(), 2);
  // The print button went back from 6 to 5 when the pointer left it for cancel.
  EXPECT_EQ(page.Img_Stampa.PictureIndex(), 5);
}

TEST_F(LicencePage, PrintingTheAgreement) {
  TFinAccettaLicenza& page = Open();
  struct Case {
    plat::PrintOutcome outcome;
    bool errorBox;
  };
  // Cancelled, printed and failed outcomes in turn. Only the failure adds an error box, which is
  // answered with OK.
  const Case cases[] = {{plat::PrintOutcome::Cancelled, false},
                        {plat::PrintOutcome::Printed, false},
                        {plat::PrintOutcome::Failed, true},
                        {plat::PrintOutcome::Printed, false}};  // the page can print again after an error
  // seen counts the dialogs recorded before the current click, because Dialogs accumulates across
  // iterations. Example: after the cancel and the first print seen is 2, the failure adds records
  // 2 and 3, and the last print reads record 4.
  std::size_t seen = 0;
  for (const Case& c : cases) {
    ::sim::ExpectPrint(c.outcome);
    if (c.errorBox) ::sim::ExpectMessageBox(plat::kIdOk);
    ui::sim::Click(page, "Img_Stampa");
    const auto& dialogs = ::sim::Dialogs();
    // Each click records one print dialog, plus the error box after it when printing fails.
    ASSERT_EQ(dialogs.size(), seen + (c.errorBox ? 2 : 1));
    const ::sim::DialogRecord& print = dialogs[seen];
    EXPECT_EQ(print.kind, ::sim::DialogKind::Print);
    // Only a completed print is checked for the full text; the caption and font are checked for
    // every outcome.
    if (c.outcome == plat::PrintOutcome::Printed) {
      EXPECT_EQ(print.lines, LicenceAgreementLines());  // every line, in order
    }
    EXPECT_EQ(print.text, "Contratto di licenza d'uso");
    EXPECT_EQ(print.font.face, "Verdana");
    EXPECT_EQ(print.font.pointSize, 9);  // the memo's 15 pixels at 120 pixels per inch
    EXPECT_FALSE(print.font.bold);
    if (c.errorBox) {
      const ::sim::DialogRecord& box = dialogs[seen + 1];
      EXPECT_EQ(box.kind, ::sim::DialogKind::MessageBox);
      EXPECT_EQ(box.caption, "Installazione prodotti");
      EXPECT_EQ(box.icon, plat::MsgIcon::Error);
      EXPECT_EQ(box.text.find("Errore durante la stampa"), 0u) << box.text;
    }
    seen = dialogs.size();
    EXPECT_TRUE(page.Visible());
    // The fade-out timer stays off, so neither printing nor a print failure starts closing the
    // page.
    EXPECT_FALSE(page.Tmr_Grafico.Enabled());  // no fade-out
  }
}

TEST_F(LicencePage, CancelAsksWithNoAsDefault) {
  TFinAccettaLicenza& page = Open();
  // Accepting first lets the test see that a No answer keeps the choice and the enabled Next.
  ui::sim::Click(page, "RB_Accetto");
  ::sim::ExpectMessageBox(plat::kIdNo);
  ui::sim::Click(page, "Img_Annulla");
  ASSERT_EQ(::sim::Dialogs().size(), 1u);
  const ::sim::DialogRecord& box = ::sim::Dialogs()[0];
  EXPECT_EQ(box.text, "Uscire dal programma di installazione?");
  EXPECT_EQ(box.caption, "Installazione prodotti");
  EXPECT_EQ(box.buttons, plat::kButtonsYesNo);
  EXPECT_EQ(box.icon, plat::MsgIcon::Question);
  // The second of Yes and No is the default, so a default answer means No, which the
  // kAnswerDefault step below relies on.
  EXPECT_EQ(box.defaultButton, 2);
  // No: the page stays as it was, with its choice.
  ui::sim::RunFor(500);
  EXPECT_TRUE(page.Visible());
  EXPECT_TRUE(page.RB_Accetto.Checked());
  EXPECT_TRUE(page.Img_Avanti.Enabled());

  // Yes (here with the Enter key's default): No again. Then Yes: the page fades out and frees itself.
  ::sim::ExpectMessageBox(::sim::kAnswerDefault);
  ui::sim::Click(page, "Img_Annulla");
  // The recorded answer confirms that the default resolved to No.
  EXPECT_EQ(::sim::Dialogs().back().answer, plat::kIdNo);
  ui::sim::RunFor(500);
  ASSERT_TRUE(FinAccettaLicenza);
  ::sim::ExpectMessageBox(plat::kIdYes);
  ui::sim::Click(page, "Img_Annulla");
  // The global holder empties once the page frees itself, which ends the wait.
  ui::sim::RunUntil([] { return !FinAccettaLicenza; }, "the page to free itself");
  // Record keeps the page's entry after the page is gone; a non-negative disposedAt shows it was
  // disposed.
  EXPECT_GE(ui::sim::Record("FinAccettaLicenza").disposedAt, 0);
  EXPECT_FALSE(FinDestinationFolder);
}

TEST_F(LicencePage, NextLeadsByTheRun) {
  struct Case {
    const char* what;
    bool demo, acad;
    bool destination;
  };
  // Only AutoCAD menus without DEMO lead to the paths page. With DemoMode also set, Next goes to
  // the destination page as it does for a product.
  const Case cases[] = {
      {"product", false, false, true},
      {"DEMO", true, false, true},
      {"AutoCAD menus", false, true, false},
      {"AutoCAD menus with DEMO still set", true, true, true},
  };
  for (const Case& c : cases) {
    int pathsPages = 0;
    // The hook is set anew for each case, so pathsPages counts only this case's calls. It must
    // receive the fixture's state itself, not a copy.
    WizardHooks().OpenAcadPathsPage = [&](InstallerState& s) {
      EXPECT_EQ(&s, &state);
      ++pathsPages;
      return true;
    };
    state.DemoMode = c.demo;
    state.AcadUtilityMode = c.acad;
    // CreatedCount grows over the whole test, so the count from before this case is subtracted.
    const int destinations = ui::sim::CreatedCount("FinDestinationFolder");
    TFinAccettaLicenza& page = Open();
    ui::sim::Click(page, "RB_Accetto");
    ui::sim::Click(page, "Img_Avanti");
    EXPECT_EQ(ui::sim::CreatedCount("FinDestinationFolder") - destinations, c.destination ? 1 : 0) << c.what;
    EXPECT_EQ(pathsPages, c.destination ? 0 : 1) << c.what;
    if (c.destination) {
      EXPECT_TRUE(FinDestinationFolder && FinDestinationFolder->Visible()) << c.what;
    }
    // A second click while the page fades out opens nothing more.
    ui::sim::Click(page, "Img_Avanti");
    EXPECT_EQ(ui::sim::CreatedCount("FinDestinationFolder") - destinations, c.destination ? 1 : 0) << c.what;
    // Waiting for the page to free itself lets the next Open start from an empty holder.
    ui::sim::RunUntil([] { return !FinAccettaLicenza; }, "the licence page to free itself");
    // The destination page is freed too, so the next case's checks of FinDestinationFolder see
    // only its own page.
    if (FinDestinationFolder) FreeWindowIn(FinDestinationFolder);
  }
}

TEST_F(LicencePage, NextWhenTheNextPageCannotOpenStays) {
  // The paths page's opener refuses (it has told the user why): the licence page stays.
  state.AcadUtilityMode = true;
  WizardHooks().OpenAcadPathsPage = [](InstallerState&) { return false; };
  TFinAccettaLicenza& page = Open();
  ui::sim::Click(page, "RB_Accetto");
  ui::sim::Click(page, "Img_Avanti");
  // After a second of simulated time the refused Next has neither closed nor hidden the page.
  ui::sim::RunFor(1000);
  EXPECT_TRUE(FinAccettaLicenza);
  EXPECT_TRUE(page.Visible());

  // Without its background the destination page cannot open: the user reads why.
  state.AcadUtilityMode = false;
  // Removing the destination page's background makes its opening fail, with a message that names
  // the missing path.
  ui::sim::RemoveFile("D:\\ImgCD\\Sfondo\\sf_inst.bmp");
  ::sim::ExpectMessageBox(plat::kIdOk);
  ui::sim::Click(page, "Img_Avanti");
  ASSERT_EQ(::sim::Dialogs().size(), 1u);
  EXPECT_EQ(::sim::Dialogs()[0].text, "Impossibile aprire la finestra: manca il file D:\\ImgCD\\Sfondo\\sf_inst.bmp.");
  ui::sim::RunFor(1000);
  EXPECT_TRUE(page.Visible());
}

TEST_F(LicencePage, ButtonsDoNothingWhileFadingIn) {
  ASSERT_TRUE(OpenLicencePage(state));
  TFinAccettaLicenza& page = *FinAccettaLicenza;
  // At 100 milliseconds the page is still fading in, as asserted before the clicks.
  ui::sim::RunFor(100);
  ASSERT_TRUE(page.FadingIn());
  ui::sim::Click(page, "RB_Accetto");
  ui::sim::Click(page, "Img_Avanti");
  ui::sim::Click(page, "Img_Annulla");  // no question either
  EXPECT_TRUE(::sim::Dialogs().empty());
  EXPECT_FALSE(FinDestinationFolder);
  ui::sim::RunFor(2000);
  EXPECT_TRUE(page.Visible());
  ui::sim::Click(page, "Img_Avanti");  // faded in: now it goes on
  EXPECT_TRUE(FinDestinationFolder);
}

TEST_F(LicencePage, DraggedByTheTopBandAndTheTitle) {
  TFinAccettaLicenza& page = Open();
  ui::sim::PressAt(page, 500, 50);  // below the band
  EXPECT_FALSE(SharedDrag().dragging);
  ui::sim::ReleaseAt(page, 500, 50);
  // y 12 lies in the top band, so pressing there starts the shared drag.
  ui::sim::PressAt(page, 500, 12);
  EXPECT_TRUE(SharedDrag().dragging);
  // The grab point was (500, 12) within the page. Moving the pointer to screen (600, 100) puts the
  // page's left at 600 - 500 = 100 and its top at 100 - 12 = 88.
  ui::sim::MoveToScreen(page, 600, 100);
  EXPECT_EQ(page.Left(), 100);
  EXPECT_EQ(page.Top(), 88);
  ui::sim::ReleaseAt(page, 500, 12);
  EXPECT_FALSE(SharedDrag().dragging);
}

TEST_F(LicencePage, InstallActionsOfTheMainWindowOpenIt) {
  ui::sim::PutBitmapFile("D:\\ImgCD\\Sfondo\\sf_pres.bmp", ui::Bitmap(800, 600, ui::Rgb{230, 235, 245}));
  // A catalogue with one product on the medium, read by the main window when it is created.
  ASSERT_TRUE(::sim::WriteFileBytes("D:\\Inst.ini",
                                    "[OBJECT]\r\nNumItem=1\r\nItem1=Velto Strade\r\n[Velto Strade]\r\nplatform=W32\r\n"
                                    "dir=STRADE\r\nexe=VStrade.exe\r\nini=Strade.ini\r\n"));
  ASSERT_TRUE(::sim::MakeDirs("D:\\STRADE"));
  // Linking the wizard pages makes the main window's install actions open the real licence page,
  // as the loop below checks.
  ConnectWizardPages();
  // Emptying the fixture's products leaves the window to read them from Inst.ini.
  state.ProductList.clear();
  state.SelectedProduct = InstallerState::kNoProduct;
  ASSERT_TRUE(CreateWindowInto(FinVUVAMain, state));
  FinVUVAMain->Show();
  ui::sim::RunUntil([] { return !FinVUVAMain->FadingIn(); }, "the main window");
  // Clicking the product label shows its install actions.
  ui::sim::Click(*FinVUVAMain, "LB_Prog1");

  struct Case {
    const char* action;
    const char* title;
  };
  for (const Case& c : {Case{"Lb_Installa", "Installazione di Velto Strade"},
                        Case{"Lb_InstallaDEMO", "Installazione di Velto Strade (DEMO)"}}) {
    ui::sim::Click(*FinVUVAMain, c.action);
    ASSERT_TRUE(FinAccettaLicenza) << c.action;
    EXPECT_TRUE(FinAccettaLicenza->Visible()) << c.action;
    EXPECT_EQ(FinAccettaLicenza->Lb_Titolo.Caption(), c.title);
    ui::sim::RunUntil([] { return !FinAccettaLicenza->FadingIn(); }, "the licence page");
  }
  // Each action opened a page of its own; the main window stays.
  EXPECT_EQ(ui::sim::CreatedCount("FinAccettaLicenza"), 2);
  EXPECT_TRUE(FinVUVAMain->Visible());
}

}  // namespace
