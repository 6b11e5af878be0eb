// The destination page ("Directory"): the second page of a product installation. Once faded in it
// searches the fixed drives for earlier installations of the product (wizard/previous_installations.h),
// lists them, and proposes the program and data folders and the installation mode:
//
//   none found    a new installation in C:\Velto\<product folder> (mode 1), no list;
//   one found     the question "É stata trovata una precedente installazione...": Yes updates it at
//                 once (mode 2) and goes on; No shows the list with a new installation proposed;
//   several       an information box, then the list with a new installation proposed.
//
// With the list shown the user picks the operation (new installation in a fresh folder, update or
// complete reinstallation of the selected row), may edit or browse the folders, and goes on with
// Next to the installation window (WizardHooks().OpenInstallationWindow), which receives
// InstallMode, ProgramFolder and DataFolder. Back closes the page (in a DEMO run it reopens the
// licence page). At the end of its fade-out the page closes and frees itself.
#pragma once
#include <string>
#include <vector>

#include "shell/wizard_frame.h"
#include "wizard/previous_installations.h"

struct InstallerState;

class TFinDestinationFolder : public TWizardForm {
 public:
  // Throws ui::CreateError when the background is missing from the medium.
  explicit TFinDestinationFolder(InstallerState& state);

  ui::Label& Lb_Titolo;
  ui::Label& Lb_Titolo2;
  ui::Label& Lb_Messaggio;
  ui::Label& Lb_Msg1;
  ui::ListView& LV_ElencoProgrammi;
  ui::Label& Lb_Msg2;
  ui::RadioButton& RB_Nuova;
  ui::RadioButton& RB_Aggiorna;
  ui::RadioButton& RB_Reinstalla;
  ui::Label& Lb_Msg4;
  ui::Label& Lb_DirProg;
  ui::Edit& TE_DirProgramma;
  ui::Image& Img_SfogliaDirProg;
  ui::Label& Lb_DirDati;
  ui::Edit& TE_DirDati;
  ui::Image& Img_SfogliaDirData;
  ui::Image& Img_Indietro;
  ui::Image& Img_Avanti;

  // Handlers, as the components call them.
  void Tmr_GraficoTimer();
  void LV_ElencoProgrammiSelectItem(int item, bool selected);
  void RB_AggiornaClick();  // also RB_Reinstalla's
  void RB_NuovaClick();
  void TE_DirProgrammaChange();
  void Img_SfogliaClick(ui::Component& sender);  // both browse buttons, by tag
  // Hands the folders and the mode on and opens the installation window; false when the page
  // stays (a folder is not a full path, or the window could not be opened).
  bool Img_AvantiClick();
  void Img_IndietroClick();

  // What the search found, in list order; the row the user selected last (-1: none).
  const std::vector<PreviousInstallation>& Installations() const { return installations_; }
  int RememberedRow() const { return rememberedRow_; }

 private:
  void FormShow();
  void SearchAndEvaluate();
  void ShowListControls(const std::string& message);
  void ShowFolderControls();
  void EnableFolderControls(bool enabled);
  void ProposeFreshFolder();
  void FixUpdateFolders(int row);
  std::string SettingsFileOf(int row) const;

  InstallerState& state_;
  std::string designTitle_;
  std::vector<PreviousInstallation> installations_;
  int rememberedRow_ = -1;
  bool muteSelection_ = false;  // the page clears a selection itself
  bool searched_ = false;
  bool leaving_ = false;        // Next or Back: the page is on its way out
};

// Opens a new destination page for the selected product (an earlier page in the variable is let
// go). false, after telling the user why, when the page cannot be created.
bool OpenDestinationPage(InstallerState& state);

// The destination page while it exists.
extern ui::FormVar<TFinDestinationFolder> FinDestinationFolder;
