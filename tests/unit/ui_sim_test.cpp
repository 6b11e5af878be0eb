// The simulated window system while the program works: message handling inside a long procedure
// runs the scripted user and the timers that are due, a repaint lets a test look, the timer rule,
// and the scoped machine that leaves nothing behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/sim/scope.h"
#include "platform/sim/sim.h"
#include "platform/sim/ui_sim.h"
#include "platform/ui.h"
#include "tests/unit/sim_fixture.h"

namespace {

const char kLayout[] = R"LAYOUT(
form Copy class=TCopy caption="Copia" width=400 height=300 dpi=96 position=desktop
label Lb_File left=10 top=10 caption="In attesa"
image Img_Annulla left=300 top=250 width=80 height=22
progressbar Bar left=10 top=220 width=200 height=16 max=10
timer Tick interval=100 disabled
)LAYOUT";

class UiSim : public ::testing::Test {
 protected:
  testing_sim::SimulatedMachine machine;
};

// A long procedure as the engines run it: one step per file, each taking 50 ms, with the window
// kept up to date. `pump` says how it keeps it up to date.
struct Copy {
  ui::Form form{kLayout};
  bool cancelled = false;
  std::vector<int> copied;
  Copy() {
    form.Get<ui::Image>("Img_Annulla").OnClick = [this](ui::Component&) { cancelled = true; };
    form.Show();
  }
  void Run(int files, bool pump) {
    for (int i = 0; i < files && !cancelled; ++i) {
      form.Get<ui::Label>("Lb_File").SetCaption("Copia del file " + std::to_string(i));
      form.Get<ui::ProgressBar>("Bar").SetPosition(i);
      ui::Sleep(50);
      copied.push_back(i);
      if (pump)
        ui::ProcessMessages();
      else
        form.Get<ui::Label>("Lb_File").Repaint();
    }
  }
};

TEST_F(UiSim, TheUserActsAndTimersFireWhileALongProcedureHandlesMessages) {
  Copy copy;
  std::vector<std::int64_t> ticks;
  auto& tick = copy.form.Get<ui::Timer>("Tick");
  tick.OnTimer = [&](ui::Timer&) { ticks.push_back(ui::sim::Now()); };
  tick.SetEnabled(true);
  std::string seen;
  int barSeen = -1;
  ui::sim::WaitUntil([] { return ui::sim::Now() >= 200; }, "200 ms of copying");
  ui::sim::Look([&] {
    seen = ui::sim::Shown(copy.form.Get<ui::Label>("Lb_File")).text;
    barSeen = ui::sim::Shown(copy.form.Get<ui::ProgressBar>("Bar")).position;
  });
  ui::sim::Then([&] { ui::sim::Click(copy.form, "Img_Annulla"); });
  copy.Run(10, true);
  EXPECT_EQ(seen, "Copia del file 3");  // what the window showed after 200 ms
  EXPECT_EQ(barSeen, 3);
  EXPECT_TRUE(copy.cancelled);
  EXPECT_EQ(copy.copied, (std::vector<int>{0, 1, 2, 3}));  // the click stopped it after the fourth file
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 200}));
  EXPECT_EQ(ui::sim::PendingSteps(), 0u);
}

TEST_F(UiSim, ARepaintLetsATestLookButNotAct) {
  Copy copy;
  std::vector<std::string> seen;
  ui::sim::Look([&] { seen.push_back(ui::sim::Shown(copy.form.Get<ui::Label>("Lb_File")).text); });
  ui::sim::Wait(120);  // from the first repaint, at 50 ms
  ui::sim::Look([&] { seen.push_back(ui::sim::Shown(copy.form.Get<ui::Label>("Lb_File")).text); });
  ui::sim::Then([&] { ui::sim::Click(copy.form, "Img_Annulla"); });
  copy.Run(5, false);
  // A repaint handles no input: the click waits for the program to handle messages.
  EXPECT_EQ(seen, (std::vector<std::string>{"Copia del file 0", "Copia del file 3"}));
  EXPECT_FALSE(copy.cancelled);
  EXPECT_EQ(copy.copied.size(), 5u);
  EXPECT_EQ(ui::sim::PendingSteps(), 1u);
  ui::ProcessMessages();
  EXPECT_TRUE(copy.cancelled);
}

TEST_F(UiSim, MessageHandlingWithNothingDueLetsNoTimePass) {
  Copy copy;
  copy.form.Get<ui::Timer>("Tick").SetEnabled(true);
  int ticks = 0;
  copy.form.Get<ui::Timer>("Tick").OnTimer = [&](ui::Timer&) { ++ticks; };
  ui::sim::Wait(500);
  ui::ProcessMessages();
  EXPECT_EQ(ui::sim::Now(), 0);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(ui::sim::PendingSteps(), 1u);
}

// The rule of every backend: the next tick is due an interval after the last one started, also
// inside a modal loop the handler runs, and again an interval after the handler returned.
TEST_F(UiSim, ATimerKeepsTickingInsideTheLoopItsHandlerRuns) {
  ui::Form f(kLayout);
  f.Show();
  ui::Form dialog(kLayout);
  auto& tick = f.Get<ui::Timer>("Tick");
  std::vector<std::int64_t> at;
  tick.OnTimer = [&](ui::Timer&) {
    at.push_back(ui::sim::Now());
    if (at.size() == 1) {
      // A modal window that closes itself 250 ms later.
      dialog.Get<ui::Timer>("Tick").SetInterval(250);
      dialog.Get<ui::Timer>("Tick").OnTimer = [&](ui::Timer&) { dialog.Close(); };
      dialog.Get<ui::Timer>("Tick").SetEnabled(true);
      dialog.ShowModal();
    }
    if (at.size() == 5) tick.SetEnabled(false);
  };
  tick.SetEnabled(true);
  ui::sim::RunUntil([&] { return at.size() == 5; }, "five ticks");
  EXPECT_EQ(at, (std::vector<std::int64_t>{100, 200, 300, 450, 550}));
}

TEST_F(UiSim, AScopeLeavesNothingBehind) {
  {
    sim::Scope scope;
    sim::MapTempDrive('D', plat::DriveType::CdRom);
    ASSERT_TRUE(sim::WriteFileBytes("D:\\a.txt", "a"));
    new ui::Form(kLayout);  // a window its test never freed
    ui::sim::AddForeignWindow("Altro", "Altro");
    ui::sim::Wait(50);
    ui::Sleep(30);
    ui::sim::SetScreen(800, 600, 120);
  }
  EXPECT_TRUE(ui::Form::AllForms().empty());
  EXPECT_FALSE(plat::DirectoryExists("D:\\"));
  EXPECT_EQ(ui::sim::PendingSteps(), 0u);
  EXPECT_EQ(ui::sim::Now(), 0);
  EXPECT_EQ(ui::ScreenDpi(), 96);
  int windows = 0;
  ui::EnumTopLevelWindows([&](ui::WindowHandle) { return ++windows, true; });
  EXPECT_EQ(windows, 0);
}

TEST_F(UiSim, OneResetForTheWindowsAndTheMachine) {
  sim::MapTempDrive('C');
  ui::Form* f = new ui::Form(kLayout);
  ui::FormVar<ui::Form> var;
  var.Set(f);
  sim::ResetAll();
  EXPECT_FALSE(var);
  EXPECT_FALSE(plat::DirectoryExists("C:\\"));
}

}  // namespace
