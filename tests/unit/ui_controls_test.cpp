// The kinds of control on the simulated window system: every setter reaches the backend, list
// views are kept in step row by row, and a kind registered by its own header is read from layouts.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/sim/ui_sim.h"
#include "platform/ui.h"
#include "platform/ui/layout_settings.h"
#include "platform/ui/peer.h"
#include "tests/unit/sim_fixture.h"

namespace {

// The label has no width, so it sizes itself to its caption. A and B give no group= and so share
// one group. The first list column is caption:width and the second is a width alone. The list's
// checkboxes flag is on here, and the "list options" case relies on it staying on.
const char kLayout[] = R"LAYOUT(
form Probe class=TProbe caption="Prova" width=400 height=300 dpi=96 position=desktop font=Verdana px=12
label Title left=10 top=5 caption="Titolo"
image Picture left=300 top=10 width=40 height=40
edit Name left=10 top=120 width=200 height=24 text="C:\\Velto"
radio A left=10 top=150 caption="Uno" checked
radio B left=10 top=170 caption="Due"
listview List left=220 top=120 width=170 height=100 columns="Messaggio:120,40" checkboxes
progressbar Bar left=10 top=220 width=200 height=16
memo Notes left=220 top=225 width=60 height=40 text="uno\r\ndue"
)LAYOUT";

using ui::sim::Shown;

// The fixture holds only the simulated machine; gtest builds a new fixture before each test and
// destroys it after.
class UiControls : public ::testing::Test {
 protected:
  // Built before each test body and destroyed after it; every form in these tests is created while
  // it exists.
  testing_sim::SimulatedMachine machine;
};

// What each setter changes, and where the backend's realisation must show it. A setter that only
// changed the model would leave the realisation behind.
struct SetterCase {
  // Label passed to SCOPED_TRACE, so a failed check names its case.
  const char* what;
  // Changes one thing on a freshly shown and painted form, through the model's setters only.
  std::function<void(ui::Form&)> set;
  // Reads the backend's realisation through Shown rather than the model's getters, so a change
  // kept only in the model fails here.
  std::function<void(const ui::Form&)> check;
};

// Each case builds, shows and paints its own form, so no case sees what another changed; "memo
// added line" expects "uno", "due", "tre" because its first two lines come from the layout, not
// from the "memo lines" case. The bounds case gives left, top, width and height, while Rect holds
// left, top, right and bottom: 1 + 30 = 31 and 2 + 40 = 42.
TEST_F(UiControls, EverySetterReachesTheBackend) {
  // Differs from the layout's Verdana at 12 px in face, size and weight, so a shown font equal to
  // this one can only have come from the setter.
  ui::Font big;
  big.face = "Arial";
  big.height = 20;
  big.bold = true;
  const SetterCase cases[] = {
      {"edit text", [](ui::Form& f) { f.Get<ui::Edit>("Name").SetText("D:\\Dati"); },
       [](const ui::Form& f) { EXPECT_EQ(Shown(f.Get<ui::Edit>("Name")).text, "D:\\Dati"); }},
      {"edit font", [&](ui::Form& f) { f.Get<ui::Edit>("Name").SetFont(big); },
       [&](const ui::Form& f) { EXPECT_EQ(Shown(f.Get<ui::Edit>("Name")).font, big); }},
      {"edit read-only", [](ui::Form& f) { f.Get<ui::Edit>("Name").SetReadOnly(true); },
       [](const ui::Form& f) { EXPECT_TRUE(Shown(f.Get<ui::Edit>("Name")).styles.at("readonly")); }},
      {"bounds", [](ui::Form& f) { f.Get<ui::Edit>("Name").SetBounds(1, 2, 30, 40); },
       [](const ui::Form& f) { EXPECT_EQ(Shown(f.Get<ui::Edit>("Name")).bounds, (ui::Rect{1, 2, 31, 42})); }},
      {"visibility", [](ui::Form& f) { f.Get<ui::Memo>("Notes").Hide(); },
       [](const ui::Form& f) { EXPECT_FALSE(Shown(f.Get<ui::Memo>("Notes")).visible); }},
      {"enabling", [](ui::Form& f) { f.Get<ui::ProgressBar>("Bar").SetEnabled(false); },
       [](const ui::Form& f) { EXPECT_FALSE(Shown(f.Get<ui::ProgressBar>("Bar")).enabled); }},
      {"radio caption", [](ui::Form& f) { f.Get<ui::RadioButton>("B").SetCaption("Altro"); },
       [](const ui::Form& f) { EXPECT_EQ(Shown(f.Get<ui::RadioButton>("B")).text, "Altro"); }},
      {"radio font", [&](ui::Form& f) { f.Get<ui::RadioButton>("B").SetFont(big); },
       [&](const ui::Form& f) { EXPECT_EQ(Shown(f.Get<ui::RadioButton>("B")).font, big); }},
      {"radio check: the other of the group is unchecked too",
       [](ui::Form& f) { f.Get<ui::RadioButton>("B").SetChecked(true); },
       [](const ui::Form& f) {
         // A and B share the default group, so checking B must clear A on the screen as well as in
         // the model.
         EXPECT_TRUE(Shown(f.Get<ui::RadioButton>("B")).checked);
         EXPECT_FALSE(Shown(f.Get<ui::RadioButton>("A")).checked);
       }},
      {"progress range", [](ui::Form& f) { f.Get<ui::ProgressBar>("Bar").SetRange(10, 500); },
       [](const ui::Form& f) {
         // The expected position of 10 shows the old position pulled up to the new minimum rather
         // than left below it.
         EXPECT_EQ(Shown(f.Get<ui::ProgressBar>("Bar")).min, 10);
         EXPECT_EQ(Shown(f.Get<ui::ProgressBar>("Bar")).max, 500);
         EXPECT_EQ(Shown(f.Get<ui::ProgressBar>("Bar")).position, 10);  // kept within the range
       }},
      {"progress position", [](ui::Form& f) { f.Get<ui::ProgressBar>("Bar").SetPosition(42); },
       [](const ui::Form& f) { EXPECT_EQ(Shown(f.Get<ui::ProgressBar>("Bar")).position, 42); }},
      {"progress smooth", [](ui::Form& f) { f.Get<ui::ProgressBar>("Bar").SetSmooth(true); },
       [](const ui::Form& f) { EXPECT_TRUE(Shown(f.Get<ui::ProgressBar>("Bar")).styles.at("smooth")); }},
      {"memo lines", [](ui::Form& f) { f.Get<ui::Memo>("Notes").SetLines({"a", "b", "c"}); },
       [](const ui::Form& f) { EXPECT_EQ(Shown(f.Get<ui::Memo>("Notes")).text, "a\r\nb\r\nc"); }},
      {"memo added line", [](ui::Form& f) { f.Get<ui::Memo>("Notes").AddLine("tre"); },
       [](const ui::Form& f) { EXPECT_EQ(Shown(f.Get<ui::Memo>("Notes")).text, "uno\r\ndue\r\ntre"); }},
      {"memo font", [&](ui::Form& f) { f.Get<ui::Memo>("Notes").SetFont(big); },
       [&](const ui::Form& f) { EXPECT_EQ(Shown(f.Get<ui::Memo>("Notes")).font, big); }},
      {"memo read-only", [](ui::Form& f) { f.Get<ui::Memo>("Notes").SetReadOnly(true); },
       [](const ui::Form& f) { EXPECT_TRUE(Shown(f.Get<ui::Memo>("Notes")).styles.at("readonly")); }},
      {"memo scroll bar", [](ui::Form& f) { f.Get<ui::Memo>("Notes").SetVerticalScrollBar(true); },
       [](const ui::Form& f) { EXPECT_TRUE(Shown(f.Get<ui::Memo>("Notes")).styles.at("vscroll")); }},
      {"memo word wrap", [](ui::Form& f) { f.Get<ui::Memo>("Notes").SetWordWrap(false); },
       [](const ui::Form& f) { EXPECT_TRUE(Shown(f.Get<ui::Memo>("Notes")).styles.at("nowrap")); }},
      {"memo flat border", [](ui::Form& f) { f.Get<ui::Memo>("Notes").SetFlatBorder(true); },
       [](const ui::Form& f) { EXPECT_TRUE(Shown(f.Get<ui::Memo>("Notes")).styles.at("flat")); }},
      {"list font", [&](ui::Form& f) { f.Get<ui::ListView>("List").SetFont(big); },
       [&](const ui::Form& f) { EXPECT_EQ(Shown(f.Get<ui::ListView>("List")).font, big); }},
      {"list options",
       [](ui::Form& f) {
         // Reading the current options and changing only some of them keeps checkBoxes from the
         // layout; the check then expects "checkboxes" still set, so SetOptions must apply every
         // field it is given.
         ui::ListView::Options o = f.Get<ui::ListView>("List").GetOptions();
         o.gridLines = o.rowSelect = o.flatScrollBars = true;
         // Turning headers off shows as the "noheaders" style, not as the absence of a "headers"
         // style.
         o.showColumnHeaders = false;
         f.Get<ui::ListView>("List").SetOptions(o);
       },
       [](const ui::Form& f) {
         const auto& styles = Shown(f.Get<ui::ListView>("List")).styles;
         for (const char* s : {"gridlines", "rowselect", "flatscroll", "noheaders", "checkboxes"}) EXPECT_TRUE(styles.at(s)) << s;
       }},
      {"list columns", [](ui::Form& f) { f.Get<ui::ListView>("List").SetColumns({{"A", 10}, {"B", 20}, {"C", 30}}); },
       [](const ui::Form& f) {
         // SetColumns replaces the layout's two columns, so exactly three are expected and the
         // last one's caption and width are compared.
         const auto& columns = Shown(f.Get<ui::ListView>("List")).columns;
         ASSERT_EQ(columns.size(), 3u);
         EXPECT_EQ(columns[2].caption, "C");
         EXPECT_EQ(columns[2].width, 30);
       }},
      {"list selection",
       [](ui::Form& f) {
         // The list starts empty, so two rows are added to give index 1 something to select.
         f.Get<ui::ListView>("List").AddItem("uno");
         f.Get<ui::ListView>("List").AddItem("due");
         f.Get<ui::ListView>("List").SetSelected(1);
       },
       [](const ui::Form& f) { EXPECT_EQ(Shown(f.Get<ui::ListView>("List")).selected, 1); }},
      // Graphic controls show what they hold once their window paints.
      {"label caption",
       [](ui::Form& f) {
         // A label is a graphic control, drawn by its form rather than owning a window, so its new
         // caption reaches the screen only with the Repaint that follows.
         f.Get<ui::Label>("Title").SetCaption("Nuovo titolo");
         f.Repaint();
       },
       [](const ui::Form& f) { EXPECT_EQ(Shown(f.Get<ui::Label>("Title")).text, "Nuovo titolo"); }},
      {"label font",
       [&](ui::Form& f) {
         f.Get<ui::Label>("Title").SetFont(big);
         f.Repaint();
       },
       [&](const ui::Form& f) { EXPECT_EQ(Shown(f.Get<ui::Label>("Title")).font, big); }},
      {"image picture",
       [](ui::Form& f) {
         // The check compares pointers with SharedPicture, so the backend must show this same
         // bitmap object; repainting the image alone is enough.
         f.Get<ui::Image>("Picture").SetPicture(std::make_shared<const ui::Bitmap>(ui::Bitmap(4, 4)));
         f.Get<ui::Image>("Picture").Repaint();
       },
       [](const ui::Form& f) {
         EXPECT_EQ(Shown(f.Get<ui::Image>("Picture")).picture, f.Get<ui::Image>("Picture").SharedPicture());
       }},
  };
  for (const SetterCase& c : cases) {
    // Tags every failure below with the case's description.
    SCOPED_TRACE(c.what);
    ui::Form f(kLayout);
    // Showing and painting before the setter means graphic controls already display their layout
    // values, so a check that passes cannot be reading a first paint made before the change.
    f.Show();
    f.Repaint();
    c.set(f);
    c.check(f);
  }
}

// Shown for a graphic control lags its model until a paint happens, whether from Repaint, from
// message handling or not at all while the form is hidden.
TEST_F(UiControls, GraphicControlsShowWhatTheyHeldAtTheLastPaint) {
  ui::Form f(kLayout);
  f.Show();
  auto& title = f.Get<ui::Label>("Title");
  f.Repaint();
  EXPECT_EQ(Shown(title).text, "Titolo");
  // The model changes at once; what the screen shows stays at the previous paint.
  title.SetCaption("Copia di Prog.exe");
  EXPECT_EQ(Shown(title).text, "Titolo");  // not painted yet
  title.Repaint();
  EXPECT_EQ(Shown(title).text, "Copia di Prog.exe");
  title.SetCaption("Copia di Dati.mdb");
  ui::ProcessMessages();  // handling messages paints too
  EXPECT_EQ(Shown(title).text, "Copia di Dati.mdb");
  // Hiding the form stops every later paint, so the next caption never reaches the screen.
  f.Hide();
  title.SetCaption("nascosta");
  ui::ProcessMessages();  // a hidden window does not paint
  EXPECT_EQ(Shown(title).text, "Copia di Dati.mdb");
}

// ---- List views -----------------------------------------------------------------------------------

class UiListView : public UiControls {
 protected:
  // Runs before each test: a shown form built from the same layout, whose list starts with no
  // rows, two columns and checkboxes on.
  void SetUp() override {
    form = std::make_unique<ui::Form>(kLayout);
    form->Show();
  }
  // Looked up by name on each call rather than cached.
  ui::ListView& List() { return form->Get<ui::ListView>("List"); }
  // The backend's state for the list, read fresh on each call, so it reflects every change made so
  // far.
  const ui::sim::ShownState& Screen() { return Shown(List()); }
  // Counts backend operations of one kind by name; a name never recorded counts as 0, so a test
  // can assert an operation did not happen.
  int Ops(const char* name) {
    const auto& ops = Screen().operations;
    const auto it = ops.find(name);
    return it == ops.end() ? 0 : it->second;
  }
  std::unique_ptr<ui::Form> form;
};

TEST_F(UiListView, EachChangeReachesTheBackendAsTheRowsItTouches) {
  ui::ListView& list = List();
  // 200 rows, each with one sub-item "Dati"; every third row from 0 is ticked, that is 0, 3, ...,
  // 198, or 67 rows.
  for (int i = 0; i < 200; ++i) list.AddItem("riga " + std::to_string(i), {"Dati"}, i % 3 == 0);
  EXPECT_EQ(Ops("insert"), 200);  // one insert per row, never the whole list again
  EXPECT_EQ(Ops("clear"), 0);
  EXPECT_EQ(Screen().rows, list.Items());

  // Rows 5 and 6 and the sub-item of row 6 change and row 7 does not, so three "text" operations
  // are expected, one per real change.
  list.SetItemCaption(5, "quinta");
  list.SetItemSubItem(5, 2, "terza colonna");  // the missing sub-item before it becomes ""
  list.SetItemSubItem(6, 0, "Programmi");
  list.SetItemCaption(7, "riga 7");            // unchanged: nothing to do
  EXPECT_EQ(Ops("text"), 3);
  // Sub-item indexes count from the first sub-item, not the caption: index 2 is the third entry,
  // after the existing "Dati" and one padding "".
  EXPECT_EQ(list.Items()[5].subItems, (std::vector<std::string>{"Dati", "", "terza colonna"}));
  EXPECT_EQ(Screen().rows, list.Items());

  // Row 1 was not ticked (1 % 3 != 0) and row 0 was (0 % 3 == 0), so only the first call reaches
  // the backend.
  list.SetItemChecked(1, true);
  list.SetItemChecked(0, true);  // already ticked
  EXPECT_EQ(Ops("check"), 1);
  // A single batch operation ticks every row; the per-row "check" count is unchanged, so no row
  // was sent on its own.
  list.SetAllChecked(true);
  EXPECT_EQ(Ops("check all"), 1);  // one batch for every row
  EXPECT_EQ(Ops("check"), 1);
  for (const ui::ListView::Item& row : Screen().rows) EXPECT_TRUE(row.checked);

  // Deleting row 10, which is above the selection, moves selected row 50 up to 49; deleting row 49
  // then removes the selection itself, giving -1 in both model and screen.
  list.SetSelected(50);
  list.DeleteItem(10);  // the selected row moves up with the others
  EXPECT_EQ(list.Selected(), 49);
  EXPECT_EQ(Screen().selected, 49);
  list.DeleteItem(49);  // the selected row goes
  EXPECT_EQ(list.Selected(), -1);
  EXPECT_EQ(Screen().selected, -1);
  EXPECT_EQ(Ops("remove"), 2);
  EXPECT_EQ(Screen().rows, list.Items());

  // The backend records the last row asked to be scrolled into view.
  list.MakeVisible(150);
  EXPECT_EQ(Screen().madeVisible, 150);

  // Indexes outside the list change nothing.
  const auto before = Screen().operations;
  // After two deletes 198 rows remain, indices 0 to 197, so 198 is one past the end; -1, 500 and
  // -3 are also outside. The copy of the operation counts taken before these calls must match
  // afterwards.
  list.SetItemCaption(-1, "x");
  list.SetItemSubItem(500, 0, "x");
  list.SetItemChecked(198, true);
  list.DeleteItem(198);
  list.MakeVisible(-3);
  EXPECT_EQ(Screen().operations, before);
  EXPECT_EQ(list.ItemCount(), 198);

  // Begin and end updates nest by depth: only the outermost pair reaches the backend, and an end
  // with no open begin is dropped.
  list.BeginUpdate();
  list.BeginUpdate();
  list.AddItem("dentro");
  list.EndUpdate();
  list.EndUpdate();
  list.EndUpdate();  // one too many: ignored
  EXPECT_EQ(Ops("begin update"), 1);
  EXPECT_EQ(Ops("end update"), 1);

  // Clearing is one operation for all rows, not a remove per row.
  list.Clear();
  EXPECT_TRUE(Screen().rows.empty());
  EXPECT_EQ(Ops("clear"), 1);
}

// Random mixes of every list change; after each step the screen's rows and selection must equal
// the model's.
TEST_F(UiListView, AnyMixOfChangesLeavesTheBackendInStep) {
  ui::ListView& list = List();
  // The fixed seed makes the sequence repeat on every run, so a failure reported "after step N"
  // can be reproduced.
  std::mt19937 random(8);
  for (int step = 0; step < 2000; ++step) {
    const int n = list.ItemCount();
    // The row is drawn from the current count; with an empty list it is 0, which is outside the
    // list, so every per-row call on it must change nothing.
    const int row = n ? static_cast<int>(random() % static_cast<unsigned>(n)) : 0;
    // Adds take two of the nine choices and SetAllChecked and Clear fire only 1 in 20 and 1 in 50
    // of their turns, so the list grows instead of being emptied often.
    switch (random() % 9) {
      case 0: case 1: list.AddItem("r" + std::to_string(step), {std::to_string(step)}, random() % 2 == 0); break;
      case 2: list.SetItemCaption(row, "c" + std::to_string(step)); break;
      // Each added row has one sub-item, so indexes 1 and 2 also exercise padding with empty
      // sub-items.
      case 3: list.SetItemSubItem(row, static_cast<int>(random() % 3), "s" + std::to_string(step)); break;
      case 4: list.SetItemChecked(row, random() % 2 == 0); break;
      case 5: list.DeleteItem(row); break;
      case 6: list.SetSelected(row); break;
      case 7: if (random() % 20 == 0) list.SetAllChecked(random() % 2 == 0); break;
      case 8: if (random() % 50 == 0) list.Clear(); break;
    }
    // ASSERT stops at the first step where the two disagree, so the message points at the change
    // that broke them.
    ASSERT_EQ(Screen().rows, list.Items()) << "after step " << step;
    ASSERT_EQ(Screen().selected, list.Selected()) << "after step " << step;
  }
}

// Ticks and selections made by the simulated user must update the model, fire its events and reach
// the screen.
TEST_F(UiListView, TheUsersTicksAndSelectionsReachTheModelAndTheScreen) {
  ui::ListView& list = List();
  list.AddItem("uno");
  list.AddItem("due");
  std::vector<std::string> events;
  // The handler reads ItemChecked when the event fires, so "on" proves the model was updated
  // before the event.
  list.OnItemChecked = [&](ui::ListView& l, int i) { events.push_back("tick " + std::to_string(i) + (l.ItemChecked(i) ? " on" : " off")); };
  list.OnSelectItem = [&](ui::ListView&, int i, bool s) { events.push_back("select " + std::to_string(i) + (s ? " on" : " off")); };
  ui::sim::TickItem(*form, "List", 1, true);
  ui::sim::SelectItem(*form, "List", 0);
  // Moving the selection from row 0 to row 1 reports row 0 losing it before row 1 gains it.
  ui::sim::SelectItem(*form, "List", 1);
  EXPECT_EQ(events, (std::vector<std::string>{"tick 1 on", "select 0 on", "select 0 off", "select 1 on"}));
  EXPECT_TRUE(Screen().rows[1].checked);
  EXPECT_EQ(Screen().selected, 1);
  EXPECT_EQ(Screen().rows, list.Items());
}

// ---- A kind of control of one's own ---------------------------------------------------------------

// A dial: a kind whose whole unit is this class and the one line that registers it.
class Dial : public ui::Component {
 public:
  // Passes owner and name straight to Component.
  Dial(ui::Form& owner, std::string name) : Component(owner, std::move(name)) {}
  // The class name this kind reports, as the form does for its own class= value.
  const char* ClassName() const override { return "TDial"; }
  // Filled from the layout's needle= setting; stays 0 when it is absent.
  int needle = 0;
  std::string caption;
  // Answers only for "Caption"; for any other property it returns false and leaves value
  // untouched.
  bool GetTextProperty(const std::string& property, std::string& value) const override {
    if (property != "Caption") return false;
    value = caption;
    return true;
  }

 protected:
  // Gets the settings the reader has not already taken, such as bounds; the dial takes its own
  // from them, and per the test a setting left over or an unreadable integer makes the layout
  // fail.
  void ReadLayout(ui::LayoutSettings& s) override {
    s.TakeInt("needle", needle);
    // Here TakeText takes the line's caption= text.
    caption = s.TakeText();
  }
  // The dial has no peer; the test checks only its model fields.
  std::unique_ptr<ui::Peer> CreatePeer() override { return nullptr; }
};

// Runs during static initialisation, before any test builds a layout; the bool only gives the call
// somewhere to run.
inline const bool kDialKind = ui::RegisterKind<Dial>("dial");

TEST_F(UiControls, AKindRegisteredByItsOwnLineIsReadFromLayouts) {
  // left=3 with width=10 gives a right edge of 13, and top=4 with height=10 gives a bottom of 14.
  ui::Form f("form F class=T width=100 height=100 dpi=96\ndial D left=3 top=4 width=10 height=10 needle=7 caption=\"Pressione\"\n");
  const auto& dial = f.Get<Dial>("D");
  EXPECT_EQ(dial.needle, 7);
  EXPECT_EQ(dial.Bounds(), (ui::Rect{3, 4, 13, 14}));  // the common settings are the reader's
  std::string caption;
  EXPECT_TRUE(dial.GetTextProperty("Caption", caption));
  EXPECT_EQ(caption, "Pressione");
  // Its own settings only; the built-in kinds are untouched.
  EXPECT_THROW(ui::Form("form F class=T width=9 height=9 dpi=96\ndial D stretch\n"), ui::LayoutError);
  EXPECT_THROW(ui::Form("form F class=T width=9 height=9 dpi=96\ndial D needle=alto\n"), ui::LayoutError);
  EXPECT_THROW(ui::Form("form F class=T width=9 height=9 dpi=96\nlabel L needle=3\n"), ui::LayoutError);
}

// Layout errors name the line, counted from 1 and including blank lines, then the kind and name,
// then what was wrong.
TEST_F(UiControls, LayoutErrorsNameTheLineAndTheSetting) {
  struct Case {
    const char* layout;
    const char* message;
  };
  const Case cases[] = {
      {"form F class=T width=9 height=9 dpi=96\n\nimage I colour=red\n", "layout line 3 (image I): unknown setting colour"},
      {"form F class=T width=9 height=9 dpi=96\ntimer T font=Arial\n", "layout line 2 (timer T): no font here: font"},
      {"form F class=T width=9 height=9 dpi=96\nlabel L align=top\n", "layout line 2 (label L): unknown alignment top"},
      {"form F class=T width=9 height=9 dpi=96\nwidget W\n", "layout line 2 (widget W): unknown kind"},
  };
  for (const Case& c : cases) {
    try {
      ui::Form f(c.layout);
      // Reached only if the constructor returned, which means the layout was accepted.
      ADD_FAILURE() << "accepted: " << c.layout;
    } catch (const ui::LayoutError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// An empty bitmap stored under the resource name counts as a missing picture; the error names it,
// and the failed form leaves nothing in AllForms.
TEST_F(UiControls, AMissingPictureOfTheProgramNamesIt) {
  ui::sim::SetResource("IMAGE7", ui::Bitmap());
  try {
    ui::Form f("form F class=T width=9 height=9 dpi=96\nimage I resource=IMAGE7\n");
    ADD_FAILURE() << "built without its picture";
  } catch (const ui::MissingPictureError& e) {
    EXPECT_EQ(e.picture, "IMAGE7");
  }
  EXPECT_TRUE(ui::Form::AllForms().empty());
}

}  // namespace
