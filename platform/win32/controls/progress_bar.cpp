// Progress bars on Win32.
#include "platform/controls/progress_bar.h"

#include "platform/win32/ui_win32.h"

#include <commctrl.h>

namespace ui {
namespace {

// Range and position are pushed to the native bar, and the smooth style is fixed when the bar is
// made.
class Win32ProgressBar : public Peer, public win32::ChildWindow {
 public:
  explicit Win32ProgressBar(ProgressBar& bar) : ChildWindow(bar), bar_(bar) { Make(false); }
  void Update(Change what, const Rect&) override {
    if (UpdateCommon(what)) return;
    // SendPosition sends the range before the position, so the position is placed within the
    // current Min and Max.
    if (what == Change::Position) SendPosition();
    // For example, turning Smooth on makes bar_.Smooth() differ from smooth_, so the bar is
    // recreated with PBS_SMOOTH.
    if (what == Change::Style && bar_.Smooth() != smooth_) Make(true);  // read only when the bar is made
  }

 private:
  void Make(bool again) {
    smooth_ = bar_.Smooth();
    const DWORD style = smooth_ ? PBS_SMOOTH : 0;
    // The position is sent only if creating or recreating the window succeeded.
    if (again ? Recreate(PROGRESS_CLASSA, style, 0, "", nullptr) : Create(PROGRESS_CLASSA, style, 0, "", nullptr))
      SendPosition();
  }
  void SendPosition() {
    if (!hwnd_) return;
    // PBM_SETRANGE32 takes full-width limits: a range such as 0 to 100000 fits here, where
    // PBM_SETRANGE's 16-bit words stop at 65535.
    SendMessageA(hwnd_, PBM_SETRANGE32, static_cast<WPARAM>(bar_.Min()), static_cast<LPARAM>(bar_.Max()));
    SendMessageA(hwnd_, PBM_SETPOS, static_cast<WPARAM>(bar_.Position()), 0);
  }
  ProgressBar& bar_;
  bool smooth_ = false;
};

}  // namespace

std::unique_ptr<Peer> backend::MakePeer(ProgressBar& bar) { return std::make_unique<Win32ProgressBar>(bar); }

}  // namespace ui
