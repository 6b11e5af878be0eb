// The window toolkit's model on the simulated window system: layouts and scaling, pointer routing,
// windowed controls, timers on the virtual clock, modal runs, disposal and window enumeration.
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/ui_sim.h"
#include "platform/ui_backend.h"
#include "tests/unit/sim_fixture.h"

namespace {

// Lines starting with # are skipped, and a form setting the reader does not know, such as
// extra=yes, is kept for Attribute. Hidden covers the whole form as the last graphic control, and
// the timer starts disabled.
const char kLayout[] = R"LAYOUT(
# A window with a bit of everything.
form Probe class=TProbe caption="Prova" width=400 height=300 dpi=96 position=desktop font=Verdana px=12 extra=yes
image Back left=0 top=0 width=400 height=300 stretch
label Title left=10 top=5 caption="Titolo" font=Verdana px=15 bold tag=2
label Fixed left=10 top=40 width=100 height=30 fixed wordwrap caption="a b c d e f g h i j k l m n o p"
label Right left=100 top=80 caption="abc" align=right
label Wrapped left=10 top=95 width=120 wordwrap font=Tahoma px=14 caption="a b c d e f g h i j k l m n o p q r s t"
image Button left=300 top=250 width=80 height=22 transparent cursor=hand
label Hidden left=0 top=0 width=400 height=300 fixed hidden
edit Name left=10 top=120 width=200 height=24 text="C:\\Velto"
radio A left=10 top=150 caption="Uno" checked
radio B left=10 top=170 caption="Due"
radio C left=10 top=190 caption="Tre" group=2
listview List left=220 top=120 width=170 height=100 columns="Messaggio:120,40" checkboxes gridlines rowselect noheaders
progressbar Bar left=10 top=220 width=200 height=16 smooth
memo Notes left=220 top=225 width=60 height=40 readonly vscroll nowrap text="uno\r\ndue"
timer Tick interval=100 disabled
)LAYOUT";

// Each test runs on a newly built simulated machine held by the fixture.
class UiForm : public ::testing::Test {
 protected:
  testing_sim::SimulatedMachine machine;
};

// A layout produces a form and named components that hold the settings their lines gave.
TEST_F(UiForm, LayoutGivesNamedComponentsWithTheirSettings) {
  ui::Form f(kLayout);
  EXPECT_EQ(f.Name(), "Probe");
  EXPECT_EQ(f.ClassName(), "TProbe");
  EXPECT_EQ(f.Caption(), "Prova");
  EXPECT_EQ(f.Attribute("extra"), "yes");
  // A form attribute the layout never set reads as an empty string.
  EXPECT_EQ(f.Attribute("missing"), "");
  // Centred on the 1024 x 768 desktop.
  EXPECT_EQ(f.Left(), 312);
  EXPECT_EQ(f.Top(), 234);
  EXPECT_EQ(f.Width(), 400);
  EXPECT_FALSE(f.Visible());

  auto& title = f.Get<ui::Label>("Title");
  EXPECT_EQ(title.Caption(), "Titolo");
  EXPECT_EQ(title.Tag(), 2);
  EXPECT_EQ(title.GetFont().face, "Verdana");
  EXPECT_EQ(title.GetFont().height, 15);
  EXPECT_TRUE(title.GetFont().bold);
  // Title gives no width, so it sizes itself to its caption and ends up wider than zero.
  EXPECT_TRUE(title.AutoSize());
  EXPECT_GT(title.Width(), 0);
  // fixed keeps the layout's 100 x 30 whatever the caption's length.
  EXPECT_EQ(f.Get<ui::Label>("Fixed").Width(), 100);
  EXPECT_EQ(f.Get<ui::Label>("Fixed").Height(), 30);
  // Sized to its text at its own width, whatever order the line gives its font and wrapping in.
  const auto& wrapped = f.Get<ui::Label>("Wrapped");
  EXPECT_EQ(wrapped.Width(), 120);
  EXPECT_GT(wrapped.Height(), 2 * 14);
  EXPECT_EQ(f.Find("title"), &title);  // names are found in any case
  EXPECT_EQ(f.Get<ui::Edit>("Name").Text(), "C:\\Velto");
  EXPECT_TRUE(f.Get<ui::RadioButton>("A").Checked());
  EXPECT_EQ(f.Get<ui::RadioButton>("C").Group(), 2);
  const auto& list = f.Get<ui::ListView>("List");
  ASSERT_EQ(list.Columns().size(), 2u);
  EXPECT_EQ(list.Columns()[0].caption, "Messaggio");
  EXPECT_EQ(list.Columns()[1].width, 40);
  EXPECT_TRUE(list.GetOptions().checkBoxes);
  EXPECT_FALSE(list.GetOptions().showColumnHeaders);
  EXPECT_EQ(f.Get<ui::Memo>("Notes").Lines(), (std::vector<std::string>{"uno", "due"}));
  EXPECT_FALSE(f.Get<ui::Memo>("Notes").WordWrap());
  EXPECT_FALSE(f.Get<ui::Timer>("Tick").Enabled());
  EXPECT_EQ(f.Get<ui::Timer>("Tick").Interval(), 100);
  EXPECT_THROW(f.Get<ui::Label>("Button"), ui::LayoutError);  // an image, not a label
  EXPECT_THROW(f.Get<ui::Label>("Nothing"), ui::LayoutError);
}

// The cases are an empty layout, a first line that is not a form, an unknown setting, a
// non-integer value, an unknown kind, an unclosed quote, a duplicate name, a form with no class
// and a timer given a font.
TEST_F(UiForm, DamagedLayoutsAreRefusedAndLeaveNoWindow) {
  const char* bad[] = {
      "",
      "label X left=1\n",
      "form F class=T width=10 height=10 dpi=96\nlabel X colour=red\n",
      "form F class=T width=10 height=10 dpi=96\nlabel X left=ten\n",
      "form F class=T width=10 height=10 dpi=96\nwidget X\n",
      "form F class=T width=10 height=10 dpi=96\nlabel X caption=\"open\n",
      "form F class=T width=10 height=10 dpi=96\nlabel X\nlabel X\n",
      "form F width=10 height=10 dpi=96\n",
      "form F class=T width=10 height=10 dpi=96\ntimer T font=Arial\n",
  };
  for (const char* layout : bad) {
    EXPECT_THROW(ui::Form f(layout), ui::LayoutError) << layout;
    // No half-built form from a refused layout may stay in AllForms.
    EXPECT_TRUE(ui::Form::AllForms().empty()) << layout;
  }
}

// Every length is multiplied by 96 / 120 = 0.8 and rounded to nearest.
TEST_F(UiForm, DesignedAtMorePixelsPerInchComesOutSmaller) {
  // 120 pixels per inch on a 96 screen: 80 %.
  const char layout[] = R"(form Big class=TBig width=985 height=738 dpi=120 position=screen
label L left=246 top=63 width=366 height=28 fixed font=Verdana px=20 bold
listview V left=10 top=10 width=100 height=50 columns="246,178"
)";
  ui::Form f(layout);
  // 985 x 0.8 = 788 and 738 x 0.8 = 590.4, which rounds to 590.
  EXPECT_EQ(f.Width(), 788);
  EXPECT_EQ(f.Height(), 590);
  EXPECT_EQ(f.Scale(30), 24);
  const auto& l = f.Get<ui::Label>("L");
  // 246 x 0.8 = 196.8 rounds to 197 and 63 x 0.8 = 50.4 to 50; width 366 becomes 293 and height 28
  // becomes 22, and Rect adds them to left and top.
  EXPECT_EQ(l.Bounds(), (ui::Rect{197, 50, 197 + 293, 50 + 22}));
  // The 20 px font becomes 16, and the first list column of 246 becomes 197 like the label's left
  // edge.
  EXPECT_EQ(l.GetFont().height, 16);
  EXPECT_EQ(f.Get<ui::ListView>("V").Columns()[0].width, 197);

  // The same layout on a 120 screen is as designed; on a 144 screen it grows.
  ui::sim::SetScreen(1600, 1200, 120);
  EXPECT_EQ(ui::Form(layout).Width(), 985);
  ui::sim::SetScreen(1600, 1200, 144);
  // At 144 the factor is 1.2, so 985 becomes 1182.
  EXPECT_EQ(ui::Form(layout).Width(), 1182);

  // Points are converted at the design resolution, then scaled: 8 pt at 96 is 11 px.
  ui::sim::SetScreen(1024, 768, 96);
  ui::Form small("form S class=T width=10 height=10 dpi=96\nlabel L pt=8\n");
  // 8 pt at 96 dpi is 8 x 96 / 72 = 10.67, which rounds to 11.
  EXPECT_EQ(small.Get<ui::Label>("L").GetFont().height, 11);
}

// Right is auto-sized and right-aligned, so a longer caption grows it leftwards, past its layout
// left of 100.
TEST_F(UiForm, AutoSizedRightAlignedLabelKeepsItsRightEdge) {
  ui::Form f(kLayout);
  auto& r = f.Get<ui::Label>("Right");
  const int right = r.Left() + r.Width();
  r.SetCaption("a much longer text");
  EXPECT_EQ(r.Left() + r.Width(), right);
  EXPECT_LT(r.Left(), 100);
  // Word-wrapped auto-sized labels keep their width and grow in height.
  auto& fixed = f.Get<ui::Label>("Fixed");
  // Fixed wraps words, so turning on auto-size keeps its width of 100 and lets its height grow
  // past 30 to fit all its text.
  fixed.SetAutoSize(true);
  EXPECT_EQ(fixed.Width(), 100);
  EXPECT_GT(fixed.Height(), 30);
}

TEST_F(UiForm, PointerGoesToTheTopmostVisibleEnabledGraphicControl) {
  ui::Form f(kLayout);
  std::vector<std::string> log;
  // The same logging handlers go on every component, so the log shows which control each event
  // reached.
  for (ui::Component* c : f.Components()) {
    c->OnClick = [&log](ui::Component& s) { log.push_back("click " + s.Name()); };
    c->OnMouseDown = [&log](ui::Component& s, ui::MouseButton, int x, int y) {
      log.push_back("down " + s.Name() + " " + std::to_string(x) + "," + std::to_string(y));
    };
    c->OnMouseUp = [&log](ui::Component& s, ui::MouseButton, int, int) { log.push_back("up " + s.Name()); };
  }
  f.Show();
  // Coordinates are the form's; Button's origin is 300,250, so the press arrives at 10,5. The
  // click is logged before the release.
  ui::sim::ClickAt(f, 310, 255);  // on Button, above Back; Hidden (topmost) does not count
  EXPECT_EQ(log, (std::vector<std::string>{"down Button 10,5", "click Button", "up Button"}));

  log.clear();
  f.Get<ui::Image>("Button").SetEnabled(false);
  ui::sim::ClickAt(f, 310, 255);  // a disabled control lets the pointer through
  // Back starts at 0,0, so its coordinates equal the form's.
  EXPECT_EQ(log, (std::vector<std::string>{"down Back 310,255", "click Back", "up Back"}));

  // Pressed on one control and released elsewhere: no click, the release goes to the pressed one.
  log.clear();
  // Title's origin is 10,5, so the press arrives at 2,3.
  ui::sim::PressAt(f, 12, 8);
  ui::sim::ReleaseAt(f, 200, 200);
  EXPECT_EQ(log, (std::vector<std::string>{"down Title 2,3", "up Title"}));

  // Only the left button clicks.
  log.clear();
  ui::sim::PressAt(f, 12, 8, ui::MouseButton::Right);
  ui::sim::ReleaseAt(f, 12, 8, ui::MouseButton::Right);
  EXPECT_EQ(log, (std::vector<std::string>{"down Title 2,3", "up Title"}));

  // Moves while pressed go to the pressed control, in its coordinates.
  std::vector<std::string> moves;
  f.Get<ui::Label>("Title").OnMouseMove = [&](ui::Component& s, int x, int y) {
    moves.push_back(s.Name() + " " + std::to_string(x) + "," + std::to_string(y));
  };
  ui::sim::PressAt(f, 12, 8);
  ui::sim::MoveTo(f, 300, 100);
  ui::sim::ReleaseAt(f, 300, 100);
  // The move to 300,100 lies outside the small auto-sized Title yet still reaches it: 300 - 10 =
  // 290 and 100 - 5 = 95.
  EXPECT_EQ(moves, (std::vector<std::string>{"Title 290,95"}));
  // With Button disabled the pointer falls through to Back, which has no cursor setting;
  // re-enabled, Button's cursor=hand applies again.
  EXPECT_EQ(f.CursorAt(310, 255), ui::CursorShape::Default);  // disabled
  f.Get<ui::Image>("Button").SetEnabled(true);
  EXPECT_EQ(f.CursorAt(310, 255), ui::CursorShape::Hand);
}

// A form that is not shown ignores clicks, as does one disabled by a modal run.
TEST_F(UiForm, HiddenOrDisabledWindowsTakeNoInput) {
  ui::Form f(kLayout);
  int clicks = 0;
  f.Get<ui::Image>("Button").OnClick = [&](ui::Component&) { ++clicks; };
  ui::sim::ClickAt(f, 310, 255);
  EXPECT_EQ(clicks, 0);
  f.Show();
  ui::FormBackend::SetEnabledByModal(f, false);
  ui::sim::ClickAt(f, 310, 255);
  EXPECT_EQ(clicks, 0);
  ui::FormBackend::SetEnabledByModal(f, true);
  ui::sim::ClickAt(f, 310, 255);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiForm, ComponentsCreatedAndRemovedAtRunTime) {
  ui::Form f(kLayout);
  f.Show();
  // Added to a shown form, the label is visible at once and takes the form's Verdana font.
  ui::Label& l = f.AddLabel("LB_Prog1");
  EXPECT_TRUE(l.Visible());
  EXPECT_EQ(l.GetFont().face, "Verdana");
  // Names are compared ignoring case, so this one clashes with LB_Prog1.
  EXPECT_THROW(f.AddLabel("lb_prog1"), ui::LayoutError);
  // Given zero width and height, yet the click at 52,52 hits it once its caption is set, so the
  // label takes its size from the caption.
  l.SetBounds(50, 50, 0, 0);
  l.SetCaption("Velto Strade");
  // A label that removes itself (and another) in its own click handler.
  f.AddLabel("LB_MACAD1").SetCaption("x");
  int clicks = 0;
  // Both removals inside the handler are deferred until the click returns, so the sender's name
  // still reads correctly inside it.
  l.OnClick = [&](ui::Component& s) {
    ++clicks;
    EXPECT_TRUE(s.Owner().RemoveComponent("LB_MACAD1"));
    EXPECT_TRUE(s.Owner().RemoveComponent(s.Name()));
    EXPECT_EQ(s.Name(), "LB_Prog1");  // still usable until the click has returned
  };
  ui::sim::ClickAt(f, 52, 52);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(f.Find("LB_Prog1"), nullptr);
  EXPECT_EQ(f.Find("LB_MACAD1"), nullptr);
  // Removing a name that is already gone returns false.
  EXPECT_FALSE(f.RemoveComponent("LB_Prog1"));
  ui::sim::ClickAt(f, 52, 52);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiForm, WindowedControlsFollowTheUser) {
  ui::Form f(kLayout);
  f.Show();
  std::vector<std::string> log;
  for (const char* n : {"A", "B", "C"})
    f.Get<ui::RadioButton>(n).OnClick = [&log](ui::Component& s) { log.push_back(s.Name()); };
  // A and B share the default group, so clicking B unchecks A; C, in group 2, does not touch B.
  ui::sim::Click(f, "B");
  EXPECT_FALSE(f.Get<ui::RadioButton>("A").Checked());
  EXPECT_TRUE(f.Get<ui::RadioButton>("B").Checked());
  ui::sim::Click(f, "C");  // another group
  EXPECT_TRUE(f.Get<ui::RadioButton>("B").Checked());
  EXPECT_TRUE(f.Get<ui::RadioButton>("C").Checked());
  // A disabled radio ignores the click: it stays unchecked and fires no OnClick, so the log holds
  // only B and C.
  f.Get<ui::RadioButton>("A").SetEnabled(false);
  ui::sim::Click(f, "A");
  EXPECT_FALSE(f.Get<ui::RadioButton>("A").Checked());
  EXPECT_EQ(log, (std::vector<std::string>{"B", "C"}));

  auto& edit = f.Get<ui::Edit>("Name");
  int changes = 0;
  edit.OnChange = [&](ui::Edit&) { ++changes; };
  // Typing fires OnChange once; setting the same text again fires nothing.
  ui::sim::Type(f, "Name", "D:\\Dati");
  EXPECT_EQ(edit.Text(), "D:\\Dati");
  edit.SetText("D:\\Dati");  // no change, no event
  EXPECT_EQ(changes, 1);

  auto& list = f.Get<ui::ListView>("List");
  // Row 0 is added ticked, so the simulated untick below reports "off".
  list.AddItem("uno", {}, true);
  list.AddItem("due");
  std::vector<std::string> events;
  list.OnItemChecked = [&](ui::ListView& l, int i) {
    events.push_back("tick " + std::to_string(i) + (l.ItemChecked(i) ? " on" : " off"));
  };
  list.OnSelectItem = [&](ui::ListView&, int i, bool s) {
    events.push_back("select " + std::to_string(i) + (s ? " on" : " off"));
  };
  ui::sim::TickItem(f, "List", 1, true);
  ui::sim::TickItem(f, "List", 0, false);
  ui::sim::SelectItem(f, "List", 0);
  ui::sim::SelectItem(f, "List", 1);
  EXPECT_EQ(events, (std::vector<std::string>{"tick 1 on", "tick 0 off", "select 0 on", "select 0 off", "select 1 on"}));
  EXPECT_EQ(list.Selected(), 1);
  // Clearing the list drops the selection to -1.
  list.Clear();
  EXPECT_EQ(list.Selected(), -1);

  auto& bar = f.Get<ui::ProgressBar>("Bar");
  // The default range clamps positions: 150 becomes 100 and -3 becomes 0.
  bar.SetPosition(150);
  EXPECT_EQ(bar.Position(), 100);
  bar.SetPosition(-3);
  EXPECT_EQ(bar.Position(), 0);
}

TEST_F(UiForm, TimersRunOnTheVirtualClock) {
  ui::Form f(kLayout);
  auto& t = f.Get<ui::Timer>("Tick");
  std::vector<std::int64_t> at;
  t.OnTimer = [&](ui::Timer&) { at.push_back(ui::sim::Now()); };
  // With an interval of 100 on the virtual clock, running for 350 ms fires at 100, 200 and 300.
  t.SetEnabled(true);
  ui::sim::RunFor(350);
  EXPECT_EQ(at, (std::vector<std::int64_t>{100, 200, 300}));
  // A handler that sleeps delays the next tick by its sleep.
  t.OnTimer = [&](ui::Timer&) {
    at.push_back(ui::sim::Now());
    if (at.size() == 4) ui::Sleep(1000);
  };
  ui::sim::RunFor(1400);
  EXPECT_EQ(at, (std::vector<std::int64_t>{100, 200, 300, 400, 1500, 1600, 1700}));
  // A disabled timer fires nothing however long the clock runs, so the count stays at 7.
  t.SetEnabled(false);
  ui::sim::RunFor(1000);
  EXPECT_EQ(at.size(), 7u);
}

TEST_F(UiForm, ModalRunDisablesTheOtherWindowsUntilClosed) {
  ui::Form owner(kLayout);
  owner.Show();
  // Allocated with new and later handed to ui::Dispose rather than deleted.
  auto* dialog = new ui::Form(kLayout);
  // These steps are queued now and run by the simulated machine inside ShowModal's loop, since
  // ShowModal does not return until the dialog closes.
  ui::sim::WaitUntil([&] { return dialog->Visible(); }, "the dialog");
  ui::sim::Then([&] {
    EXPECT_FALSE(owner.Enabled());
    EXPECT_TRUE(dialog->Modal());
  });
  // Advances the virtual clock by 500 ms, so Close happens at 500.
  ui::sim::Wait(500);
  ui::sim::Then([&] {
    dialog->Close();
    EXPECT_TRUE(owner.Enabled());  // back before the dialog goes, so it can become the active window
  });
  EXPECT_EQ(dialog->ShowModal(), 1);
  EXPECT_EQ(ui::sim::Now(), 500);
  // Every queued step ran before ShowModal returned.
  EXPECT_EQ(ui::sim::PendingSteps(), 0u);
  EXPECT_TRUE(owner.Enabled());
  EXPECT_FALSE(dialog->Visible());
  ui::Dispose(dialog);
  // After disposal only the owner form is left.
  EXPECT_EQ(ui::Form::AllForms().size(), 1u);
}

// With no queued steps or timers, ShowModal throws std::runtime_error instead of waiting for ever.
TEST_F(UiForm, ModalRunWithNothingLeftToHappenFailsInsteadOfHanging) {
  ui::Form f(kLayout);
  EXPECT_THROW(f.ShowModal(), std::runtime_error);
}

TEST_F(UiForm, ReleasedWindowsGoOnceTheirEventHasReturned) {
  auto* f = new ui::Form(kLayout);
  ui::FormVar<ui::Form> var;
  var.Set(f);
  f->Show();
  bool stillThere = false;
  f->Get<ui::Image>("Button").OnClick = [&](ui::Component& s) {
    // Both the release and the dispose wait until the click handler returns, so the form and its
    // components are still usable for the next line.
    s.Owner().Release();
    ui::Dispose(&s.Owner());  // also deferred: the window is inside its own event
    stillThere = s.Owner().Find("Button") == &s;
  };
  ui::sim::ClickAt(*f, 310, 255);
  EXPECT_TRUE(stillThere);
  EXPECT_TRUE(var);
  // Advancing the clock lets the deferred disposal run.
  ui::sim::RunFor(1);
  EXPECT_FALSE(var);  // the variable reads empty once the window is gone
  EXPECT_EQ(var.get(), nullptr);
  EXPECT_TRUE(ui::Form::AllForms().empty());
}

TEST_F(UiForm, TopLevelWindowsAreEnumeratedWithTitleAndClass) {
  // Sets the class name the application's own window reports, first in the enumeration.
  ui::InitApplication("ProbeApplication");
  ui::Form f(kLayout);
  ui::SetApplicationTitle("Applicazione");
  // A 300-character title checks that WindowTitle returns a title whole.
  ui::sim::AddForeignWindow(std::string(300, 'x'), "Altro");
  std::vector<std::string> titles, classes;
  ui::EnumTopLevelWindows([&](ui::WindowHandle w) {
    titles.push_back(ui::WindowTitle(w));
    classes.push_back(ui::WindowClassName(w));
    return true;
  });
  EXPECT_EQ(titles, (std::vector<std::string>{"Applicazione", "Prova", std::string(300, 'x')}));  // whole titles
  EXPECT_EQ(classes, (std::vector<std::string>{"ProbeApplication", "TProbe", "Altro"}));
  EXPECT_EQ(ui::WindowTitle(0x7777), "");  // no such window
  int visited = 0;
  // The callback returns true on the first window and false on the second, so enumeration stops
  // after two of the three windows.
  ui::EnumTopLevelWindows([&](ui::WindowHandle) { return ++visited < 2; });
  EXPECT_EQ(visited, 2);
}

}  // namespace
