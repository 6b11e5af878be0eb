// Timers on Win32: one system timer of the form window each.
#include "platform/controls/timer.h"
#include "platform/win32/ui_win32.h"

namespace ui {

namespace win32 {

// Registers the timer in the form's map under a fresh id from the form's counter, so each timer of
// one form gets its own id. No system timer starts here.
UINT_PTR AddTimer(FormPeer& form, NativeTimer* timer) {
  const UINT_PTR id = form.nextTimerId++;
  form.timers[id] = timer;
  return id;
}

// The system timer can only be killed while the form has a window. The map entry is erased in any
// case.
void RemoveTimer(FormPeer& form, UINT_PTR id) {
  if (form.hwnd) KillTimer(form.hwnd, id);
  form.timers.erase(id);
}

}  // namespace win32

namespace {

class Win32Timer : public Timer::Peer, public win32::NativeTimer {
 public:
  // form_ is null when the owner has no form peer. Then id_ stays 0, and Start, Stop and the
  // destructor do nothing.
  explicit Win32Timer(Timer& timer) : Timer::Peer(timer), form_(win32::PeerOf(timer.Owner())) {
    if (form_) id_ = win32::AddTimer(*form_, this);
  }
  ~Win32Timer() override {
    if (form_) win32::RemoveTimer(*form_, id_);
  }
  // Without a window the call is skipped without any report. SetTimer with an id already running
  // replaces that timer.
  void Start(int ms) override {
    if (form_ && form_->hwnd) SetTimer(form_->hwnd, id_, static_cast<UINT>(ms), nullptr);  // restarts it
  }
  void Stop() override {
    if (form_ && form_->hwnd) KillTimer(form_->hwnd, id_);
  }
  // Forwards a tick to the Timer through Elapsed.
  void TimeUp() override { Elapsed(); }

 private:
  win32::FormPeer* form_;
  UINT_PTR id_ = 0;
};

}  // namespace

std::unique_ptr<Timer::Peer> backend::MakePeer(Timer& timer) { return std::make_unique<Win32Timer>(timer); }

}  // namespace ui
