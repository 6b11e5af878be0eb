// The windows at the end of a menu-set run: the menu installation window, which runs the menu
// installation (acad/menu_install.h) as soon as it has faded in and shows its progress, and the
// menu loading instructions window it opens at the end, which can print its instructions.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "acad/menu_install.h"
#include "shell/wizard_frame.h"

struct InstallerState;

// What other parts of the installer plug into the menu installation. Process-wide like the window
// variables; tests set and clear them.
struct TAcadMenuHooks {
  // The overwrite prompt, modal, for the menu installation's question records: lists field
  // `questionField` of each record ("text|1"), lets the user tick the files to overwrite and appends
  // "§1" or "§0" to every record. Unset, every record gets the default its question carries.
  std::function<void(InstallerState& state, std::vector<std::string>& records, int questionField)> AskQuestions;
};
TAcadMenuHooks& AcadMenuHooks();

class TFinInstallazioneACAD : public TWizardForm, private AcadMenuUi {
 public:
  // Throws ui::CreateError when the background is missing from the medium.
  explicit TFinInstallazioneACAD(InstallerState& state);

  ui::Label& Lb_Titolo;
  ui::Label& Lb_Alert2;
  ui::Label& Lb_MsgInstallazione;
  ui::Label& Lb_Percentuale;
  ui::ProgressBar& Pb_Progresso;
  ui::Label& Lb_TipoFile;
  ui::Label& Lb_NomeCategoria;
  ui::Label& Lb_copiafile;
  ui::Label& Lb_NomeFile;
  ui::Image& Img_Indietro;  // shown when the installation stopped: back to the paths page
  ui::Image& Img_Fine;

  // Handlers, as the components call them.
  void Tmr_GraficoTimer();
  void Img_FineClick();
  void Img_IndietroClick();

  // The installation's result once it has run.
  bool Installed() const { return ran_; }
  const AcadMenuResult& Result() const { return result_; }

 private:
  void FormShow();
  void RunInstallation();
  void EnableLeaving();
  // AcadMenuUi
  void Hourglass(bool on) override;
  void Phase(InstallPhase phase, const std::string& text) override;
  void Progress(const InstallProgress& progress) override;
  void Warning(const std::string& caption, const std::string& text) override;
  void AskQuestions(std::vector<std::string>& records) override;
  void Pump() override {}

  InstallerState& state_;
  bool ran_ = false;
  bool leaving_ = false;
  AcadMenuResult result_;
};

// The menu loading instructions window: how to load (and unload) the family's menus in AutoCAD,
// printable. Always on top; closes and frees itself at the end of its fade-out.
class TMACAD : public TWizardForm {
 public:
  explicit TMACAD(InstallerState& state);

  ui::Label& Lb_Titolo;
  ui::Memo& Memo1;
  ui::Image& Img_Stampa;
  ui::Image& Img_Chiudi;

  void Img_StampaClick();
  void Img_ChiudiClick();

 private:
  bool leaving_ = false;
};

// The 22 lines of the instructions, as the window shows and prints them.
std::vector<std::string> AcadMenuInstructionLines();
extern const char* const kInstructionsDocument;  // the printed document's name

// Opens a new menu installation window for the job in `state` (the paths page's Next). false,
// after telling the user why, when it cannot be created.
bool OpenAcadMenuInstallation(InstallerState& state);

extern ui::FormVar<TFinInstallazioneACAD> FinInstallazioneACAD;
extern ui::FormVar<TMACAD> MACAD;
