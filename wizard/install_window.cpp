#include "wizard/install_window.h"

#include <exception>

#include "common/system_helpers.h"
#include "resources/layouts.h"
#include "shell/app_main.h"
#include "shell/form_translator.h"
#include "shell/installer_state.h"
#include "shell/product_tables.h"
#include "wizard/install_data.h"
#include "wizard/overwrite_prompt.h"
#include "wizard/product_settings.h"
#include "wizard/wizard_hooks.h"

ui::FormVar<TFinInstallazione> FinInstallazione;

namespace {

// Pictures of the shared button strip.
const int kEndDisabled = 20, kEndNormal = 21, kEndHover = 22;

const char kUnexpectedStop[] = "Installazione interrotta: errore imprevisto";

}  // namespace

bool OpenInstallationWindow(InstallerState& state) {
  FreeWindowIn(FinInstallazione);  // the previous installation's window, closed and hidden
  if (!CreateWindowInto(FinInstallazione, state)) {
    ShowWarning(LastCreateError(), kApplicationTitle);
    return false;
  }
  FinInstallazione->Show();
  return true;
}

void ConnectInstallationWindow() {
  WizardHooks().OpenInstallationWindow = [](InstallerState& state) { return OpenInstallationWindow(state); };
}

TFinInstallazione::TFinInstallazione(InstallerState& state)
    : TWizardForm(kLayoutFinInstallazione, state.MediumRoot),
      Lb_Titolo(Get<ui::Label>("Lb_Titolo")),
      Lb_Alert2(Get<ui::Label>("Lb_Alert2")),
      Lb_MsgInstallazione(Get<ui::Label>("Lb_MsgInstallazione")),
      Pb_Progresso(Get<ui::ProgressBar>("Pb_Progresso")),
      Lb_Percentuale(Get<ui::Label>("Lb_Percentuale")),
      Lb_TipoFile(Get<ui::Label>("Lb_TipoFile")),
      Lb_NomeCategoria(Get<ui::Label>("Lb_NomeCategoria")),
      Lb_copiafile(Get<ui::Label>("Lb_copiafile")),
      Lb_NomeFile(Get<ui::Label>("Lb_NomeFile")),
      Img_Fine(Get<ui::Image>("Img_Fine")),
      state_(state) {
  WireDrag(SplashImage);
  WireDrag(Lb_Titolo);
  WireMoveOnOtherGraphics();
  AddImageButton(Img_Fine, kEndNormal, kEndHover, kEndDisabled);
  SetEndOfFade(FadeOutEnd::Close);  // hidden; the next installation frees it

  Tmr_Grafico.OnTimer = [this](ui::Timer&) { Tmr_GraficoTimer(); };
  Img_Fine.OnClick = [this](ui::Component&) { Img_FineClick(); };
  // Alt+F4 leaves like Fine, once the outcome is shown; never in the middle of the procedure.
  OnCloseRequest = [this](ui::Form&) {
    if (finished_) RequestClose();
  };
  OnShow = [this](ui::Form&) { FormShow(); };

  TranslateForm(*this);
  designTitle_ = Lb_Titolo.Caption();
}

TFinInstallazione::~TFinInstallazione() = default;

void TFinInstallazione::FormShow() {
  const ListaOggetti* entry = state_.SelectedEntry();
  std::string name = ProductDisplayNameOf(state_.ProductCodes);
  if (name.empty() && entry) name = entry->name;
  Lb_Titolo.SetCaption(designTitle_ + " " + name + (state_.DemoMode ? " (DEMO)" : ""));
  SetButtonPicture(Img_Fine, kEndDisabled);
  StartFadeIn();
}

void TFinInstallazione::Tmr_GraficoTimer() {
  // A tick that arrives while the procedure runs (the message loop runs between two files) is
  // ignored, like a tick inside a tick: no fade step happens during the installation.
  if (installing_) return;
  const bool wasFadingIn = FadingIn();
  FadeTick();
  if (wasFadingIn && !FadingIn() && !started_) {
    started_ = true;
    RunInstallation();
  }
}

void TFinInstallazione::RunInstallation() {
  installing_ = true;
  SharedDrag().dragging = false;  // a press on the title before: its release will not come here
  inputBlock_ = std::make_unique<ui::InputBlock>();
  try {
    InstallEngine engine(state_, *this);
    result_ = engine.Run();
  } catch (const std::exception& e) {
    // Never a dead end: whatever broke, the user is told and can leave.
    ClearInstallationState(state_);
    result_ = InstallResult();
    result_.outcome = InstallOutcome::Stopped;
    result_.stopReason = "errore imprevisto";
    result_.stopMessage = std::string("L'installazione è stata interrotta da un errore imprevisto:\r") + e.what();
    Hourglass(false);
    ShowOutcome(InstallPhase::Stopped, kUnexpectedStop);
    ShowWarning(result_.stopMessage, kApplicationTitle);
  }
  inputBlock_.reset();
  installing_ = false;
  if (!finished_) ShowOutcome(InstallPhase::Stopped, kUnexpectedStop);
}

// The completion display. A stopped installation keeps its bar where it stopped.
void TFinInstallazione::ShowOutcome(InstallPhase phase, const std::string& text) {
  if (phase != InstallPhase::Stopped) {
    Pb_Progresso.SetPosition(100);
    Pb_Progresso.Repaint();
  }
  Lb_Percentuale.Hide();
  Img_Fine.SetEnabled(true);
  SetButtonPicture(Img_Fine, kEndNormal);
  Lb_copiafile.Hide();
  Lb_NomeFile.Hide();
  Lb_MsgInstallazione.SetCaption(text);
  Lb_MsgInstallazione.Repaint();
  Lb_TipoFile.Hide();
  Lb_NomeCategoria.Hide();
  finished_ = true;
  // The way out is open from here on; a warning that follows is modal by itself.
  inputBlock_.reset();
}

void TFinInstallazione::Img_FineClick() {
  if (!finished_) return;
  RequestClose();
}

// ---- What the engine shows and asks --------------------------------------------------------------

void TFinInstallazione::Hourglass(bool on) {
  hourglass_ = on;
  ui::SetScreenCursor(on ? ui::CursorShape::Hourglass : ui::CursorShape::Default);
}

void TFinInstallazione::Phase(InstallPhase phase, const std::string& text) {
  switch (phase) {
    case InstallPhase::Preparing:
      Lb_MsgInstallazione.SetCaption(text);
      Lb_MsgInstallazione.Repaint();
      break;
    case InstallPhase::Copying:
      Lb_copiafile.Show();
      Lb_NomeFile.Show();
      Lb_Percentuale.Show();
      Lb_MsgInstallazione.SetCaption(text);
      Lb_MsgInstallazione.Repaint();
      Lb_TipoFile.Show();
      Lb_NomeCategoria.Show();
      Repaint();
      break;
    case InstallPhase::Completed:
    case InstallPhase::CompletedWithErrors:
    case InstallPhase::Stopped:
      ShowOutcome(phase, text);
      break;
  }
}

void TFinInstallazione::Progress(const InstallProgress& progress) {
  Pb_Progresso.SetPosition(progress.percent);
  Lb_Percentuale.SetCaption(std::to_string(progress.percent) + " %");
  Lb_NomeFile.SetCaption(progress.targetName);
  Lb_NomeCategoria.SetCaption(progress.category);
  Pb_Progresso.Repaint();
  Lb_Percentuale.Repaint();
  Lb_NomeFile.Repaint();
  Lb_NomeCategoria.Repaint();
}

void TFinInstallazione::Warning(const std::string& caption, const std::string& text) { ShowWarning(text, caption); }

void TFinInstallazione::AskQuestions(std::vector<std::string>& records) {
  AskOverwriteQuestions(state_, records, kQuestionField);
}

bool TFinInstallazione::AskFontCompatibility() {
  const bool wasBusy = hourglass_;
  if (wasBusy) ui::SetScreenCursor(ui::CursorShape::Default);
  const bool yes = ::AskFontCompatibility();
  if (wasBusy) ui::SetScreenCursor(ui::CursorShape::Hourglass);
  return yes;
}

void TFinInstallazione::Pump() { ui::ProcessMessages(); }
