// Start-up on the simulated machine: the single-instance check, the splash's timing on the virtual
// clock, MediumRoot, the main window's frame run modally, and the end of the program when the main
// window cannot be opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim.h"
#include "platform/sim/ui_sim.h"
#include "shell/app_main.h"
#include "shell/installer_state.h"
#include "shell/main_window.h"
#include "shell/splash.h"
#include "tests/unit/sim_fixture.h"

namespace {

class Startup : public ::testing::Test {
 protected:
  // Resets the shared drag state before every test, so a drag left in it by an earlier test cannot
  // carry over.
  void SetUp() override { SharedDrag() = DragState(); }

  testing_sim::SimulatedMachine machine;

  // A medium on drive `letter` in `folder` ("" for the root), with the main window's background.
  static void Medium(char letter, const std::string& folder) {
    ::sim::MapTempDrive(letter, plat::DriveType::CdRom);
    // 'E' with "setup\\" gives "E:\\setup\\", and 'D' with "" gives "D:\\"; the module file name
    // set next places the program in that folder, and the tests expect MediumRoot to equal this
    // root.
    const std::string root = std::string(1, letter) + ":\\" + folder;
    ::sim::SetModuleFileName(root + "Setup.exe");
    // The main window needs this picture under the medium root when it opens; the last test
    // removes the file to make that opening fail.
    ui::Bitmap background(800, 600, ui::Rgb{230, 235, 245});
    background.FillRect(0, 0, 4, 4, ui::kTransparentKey);
    ui::sim::PutBitmapFile(root + "ImgCD\\Sfondo\\sf_pres.bmp", background);
  }

  static bool MainSteady() {
    // FinVUVAMain is null before the main window is created and again after it is freed, so it is
    // checked first; the rest is true only once the fade-in has ended at full opacity.
    return FinVUVAMain && FinVUVAMain->Visible() && !FinVUVAMain->FadingIn() && FinVUVAMain->Alpha() == 255;
  }

  // The user waits for the main window to settle and clicks its close button.
  static void UserClosesMainWindow() {
    // These calls only queue steps, which run in order on the virtual clock while RunApplication
    // or AppMain runs, so they must be queued before that call.
    ui::sim::WaitUntil(MainSteady, "the main window");
    ui::sim::Then([] { ui::sim::Click(*FinVUVAMain, "Img_Bt_Chiudi"); });
  }
};

// One fade in and out in steps of 15: 0 to 255 is 18 values and 240 down to 0 is 17 more, 35 in
// all, with 255 at index 17.
std::vector<int> FullFade() {
  std::vector<int> v;
  for (int a = 0; a <= 255; a += 15) v.push_back(a);
  for (int a = 240; a >= 0; a -= 15) v.push_back(a);
  return v;
}

TEST_F(Startup, SplashFadesHoldsAndHandsOverToTheMainWindow) {
  Medium('E', "setup\\");
  ui::InitApplication(kApplicationWindowClass);
  InstallerState state;
  // Not deleted here: it is expected to be disposed by the time RunApplication returns.
  auto* splash = new TFinApertura(state);
  EXPECT_EQ(splash->Caption(), "Velto");
  EXPECT_EQ(splash->Label1.Caption(), "2002-2017");
  EXPECT_EQ(splash->Label1.GetFont().face, "MS Sans Serif");
  EXPECT_EQ(splash->Label1.GetFont().height, 11);  // 8 points
  EXPECT_TRUE(splash->Label1.GetFont().bold);
  EXPECT_EQ(splash->Width(), 600);
  EXPECT_FALSE(splash->GetRegion()->Contains(0, 0));  // the built-in picture's corners are cut off
  EXPECT_TRUE(splash->GetRegion()->Contains(300, 200));

  // -1 and "?" mean never recorded, so a step that never ran shows as a mismatch.
  std::int64_t mainShownAt = -1;
  std::string rootBeforeHandOver = "?";
  // 2800 comes after the 425-unit fade-in and the 2000 hold but before the fade-out ends at 2850,
  // so the root is read while the splash is still fading out.
  ui::sim::WaitUntil([] { return ui::sim::Now() >= 2800; }, "the fade-out");
  ui::sim::Then([&] { rootBeforeHandOver = state.MediumRoot; });
  ui::sim::WaitUntil([] { return FinVUVAMain && FinVUVAMain->Visible(); }, "the main window");
  ui::sim::Then([&] {
    mainShownAt = ui::sim::Now();
    EXPECT_FALSE(splash->Visible());
    EXPECT_TRUE(FinVUVAMain->Modal());
    EXPECT_EQ(FinVUVAMain->Lb_Titolo.Caption(), "Orvane - Installazione programmi");
  });
  UserClosesMainWindow();
  ui::RunApplication(*splash);

  EXPECT_EQ(rootBeforeHandOver, "");  // nothing sets it before the splash has faded out
  EXPECT_EQ(state.MediumRoot, "E:\\setup\\");
  // 17 steps of 25 reach full opacity at 425, the hold adds 2000 and 17 more steps fade out: 425 +
  // 2000 + 425 = 2850, so the main window shows only after the splash has fully faded.
  EXPECT_EQ(mainShownAt, 17 * 25 + 2000 + 17 * 25);
  // The hold is a single Sleep of 2000; the fade steps never go through Sleep.
  EXPECT_EQ(ui::sim::Sleeps(), (std::vector<int>{2000}));
  EXPECT_EQ(ui::sim::AlphaValues("FinApertura"), FullFade());
  const auto& splashAlphas = ui::sim::Record("FinApertura").alphas;
  EXPECT_EQ(splashAlphas[17].at, 425);          // 255, then the hold
  EXPECT_EQ(splashAlphas[18].at, 425 + 2000 + 25);  // 240
  EXPECT_EQ(ui::sim::AlphaValues("FinVUVAMain"), FullFade());

  // The main window was freed when its modal run ended, then the splash closed and the program ended.
  EXPECT_FALSE(FinVUVAMain);
  const ui::sim::FormRecord& main = ui::sim::Record("FinVUVAMain");
  EXPECT_EQ(main.shows.front().at, mainShownAt);
  EXPECT_GE(main.disposedAt, 0);
  EXPECT_GE(ui::sim::Record("FinApertura").disposedAt, main.disposedAt);
  EXPECT_TRUE(ui::Form::AllForms().empty());
}

TEST_F(Startup, MediumRootIsTheExecutablesFolderWithItsBackslash) {
  Medium('D', "");
  ui::InitApplication(kApplicationWindowClass);
  InstallerState state;
  auto* splash = new TFinApertura(state);
  UserClosesMainWindow();
  ui::RunApplication(*splash);
  EXPECT_EQ(state.MediumRoot, "D:\\");
}

// Without layered windows no alpha is recorded, yet the main window still appears at 2850, the
// same 425 + 2000 + 425 as with fading.
TEST_F(Startup, WithoutLayeredWindowsTheTimingIsTheSame) {
  Medium('D', "");
  ui::sim::SetLayeredWindows(false);
  std::int64_t shownAt = -1;
  ui::sim::WaitUntil([] { return FinVUVAMain && FinVUVAMain->Visible(); }, "the main window");
  ui::sim::Then([&] { shownAt = ui::sim::Now(); });
  UserClosesMainWindow();
  // AppMain runs the whole start-up itself, splash included, and returns 0 once the main window is
  // closed.
  EXPECT_EQ(AppMain(), 0);
  EXPECT_EQ(shownAt, 2850);
  EXPECT_TRUE(ui::sim::AlphaValues("FinApertura").empty());
}

TEST_F(Startup, ProgramRunsOnceAndCarriesTheApplicationTitle) {
  Medium('D', "");
  ui::sim::WaitUntil(MainSteady, "the main window");
  ui::sim::Then([] {
    // Only the hidden application window carries the title; no window caption does.
    EXPECT_EQ(ui::sim::ApplicationTitle(), "Installazione prodotti");
    for (ui::Form* f : ui::Form::AllForms()) EXPECT_EQ(f->Caption().find("Installazione prodotti"), std::string::npos);
    EXPECT_EQ(ui::sim::FindForm("FinVUVAMain")->Caption(), "Velto OFFICE 1.0");
    // A copy started now finds this one.
    EXPECT_NE(FindWindowByText("Installazione prodotti", ""), 0u);
  });
  UserClosesMainWindow();
  EXPECT_EQ(AppMain(), 0);
  EXPECT_EQ(ui::sim::CreatedCount("FinApertura"), 1);
  EXPECT_EQ(ui::sim::CreatedCount("FinVUVAMain"), 1);
  EXPECT_TRUE(::sim::Dialogs().empty());
}

// what names the case when printed and in the test name; title is the caption of a foreign window
// present at start-up; blocks says whether that window makes AppMain stop before showing anything.
struct TitleCase {
  const char* what;
  std::string title;
  bool blocks;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.what; }

class StartupTitles : public Startup, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(StartupTitles, SingleInstanceMatch) {
  const TitleCase& c = GetParam();
  Medium('D', "");
  ui::sim::AddForeignWindow(c.title, "CabinetWClass");
  // The close is queued only when start-up goes through, since a blocked start never shows a main
  // window to close.
  if (!c.blocks) UserClosesMainWindow();
  EXPECT_EQ(AppMain(), 0);
  // A blocked start shows nothing, sets no title and asks nothing.
  EXPECT_EQ(ui::sim::CreatedCount("FinApertura"), c.blocks ? 0 : 1);
  EXPECT_EQ(ui::sim::ApplicationTitle(), c.blocks ? "" : "Installazione prodotti");
  EXPECT_TRUE(::sim::Dialogs().empty());
}

const std::string kTitle = "Installazione prodotti";  // 22 characters
// These cases show a case-sensitive match of the title anywhere in a foreign caption, within its
// first 254 characters only: 232 + 22 = 254 still blocks, 240 + 22 = 262 does not, and an empty
// caption never does.
INSTANTIATE_TEST_SUITE_P(Cases, StartupTitles,
                         ::testing::Values(TitleCase{"the application title", kTitle, true},
                                           TitleCase{"a folder window so named", "C:\\Dati\\" + kTitle, true},
                                           TitleCase{"other letter case", "installazione prodotti", false},
                                           TitleCase{"ending at character 254", std::string(232, 'x') + kTitle, true},
                                           TitleCase{"crossing character 254", std::string(240, 'x') + kTitle, false},
                                           TitleCase{"wholly past character 254", std::string(260, 'x') + kTitle, false},
                                           TitleCase{"an empty title", "", false}),
                         [](const ::testing::TestParamInfo<TitleCase>& p) { return testing_sim::CaseName(p.param.what); });

// The title is found inside a longer caption; a non-empty second argument must appear in the
// window's class name, with matching case.
TEST_F(Startup, FindWindowMatchesTheClassWhenAsked) {
  ui::sim::AddForeignWindow("Esplora - Installazione prodotti", "CabinetWClass");
  EXPECT_NE(FindWindowByText("Installazione prodotti", ""), 0u);
  EXPECT_NE(FindWindowByText("Installazione prodotti", "Cabinet"), 0u);
  EXPECT_EQ(FindWindowByText("Installazione prodotti", "cabinet"), 0u);
  EXPECT_EQ(FindWindowByText("Installazione prodotti", "Notepad"), 0u);
  EXPECT_EQ(FindWindowByText("Altro", ""), 0u);
}

TEST_F(Startup, MissingMainWindowBackgroundEndsTheProgramWithAMessage) {
  Medium('D', "");
  ui::sim::RemoveFile("D:\\ImgCD\\Sfondo\\sf_pres.bmp");
  ::sim::ExpectMessageBox(plat::kIdOk);
  EXPECT_EQ(AppMain(), 1);
  ASSERT_EQ(::sim::Dialogs().size(), 1u);
  EXPECT_EQ(::sim::Dialogs()[0].text, "Impossibile aprire la finestra: manca il file D:\\ImgCD\\Sfondo\\sf_pres.bmp.");
  EXPECT_EQ(::sim::Dialogs()[0].caption, "Installazione prodotti");
  EXPECT_EQ(::sim::Dialogs()[0].icon, plat::MsgIcon::Error);
  EXPECT_EQ(ui::sim::CreatedCount("FinVUVAMain"), 1);  // attempted, and gone
  EXPECT_FALSE(FinVUVAMain);
  // The splash's last show entry is a hide, so it was off the screen before the program ended.
  EXPECT_EQ(ui::sim::Record("FinApertura").shows.back().shown, false);
  EXPECT_TRUE(ui::Form::AllForms().empty());
  EXPECT_EQ(ui::ScreenCursor(), ui::CursorShape::Default);
}

}  // namespace
