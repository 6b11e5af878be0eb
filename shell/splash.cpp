#include "shell/splash.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "resources/layouts.h"
#include "shell/app_main.h"
#include "shell/installer_state.h"
#include "shell/main_window.h"

namespace {

// The folder of a path, up to and including its last backslash.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

TFinApertura::TFinApertura(InstallerState& state, int* exitCode)
    : TWizardForm(kLayoutFinApertura, state.MediumRoot), Label1(Get<ui::Label>("Label1")), state_(state),
      exitCode_(exitCode) {
  OnShow = [this](ui::Form&) { FormShow(); };
  OnCloseRequest = [](ui::Form&) {};  // the splash goes away by itself
}

void TFinApertura::FormShow() { StartFadeIn(); }

void TFinApertura::FadedIn() {
  ui::Sleep(SplashHold);  // fully opaque; the next tick starts the fade-out
  RequestClose();
}

void TFinApertura::FadedOut() { HandOver(); }

void TFinApertura::HandOver() {
  state_.MediumRoot = FolderOf(plat::ModuleFileName());
  if (!CreateWindowInto(FinVUVAMain, state_)) {
    // Without its main window the program has nothing to show: say why and end.
    Hide();
    plat::ShowMessageBox(LastCreateError(), kApplicationTitle, plat::kButtonsOk, plat::MsgIcon::Error, 1);
    if (exitCode_) *exitCode_ = 1;
    Close();
    return;
  }
  Hide();
  FinVUVAMain->ShowModal();
  FreeWindowIn(FinVUVAMain);
  Close();
}
