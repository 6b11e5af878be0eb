// The frame every window shares, on the simulated window system: fades, close requests, hover,
// drag, the region from the background, and the create and free helpers.
#include "shell/wizard_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim.h"
#include "platform/sim/ui_sim.h"
#include "tests/unit/sim_fixture.h"

namespace {

// The layout the test page is built from: one form line with its size, its design resolution of 96
// and the background file name, then one line per component. The tests look each component up by
// name. The buttons sit at y 250 with height 22, so they span y 250..272; the hover table below
// relies on that span.
const char kPageLayout[] = R"LAYOUT(
form Page class=TPage caption="Pagina" width=400 height=300 dpi=96 position=desktop background=page.bmp
image SplashImage left=0 top=0 width=400 height=300 stretch tag=1
label Lb_Titolo left=20 top=8 caption="Titolo" font=Verdana px=15 bold tag=2
image Img_A left=100 top=250 width=82 height=22 transparent stretch
image Img_B left=190 top=250 width=82 height=22 transparent stretch
image Img_C left=280 top=250 width=82 height=22 transparent stretch
timer Tmr_Grafico interval=25 disabled
)LAYOUT";

// The same page designed at 120 pixels per inch.
const char kPage120Layout[] = R"LAYOUT(
form Page120 class=TPage120 caption="Pagina" width=400 height=300 dpi=120 position=desktop background=page.bmp
image SplashImage left=0 top=0 width=400 height=300 stretch tag=1
timer Tmr_Grafico interval=25 disabled
)LAYOUT";

// The background lives under ImgCD\Sfondo below the medium root "D:\\", as the creation error
// messages below show, although the layout names only page.bmp. The fixture stores the bitmap
// here, and one test deletes it.
const char kBackground[] = "D:\\ImgCD\\Sfondo\\page.bmp";

// A test window on the shared frame. It wires the background and the title for dragging, wires the
// three image buttons for hover, and makes the first button request a close.
class TPage : public TWizardForm {
 public:
  // The references are bound to components the base built from kPageLayout, so each name passed to
  // Get must appear there. SplashImage comes from the base as well. The end argument chooses what
  // the fade-out ends in: Close by default, or CloseAndDispose for the self-disposing test.
  explicit TPage(const std::string& mediumRoot, FadeOutEnd end = FadeOutEnd::Close)
      : TWizardForm(kPageLayout, mediumRoot),
        Lb_Titolo(Get<ui::Label>("Lb_Titolo")),
        Img_A(Get<ui::Image>("Img_A")),
        Img_B(Get<ui::Image>("Img_B")),
        Img_C(Get<ui::Image>("Img_C")) {
    // The background gives the top-band drag: DragByTheTopBand starts a drag with a press at y 29
    // and not with one at y 30.
    WireDrag(SplashImage);
    // The title drags with any mouse button, and its own position is added to the drag offset.
    WireDrag(Lb_Titolo);
    // Hover tracking needs moves over each button to reach the frame, not only moves over the
    // background.
    for (ui::Image* b : {&Img_A, &Img_B, &Img_C}) WireMove(*b);
    // The numbers are strip pictures: normal, then under the pointer, then, where given, disabled.
    // The hover test expects exactly these indices.
    AddImageButton(Img_A, 1, 2);       // "Annulla"
    AddImageButton(Img_B, 9, 10, 8);   // "Avanti >", grey when disabled
    AddImageButton(Img_C, 21, 22, 20);  // "Chiudi"
    // While the fade-in runs, the frame ignores this request. Afterwards it starts the fade-out.
    Img_A.OnClick = [this](ui::Component&) { RequestClose(); };
    // The end of the fade is chosen before the page is ever shown.
    SetEndOfFade(end);
    // The fade-in starts when the page is shown, so a page shown at time 0 reaches full alpha
    // after 17 steps of 25 ms, which is 425 ms. The pictures are reset first so every show starts
    // unhighlighted.
    OnShow = [this](ui::Form&) {
      SetButtonPicture(Img_A, 1);
      SetButtonPicture(Img_B, 9);
      SetButtonPicture(Img_C, 21);
      StartFadeIn();
    };
  }
  ui::Label& Lb_Titolo;
  ui::Image &Img_A, &Img_B, &Img_C;
};

// The same page designed at 120 pixels per inch, used only to check scaling to a 96 screen: 400 x
// 300 becomes 320 x 240, since 400 * 96 / 120 = 320.
class TPage120 : public TWizardForm {
 public:
  explicit TPage120(const std::string& mediumRoot) : TWizardForm(kPage120Layout, mediumRoot) {}
};

// A background with rounded-off corners: the top-left 3 x 2 pixels are magenta.
ui::Bitmap Background() {
  // FillRect takes x, y, width, height. The key colour goes on row 0 columns 0..2, on row 1 column
  // 0, and on row 0 columns 397..399. The region test therefore expects (0, 0) outside and both
  // (3, 0) and (1, 1) inside.
  ui::Bitmap b(400, 300, ui::Rgb{200, 210, 230});
  b.FillRect(0, 0, 3, 1, ui::kTransparentKey);
  b.FillRect(0, 1, 1, 1, ui::kTransparentKey);
  b.FillRect(397, 0, 3, 1, ui::kTransparentKey);
  return b;
}

class Frame : public ::testing::Test {
 protected:
  // The drag state is shared by every window, so it is reset here; otherwise a drag left open by
  // one test would carry into the next. Drive D is mapped as a CD-ROM because the pages look for
  // their files on the medium.
  void SetUp() override {
    ::sim::MapTempDrive('D', plat::DriveType::CdRom);
    ui::sim::PutBitmapFile(kBackground, Background());
    SharedDrag() = DragState();
  }

  testing_sim::SimulatedMachine machine;

  // A window counts as settled once it is visible, its fade-in has ended and its alpha is fully
  // opaque.
  static bool Steady(const TWizardForm& f) { return f.Visible() && !f.FadingIn() && f.Alpha() == 255; }
};

// 0, 15, ..., 255: 18 values, one per 15-step, since 255 / 15 = 17.
std::vector<int> FadeInValues() {
  std::vector<int> v;
  for (int a = 0; a <= 255; a += 15) v.push_back(a);
  return v;
}
// The fade-in followed by 240 down to 0, which adds 17 values for 35 in all; the peak of 255 is
// not repeated.
std::vector<int> FullFadeValues() {
  std::vector<int> v = FadeInValues();
  for (int a = 240; a >= 0; a -= 15) v.push_back(a);
  return v;
}

// The waits and actions are queued here and run inside the loop that ShowModal starts. The clock
// starts at 0, and each fade takes 17 steps of 25 ms.
TEST_F(Frame, FadesInAndOutInStepsOf15Every25Ms) {
  TPage page("D:\\");
  ui::sim::WaitUntil([&] { return Steady(page); }, "the fade-in");
  ui::sim::Then([&] {
    EXPECT_EQ(ui::sim::Now(), 17 * 25);
    ui::sim::Click(page, "Img_A");
  });
  page.ShowModal();
  // The fade-out takes another 17 steps after the click at 425 ms, so the clock ends at 850 ms.
  EXPECT_EQ(ui::sim::Now(), 17 * 25 + 17 * 25);
  EXPECT_FALSE(page.Visible());
  EXPECT_EQ(ui::sim::AlphaValues("Page"), FullFadeValues());
  const auto& alphas = ui::sim::Record("Page").alphas;
  // Alpha 0 is set at time 0, before the window is shown, so the window never appears at full
  // opacity.
  EXPECT_EQ(alphas.front().at, 0);        // alpha 0 before the window appears
  EXPECT_EQ(alphas[1].at, 25);            // 15
  EXPECT_EQ(alphas[17].at, 17 * 25);      // 255
  EXPECT_EQ(alphas.back().at, 34 * 25);   // 0
  EXPECT_EQ(ui::sim::Record("Page").shows.at(0).at, 0);
  EXPECT_TRUE(ui::sim::Record("Page").layered);
}

// At 100 ms the fade-in has made four steps, so the alpha is 4 * 15 = 60. The close request there
// is dropped, not kept for later. The total is 425 ms in, 1000 ms idle and 425 ms out.
TEST_F(Frame, CloseRequestDuringTheFadeInIsIgnored) {
  TPage page("D:\\");
  ui::sim::Wait(100);
  ui::sim::Then([&] {
    EXPECT_TRUE(page.FadingIn());
    ui::sim::Click(page, "Img_A");  // at alpha 60
  });
  ui::sim::WaitUntil([&] { return Steady(page); }, "the fade-in");
  ui::sim::Wait(1000);
  ui::sim::Then([&] {
    EXPECT_TRUE(page.Visible());
    // Only the fade-in values were sent: the early click left nothing queued that could fire once
    // the fade-in finished.
    EXPECT_EQ(ui::sim::AlphaValues("Page"), FadeInValues());  // nothing more was sent
    ui::sim::Click(page, "Img_A");
  });
  page.ShowModal();
  EXPECT_EQ(ui::sim::AlphaValues("Page"), FullFadeValues());
  EXPECT_EQ(ui::sim::Now(), 425 + 1000 + 425);
}

// Without layered windows no alpha value is sent at all. The clock still reaches 850 ms, so both
// fades keep their timing.
TEST_F(Frame, WithoutLayeredWindowsTheFadesStillTakeTheirTime) {
  ui::sim::SetLayeredWindows(false);
  TPage page("D:\\");
  ui::sim::WaitUntil([&] { return Steady(page); }, "the fade-in");
  ui::sim::Then([&] { ui::sim::Click(page, "Img_A"); });
  page.ShowModal();
  EXPECT_TRUE(ui::sim::AlphaValues("Page").empty());
  EXPECT_EQ(ui::sim::Now(), 850);
}

TEST_F(Frame, HoverHighlightsOnlyTheButtonUnderThePointer) {
  TPage page("D:\\");
  page.Show();
  ui::sim::RunFor(500);
  // Reads the picture shown by each of the three buttons, in the order A, B, C, for comparison
  // with each row of the table.
  auto pictures = [&] {
    return std::vector<int>{page.Img_A.PictureIndex(), page.Img_B.PictureIndex(), page.Img_C.PictureIndex()};
  };
  struct Move {
    const char* what;
    int x, y;
    std::vector<int> pictures;
    int hover;
  };
  // A is at x 100..182, B at 190..272, C at 280..362, all at y 250..272 (edges do not count).
  const Move moves[] = {
      {"background", 50, 100, {1, 9, 21}, 0},
      {"left edge of A", 100, 260, {1, 9, 21}, 0},
      {"top edge of A", 140, 250, {1, 9, 21}, 0},
      {"inside A", 101, 251, {2, 9, 21}, 1},
      {"still inside A", 181, 271, {2, 9, 21}, 1},
      {"straight onto B", 200, 260, {1, 10, 21}, 2},
      {"straight onto C", 300, 260, {1, 9, 22}, 3},
      {"right edge of C", 362, 260, {1, 9, 21}, 0},
      {"back onto A", 150, 260, {2, 9, 21}, 1},
      {"off the buttons", 150, 200, {1, 9, 21}, 0},
  };
  // HoverState is 1, 2 or 3 for the button under the pointer, A to C, and 0 for none. Each row
  // names itself on failure.
  for (const Move& m : moves) {
    ui::sim::MoveTo(page, m.x, m.y);
    EXPECT_EQ(pictures(), m.pictures) << m.what;
    EXPECT_EQ(page.HoverState(), m.hover) << m.what;
  }

  // A disabled button (grey picture) is never highlighted; moving onto it from A releases A.
  SetButtonPicture(page.Img_B, 8);
  // A disabled button shows its grey picture 8 and stays grey under the pointer. Moving from A
  // onto it still returns A to picture 1 and clears the hover.
  page.Img_B.SetEnabled(false);
  ui::sim::MoveTo(page, 150, 260);
  ui::sim::MoveTo(page, 200, 260);
  EXPECT_EQ(pictures(), (std::vector<int>{1, 8, 21}));
  EXPECT_EQ(page.HoverState(), 0);

  // A hidden one neither.
  page.Img_C.Hide();
  // C is hidden, so the pointer at (300, 260) lands where C was, and nothing changes.
  ui::sim::MoveTo(page, 300, 260);
  EXPECT_EQ(pictures(), (std::vector<int>{1, 8, 21}));

  // A button disabled while highlighted goes grey, not back to its normal picture, when left.
  page.Img_B.SetEnabled(true);
  SetButtonPicture(page.Img_B, 9);
  // Moving onto B highlights it: picture 10, the second picture passed to AddImageButton.
  ui::sim::MoveTo(page, 200, 260);
  EXPECT_EQ(page.Img_B.PictureIndex(), 10);
  page.Img_B.SetEnabled(false);
  // Leaving a button that was disabled while highlighted restores its disabled picture 8, not its
  // normal picture 9.
  ui::sim::MoveTo(page, 50, 50);
  EXPECT_EQ(page.Img_B.PictureIndex(), 8);

  // Leaving the window clears the highlight.
  ui::sim::MoveTo(page, 150, 260);
  EXPECT_EQ(page.Img_A.PictureIndex(), 2);
  // Leaving the window releases A even though the pointer never crossed its edge.
  ui::sim::LeaveWindow(page);
  EXPECT_EQ(page.Img_A.PictureIndex(), 1);
  EXPECT_EQ(page.HoverState(), 0);

  // Moves over the title label count in window coordinates (label at 20, 8).
  ui::sim::MoveTo(page, 25, 12);
  EXPECT_EQ(page.HoverState(), 0);
}

TEST_F(Frame, DragByTheTopBand) {
  TPage page("D:\\");
  page.Show();
  ui::sim::RunFor(500);
  // The window's starting position, used to check that a press below the band does not move it.
  const int left = page.Left(), top = page.Top();

  // Below the band: nothing.
  ui::sim::PressAt(page, 50, 30);
  ui::sim::MoveToScreen(page, 10, 10);
  ui::sim::ReleaseAt(page, 50, 30);
  EXPECT_FALSE(SharedDrag().dragging);
  EXPECT_EQ(page.Left(), left);
  EXPECT_EQ(page.Top(), top);

  // In the band of the background: the window follows the pointer.
  ui::sim::PressAt(page, 50, 29);
  EXPECT_TRUE(SharedDrag().dragging);
  ui::sim::MoveToScreen(page, 500, 400);
  EXPECT_EQ(page.Left(), 450);
  EXPECT_EQ(page.Top(), 371);
  ui::sim::MoveToScreen(page, 520, 410);
  EXPECT_EQ(page.Left(), 470);
  EXPECT_EQ(page.Top(), 381);
  ui::sim::ReleaseAt(page, 50, 29);
  EXPECT_FALSE(SharedDrag().dragging);
  // Once released, the pointer moves freely and the window stays at 470.
  ui::sim::MoveToScreen(page, 0, 0);
  EXPECT_EQ(page.Left(), 470);

  // Anywhere on the title label, with any button: its own position is added to the offset.
  ui::sim::PressAt(page, 25, 13, ui::MouseButton::Right);  // label point (5, 5)
  EXPECT_EQ(SharedDrag().offsetX, 25);
  EXPECT_EQ(SharedDrag().offsetY, 13);
  ui::sim::MoveToScreen(page, 600, 300);
  EXPECT_EQ(page.Left(), 575);
  EXPECT_EQ(page.Top(), 287);
  ui::sim::ReleaseAt(page, 25, 13, ui::MouseButton::Right);
  EXPECT_FALSE(SharedDrag().dragging);

  // A drag does not highlight buttons on its way.
  ui::sim::PressAt(page, 50, 5);
  ui::sim::MoveTo(page, 150, 260);
  EXPECT_EQ(page.HoverState(), 0);
  ui::sim::ReleaseAt(page, 150, 260);
}

TEST_F(Frame, RegionIsCutFromTheBackgroundAtTheShownSize) {
  TPage page("D:\\");
  ASSERT_NE(page.GetRegion(), nullptr);
  // The region is built from the background at the window's size and is compared whole, then
  // spot-checked.
  EXPECT_EQ(*page.GetRegion(), ui::BuildWindowRegion(Background(), 400, 300));
  EXPECT_FALSE(page.GetRegion()->Contains(0, 0));
  EXPECT_TRUE(page.GetRegion()->Contains(3, 0));
  EXPECT_TRUE(page.GetRegion()->Contains(1, 1));

  // Designed at 120 pixels per inch, shown on a 96 screen: 320 x 240, region built at that size.
  TPage120 small("D:\\");
  EXPECT_EQ(small.Width(), 320);
  EXPECT_EQ(small.SplashImage.Width(), 320);
  EXPECT_EQ(*small.GetRegion(), ui::BuildWindowRegion(Background(), 320, 240));
}

TEST_F(Frame, CreateHelperMakesTheWindowOnlyWhenTheVariableIsEmpty) {
  ui::FormVar<TPage> var;
  // The first call creates the page; the second finds the variable filled and keeps the same
  // window. Each call still sets the hourglass and restores the cursor, so the history holds two
  // pairs.
  EXPECT_TRUE(CreateWindowInto(var, std::string("D:\\")));
  ASSERT_TRUE(var);
  TPage* first = var.get();
  EXPECT_TRUE(CreateWindowInto(var, std::string("D:\\")));
  EXPECT_EQ(var.get(), first);
  EXPECT_EQ(ui::sim::CreatedCount("Page"), 1);
  EXPECT_EQ(ui::sim::CursorHistory(), (std::vector<ui::CursorShape>{ui::CursorShape::Hourglass, ui::CursorShape::Default,
                                                                      ui::CursorShape::Hourglass, ui::CursorShape::Default}));

  // Freeing disposes of the window at once and empties the variable, leaving no forms. Freeing an
  // empty variable succeeds and does nothing.
  EXPECT_TRUE(FreeWindowIn(var));
  EXPECT_FALSE(var);
  EXPECT_GE(ui::sim::Record("Page").disposedAt, 0);  // at once
  EXPECT_TRUE(ui::Form::AllForms().empty());
  EXPECT_TRUE(FreeWindowIn(var));  // an empty variable: nothing to do
  EXPECT_EQ(ui::ScreenCursor(), ui::CursorShape::Default);
}

TEST_F(Frame, MissingOrDamagedBackgroundMakesCreationFail) {
  ui::FormVar<TPage> var;
  // With the background gone, creation fails. It reports the full path, restores the cursor and
  // leaves the variable empty with no form behind.
  ui::sim::RemoveFile(kBackground);
  EXPECT_FALSE(CreateWindowInto(var, std::string("D:\\")));
  EXPECT_FALSE(var);
  EXPECT_EQ(LastCreateError(), "Impossibile aprire la finestra: manca il file D:\\ImgCD\\Sfondo\\page.bmp.");
  EXPECT_EQ(ui::ScreenCursor(), ui::CursorShape::Default);
  EXPECT_TRUE(ui::Form::AllForms().empty());  // nothing half-built is left behind

  // A four-byte file is present but is not a readable image, so creation fails with a different
  // message.
  ui::sim::PutFile(kBackground, {'B', 'M', 0, 0});
  EXPECT_FALSE(CreateWindowInto(var, std::string("D:\\")));
  EXPECT_FALSE(var);
  EXPECT_EQ(LastCreateError(), "Impossibile aprire la finestra: il file D:\\ImgCD\\Sfondo\\page.bmp non è un'immagine valida.");
  EXPECT_TRUE(ui::Form::AllForms().empty());
}

// With CloseAndDispose, the page disposes of itself at the end of the fade-out and empties its
// variable. Each run must therefore create a new window, and the creation count grows by one per
// run.
TEST_F(Frame, SelfDisposingPageIsCreatedAfreshEachTime) {
  ui::FormVar<TPage> var;
  for (int run = 1; run <= 2; ++run) {
    // The opener clears a variable left over from the last run, then creates and shows the page.
    if (var) var.Clear();
    ASSERT_TRUE(CreateWindowInto(var, std::string("D:\\"), FadeOutEnd::CloseAndDispose));
    TPage* page = var.get();
    page->Show();
    // RunUntil drives the simulated clock here and now, since no modal loop is running.
    ui::sim::RunUntil([&] { return Steady(*page); }, "the fade-in");
    ui::sim::Click(*page, "Img_A");
    ui::sim::RunUntil([&] { return !var; }, "the page to dispose of itself");
    EXPECT_EQ(ui::sim::CreatedCount("Page"), run);
    EXPECT_GE(ui::sim::Record("Page").disposedAt, 0);
    EXPECT_EQ(ui::sim::AlphaValues("Page"), FullFadeValues());
  }
  EXPECT_TRUE(ui::Form::AllForms().empty());
}

TEST_F(Frame, SystemCloseFadesOut) {
  TPage page("D:\\");
  ui::sim::WaitUntil([&] { return Steady(page); }, "the fade-in");
  // A close coming from the window system takes the same fade-out path as a click on the first
  // button.
  ui::sim::Then([&] { ui::sim::CloseBySystem(page); });
  page.ShowModal();
  EXPECT_EQ(ui::sim::AlphaValues("Page"), FullFadeValues());
}

}  // namespace
