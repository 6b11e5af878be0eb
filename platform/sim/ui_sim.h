// The simulated window system, for tests: a virtual screen and clock, scripted users for modal
// loops, pointer and keyboard input, and records of what the windows did (opacity values, shows,
// hides, cursors, sleeps). Only tests include this header.
//
// Time. The clock starts at 0 ms and moves only when the program sleeps (ui::Sleep) or when a
// message loop has nothing due and lets time pass to the next timer or scripted step. A timer
// fires Interval ms after it was enabled, and then Interval ms after its handler returned.
//
// Scripted user. A message loop (the application's, or a modal one) first fires due timers, then
// paints, then runs the next scripted step; with neither left it lets time pass to the next timer.
// A loop that would wait forever (no timer, no step) throws std::runtime_error, as does one that
// runs past the time limit, so a test never hangs.
//
// In the middle of a long procedure. ui::ProcessMessages does what a loop does without letting time
// pass: it fires the timers that are due, paints, and runs the scripted steps that are due (an
// action, a look, an elapsed wait, a condition that holds), so a test can click or look while the
// program works. A Repaint (or Form::Repaint) paints at once and runs only the due steps that do not
// act (looks, waits, conditions): on the real system a repaint handles no input.
//
// Painting. Windowed controls show what the backend was told at once; labels and images show what
// the model held when their window last painted. Shown() reads either.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/app_services.h"
#include "platform/ui.h"

namespace ui {
namespace sim {

// A fresh window system: every window disposed of, clock at 0, one 1024 x 768 monitor at 96 pixels
// per inch, layered windows available, no foreign window, the program's pictures restored, no
// scripted step. The machine's drives and files are reset by ::sim::Reset (platform/sim/sim.h);
// sim::ResetAll and sim::Scope (platform/sim/scope.h) reset both.
void Reset();
// One monitor of width x height, all of it work area.
void SetScreen(int width, int height, int dpi);
struct Monitor {
  Rect bounds;    // desktop coordinates: the primary monitor's top-left corner is (0, 0)
  Rect workArea;  // without the task bar; empty: the whole monitor
};
// The monitors of the desktop, the primary one first.
void SetMonitors(std::vector<Monitor> monitors);
// Whether the system has layered windows (opacity); without them opacity calls do nothing.
void SetLayeredWindows(bool available);
// Virtual time after which a loop gives up (default 10 minutes from the loop's start).
void SetTimeLimit(int ms);

// ---- Time and the scripted user -------------------------------------------------------------------
std::int64_t Now();
void Then(std::function<void()> action);  // step: act (click, type, ...)
void Look(std::function<void()> check);   // step: look at what is shown (at the next paint)
void Wait(int ms);                        // step: let ms of time pass
void WaitUntil(std::function<bool()> condition, const std::string& what);  // step: wait for it
std::size_t PendingSteps();
// Outside any loop: let time pass, firing timers and running scripted steps.
void RunFor(int ms);
void RunUntil(std::function<bool()> condition, const std::string& what);

// ---- Input (client coordinates of the form; the pointer's screen position follows) ---------------
void PressAt(Form& form, int x, int y, MouseButton button = MouseButton::Left);
void MoveTo(Form& form, int x, int y);
void MoveToScreen(Form& form, int screenX, int screenY);  // a move seen by `form` (pressed or not)
void ReleaseAt(Form& form, int x, int y, MouseButton button = MouseButton::Left);
void ClickAt(Form& form, int x, int y);
// A click in the middle of the named component: a windowed control is clicked directly; for a
// graphic one whatever lies on top there receives the press and release.
void Click(Form& form, const std::string& component);
void LeaveWindow(Form& form);  // the pointer leaves the window
void Type(Form& form, const std::string& edit, const std::string& text);  // replaces the text
void TickItem(Form& form, const std::string& listView, int item, bool checked);
void SelectItem(Form& form, const std::string& listView, int item);
void CloseBySystem(Form& form);  // Alt+F4

// ---- What the screen shows -----------------------------------------------------------------------
struct ShownState {
  bool visible = false, enabled = false;
  Rect bounds;
  std::string text;             // caption or text (a memo's lines joined with CR LF)
  Font font;
  std::map<std::string, bool> styles;       // style settings by their layout words: "readonly", "smooth" ...
  bool checked = false;                     // radio button
  int min = 0, max = 0, position = 0;       // progress bar
  std::shared_ptr<const Bitmap> picture;    // image
  std::vector<ListView::Column> columns;    // list view
  std::vector<ListView::Item> rows;
  int selected = -1;
  int madeVisible = -1;                     // the row last scrolled into view
  std::map<std::string, int> operations;    // what the backend was asked to do, by name, since made
};
// The component's realisation; throws std::logic_error for a component without one.
const ShownState& Shown(const Component& c);

// ---- Records ----------------------------------------------------------------------------------------
struct AlphaSet {
  std::int64_t at;
  int alpha;
};
struct ShowEvent {
  std::int64_t at;
  bool shown;  // false: hidden
};
// What happened to a window; kept after the window is gone, one record per window created.
struct FormRecord {
  std::string name;  // form name, e.g. "FinVUVAMain"
  std::int64_t createdAt = 0;
  std::int64_t disposedAt = -1;
  std::vector<AlphaSet> alphas;   // opacity values sent to the system
  std::vector<ShowEvent> shows;
  bool layered = false;           // made layered by an opacity call
};
const std::vector<FormRecord>& Records();
// The latest window of that name; throws std::out_of_range when there was none.
const FormRecord& Record(const std::string& formName);
std::vector<int> AlphaValues(const std::string& formName);
int CreatedCount(const std::string& formName);

// Live windows.
Form* FindForm(const std::string& formName);  // the live window of that name, or nullptr
std::string ApplicationTitle();
std::vector<CursorShape> CursorHistory();
std::vector<int> Sleeps();
void PointerPosition(int& x, int& y);

// ---- The desktop and the pictures ----------------------------------------------------------------
// Another program's top-level window (visible or not), enumerated after ours.
void AddForeignWindow(const std::string& title, const std::string& className);
std::string ApplicationWindowClass();
// A file on the simulated machine (platform/sim/sim.h), whose drive must be mapped; pictures are
// read from there. Throws std::runtime_error when it cannot be written.
void PutFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
void PutBitmapFile(const std::string& path, const Bitmap& bitmap);
void RemoveFile(const std::string& path);
// The pictures compiled into the program are those its resource script lists (NAME BITMAP "file"
// lines; the native build names the script). Replaces (or with an empty bitmap removes) one of them
// until the next Reset.
void SetResource(const std::string& name, const Bitmap& bitmap);

}  // namespace sim
}  // namespace ui
