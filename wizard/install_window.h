// The installation window ("Installazione di <product>"): the last page of the product wizard. The
// destination page opens it once the installation request is filled (installation mode, program
// and data folders, product). It fades in and, in the tick that ends the fade-in, runs the
// installation engine (wizard/install_engine.h), showing the phase, the current file and its
// category and the percentage as the engine reports them. At the end it shows the outcome and
// enables Img_Fine ("Chiudi"), which fades the window out and closes it: the user is back at the
// main window. The outcome is "Installazione completata", "Installazione completata con errori"
// (a warning lists what could not be written) or "Installazione interrotta: " and why; the way out
// is open in all three.
//
// Responsiveness. The engine runs on the GUI thread, inside the timer event, as the rest of the
// installer's work does. While it runs every window of the installer is disabled (ui::InputBlock),
// and between two file operations the window lets the message loop handle what waits
// (ui::ProcessMessages): with the windows disabled the system delivers them no clicks or keys, so
// what is handled is painting (a window dragged across ours), timers (the destination page
// finishes its fade-out) and the messages the system and other programs send; the window never
// turns "Not responding" for longer than one file copy. Only the overwrite prompt, a modal window of
// its own, and the message boxes take input meanwhile.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "shell/wizard_frame.h"
#include "wizard/install_engine.h"

struct InstallerState;

class TFinInstallazione : public TWizardForm, public InstallUi {
 public:
  // Throws ui::CreateError when the background is missing from the medium.
  explicit TFinInstallazione(InstallerState& state);
  ~TFinInstallazione() override;

  ui::Label& Lb_Titolo;
  ui::Label& Lb_Alert2;
  ui::Label& Lb_MsgInstallazione;
  ui::ProgressBar& Pb_Progresso;
  ui::Label& Lb_Percentuale;
  ui::Label& Lb_TipoFile;
  ui::Label& Lb_NomeCategoria;
  ui::Label& Lb_copiafile;
  ui::Label& Lb_NomeFile;
  ui::Image& Img_Fine;

  // Handlers, as the components call them.
  void Tmr_GraficoTimer();
  void Img_FineClick();

  // The procedure is running; it has run and the window shows its outcome.
  bool Installing() const { return installing_; }
  bool Finished() const { return finished_; }
  const InstallResult& Result() const { return result_; }

  // What the engine shows and asks: the phase in Lb_MsgInstallazione (the copying phase shows the
  // file labels, the last three the outcome), the progress in the bar and the three labels, each
  // repainted at once; warnings in message boxes; the overwrite prompt for the questions of an
  // update; the font compatibility question; the messages that may pass between two files.
  void Hourglass(bool on) override;
  void Phase(InstallPhase phase, const std::string& text) override;
  void Progress(const InstallProgress& progress) override;
  void Warning(const std::string& caption, const std::string& text) override;
  void AskQuestions(std::vector<std::string>& records) override;
  bool AskFontCompatibility() override;
  void Pump() override;

 private:
  void FormShow();
  void RunInstallation();
  void ShowOutcome(InstallPhase phase, const std::string& text);

  InstallerState& state_;
  std::string designTitle_;
  std::unique_ptr<ui::InputBlock> inputBlock_;  // while the procedure runs
  bool started_ = false;
  bool installing_ = false;
  bool finished_ = false;
  bool hourglass_ = false;
  InstallResult result_;
};

// Opens a new installation window for the request in `state` (an earlier one, closed and kept
// hidden, is freed first). false, after telling the user why, when it cannot be created: the
// destination page then stays.
bool OpenInstallationWindow(InstallerState& state);

// Makes the destination page's Next open the installation window. Called once at start-up.
void ConnectInstallationWindow();

// The installation window while it exists.
extern ui::FormVar<TFinInstallazione> FinInstallazione;
