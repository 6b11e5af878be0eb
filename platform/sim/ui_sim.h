// The simulated window system, for tests: a virtual screen and clock, scripted users for modal
// loops, pointer and keyboard input, and records of what the windows did (opacity values, shows,
// hides, cursors, sleeps). Only tests include this header.
//
// Time. The clock starts at 0 ms and moves only when the program sleeps (ui::Sleep) or when a
// message loop has nothing due and lets time pass to the next timer or scripted step. A timer
// fires Interval ms after it was enabled, and then Interval ms after its handler returned.
//
// Scripted user. A message loop (the application's, or a modal one) first fires due timers, then
// runs the next scripted step; with neither left it lets time pass to the next timer. A loop
// that would wait forever (no timer, no step) throws std::runtime_error, as does one that runs
// past the time limit, so a test never hangs.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace ui {
namespace sim {

// A fresh window system: every window disposed of, clock at 0, 1024 x 768 screen at 96 pixels
// per inch, layered windows available, no foreign window, built-in pictures restored, no scripted
// step. The machine's drives and files are reset by ::sim::Reset (platform/sim/sim.h).
void Reset();
void SetScreen(int width, int height, int dpi);
// Whether the system has layered windows (opacity); without them opacity calls do nothing.
void SetLayeredWindows(bool available);
// Virtual time after which a loop gives up (default 10 minutes from the loop's start).
void SetTimeLimit(int ms);

// ---- Time and the scripted user -------------------------------------------------------------------
std::int64_t Now();
void Then(std::function<void()> action);  // step: act (click, type, ...)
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
// A file on the simulated machine (platform/sim/sim.h), whose drive must be mapped; pictures are
// read from there. Throws std::runtime_error when it cannot be written.
void PutFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
void PutBitmapFile(const std::string& path, const Bitmap& bitmap);
void RemoveFile(const std::string& path);
// Replaces (or with an empty bitmap removes) a picture compiled into the program.
void SetResource(const std::string& name, const Bitmap& bitmap);
// The stand-in compiled-in pictures of the simulation (right sizes, magenta where the real ones
// are transparent).
Bitmap BuiltInResource(const std::string& name);

}  // namespace sim
}  // namespace ui
