// The window toolkit on the real system: regions made in bulk equal the plain subtraction, opacity,
// form windows and native controls kept in step with the model, painting, modal runs, pictures and
// the top-level window list. Needs a display (the test run starts a virtual screen).
#include "platform/win32/ui_win32.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app_services.h"
#include "platform/dialogs.h"
#include "shell/app_main.h"
#include "tests/win32/subtraction_region.h"

namespace {

// Every form in these tests is built from this layout: a 300 x 200 window at 96 dpi. The layout's
// escapes are read by its parser: the edit's text comes out as C:\Velto and the memo's as two
// lines, as the checks below expect. The Tick timer starts disabled, so the tests that need it
// enable it themselves.
const char kLayout[] = R"LAYOUT(
form Probe class=TProbeWin caption="Prova finestra" width=300 height=200 dpi=96 position=desktop
image Back left=0 top=0 width=300 height=200 stretch
image Sticker left=10 top=10 width=4 height=4 transparent
label Title left=20 top=30 caption="Titolo" font=Verdana px=15 bold
edit Name left=10 top=60 width=150 height=22 text="C:\\Velto"
radio A left=10 top=90 width=120 height=20 caption="Uno" checked
radio B left=10 top=110 width=120 height=20 caption="Due"
listview List left=170 top=60 width=120 height=80 columns="Messaggio:100" checkboxes gridlines rowselect noheaders
progressbar Bar left=10 top=150 width=150 height=14 smooth
memo Notes left=170 top=150 width=120 height=40 readonly vscroll nowrap text="uno\r\ndue"
timer Tick interval=30 disabled
)LAYOUT";

// A background colour that differs from the magenta key and from black text, so the pixel checks
// can tell all three apart.
const ui::Rgb kBack{10, 120, 200};

class UiWin32 : public ::testing::Test {
 protected:
  // Forms are owned by the application window (checked below), so its class is registered before
  // any Form is made.
  void SetUp() override { ui::InitApplication(kApplicationWindowClass); }
};


// For each mask, the region built in one pass must equal SubtractOneRunAtATime, which takes the
// full rectangle and removes one run of keyed pixels at a time.
TEST_F(UiWin32, BulkRegionEqualsOneSubtractionPerRun) {
  std::vector<std::pair<const char*, ui::Bitmap>> masks;
  ui::Bitmap corners(300, 200, kBack);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) {
      // cx and cy are how far a pixel lies beyond a 20-pixel inset from the nearest corner, and it
      // is keyed when that exceeds radius 20 (400 = 20 squared). For example, (0,0) gives
      // 20*20+20*20 = 800 and is keyed, while (10,10) gives 200 and is kept.
      const int cx = x < 20 ? 20 - x : (x >= 280 ? x - 279 : 0), cy = y < 20 ? 20 - y : (y >= 180 ? y - 179 : 0);
      if (cx * cx + cy * cy > 400) corners.SetPixel(x, y, ui::kTransparentKey);
    }
  masks.push_back({"rounded corners", corners});
  ui::Bitmap noisy(200, 120, kBack);
  for (int y = 0; y < 120; ++y)
    for (int x = (y * 3) % 10; x < 200; x += 10) noisy.FillRect(x, y, 1 + y % 3, 1, ui::kTransparentKey);
  masks.push_back({"noisy", noisy});
  // Edge cases: a mask with no keyed pixel must give the full rectangle, and rows keyed across the
  // whole width (rows 10 to 14) split the region into two bands.
  masks.push_back({"no magenta", ui::Bitmap(50, 40, kBack)});
  ui::Bitmap stripes(40, 40, kBack);
  stripes.FillRect(0, 10, 40, 5, ui::kTransparentKey);
  masks.push_back({"full magenta rows", stripes});
  for (const auto& m : masks) {
    HRGN bulk = ui::win32::CreateRegion(ui::BuildWindowRegion(m.second, m.second.Width(), m.second.Height()));
    HRGN reference = SubtractOneRunAtATime(m.second);
    ASSERT_NE(bulk, nullptr) << m.first;
    EXPECT_TRUE(EqualRgn(bulk, reference)) << m.first;
    DeleteObject(bulk);
    DeleteObject(reference);
  }
  // An empty ui::Region must still turn into a region, one whose box GetRgnBox reports as
  // NULLREGION.
  HRGN none = ui::win32::CreateRegion(ui::Region());
  RECT box;
  EXPECT_EQ(GetRgnBox(none, &box), NULLREGION);
  DeleteObject(none);
}

TEST_F(UiWin32, FormWindowFollowsTheModel) {
  ui::Form f(kLayout);
  HWND h = ui::win32::FormWindow(f);
  ASSERT_NE(h, nullptr);
  char text[64];
  GetClassNameA(h, text, sizeof text);
  EXPECT_STREQ(text, "TProbeWin");
  GetWindowTextA(h, text, sizeof text);
  EXPECT_STREQ(text, "Prova finestra");
  // Of caption, thick frame and popup, only WS_POPUP is set, so the form is a borderless popup; it
  // is owned by the application window and stays hidden until Show.
  EXPECT_EQ(GetWindowLongA(h, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME | WS_POPUP), WS_POPUP);
  EXPECT_EQ(GetWindow(h, GW_OWNER), ui::win32::ApplicationWindow());
  EXPECT_FALSE(IsWindowVisible(h));

  f.SetPosition(40, 50);
  RECT r;
  GetWindowRect(h, &r);
  EXPECT_EQ(r.left, 40);
  EXPECT_EQ(r.top, 50);
  // Moving changes only the position: the width is still the layout's 300.
  EXPECT_EQ(r.right - r.left, 300);

  ui::Bitmap shape(300, 200, kBack);
  shape.FillRect(0, 0, 10, 10, ui::kTransparentKey);
  // Cuts out the 10 x 10 keyed square at the top left, so point (5,5) falls outside the window's
  // region and (15,5) inside it.
  f.SetRegion(ui::BuildWindowRegion(shape, 300, 200));
  // GetWindowRgn copies into an existing region, so an empty one is made first and deleted
  // afterwards.
  HRGN applied = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(h, applied), ERROR);
  EXPECT_FALSE(PtInRegion(applied, 5, 5));
  EXPECT_TRUE(PtInRegion(applied, 15, 5));
  DeleteObject(applied);

  // Setting an alpha must make the window layered, with a constant alpha of 128 applied through
  // LWA_ALPHA.
  f.SetAlpha(128);
  EXPECT_TRUE(GetWindowLongA(h, GWL_EXSTYLE) & WS_EX_LAYERED);
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(h, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 128);
  EXPECT_TRUE(flags & LWA_ALPHA);

  f.SetTopMost(true);
  EXPECT_TRUE(GetWindowLongA(h, GWL_EXSTYLE) & WS_EX_TOPMOST);
  f.Show();
  EXPECT_TRUE(IsWindowVisible(h));
  f.Hide();
  EXPECT_FALSE(IsWindowVisible(h));
}

TEST_F(UiWin32, NativeControlsFollowTheModelAndTheUser) {
  ui::Form f(kLayout);
  f.Show();
  auto& edit = f.Get<ui::Edit>("Name");
  HWND e = ui::win32::ControlWindow(edit);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(GetParent(e), ui::win32::FormWindow(f));
  char text[64];
  GetWindowTextA(e, text, sizeof text);
  EXPECT_STREQ(text, "C:\\Velto");
  int changes = 0;
  edit.OnChange = [&](ui::Edit&) { ++changes; };
  // Changes coming from the control reach the model and raise OnChange. The program's own SetText
  // also raises it (changes goes to 2), unlike the program's ticks in the list below.
  SetWindowTextA(e, "D:\\Dati");  // as the user's typing does
  EXPECT_EQ(edit.Text(), "D:\\Dati");
  EXPECT_EQ(changes, 1);
  edit.SetText("E:\\");
  GetWindowTextA(e, text, sizeof text);
  EXPECT_STREQ(text, "E:\\");
  EXPECT_EQ(changes, 2);

  auto& a = f.Get<ui::RadioButton>("A");
  auto& b = f.Get<ui::RadioButton>("B");
  int clicks = 0;
  b.OnClick = [&](ui::Component&) { ++clicks; };
  // BM_CLICK on B checks it and unchecks A in the same group, and OnClick runs exactly once.
  SendMessageA(ui::win32::ControlWindow(b), BM_CLICK, 0, 0);
  EXPECT_TRUE(b.Checked());
  EXPECT_FALSE(a.Checked());
  EXPECT_EQ(clicks, 1);

  auto& list = f.Get<ui::ListView>("List");
  HWND l = ui::win32::ControlWindow(list);
  // The third argument ticks the row as it is added, so row 0 starts ticked and row 1 does not.
  list.AddItem("prima", {}, true);
  list.AddItem("seconda");
  EXPECT_EQ(ListView_GetItemCount(l), 2);
  EXPECT_TRUE(ListView_GetCheckState(l, 0));
  EXPECT_FALSE(ListView_GetCheckState(l, 1));
  std::vector<int> ticked;
  list.OnItemChecked = [&](ui::ListView&, int i) { ticked.push_back(i); };
  ListView_SetCheckState(l, 1, TRUE);  // the user ticks the second row
  EXPECT_TRUE(list.ItemChecked(1));
  EXPECT_EQ(ticked, std::vector<int>{1});
  list.SetItemChecked(0, false);  // the program unticks the first: no event
  EXPECT_FALSE(ListView_GetCheckState(l, 0));
  EXPECT_EQ(ticked, std::vector<int>{1});
  int selectedEvents = 0;
  list.OnSelectItem = [&](ui::ListView&, int, bool) { ++selectedEvents; };
  // A selection made on the control's side must update Selected() and raise OnSelectItem once.
  ListView_SetItemState(l, 1, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(list.Selected(), 1);
  EXPECT_EQ(selectedEvents, 1);
  EXPECT_TRUE(ListView_GetExtendedListViewStyle(l) & LVS_EX_CHECKBOXES);

  auto& bar = f.Get<ui::ProgressBar>("Bar");
  bar.SetPosition(42);
  EXPECT_EQ(SendMessageA(ui::win32::ControlWindow(bar), PBM_GETPOS, 0, 0), 42);

  auto& memo = f.Get<ui::Memo>("Notes");
  HWND m = ui::win32::ControlWindow(memo);
  // The layout's memo text holds one line break, so the control counts 2 lines.
  EXPECT_EQ(SendMessageA(m, EM_GETLINECOUNT, 0, 0), 2);
  EXPECT_TRUE(GetWindowLongA(m, GWL_STYLE) & ES_READONLY);

  edit.Hide();
  EXPECT_FALSE(IsWindowVisible(e));
  edit.SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(e));
  // Removing the component destroys its native control, so the old handle no longer names a
  // window.
  EXPECT_TRUE(f.RemoveComponent("Name"));
  EXPECT_FALSE(IsWindow(e));
}

// The form paints into a bitmap held by its peer. The pixel lambda reads it at 4 bytes per pixel
// in blue, green, red order, with rows of p->width pixels and row 0 at the top.
TEST_F(UiWin32, PaintsBackgroundTransparentImagesAndLabels) {
  ui::Form f(kLayout);
  auto& back = f.Get<ui::Image>("Back");
  back.SetPicture(std::make_shared<const ui::Bitmap>(ui::Bitmap(30, 20, kBack)));  // stretched to 300 x 200
  ui::Bitmap sticker(4, 4, ui::Rgb{250, 250, 0});
  sticker.SetPixel(0, 0, ui::kTransparentKey);
  f.Get<ui::Image>("Sticker").SetPicture(std::make_shared<const ui::Bitmap>(sticker));
  f.Show();
  f.Repaint();
  ui::win32::FormPeer* p = ui::win32::PeerOf(f);
  ASSERT_NE(p->bits, nullptr);
  auto pixel = [&](int x, int y) {
    const std::uint8_t* d = p->bits + (static_cast<std::size_t>(y) * p->width + x) * 4;
    return ui::Rgb{d[2], d[1], d[0]};
  };
  // Back's 30 x 20 picture is stretched over the whole 300 x 200, so even the bottom-right corner
  // shows kBack.
  EXPECT_EQ(pixel(299, 199), kBack);
  EXPECT_EQ(pixel(10, 10), kBack);  // the sticker's magenta corner shows the background
  EXPECT_EQ(pixel(11, 10), (ui::Rgb{250, 250, 0}));
  int text = 0;  // the label's letters are drawn in black over the background
  const auto& title = f.Get<ui::Label>("Title");
  // Counts the pixels inside the label's box that differ from the background; more than 20 means
  // letters were drawn there.
  for (int y = title.Top(); y < title.Top() + title.Height(); ++y)
    for (int x = title.Left(); x < title.Left() + title.Width(); ++x) text += pixel(x, y) != kBack;
  EXPECT_GT(text, 20);
  EXPECT_GT(title.Width(), 30);  // measured with the real font
}

// ShowModal runs until Close, called on the third timer tick, and then returns 1. The owner must
// be disabled during the run, enabled again afterwards, and the dialog hidden.
TEST_F(UiWin32, ModalRunEndsWhenTheWindowCloses) {
  ui::Form owner(kLayout);
  owner.Show();
  ui::Form dialog(kLayout);
  auto& tick = dialog.Get<ui::Timer>("Tick");
  int ticks = 0;
  bool ownerDisabled = false;
  tick.OnTimer = [&](ui::Timer&) {
    // Sampled on each tick while the modal run is under way; the last sample is the one checked.
    ownerDisabled = !IsWindowEnabled(ui::win32::FormWindow(owner));
    if (++ticks == 3) dialog.Close();
  };
  tick.SetEnabled(true);
  EXPECT_EQ(dialog.ShowModal(), 1);
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(IsWindowEnabled(ui::win32::FormWindow(owner)));
  EXPECT_FALSE(IsWindowVisible(ui::win32::FormWindow(dialog)));
}

// Closing a window hands the activation back to the window it was shown over, in front of the
// others, even when meanwhile another of our windows came before it: the overwrite prompt over the
// installation window, with the main window behind both.
TEST_F(UiWin32, AClosedWindowHandsTheActivationBackToTheOneItWasShownOver) {
  // Walks the z-order downward from upper through GW_HWNDNEXT and is true only if lower is met on
  // the way.
  auto above = [](HWND upper, HWND lower) {
    for (HWND w = GetWindow(upper, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT))
      if (w == lower) return true;
    return false;
  };
  ui::Form main(kLayout);
  main.Show();
  ui::Form work(kLayout);
  work.Show();
  const HWND mainWindow = ui::win32::FormWindow(main), workWindow = ui::win32::FormWindow(work);
  // The form shown last is the active one.
  ASSERT_EQ(GetActiveWindow(), workWindow);

  // Modal, with the main window moved in front while the prompt is up.
  ui::Form prompt(kLayout);
  auto& tick = prompt.Get<ui::Timer>("Tick");
  int ticks = 0;
  tick.OnTimer = [&](ui::Timer&) {
    // The first tick raises the main window to the top without activating it, in front of the
    // window the prompt was shown over; the third tick closes the prompt.
    if (++ticks == 1) SetWindowPos(mainWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (ticks == 3) prompt.Close();
  };
  tick.SetEnabled(true);
  prompt.ShowModal();
  EXPECT_EQ(GetActiveWindow(), workWindow);
  EXPECT_TRUE(above(workWindow, mainWindow)) << "the window the prompt was shown over is in front again";

  // Not modal: a window shown over it and hidden again.
  ui::Form instructions(kLayout);
  instructions.Show();
  // Same move while the non-modal window is shown, before it is hidden.
  SetWindowPos(mainWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  instructions.Hide();
  EXPECT_EQ(GetActiveWindow(), workWindow);
  EXPECT_TRUE(above(workWindow, mainWindow));

  // The window it was shown over is gone: the system's choice stands.
  instructions.Show();
  // work is hidden before instructions, so the activation cannot go back to it; the test only
  // checks that it did not.
  work.Hide();
  instructions.Hide();
  EXPECT_NE(GetActiveWindow(), workWindow);
}

// A message box over a window gives it back the activation and the front when it is answered.
HWND g_boxMain = nullptr;
// Runs every 50 ms from the message box's own message loop. Until the box with this caption
// exists, it returns and waits for the next tick; once the box is found, it raises the main window
// without activating it and presses OK.
void CALLBACK AnswerTheBox(HWND, UINT, UINT_PTR id, DWORD) {
  HWND box = FindWindowA("#32770", "Prova messaggio");
  if (!box) return;
  // Stopped first, so the callback cannot run again while the box is closing.
  KillTimer(nullptr, id);
  SetWindowPos(g_boxMain, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
}

TEST_F(UiWin32, AMessageBoxGivesItsWindowBackTheFront) {
  ui::Form main(kLayout);
  main.Show();
  ui::Form work(kLayout);
  work.Show();
  g_boxMain = ui::win32::FormWindow(main);
  const HWND workWindow = ui::win32::FormWindow(work);
  // A thread timer with no window: its WM_TIMER messages are dispatched by the loop that runs
  // while the box is up.
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerTheBox);
  EXPECT_EQ(plat::ShowMessageBox("Testo", "Prova messaggio", plat::kButtonsOk, plat::MsgIcon::Warning, 1), IDOK);
  KillTimer(nullptr, timer);
  EXPECT_EQ(GetActiveWindow(), workWindow);
  bool above = false;
  // Stops as soon as g_boxMain turns up below the work window in the z-order.
  for (HWND w = GetWindow(workWindow, GW_HWNDNEXT); w && !above; w = GetWindow(w, GW_HWNDNEXT)) above = w == g_boxMain;
  EXPECT_TRUE(above) << "the window the box was shown over is in front of the main window";
}

TEST_F(UiWin32, TopLevelWindowsAndTheApplicationTitle) {
  ui::Form f(kLayout);
  bool found = false;
  // Returning false ends the enumeration at the first window titled like the form, and that
  // window's class must then be the layout's TProbeWin.
  ui::EnumTopLevelWindows([&](ui::WindowHandle w) {
    if (ui::WindowTitle(w) == "Prova finestra") {
      found = true;
      EXPECT_EQ(ui::WindowClassName(w), "TProbeWin");
      return false;
    }
    return true;
  });
  EXPECT_TRUE(found);
  // Whole titles, however long.
  const std::string longTitle = "Prova " + std::string(400, 'x');
  f.SetCaption(longTitle);
  EXPECT_EQ(ui::WindowTitle(reinterpret_cast<ui::WindowHandle>(ui::win32::FormWindow(f))), longTitle);
  EXPECT_EQ(ui::WindowClassName(reinterpret_cast<ui::WindowHandle>(ui::win32::ApplicationWindow())),
            kApplicationWindowClass);
  // No window has this text until the application title is set; after that, the application window
  // is found. The title is cleared again so later searches do not find it.
  EXPECT_EQ(FindWindowByText("Installazione prodotti", ""), 0u);
  ui::SetApplicationTitle("Installazione prodotti");
  EXPECT_EQ(FindWindowByText("Installazione prodotti", ""),
            reinterpret_cast<ui::WindowHandle>(ui::win32::ApplicationWindow()));
  ui::SetApplicationTitle("");
}

TEST_F(UiWin32, PictureFilesMissingOrDamaged) {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  const std::string good = std::string(folder) + "velto_ui_good.bmp", bad = std::string(folder) + "velto_ui_bad.bmp";
  const std::vector<std::uint8_t> bytes = ui::EncodeBmpFile(ui::Bitmap(3, 2, kBack));
  std::ofstream(good, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that begins with BM but holds no picture must be reported as Damaged, and a file that
  // does not exist as Missing. why starts as Missing, so the first check proves it is reset to
  // None.
  std::ofstream(bad, std::ios::binary) << "BM not a picture";
  ui::Bitmap b;
  ui::LoadError why = ui::LoadError::Missing;
  EXPECT_TRUE(ui::LoadBitmapFile(good, b, &why));
  EXPECT_EQ(why, ui::LoadError::None);
  EXPECT_EQ(b.Width(), 3);
  EXPECT_FALSE(ui::LoadBitmapFile(bad, b, &why));
  EXPECT_EQ(why, ui::LoadError::Damaged);
  EXPECT_FALSE(ui::LoadBitmapFile(std::string(folder) + "velto_ui_none.bmp", b, &why));
  EXPECT_EQ(why, ui::LoadError::Missing);
  EXPECT_FALSE(ui::LoadResourceBitmap("NO_SUCH_PICTURE", b));
  DeleteFileA(good.c_str());
  DeleteFileA(bad.c_str());
}

TEST_F(UiWin32, ListRowsFollowTheModelOneByOne) {
  ui::Form f(kLayout);
  f.Show();
  auto& list = f.Get<ui::ListView>("List");
  // Three columns replace the layout's single one.
  list.SetColumns({{"Messaggio", 60}, {"Cartella", 40}, {"Data", 40}});
  HWND l = ui::win32::ControlWindow(list);
  auto cell = [&](int row, int column) {
    char text[64] = "";
    ListView_GetItemText(l, row, column, text, sizeof text);
    return std::string(text);
  };
  // 40 rows, with the odd ones ticked: row 7 is ticked and row 8 is not.
  for (int i = 0; i < 40; ++i) list.AddItem("riga " + std::to_string(i), {"Dati", "15-03-2017"}, i % 2 == 1);
  ASSERT_EQ(ListView_GetItemCount(l), 40);
  EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(l)), 3);
  EXPECT_EQ(cell(7, 0), "riga 7");
  EXPECT_EQ(cell(7, 2), "15-03-2017");
  EXPECT_TRUE(ListView_GetCheckState(l, 7));
  EXPECT_FALSE(ListView_GetCheckState(l, 8));

  list.SetItemCaption(3, "terza");
  // Sub-item 0 is the second column, as cell(3,1) shows; the date in column 2 is left as it was.
  list.SetItemSubItem(3, 0, "Programmi");
  list.SetItemSubItem(3, 3, "nuova");  // beyond the columns: kept in the model only
  EXPECT_EQ(cell(3, 0), "terza");
  EXPECT_EQ(cell(3, 1), "Programmi");
  EXPECT_EQ(cell(3, 2), "15-03-2017");

  // Deleting row 4 moves rows 5 to 39 up by one, so the selection follows from 10 to 9. Deleting
  // row 9, the selected one, then leaves no selection (-1) in both the model and the control.
  list.SetSelected(10);
  list.DeleteItem(4);  // the rows after it, the selected one among them, move up
  EXPECT_EQ(ListView_GetItemCount(l), 39);
  EXPECT_EQ(cell(4, 0), "riga 5");
  EXPECT_EQ(list.Selected(), 9);
  EXPECT_EQ(ListView_GetNextItem(l, -1, LVNI_SELECTED), 9);
  list.DeleteItem(9);
  EXPECT_EQ(list.Selected(), -1);
  EXPECT_EQ(ListView_GetNextItem(l, -1, LVNI_SELECTED), -1);

  std::vector<int> events;
  list.OnItemChecked = [&](ui::ListView&, int i) { events.push_back(i); };
  // Ticks set by the program must reach every row of the control without raising OnItemChecked.
  list.SetAllChecked(true);
  for (int i = 0; i < list.ItemCount(); ++i) EXPECT_TRUE(ListView_GetCheckState(l, i)) << i;
  list.SetAllChecked(false);
  for (int i = 0; i < list.ItemCount(); ++i) EXPECT_FALSE(ListView_GetCheckState(l, i)) << i;
  EXPECT_TRUE(events.empty());  // the program's ticks raise no event

  // Row 35 must be in view. ListView_GetCountPerPage counts only whole rows, so the +1 allows row
  // 35 to be the partly shown row at the bottom.
  list.MakeVisible(35);
  const int top = ListView_GetTopIndex(l), shown = ListView_GetCountPerPage(l);
  EXPECT_TRUE(top <= 35 && 35 < top + shown + 1) << top << " + " << shown;

  // Only the headers and the grid lines change; the layout's checkboxes must survive SetOptions.
  ui::ListView::Options o = list.GetOptions();
  o.showColumnHeaders = true;
  o.gridLines = false;
  list.SetOptions(o);
  EXPECT_FALSE(GetWindowLongA(l, GWL_STYLE) & LVS_NOCOLUMNHEADER);
  EXPECT_FALSE(ListView_GetExtendedListViewStyle(l) & LVS_EX_GRIDLINES);
  EXPECT_TRUE(ListView_GetExtendedListViewStyle(l) & LVS_EX_CHECKBOXES);

  // Painting is held while rows change and resumes in the message loop, keeping the model's
  // visibility either way.
  list.Hide();
  list.AddItem("nascosta");
  ui::ProcessMessages();
  EXPECT_FALSE(IsWindowVisible(l));
  list.Show();
  list.AddItem("di nuovo");
  ui::ProcessMessages();
  EXPECT_TRUE(IsWindowVisible(l));
  // 40 rows, less the 2 deleted, plus the 2 added while hidden and while shown, gives 40.
  EXPECT_EQ(ListView_GetItemCount(l), 40);

  list.Clear();
  EXPECT_EQ(ListView_GetItemCount(l), 0);
}

TEST_F(UiWin32, EverySetterReachesTheNativeControl) {
  ui::Form f(kLayout);
  f.Show();
  auto& memo = f.Get<ui::Memo>("Notes");
  // Three lines set plus one added gives 4.
  memo.SetLines({"uno", "due", "tre"});
  memo.AddLine("quattro");
  HWND m = ui::win32::ControlWindow(memo);
  EXPECT_EQ(SendMessageA(m, EM_GETLINECOUNT, 0, 0), 4);
  memo.SetReadOnly(false);
  EXPECT_FALSE(GetWindowLongA(m, GWL_STYLE) & ES_READONLY);
  // Styles the system reads only when the box is made: made again, text and place kept.
  memo.SetVerticalScrollBar(false);
  memo.SetWordWrap(true);
  memo.SetFlatBorder(true);
  // Changing those styles makes a new control, so the handle is fetched again.
  m = ui::win32::ControlWindow(memo);
  ASSERT_NE(m, nullptr);
  const LONG style = GetWindowLongA(m, GWL_STYLE);
  EXPECT_FALSE(style & WS_VSCROLL);
  // Word wrap removes ES_AUTOHSCROLL.
  EXPECT_FALSE(style & ES_AUTOHSCROLL);
  EXPECT_FALSE(GetWindowLongA(m, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);  // a flat border (the box draws it itself)
  EXPECT_EQ(SendMessageA(m, EM_GETLINECOUNT, 0, 0), 4);
  EXPECT_EQ(GetParent(m), ui::win32::FormWindow(f));
  RECT r;
  GetWindowRect(m, &r);
  // Converts the control's screen rectangle to the form's client coordinates, to compare it with
  // the model's Left and Top.
  MapWindowPoints(nullptr, ui::win32::FormWindow(f), reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, memo.Left());
  EXPECT_EQ(r.top, memo.Top());

  auto& bar = f.Get<ui::ProgressBar>("Bar");
  bar.SetRange(10, 500);
  bar.SetPosition(250);
  // Switching the bar to non-smooth must keep the range and the position set before it.
  // PBM_GETRANGE with TRUE returns the low end (10) and with FALSE the high end (500).
  bar.SetSmooth(false);
  HWND b = ui::win32::ControlWindow(bar);
  EXPECT_FALSE(GetWindowLongA(b, GWL_STYLE) & PBS_SMOOTH);
  EXPECT_EQ(SendMessageA(b, PBM_GETRANGE, TRUE, 0), 10);
  EXPECT_EQ(SendMessageA(b, PBM_GETRANGE, FALSE, 0), 500);
  EXPECT_EQ(SendMessageA(b, PBM_GETPOS, 0, 0), 250);

  auto& edit = f.Get<ui::Edit>("Name");
  edit.SetReadOnly(true);
  EXPECT_TRUE(GetWindowLongA(ui::win32::ControlWindow(edit), GWL_STYLE) & ES_READONLY);
  ui::Font big = edit.GetFont();
  big.height = 30;
  // The control's font handle must be the one the toolkit returns for an equal Font, so the same
  // font value maps to the same handle.
  edit.SetFont(big);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(ui::win32::ControlWindow(edit), WM_GETFONT, 0, 0)),
            ui::win32::FontHandle(big));

  auto& radio = f.Get<ui::RadioButton>("B");
  radio.SetCaption("Altro");
  char text[32];
  GetWindowTextA(ui::win32::ControlWindow(radio), text, sizeof text);
  EXPECT_STREQ(text, "Altro");
}

// A form is centred with integer division. For example, a work area of 0,0,1024,768 puts the 300 x
// 200 form at left (1024-300)/2 = 362 and top (768-200)/2 = 284.
TEST_F(UiWin32, FormsAreCentredOnThePrimaryWorkArea) {
  RECT work;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_EQ(ui::WorkArea(), (ui::Rect{work.left, work.top, work.right, work.bottom}));
  ui::Form f(kLayout);
  EXPECT_EQ(f.Left(), work.left + (work.right - work.left - 300) / 2);
  EXPECT_EQ(f.Top(), work.top + (work.bottom - work.top - 200) / 2);
}

}  // namespace
