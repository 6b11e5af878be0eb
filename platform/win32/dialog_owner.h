// The window that owns the system dialogs the platform shows (message boxes, the folder picker,
// the print dialog, the shell's own error boxes): the installer's active window, else the
// application window registered with plat::SetDialogOwner, else none.
#pragma once
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace plat {
namespace win32 {

HWND DialogOwner();

// Initialises COM on this thread for the life of the object, when nobody did it before.
class ComScope {
 public:
  ComScope() : result_(CoInitialize(nullptr)) {}
  ~ComScope() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  HRESULT result_;
};

}  // namespace win32
}  // namespace plat
