// The simulated window system: the toolkit's backend for native tests. Windows exist only as the
// model; this file keeps the clock, the timers, the scripted user and the records tests read.
#include "platform/sim/ui_sim.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <map>
#include <stdexcept>

#include "platform/files.h"
#include "platform/sim/sim.h"
#include "platform/ui_backend.h"

namespace ui {

namespace {

struct SimTimer {
  Form* form;
  std::weak_ptr<int> alive;
  Timer* timer;
  std::int64_t due;
  std::uint64_t order;  // ties fire in the order the timers were started
};

struct Step {
  enum Kind { Action, Wait, Until } kind;
  std::function<void()> action;
  std::function<bool()> condition;
  std::string what;
  int ms = 0;
  bool started = false;
  std::int64_t until = 0;
};

struct SimForm {
  WindowHandle handle;
  std::size_t record;  // index into State::records
};

struct Foreign {
  WindowHandle handle;
  std::string title, className;
};

struct State {
  std::int64_t now = 0;
  int screenW = 1024, screenH = 768, dpi = 96;
  bool layered = true;
  int timeLimit = 10 * 60 * 1000;
  std::vector<SimTimer> timers;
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
  std::string appTitle;
  std::vector<Foreign> foreign;
  std::map<std::string, Bitmap> resources;
  bool resourcesLoaded = false;
};

State& S() {
  static State state;
  return state;
}

const WindowHandle kAppHandle = 0x10;

SimForm* Peer(const Form& form) { return static_cast<SimForm*>(form.peer); }

// Stand-in pictures with the sizes of the real ones.
Bitmap RoundedPicture(int w, int h, int radius, Rgb fill) {
  Bitmap b(w, h, fill);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int cx = x < radius ? radius - x : (x >= w - radius ? x - (w - radius - 1) : 0);
      const int cy = y < radius ? radius - y : (y >= h - radius ? y - (h - radius - 1) : 0);
      if (cx * cx + cy * cy > radius * radius) b.SetPixel(x, y, kTransparentKey);
    }
  return b;
}

Bitmap Strip(int cellW, int cellH, int count) {
  Bitmap b(cellW * count, cellH);
  for (int i = 0; i < count; ++i) {
    const Bitmap cell = RoundedPicture(cellW, cellH, 3, Rgb{static_cast<std::uint8_t>(i * 7), 64, 128});
    for (int y = 0; y < cellH; ++y)
      for (int x = 0; x < cellW; ++x) b.SetPixel(i * cellW + x, y, cell.Pixel(x, y));
  }
  return b;
}

std::int64_t NextTimerDue() {
  std::int64_t best = -1;
  for (const SimTimer& t : S().timers)
    if (!t.alive.expired() && (best < 0 || t.due < best)) best = t.due;
  return best;
}

void AdvanceTo(std::int64_t t, std::int64_t limit) {
  if (t > limit) throw std::runtime_error("sim: the message loop ran past its time limit");
  if (t > S().now) S().now = t;
}

// Fires the earliest due timer; false when none is due now.
bool FireDueTimer() {
  State& s = S();
  SimTimer* best = nullptr;
  for (SimTimer& t : s.timers)
    if (!t.alive.expired() && t.due <= s.now && (!best || t.due < best->due || (t.due == best->due && t.order < best->order)))
      best = &t;
  if (!best) return false;
  Timer* timer = best->timer;
  Form* form = best->form;
  std::weak_ptr<int> alive = best->alive;
  best->due = s.now + std::max(timer->Interval(), 1);  // may fire again inside a nested loop
  form->HandleTimer(*timer);
  if (alive.expired()) return true;
  for (SimTimer& t : s.timers)
    if (t.timer == timer) t.due = s.now + std::max(timer->Interval(), 1);  // re-armed after the handler
  return true;
}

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
    if (!s.script.empty()) {
      Step& step = s.script.front();
      if (step.kind == Step::Action) {
        std::function<void()> action = std::move(step.action);
        s.script.pop_front();
        action();
        continue;
      }
      if (step.kind == Step::Wait) {
        if (!step.started) step.started = true, step.until = s.now + step.ms;
        if (s.now >= step.until) {
          s.script.pop_front();
          continue;
        }
        const std::int64_t next = NextTimerDue();
        AdvanceTo(next >= 0 ? std::min(next, step.until) : step.until, limit);
        continue;
      }
      if (step.condition()) {
        s.script.pop_front();
        continue;
      }
      const std::int64_t next = NextTimerDue();
      if (next < 0) throw std::runtime_error("sim: waiting for " + step.what + ", but nothing is left to happen");
      AdvanceTo(next, limit);
      continue;
    }
    const std::int64_t next = NextTimerDue();
    if (next < 0)
      throw std::runtime_error("sim: the message loop has nothing left to do (no timer, no scripted step)");
    AdvanceTo(next, limit);
  }
}

void Schedule(Form& form, Timer& timer) {
  State& s = S();
  auto it = std::find_if(s.timers.begin(), s.timers.end(), [&](const SimTimer& t) { return t.timer == &timer; });
  const std::int64_t due = s.now + std::max(timer.Interval(), 1);
  if (it != s.timers.end()) {
    it->due = due;
    it->order = s.timerOrder++;
  } else {
    s.timers.push_back(SimTimer{&form, form.AliveToken(), &timer, due, s.timerOrder++});
  }
}

void Unschedule(Timer& timer) {
  auto& timers = S().timers;
  timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const SimTimer& t) { return t.timer == &timer; }),
               timers.end());
}

sim::FormRecord& RecordOf(const Form& form) { return S().records[Peer(form)->record]; }

}  // namespace

// ---- Backend --------------------------------------------------------------------------------------

namespace backend {

void CreateForm(Form& form) {
  State& s = S();
  s.records.push_back(sim::FormRecord{form.Name(), s.now, -1, {}, {}, false});
  form.peer = new SimForm{s.nextHandle++, s.records.size() - 1};
}

void DestroyForm(Form& form) {
  if (SimForm* p = Peer(form)) {
    S().records[p->record].disposedAt = S().now;
    delete p;
  }
  form.peer = nullptr;
}

void FormChanged(Form& form, FormChange what) {
  if (what == FormChange::Visible) RecordOf(form).shows.push_back(sim::ShowEvent{S().now, form.Visible()});
}

void SetFormAlpha(Form& form, int alpha) {
  if (!S().layered) return;
  sim::FormRecord& r = RecordOf(form);
  r.layered = true;
  r.alphas.push_back(sim::AlphaSet{S().now, alpha});
}

void Invalidate(Form&, const Rect&) {}
void UpdateNow(Form&) {}

void ComponentAdded(Form& form, Component& c) {
  if (auto* t = dynamic_cast<Timer*>(&c))
    if (t->Enabled()) Schedule(form, *t);
}

void ComponentChanged(Form& form, Component& c, Change what) {
  auto* t = dynamic_cast<Timer*>(&c);
  if (!t) return;
  if (!t->Enabled())
    Unschedule(*t);
  else if (what == Change::Enabled || what == Change::Timer)
    Schedule(form, *t);
}

void ComponentRemoved(Form&, Component& c) {
  if (auto* t = dynamic_cast<Timer*>(&c)) Unschedule(*t);
}

void RunModalLoop(Form&, const std::function<bool()>& done) { Loop(done); }
void RunMainLoop(const std::function<bool()>& done) { Loop(done); }
void PostRelease() { S().releasePending = true; }

TextSize MeasureText(const Font& font, const std::string& text, int wrapWidth) {
  const int charWidth = std::max(1, static_cast<int>(std::lround(font.height * (font.bold ? 0.6 : 0.55))));
  const int lineHeight = std::max(1, static_cast<int>(std::lround(font.height * 1.2)));
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += text[i];
    }
  }
  int width = 0, count = 0;
  for (const std::string& line : lines) {
    int w = static_cast<int>(line.size()) * charWidth;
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

void InitApplication() {
  S().appCreated = true;
  S().appTitle.clear();
}

void SetApplicationTitle(const std::string& title) {
  S().appCreated = true;
  S().appTitle = title;
}

void ProcessMessages() {
  State& s = S();
  if (s.releasePending) {
    s.releasePending = false;
    ProcessReleases();
  }
  while (FireDueTimer()) {
  }
}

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
Rect DesktopRect() { return Rect{0, 0, S().screenW, S().screenH}; }
Rect ScreenRect() { return Rect{0, 0, S().screenW, S().screenH}; }

bool LoadBitmapFile(const std::string& path, Bitmap& out, LoadError* why) {
  // Files live on the simulated machine's drives.
  out = Bitmap();
  std::string bytes;
  if (!::sim::ReadFileBytes(path, bytes)) {
    if (why) *why = LoadError::Missing;
    return false;
  }
  if (!DecodeBmpFile(bytes.data(), bytes.size(), out)) {
    if (why) *why = LoadError::Damaged;
    return false;
  }
  if (why) *why = LoadError::None;
  return true;
}

bool LoadResourceBitmap(const std::string& name, Bitmap& out) {
  State& s = S();
  if (!s.resourcesLoaded) {
    for (const char* n : {"SPLASH", "IL_PULSANTI", "IL_BT_CHIUDI", "IMAGE7", "IMAGE8", "IMAGE9"})
      s.resources[n] = sim::BuiltInResource(n);
    s.resourcesLoaded = true;
  }
  auto it = s.resources.find(name);
  if (it == s.resources.end()) {
    out = Bitmap();
    return false;
  }
  out = it->second;
  return true;
}

void EnumTopLevelWindows(const std::function<bool(WindowHandle)>& visit) {
  std::vector<WindowHandle> handles;
  if (S().appCreated) handles.push_back(kAppHandle);
  for (Form* f : Form::AllForms())
    if (Peer(*f)) handles.push_back(Peer(*f)->handle);
  for (const Foreign& w : S().foreign) handles.push_back(w.handle);
  for (WindowHandle h : handles)
    if (!visit(h)) return;
}

namespace {
int CopyText(const std::string& text, char* buf, int size) {
  if (!buf || size <= 0) return 0;
  const int n = std::min(static_cast<int>(text.size()), size - 1);
  std::copy(text.begin(), text.begin() + n, buf);
  buf[n] = 0;
  return n;
}
bool WindowTexts(WindowHandle h, std::string& title, std::string& cls) {
  if (h == kAppHandle && S().appCreated) {
    title = S().appTitle;
    cls = "VeltoSetupApplication";
    return true;
  }
  for (Form* f : Form::AllForms())
    if (Peer(*f) && Peer(*f)->handle == h) {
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

int GetWindowTitle(WindowHandle window, char* buf, int size) {
  std::string title, cls;
  if (!WindowTexts(window, title, cls)) return CopyText("", buf, size);
  return CopyText(title, buf, size);
}

int GetWindowClassName(WindowHandle window, char* buf, int size) {
  std::string title, cls;
  if (!WindowTexts(window, title, cls)) return CopyText("", buf, size);
  return CopyText(cls, buf, size);
}

// ---- Test API -------------------------------------------------------------------------------------

namespace sim {

void Reset() {
  std::vector<Form*> forms = Form::AllForms();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) delete *it;
  ProcessReleases();
  Form::SetMainForm(nullptr);
  S() = State();
}

void SetScreen(int width, int height, int dpi) {
  S().screenW = width;
  S().screenH = height;
  S().dpi = dpi;
}

void SetLayeredWindows(bool available) { S().layered = available; }
void SetTimeLimit(int ms) { S().timeLimit = ms; }

std::int64_t Now() { return S().now; }

void Then(std::function<void()> action) {
  Step s{Step::Action, std::move(action), nullptr, "", 0, false, 0};
  S().script.push_back(std::move(s));
}

void Wait(int ms) {
  Step s{Step::Wait, nullptr, nullptr, "", ms, false, 0};
  S().script.push_back(std::move(s));
}

void WaitUntil(std::function<bool()> condition, const std::string& what) {
  Step s{Step::Until, nullptr, std::move(condition), what, 0, false, 0};
  S().script.push_back(std::move(s));
}

std::size_t PendingSteps() { return S().script.size(); }

void RunFor(int ms) {
  // Steps queued before run first; timers due at the end still fire.
  Wait(ms);
  Loop([] { return S().script.empty(); });
}

void RunUntil(std::function<bool()> condition, const std::string& what) {
  WaitUntil(std::move(condition), what);
  Loop([] { return S().script.empty(); });
}

namespace {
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

void PressAt(Form& form, int x, int y, MouseButton button) {
  Point(form, x, y);
  form.HandleMouseDown(button, x, y);
}

void MoveTo(Form& form, int x, int y) {
  Point(form, x, y);
  form.HandleMouseMove(x, y);
}

void MoveToScreen(Form& form, int screenX, int screenY) {
  S().pointerX = screenX;
  S().pointerY = screenY;
  form.HandleMouseMove(screenX - form.Left(), screenY - form.Top());
}

void ReleaseAt(Form& form, int x, int y, MouseButton button) {
  Point(form, x, y);
  form.HandleMouseUp(button, x, y);
}

void ClickAt(Form& form, int x, int y) {
  PressAt(form, x, y);
  ReleaseAt(form, x, y);
}

void Click(Form& form, const std::string& component) {
  Component& c = Need(form, component);
  if (c.IsWindowed()) {
    Point(form, c.Left() + c.Width() / 2, c.Top() + c.Height() / 2);
    form.HandleControlClick(c);
    return;
  }
  ClickAt(form, c.Left() + c.Width() / 2, c.Top() + c.Height() / 2);
}

void LeaveWindow(Form& form) { form.HandleMouseLeave(); }

void Type(Form& form, const std::string& edit, const std::string& text) {
  auto* e = dynamic_cast<Edit*>(&Need(form, edit));
  if (!e) throw std::invalid_argument("sim: " + edit + " is not an edit box");
  if (!form.Visible() || !form.Enabled() || !e->Visible() || !e->Enabled() || e->ReadOnly()) return;
  e->UserChangedText(text);
}

void TickItem(Form& form, const std::string& listView, int item, bool checked) {
  auto* l = dynamic_cast<ListView*>(&Need(form, listView));
  if (!l) throw std::invalid_argument("sim: " + listView + " is not a list view");
  if (!form.Visible() || !form.Enabled() || !l->Visible() || !l->Enabled() || !l->GetOptions().checkBoxes) return;
  l->UserCheckedItem(item, checked);
}

void SelectItem(Form& form, const std::string& listView, int item) {
  auto* l = dynamic_cast<ListView*>(&Need(form, listView));
  if (!l) throw std::invalid_argument("sim: " + listView + " is not a list view");
  if (!form.Visible() || !form.Enabled() || !l->Visible() || !l->Enabled()) return;
  if (item < 0 || item >= l->ItemCount() || item == l->Selected()) return;
  if (l->Selected() >= 0) l->UserSelectedItem(l->Selected(), false);
  l->UserSelectedItem(item, true);
}

void CloseBySystem(Form& form) {
  if (form.Visible() && form.Enabled()) form.HandleCloseRequest();
}

const std::vector<FormRecord>& Records() { return S().records; }

const FormRecord& Record(const std::string& formName) {
  const auto& r = S().records;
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
  return static_cast<int>(std::count_if(S().records.begin(), S().records.end(),
                                        [&](const FormRecord& r) { return r.name == formName; }));
}

Form* FindForm(const std::string& formName) {
  for (Form* f : Form::AllForms())
    if (f->Name() == formName) return f;
  return nullptr;
}

std::string ApplicationTitle() { return S().appTitle; }
std::vector<CursorShape> CursorHistory() { return S().cursorHistory; }
std::vector<int> Sleeps() { return S().sleeps; }
void PointerPosition(int& x, int& y) { PointerScreenPosition(x, y); }

void AddForeignWindow(const std::string& title, const std::string& className) {
  S().foreign.push_back(Foreign{S().nextHandle++, title, className});
}

void PutFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  if (!::sim::WriteFileBytes(path, std::string(bytes.begin(), bytes.end())))
    throw std::runtime_error("sim: cannot write " + path + " (is its drive mapped?)");
}
void PutBitmapFile(const std::string& path, const Bitmap& bitmap) { PutFile(path, EncodeBmpFile(bitmap)); }
void RemoveFile(const std::string& path) { plat::DeleteOneFile(path); }

void SetResource(const std::string& name, const Bitmap& bitmap) {
  Bitmap unused;
  LoadResourceBitmap(name, unused);  // the built-in set first
  if (bitmap.Empty())
    S().resources.erase(name);
  else
    S().resources[name] = bitmap;
}

Bitmap BuiltInResource(const std::string& name) {
  if (name == "SPLASH") return RoundedPicture(600, 400, 24, Rgb{20, 40, 90});
  if (name == "IL_PULSANTI") return Strip(82, 22, 32);
  if (name == "IL_BT_CHIUDI") return Strip(21, 21, 2);
  if (name == "IMAGE7") return RoundedPicture(189, 189, 94, Rgb{200, 210, 230});
  if (name == "IMAGE8") return RoundedPicture(126, 126, 63, Rgb{180, 200, 230});
  if (name == "IMAGE9") return RoundedPicture(80, 80, 40, Rgb{160, 190, 230});
  return Bitmap();
}

}  // namespace sim
}  // namespace ui
