// The simulated window system: the toolkit's backend for native tests. Windows exist only as the
// model; this file keeps the clock, the timers, the scripted user, painting and the records tests
// read. Each kind's peer is in platform/sim/controls.
#include "platform/sim/ui_sim.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/files.h"
#include "platform/sim/sim.h"
#include "platform/sim/ui_sim_peers.h"
#include "platform/text_lines.h"
#include "platform/ui_backend.h"

namespace ui {

namespace {

// One entry of the scripted user queue. Action and Look use `action`; Until uses `condition` and
// `what`; Wait uses `ms`. `started` and `until` are filled when a Wait first reaches the front, so
// the wait counts from then, not from when it was queued.
struct Step {
  enum Kind { Action, Look, Wait, Until } kind;
  std::function<void()> action;
  std::function<bool()> condition;
  std::string what;
  int ms = 0;
  bool started = false;
  std::int64_t until = 0;
};

// The form's peer, stored as its backend handle. `records` is only ever appended to until Reset,
// so `record` stays a valid index even after the form is destroyed. `dirty` starts true, so a new
// form is painted on the next pass.
struct SimForm {
  WindowHandle handle;
  std::size_t record;  // index into State::records
  bool dirty = true;   // to be painted
};

// A window added by a test to stand for another program's window. It is seen only through
// enumeration and the title and class queries.
struct Foreign {
  WindowHandle handle;
  std::string title, className;
};

// All of the simulation's state. Reset replaces it with a default one. By default there is a
// single 1024x768 monitor with an empty work area, and each loop run has ten minutes of simulated
// time. Handles start at 0x100, above the application handle, and forms and foreign windows share
// this counter, so their handles never clash.
struct State {
  std::int64_t now = 0;
  std::vector<sim::Monitor> monitors{sim::Monitor{Rect{0, 0, 1024, 768}, Rect{}}};
  int dpi = 96;
  bool layered = true;
  int timeLimit = 10 * 60 * 1000;
  std::vector<sim::detail::SimTimer*> timers;
  std::uint64_t timerOrder = 0;
  std::deque<Step> script;
  bool releasePending = false;
  CursorShape cursor = CursorShape::Default;
  std::vector<CursorShape> cursorHistory;
  std::vector<int> sleeps;
  int pointerX = 0, pointerY = 0;
  std::vector<sim::FormRecord> records;
  WindowHandle nextHandle = 0x100;
  bool appCreated = false;
  std::string appTitle, appClass;
  std::vector<Foreign> foreign;
  std::map<std::string, std::optional<Bitmap>> resourceOverrides;  // nullopt: removed
};

// A function-local static exists on first use, whatever order statics are initialised in.
State& S() {
  static State state;
  return state;
}

const WindowHandle kAppHandle = 0x10;

// Null before CreateForm and after DestroyForm.
SimForm* FormPeer(const Form& form) { return static_cast<SimForm*>(FormBackend::Handle(form)); }

// ---- Time, timers and painting ---------------------------------------------------------------------

std::int64_t NextTimerDue() {
  // -1 means no timer is scheduled; callers test for a negative value.
  std::int64_t best = -1;
  for (const sim::detail::SimTimer* t : S().timers)
    if (t->Scheduled() && (best < 0 || t->Due() < best)) best = t->Due();
  return best;
}

// Throws before jumping past the limit. Time never moves backwards: with now=500 and t=300, now
// stays 500.
void AdvanceTo(std::int64_t t, std::int64_t limit) {
  if (t > limit) throw std::runtime_error("sim: the message loop ran past its time limit");
  if (t > S().now) S().now = t;
}

// Fires the earliest due timer; false when none is due now.
bool FireDueTimer() {
  State& s = S();
  // The earliest due time wins, and on a tie the lower Order, which is the order of scheduling.
  // With A due 100 at order 5 and B due 100 at order 2, B fires first.
  sim::detail::SimTimer* best = nullptr;
  for (sim::detail::SimTimer* t : s.timers)
    if (t->Scheduled() && t->Due() <= s.now &&
        (!best || t->Due() < best->Due() || (t->Due() == best->Due() && t->Order() < best->Order())))
      best = t;
  if (!best) return false;
  // Only one timer fires per call, and nothing touches `s.timers` afterwards, because Fire may
  // remove timers from it.
  best->Fire();  // may dispose of the timer
  return true;
}

void PaintForm(Form& form) {
  SimForm* p = FormPeer(form);
  // Forms without a peer, clean forms and hidden forms are skipped. A hidden form keeps its dirty
  // flag. The flag is cleared before painting, so a NeedsPaint raised during Paint marks the form
  // again for the next pass.
  if (!p || !p->dirty || !form.Visible()) return;
  p->dirty = false;
  for (Component* c : form.Components())
    if (auto* painted = dynamic_cast<sim::detail::PaintedPeer*>(c->GetPeer())) painted->Paint();
}

void PaintAll() {
  for (Form* f : Form::AllForms()) PaintForm(*f);
}

// Runs or retires the first scripted step when it is due; false when it is not. Steps that act
// run only where messages are handled (`acting`).
bool RunDueStep(bool acting) {
  State& s = S();
  if (s.script.empty()) return false;
  Step& step = s.script.front();
  switch (step.kind) {
    case Step::Action:
    case Step::Look: {
      // Look steps also run from UpdateNow (acting false); Action steps wait for a real message
      // loop.
      if (step.kind == Step::Action && !acting) return false;
      // The action is moved out and popped before it runs, so it can queue steps or re-enter the
      // loop without leaving a dangling reference to the front step.
      std::function<void()> action = std::move(step.action);
      s.script.pop_front();
      action();
      return true;
    }
    case Step::Wait:
      // The deadline is fixed when the wait reaches the front: Wait(300) reached at now=1000 ends
      // at 1300.
      if (!step.started) step.started = true, step.until = s.now + step.ms;
      if (s.now < step.until) return false;
      s.script.pop_front();
      return true;
    case Step::Until:
      // The step stays at the front while the condition is false. Time then moves only to the next
      // timer, and with no timer the loop throws.
      if (!step.condition()) return false;
      s.script.pop_front();
      return true;
  }
  return false;
}

// Each pass checks done, then pending releases, then fires one due timer, then paints, then runs
// one step. Time moves only when none of these did anything. The limit is fixed at entry: entered
// at now=2000 with the default limit, any advance past 602000 throws.
void Loop(const std::function<bool()>& done) {
  State& s = S();
  const std::int64_t limit = s.now + s.timeLimit;
  while (true) {
    if (done()) return;
    if (s.releasePending) {
      s.releasePending = false;
      ProcessReleases();
      continue;
    }
    if (FireDueTimer()) continue;
    PaintAll();
    if (RunDueStep(true)) continue;
    // Nothing is due now: time passes to the next timer or the end of a wait.
    const std::int64_t next = NextTimerDue();
    // When a Wait is at the front, time jumps to the next timer or the end of the wait, whichever
    // comes first. With now 0, a timer due 200 and a wait ending at 500, time goes to 200, the
    // timer fires, then time goes to 500.
    if (!s.script.empty() && s.script.front().kind == Step::Wait) {
      const Step& step = s.script.front();
      AdvanceTo(next >= 0 ? std::min(next, step.until) : step.until, limit);
      continue;
    }
    // With no timer and no wait nothing can change any more, so the loop throws rather than spin.
    // The message names the awaited step if there is one.
    if (next < 0) {
      if (!s.script.empty())
        throw std::runtime_error("sim: waiting for " + s.script.front().what + ", but nothing is left to happen");
      throw std::runtime_error("sim: the message loop has nothing left to do (no timer, no scripted step)");
    }
    AdvanceTo(next, limit);
  }
}

// Requires the form to have a peer.
sim::FormRecord& RecordOf(const Form& form) { return S().records[FormPeer(form)->record]; }

// ---- The program's pictures ------------------------------------------------------------------------

#ifndef VELTO_RESOURCE_SCRIPT
#define VELTO_RESOURCE_SCRIPT ""
#endif

// The pictures the resource script lists, read once.
const std::map<std::string, Bitmap>& ScriptPictures() {
  // The lambda runs once on first use, and the map is kept for the process, across Reset too.
  static const std::map<std::string, Bitmap> pictures = [] {
    std::map<std::string, Bitmap> out;
    // With the default empty macro the stream does not open and the map stays empty.
    const std::string script = VELTO_RESOURCE_SCRIPT;
    std::ifstream in(script);
    const std::size_t slash = script.find_last_of('/');
    // Picture files are named relative to the script's folder; the folder keeps its trailing
    // slash.
    const std::string folder = slash == std::string::npos ? std::string() : script.substr(0, slash + 1);
    std::string line;
    while (std::getline(in, line)) {
      // NAME BITMAP "file"
      const std::size_t open = line.find('"'), close = line.rfind('"');
      // Skips comment lines and lines without a quoted pair.
      if (line.rfind("//", 0) == 0 || open == std::string::npos || close <= open) continue;
      const std::size_t nameEnd = line.find_first_of(" \t");
      // The name is the text up to the first blank, and BITMAP must follow it. `LOGO BITMAP
      // "img/logo.bmp"` gives the name LOGO and reads folder + "img/logo.bmp".
      if (nameEnd == std::string::npos || line.find("BITMAP", nameEnd) == std::string::npos) continue;
      std::ifstream file(folder + line.substr(open + 1, close - open - 1), std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      Bitmap picture;
      // Files that are missing or do not decode are skipped without a trace.
      if (DecodeBmpFile(bytes.data(), bytes.size(), picture)) out[line.substr(0, nameEnd)] = picture;
    }
    return out;
  }();
  return pictures;
}

}  // namespace

// ---- Peers' common part -----------------------------------------------------------------------------

namespace sim {
namespace detail {

// `shown` starts as the component's state at creation, then follows only the changes reported to
// UpdateCommon.
SimPeer::SimPeer(Component& c) : component_(c) {
  shown.visible = c.Visible();
  shown.enabled = c.Enabled();
  shown.bounds = c.Bounds();
}

SimPeer::~SimPeer() = default;

// Returns false for the changes it does not handle, leaving them to the peer of the component's
// kind.
bool SimPeer::UpdateCommon(Change what) {
  switch (what) {
    case Change::Bounds: shown.bounds = component_.Bounds(); return true;
    case Change::Visible: shown.visible = component_.Visible(); return true;
    case Change::Enabled: shown.enabled = component_.Enabled(); return true;
    default: return false;
  }
}

// Both creating and destroying a painted peer mark the owner form dirty, so adding or removing a
// component causes a repaint.
PaintedPeer::PaintedPeer(Component& c) : SimPeer(c) { NeedsPaint(); }
PaintedPeer::~PaintedPeer() { NeedsPaint(); }

void PaintedPeer::NeedsPaint() {
  // An owner without a peer (not yet created, or destroyed) is skipped.
  if (SimForm* p = FormPeer(component_.Owner())) p->dirty = true;
}

std::int64_t Now() { return S().now; }

// Timers register on construction and deregister on destruction, so `timers` holds only live
// timers and FireDueTimer can use them directly.
SimTimer::SimTimer() { S().timers.push_back(this); }
SimTimer::~SimTimer() {
  auto& timers = S().timers;
  timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

// The delay is at least 1 ms: Schedule(0) at now=50 is due at 51, so it never fires in the same
// instant. Each call takes a new order number, so among timers due at the same time, the one
// scheduled later fires later.
void SimTimer::Schedule(int ms) {
  scheduled_ = true;
  due_ = S().now + std::max(ms, 1);
  order_ = S().timerOrder++;
}

}  // namespace detail
}  // namespace sim

// ---- Backend --------------------------------------------------------------------------------------

namespace backend {

void CreateForm(Form& form) {
  State& s = S();
  // disposedAt -1 marks a form that is still alive. The handle comes from the counter that foreign
  // windows share.
  s.records.push_back(sim::FormRecord{form.Name(), s.now, -1, {}, {}, false});
  FormBackend::SetHandle(form, new SimForm{s.nextHandle++, s.records.size() - 1, true});
}

// The record is kept, with its disposal time. The handle is cleared, so FormPeer returns null from
// now on.
void DestroyForm(Form& form) {
  if (SimForm* p = FormPeer(form)) {
    S().records[p->record].disposedAt = S().now;
    delete p;
  }
  FormBackend::SetHandle(form, nullptr);
}

void FormChanged(Form& form, FormChange what) {
  // Only visibility changes are recorded, each with its time and new visibility. The form is
  // marked dirty so it paints on the next pass.
  if (what != FormChange::Visible) return;
  RecordOf(form).shows.push_back(sim::ShowEvent{S().now, form.Visible()});
  FormPeer(form)->dirty = true;
}

void SetFormAlpha(Form& form, int alpha) {
  // Without layered windows an alpha request leaves no record, and `layered` stays false.
  if (!S().layered) return;
  sim::FormRecord& r = RecordOf(form);
  r.layered = true;
  r.alphas.push_back(sim::AlphaSet{S().now, alpha});
}

// Paints this form, then retires every step due now (Looks, ended Waits, Untils that hold), but
// never Action steps.
void UpdateNow(Form& form) {
  PaintForm(form);
  while (RunDueStep(false)) {
  }
}

void RunModalLoop(Form&, const std::function<bool()>& done) { Loop(done); }
void RunMainLoop(const std::function<bool()>& done) { Loop(done); }
// The releases run at the start of the next pass of a loop or of ProcessMessages.
void PostRelease() { S().releasePending = true; }

TextSize MeasureText(const Font& font, const std::string& text, int wrapWidth) {
  const int charWidth = std::max(1, static_cast<int>(std::lround(font.height * (font.bold ? 0.6 : 0.55))));
  const int lineHeight = std::max(1, static_cast<int>(std::lround(font.height * 1.2)));
  int width = 0, count = 0;
  for (const std::string& line : plat::SplitLines(text, plat::LineBreaks::Text)) {
    int w = static_cast<int>(line.size()) * charWidth;
    // Wrapping happens only when the line is wider than wrapWidth. Words split at single spaces,
    // and each space counts as one character. With wrapWidth 60, "Hello world" (121) becomes two
    // lines, and the reported width is 60, not the widest line. A word wider than wrapWidth stays
    // alone on its line.
    if (wrapWidth > 0 && w > wrapWidth) {
      // Words go on while they fit.
      int lineW = 0;
      int n = 1;
      std::size_t p = 0;
      while (p < line.size()) {
        std::size_t e = line.find(' ', p);
        if (e == std::string::npos) e = line.size();
        const int wordW = static_cast<int>(e - p) * charWidth;
        if (lineW > 0 && lineW + charWidth + wordW > wrapWidth) {
          ++n;
          lineW = wordW;
        } else {
          lineW += (lineW > 0 ? charWidth : 0) + wordW;
        }
        // When no space is left, p moves past the end and the loop stops.
        p = e + 1;
      }
      count += n;
      width = std::max(width, wrapWidth);
    } else {
      count += 1;
      width = std::max(width, w);
    }
  }
  return TextSize{width, count * lineHeight};
}

}  // namespace backend

// ---- Services -------------------------------------------------------------------------------------

void InitApplication(const std::string& windowClass) {
  // Both this and SetApplicationTitle mark the application window as existing, so enumeration
  // lists kAppHandle. A new application starts with no title.
  S().appCreated = true;
  S().appTitle.clear();
  S().appClass = windowClass;
}

void SetApplicationTitle(const std::string& title) {
  S().appCreated = true;
  S().appTitle = title;
}

// Makes the same passes as Loop but never moves time. It returns once there is no pending release,
// no due timer and no step it can retire.
void ProcessMessages() {
  State& s = S();
  while (true) {
    if (s.releasePending) {
      s.releasePending = false;
      ProcessReleases();
      continue;
    }
    if (FireDueTimer()) continue;
    PaintAll();
    if (!RunDueStep(true)) return;
  }
}

// Every request is recorded, zero and negative ones too. Only positive ones move the clock, and no
// timer fires during the sleep.
void Sleep(int ms) {
  S().sleeps.push_back(ms);
  if (ms > 0) S().now += ms;
}

std::int64_t Now() { return S().now; }

void SetScreenCursor(CursorShape shape) {
  S().cursor = shape;
  S().cursorHistory.push_back(shape);
}

CursorShape ScreenCursor() { return S().cursor; }

void PointerScreenPosition(int& x, int& y) {
  x = S().pointerX;
  y = S().pointerY;
}

int ScreenDpi() { return S().dpi; }

// The first monitor is the primary one. An empty work area stands for its whole bounds.
Rect WorkArea() {
  const sim::Monitor& primary = S().monitors.front();
  return primary.workArea.Empty() ? primary.bounds : primary.workArea;
}

bool LoadResourceBitmap(const std::string& name, Bitmap& out) {
  // On failure `out` is left empty. An override wins over the script's picture, and a nullopt
  // override hides it.
  out = Bitmap();
  const auto overridden = S().resourceOverrides.find(name);
  if (overridden != S().resourceOverrides.end()) {
    if (!overridden->second) return false;
    out = *overridden->second;
    return true;
  }
  const auto it = ScriptPictures().find(name);
  if (it == ScriptPictures().end()) return false;
  out = it->second;
  return true;
}

// Lists the application window first, then forms that have peers in AllForms order, then foreign
// windows. All handles are gathered before the first visit, and a false return from `visit` stops
// the walk.
void EnumTopLevelWindows(const std::function<bool(WindowHandle)>& visit) {
  std::vector<WindowHandle> handles;
  if (S().appCreated) handles.push_back(kAppHandle);
  for (Form* f : Form::AllForms())
    if (FormPeer(*f)) handles.push_back(FormPeer(*f)->handle);
  for (const Foreign& w : S().foreign) handles.push_back(w.handle);
  for (WindowHandle h : handles)
    if (!visit(h)) return;
}

namespace {
// Returns false for an unknown handle without touching the outputs, so WindowTitle and
// WindowClassName give empty strings for it.
bool WindowTexts(WindowHandle h, std::string& title, std::string& cls) {
  if (h == kAppHandle && S().appCreated) {
    title = S().appTitle;
    cls = S().appClass;
    return true;
  }
  for (Form* f : Form::AllForms())
    if (FormPeer(*f) && FormPeer(*f)->handle == h) {
      title = f->Caption();
      cls = f->ClassName();
      return true;
    }
  for (const Foreign& w : S().foreign)
    if (w.handle == h) {
      title = w.title;
      cls = w.className;
      return true;
    }
  return false;
}
}  // namespace

std::string WindowTitle(WindowHandle window) {
  std::string title, cls;
  WindowTexts(window, title, cls);
  return title;
}

std::string WindowClassName(WindowHandle window) {
  std::string title, cls;
  WindowTexts(window, title, cls);
  return cls;
}

// ---- Test API -------------------------------------------------------------------------------------

namespace sim {

// Deletes the live forms from a copy of the list, last first, then runs pending releases. It then
// clears the main form and replaces the whole state, which puts the clock back to 0 and drops the
// script, records, overrides and foreign windows. The cached script pictures are kept.
void Reset() {
  std::vector<Form*> forms = Form::AllForms();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) delete *it;
  ProcessReleases();
  Form::SetMainForm(nullptr);
  S() = State();
}

// Replaces every monitor with a single one that has an empty work area.
void SetScreen(int width, int height, int dpi) {
  S().monitors = {Monitor{Rect{0, 0, width, height}, Rect{}}};
  S().dpi = dpi;
}

void SetMonitors(std::vector<Monitor> monitors) {
  // An empty list is refused because WorkArea reads the first monitor.
  if (monitors.empty()) throw std::invalid_argument("sim: a desktop has at least one monitor");
  S().monitors = std::move(monitors);
}

void SetLayeredWindows(bool available) { S().layered = available; }
void SetTimeLimit(int ms) { S().timeLimit = ms; }

std::int64_t Now() { return S().now; }

// Steps only queue here; they run when a loop reaches them, in order.
void Then(std::function<void()> action) { S().script.push_back(Step{Step::Action, std::move(action), nullptr, "", 0, false, 0}); }
void Look(std::function<void()> check) { S().script.push_back(Step{Step::Look, std::move(check), nullptr, "", 0, false, 0}); }
void Wait(int ms) { S().script.push_back(Step{Step::Wait, nullptr, nullptr, "", ms, false, 0}); }
void WaitUntil(std::function<bool()> condition, const std::string& what) {
  S().script.push_back(Step{Step::Until, nullptr, std::move(condition), what, 0, false, 0});
}

std::size_t PendingSteps() { return S().script.size(); }

void RunFor(int ms) {
  // Steps queued before run first; timers due at the end still fire.
  Wait(ms);
  // The loop ends when the queue is empty, that is once this wait retires, after every earlier
  // step.
  Loop([] { return S().script.empty(); });
}

void RunUntil(std::function<bool()> condition, const std::string& what) {
  // The condition is checked only when its step reaches the front. If nothing is left to happen
  // while it is false, the loop throws.
  WaitUntil(std::move(condition), what);
  Loop([] { return S().script.empty(); });
}

namespace {
// Turns form coordinates into the screen pointer position.
void Point(Form& form, int x, int y) {
  S().pointerX = form.Left() + x;
  S().pointerY = form.Top() + y;
}
Component& Need(Form& form, const std::string& name) {
  Component* c = form.Find(name);
  if (!c) throw std::out_of_range("sim: form " + form.Name() + " has no component " + name);
  return *c;
}
}  // namespace

// The pointer moves before the event is sent, so handlers that read PointerScreenPosition see the
// press point.
void PressAt(Form& form, int x, int y, MouseButton button) {
  Point(form, x, y);
  FormBackend::MouseDown(form, button, x, y);
}

void MoveTo(Form& form, int x, int y) {
  Point(form, x, y);
  FormBackend::MouseMove(form, x, y);
}

void MoveToScreen(Form& form, int screenX, int screenY) {
  S().pointerX = screenX;
  S().pointerY = screenY;
  FormBackend::MouseMove(form, screenX - form.Left(), screenY - form.Top());
}

void ReleaseAt(Form& form, int x, int y, MouseButton button) {
  Point(form, x, y);
  FormBackend::MouseUp(form, button, x, y);
}

void ClickAt(Form& form, int x, int y) {
  PressAt(form, x, y);
  ReleaseAt(form, x, y);
}

void Click(Form& form, const std::string& component) {
  Component& c = Need(form, component);
  // A windowed control gets ControlClicked, the way a native control reports a click. Other
  // components get a press and release at their centre: left 10, top 20, 80x30 gives (50, 35).
  if (c.IsWindowed()) {
    Point(form, c.Left() + c.Width() / 2, c.Top() + c.Height() / 2);
    FormBackend::ControlClicked(form, c);
    return;
  }
  ClickAt(form, c.Left() + c.Width() / 2, c.Top() + c.Height() / 2);
}

void LeaveWindow(Form& form) { FormBackend::MouseLeave(form); }

void CloseBySystem(Form& form) {
  // Ignored while the form is hidden or disabled.
  if (form.Visible() && form.Enabled()) FormBackend::CloseRequested(form);
}

const ShownState& Shown(const Component& c) { return detail::PeerOf<detail::SimPeer>(c).shown; }

const std::vector<FormRecord>& Records() { return S().records; }

const FormRecord& Record(const std::string& formName) {
  const auto& r = S().records;
  // Searches from the newest record, so a form created more than once gives its latest record.
  for (auto it = r.rbegin(); it != r.rend(); ++it)
    if (it->name == formName) return *it;
  throw std::out_of_range("sim: no window " + formName + " was created");
}

std::vector<int> AlphaValues(const std::string& formName) {
  std::vector<int> out;
  for (const AlphaSet& a : Record(formName).alphas) out.push_back(a.alpha);
  return out;
}

int CreatedCount(const std::string& formName) {
  // Destroyed forms are counted too.
  return static_cast<int>(std::count_if(S().records.begin(), S().records.end(),
                                        [&](const FormRecord& r) { return r.name == formName; }));
}

Form* FindForm(const std::string& formName) {
  // Looks only at live forms and returns the first match.
  for (Form* f : Form::AllForms())
    if (f->Name() == formName) return f;
  return nullptr;
}

std::string ApplicationTitle() { return S().appTitle; }
std::string ApplicationWindowClass() { return S().appClass; }
std::vector<CursorShape> CursorHistory() { return S().cursorHistory; }
std::vector<int> Sleeps() { return S().sleeps; }
void PointerPosition(int& x, int& y) { PointerScreenPosition(x, y); }

void AddForeignWindow(const std::string& title, const std::string& className) {
  // Takes its handle from the counter that forms use.
  S().foreign.push_back(Foreign{S().nextHandle++, title, className});
}

void PutFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // Throws instead of returning false, so a fixture notices an unmapped drive.
  if (!::sim::WriteFileBytes(path, std::string(bytes.begin(), bytes.end())))
    throw std::runtime_error("sim: cannot write " + path + " (is its drive mapped?)");
}
void PutBitmapFile(const std::string& path, const Bitmap& bitmap) { PutFile(path, EncodeBmpFile(bitmap)); }
void RemoveFile(const std::string& path) { plat::DeleteOneFile(path); }

void SetResource(const std::string& name, const Bitmap& bitmap) {
  // An empty bitmap installs a nullopt override, so the picture then fails to load. Overrides last
  // until Reset.
  if (bitmap.Empty())
    S().resourceOverrides[name] = std::nullopt;
  else
    S().resourceOverrides[name] = bitmap;
}

}  // namespace sim
}  // namespace ui
