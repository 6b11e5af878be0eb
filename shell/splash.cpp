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
  Tmr_Grafico.OnTimer = [this](ui::Timer&) { Tmr_GraficoTimer(); };
  OnCloseRequest = [](ui::Form&) {};  // the splash goes away by itself
}

void TFinApertura::FormShow() {
  fadingOut_ = false;
  busy_ = false;
  alpha_ = 0;
  SetAlpha(0);
  Tmr_Grafico.SetInterval(FadeInterval);
  Tmr_Grafico.SetEnabled(true);
}

void TFinApertura::Tmr_GraficoTimer() {
  if (busy_) return;
  busy_ = true;
  if (!fadingOut_) {
    alpha_ += FadeStep;
    SetAlpha(alpha_ & 0xFF);
    if (alpha_ > 254) {
      fadingOut_ = true;
      ui::Sleep(SplashHold);  // fully opaque; the next tick starts the fade-out
    }
  } else {
    alpha_ -= FadeStep;
    SetAlpha(alpha_ & 0xFF);
    if (alpha_ <= 0) {
      Tmr_Grafico.SetEnabled(false);
      HandOver();
    }
  }
  busy_ = false;
}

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
