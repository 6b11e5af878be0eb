/*
 * Implements the two windows that end a menu-set run. The menu installation window builds an
 * AcadMenuInstaller from the shared state and serves as its AcadMenuUi: Phase and Progress drive
 * the labels and the progress bar, Warning shows a message box, and AskQuestions goes to the
 * hooked prompt or falls back to the defaults. The fade timer starts the run once the window is
 * fully opaque, and only once per window; unless the run stopped, it then opens the instructions
 * window. The instructions window fills its memo from a fixed list of lines and can print them in
 * the memo's font.
 */
#include "acad/menu_install_window.h"

#include "acad/paths_page.h"
#include "common/system_helpers.h"
#include "platform/dialogs.h"
#include "resources/layouts.h"
#include "shell/app_main.h"
#include "shell/installer_state.h"

// Process-wide window variables; OpenAcadMenuInstallation and RunInstallation clear them before
// creating a new window into them.
ui::FormVar<TFinInstallazioneACAD> FinInstallazioneACAD;
ui::FormVar<TMACAD> MACAD;

const char* const kInstructionsDocument = "Caricamento dei menù Velto in AutoCAD";

namespace {

// Pictures of the shared button strip.
const int kFineDisabled = 20, kFineNormal = 21, kFineHover = 22;
const int kBackNormal = 17, kBackHover = 18;
const int kPrintNormal = 5, kPrintHover = 6;
// Close uses the same picture numbers as the normal and hover states of Fine.
const int kCloseNormal = 21, kCloseHover = 22;

const char kPrintFailed[] = "Errore durante la stampa delle istruzioni.\rControllare la stampante e riprovare.";

// Each entry is one memo line, 22 in all, so a wrapped sentence spreads over several entries, some
// holding a single word.
const char* const kInstructions[] = {
    "Passaggi da eseguire per caricare e scaricare i menù di Velto per ",
    "AutoCAD",
    "",
    "1- Aprire AutoCAD",
    "2- Nella riga di comando, digitare '_menuload' oppure '_carmenu' e",
    "    confermare con il tasto 'invio'",
    "3- AutoCAD attiva la finestra di dialogo da utilizzare per caricare/scaricare ",
    "i",
    "    menù",
    "4- Nella parte superiore della schermata che è apparsa, selezionare il ",
    "menù",
    "    correntemente attivo e premere il tasto 'Scarica' al suo lato",
    "5- Nella parte inferiore della schermata, premere il tasto 'sfoglia' e ",
    "    selezionare",
    "    il menù Velto installato in precedenza",
    "6- Dopo aver selezionato il menù di Velto e premuto il tasto 'Apri' per ",
    "    importarlo,",
    "    premere il tasto 'Carica' per caricarlo definitivamente in AutoCAD.",
    "",
    "I passaggi per ripristinare i menù originarii di AutoCAD, sono analoghi a ",
    "quelli",
    "appena descritti.",
};

}  // namespace

// Created on first use and shared by the whole process, so a hook set by a test stays until it is
// cleared.
TAcadMenuHooks& AcadMenuHooks() {
  static TAcadMenuHooks hooks;
  return hooks;
}

// Returns a fresh copy, so callers can change their vector without touching the table.
std::vector<std::string> AcadMenuInstructionLines() {
  return std::vector<std::string>(std::begin(kInstructions), std::end(kInstructions));
}

bool OpenAcadMenuInstallation(InstallerState& state) {
  FinInstallazioneACAD.Clear();  // an earlier window has freed itself, or is on its way out
  // On failure the user sees the creation error and the caller gets false; on success the window
  // starts the installation by itself once it has faded in.
  if (!CreateWindowInto(FinInstallazioneACAD, state)) {
    ShowWarning(LastCreateError(), kApplicationTitle);
    return false;
  }
  FinInstallazioneACAD->Show();
  return true;
}

// ---- The menu installation window --------------------------------------------------------------------

TFinInstallazioneACAD::TFinInstallazioneACAD(InstallerState& state)
    : TWizardForm(kLayoutFinInstallazioneACAD, state.MediumRoot),
      Lb_Titolo(Get<ui::Label>("Lb_Titolo")),
      Lb_Alert2(Get<ui::Label>("Lb_Alert2")),
      Lb_MsgInstallazione(Get<ui::Label>("Lb_MsgInstallazione")),
      Lb_Percentuale(Get<ui::Label>("Lb_Percentuale")),
      Pb_Progresso(Get<ui::ProgressBar>("Pb_Progresso")),
      Lb_TipoFile(Get<ui::Label>("Lb_TipoFile")),
      Lb_NomeCategoria(Get<ui::Label>("Lb_NomeCategoria")),
      Lb_copiafile(Get<ui::Label>("Lb_copiafile")),
      Lb_NomeFile(Get<ui::Label>("Lb_NomeFile")),
      Img_Indietro(Get<ui::Image>("Img_Indietro")),
      Img_Fine(Get<ui::Image>("Img_Fine")),
      state_(state) {
  WireDrag(SplashImage);
  WireDrag(Lb_Titolo);
  WireMoveOnOtherGraphics();
  AddImageButton(Img_Indietro, kBackNormal, kBackHover);
  AddImageButton(Img_Fine, kFineNormal, kFineHover, kFineDisabled);
  Img_Fine.OnClick = [this](ui::Component&) { Img_FineClick(); };
  Img_Indietro.OnClick = [this](ui::Component&) { Img_IndietroClick(); };
  Tmr_Grafico.OnTimer = [this](ui::Timer&) { Tmr_GraficoTimer(); };
  // Closing fades the window out, and at the end of the fade it closes and frees itself.
  SetEndOfFade(FadeOutEnd::CloseAndDispose);
  OnShow = [this](ui::Form&) { FormShow(); };
}

// The title gets the menu set's title appended, and Fine starts disabled; Phase enables it through
// EnableLeaving once the run has completed or stopped.
void TFinInstallazioneACAD::FormShow() {
  Lb_Titolo.SetCaption(Lb_Titolo.Caption() + " " + state_.AcadMenuJob.Title);
  SetButtonPicture(Img_Fine, kFineDisabled);
  SetButtonPicture(Img_Indietro, kBackNormal);
  StartFadeIn();
}

void TFinInstallazioneACAD::Tmr_GraficoTimer() {
  // The state is read before the tick, so the tick that ends the fade-in is the one that starts
  // the run.
  const bool wasFadingIn = FadingIn();
  FadeTick();
  // Fully opaque: the installation runs at once, to its end, inside this timer event.
  if (wasFadingIn && !FadingIn() && !ran_) RunInstallation();
}

// ran_ is set before the run starts, so any later tick, even one arriving during the run, cannot
// start a second one.
void TFinInstallazioneACAD::RunInstallation() {
  ran_ = true;
  AcadMenuInstaller installer(AcadMenuRequestFromState(state_), *this);
  result_ = installer.Run();
  // After a stop no instructions are shown; Phase has already shown the Back button that leads to
  // the paths page.
  if (result_.outcome == InstallOutcome::Stopped) return;
  if (MACAD && MACAD->Visible()) return;  // still open from an earlier run: the same instructions
  MACAD.Clear();
  if (!CreateWindowInto(MACAD, state_)) {
    ShowWarning(LastCreateError(), kApplicationTitle);
    return;
  }
  MACAD->Show();
}

// Fine is repainted immediately because the run still holds the timer event, so no ordinary paint
// comes before it ends.
void TFinInstallazioneACAD::EnableLeaving() {
  Img_Fine.SetEnabled(true);
  SetButtonPicture(Img_Fine, kFineNormal);
  Img_Fine.Repaint();
}

void TFinInstallazioneACAD::Img_FineClick() {
  // leaving_ turns away repeated clicks during the fade-out, and a disabled Fine is ignored until
  // the run ends.
  if (leaving_ || !Img_Fine.Enabled()) return;
  leaving_ = true;
  RequestClose();
}

void TFinInstallazioneACAD::Img_IndietroClick() {
  if (leaving_ || !Img_Indietro.Visible()) return;
  // If the paths page cannot be reopened, the window stays and the user can still leave or try
  // again.
  if (!ReopenAcadPathsPage(state_)) return;
  leaving_ = true;
  RequestClose();
}

void TFinInstallazioneACAD::Hourglass(bool on) {
  ui::SetScreenCursor(on ? ui::CursorShape::Hourglass : ui::CursorShape::Default);
}

// Copying shows the file labels, the completed phases set the bar to 100 and hide them again, and
// Stopped leaves the bar where the run left it.
void TFinInstallazioneACAD::Phase(InstallPhase phase, const std::string& text) {
  Lb_MsgInstallazione.SetCaption(text);
  switch (phase) {
    case InstallPhase::Preparing: break;
    case InstallPhase::Copying:
      for (ui::Label* l : {&Lb_copiafile, &Lb_NomeFile, &Lb_Percentuale, &Lb_TipoFile, &Lb_NomeCategoria}) l->Show();
      break;
    case InstallPhase::Completed:
    case InstallPhase::CompletedWithErrors:
      Pb_Progresso.SetPosition(100);
      Lb_Percentuale.Hide();
      EnableLeaving();
      for (ui::Label* l : {&Lb_copiafile, &Lb_NomeFile, &Lb_TipoFile, &Lb_NomeCategoria}) l->Hide();
      break;
    case InstallPhase::Stopped:
      // The user leaves, or goes back to choose the folders again.
      EnableLeaving();
      Img_Indietro.Show();
      break;
  }
  // Repainted directly because the run executes inside one event, so no message loop paints
  // between calls.
  Lb_MsgInstallazione.Repaint();
  Repaint();
}

void TFinInstallazioneACAD::Progress(const InstallProgress& progress) {
  // The same percentage drives both the bar and its label, for example 37 gives "37 %".
  Pb_Progresso.SetPosition(progress.percent);
  Lb_Percentuale.SetCaption(std::to_string(progress.percent) + " %");
  Lb_NomeFile.SetCaption(progress.targetName);
  Lb_NomeCategoria.SetCaption(progress.category);
  for (ui::Component* c : std::initializer_list<ui::Component*>{&Pb_Progresso, &Lb_Percentuale, &Lb_NomeFile, &Lb_NomeCategoria})
    c->Repaint();
}

// ShowWarning takes the text first and the caption second, as the creation warnings in this file
// do.
void TFinInstallazioneACAD::Warning(const std::string& caption, const std::string& text) { ShowWarning(text, caption); }

void TFinInstallazioneACAD::AskQuestions(std::vector<std::string>& records) {
  // With no hook set, every record is answered with its default, so a question "text|1" gets "§1".
  if (AcadMenuHooks().AskQuestions)
    AcadMenuHooks().AskQuestions(state_, records, kAcadQuestionField);
  else
    AnswerWithDefaults(records, kAcadQuestionField);
}

// ---- The instructions window ---------------------------------------------------------------------------

TMACAD::TMACAD(InstallerState& state)
    : TWizardForm(kLayoutMACAD, state.MediumRoot),
      Lb_Titolo(Get<ui::Label>("Lb_Titolo")),
      Memo1(Get<ui::Memo>("Memo1")),
      Img_Stampa(Get<ui::Image>("Img_Stampa")),
      Img_Chiudi(Get<ui::Image>("Img_Chiudi")) {
  WireDrag(SplashImage);
  WireDrag(Lb_Titolo);
  WireMove(Img_Stampa);
  WireMove(Img_Chiudi);
  AddImageButton(Img_Stampa, kPrintNormal, kPrintHover);
  AddImageButton(Img_Chiudi, kCloseNormal, kCloseHover);
  Img_Stampa.OnClick = [this](ui::Component&) { Img_StampaClick(); };
  Img_Chiudi.OnClick = [this](ui::Component&) { Img_ChiudiClick(); };
  SetEndOfFade(FadeOutEnd::CloseAndDispose);
  OnShow = [this](ui::Form&) {
    SetButtonPicture(Img_Stampa, kPrintNormal);
    SetButtonPicture(Img_Chiudi, kCloseNormal);
    StartFadeIn();
  };
  // The lines are set at construction, so they are already in place before the window is shown.
  Memo1.SetLines(AcadMenuInstructionLines());
}

void TMACAD::Img_StampaClick() {
  if (leaving_) return;
  const ui::Font& font = Memo1.GetFont();
  plat::PrintFont printFont;
  printFont.face = font.face;
  // Converts the font height from pixels to points, rounding to nearest: 13 px at 96 dpi gives
  // (936 + 48) / 96 = 10.
  printFont.pointSize = (font.height * 72 + ScreenDpi() / 2) / ScreenDpi();  // the memo's size in points
  printFont.bold = font.bold;
  // Only a Failed outcome is reported; any other outcome passes without a message.
  if (plat::PrintTextLines(kInstructionsDocument, Memo1.Lines(), printFont) == plat::PrintOutcome::Failed)
    plat::ShowMessageBox(kPrintFailed, kApplicationTitle, plat::kButtonsOk, plat::MsgIcon::Error, 1);
}

void TMACAD::Img_ChiudiClick() {
  // Closing is refused while the window is still fading in, and accepted only once.
  if (leaving_ || FadingIn()) return;
  leaving_ = true;
  RequestClose();
}
