// The licence agreement page ("Licenza d'uso"): the first page of every installation run. It shows
// the terms of use, prints them, and lets the user go on only after "Accetto il contratto di
// licenza". Opened non-modally by the main window's install actions (and again by the destination
// page's back button in a DEMO run); it stays on top, and at the end of its fade-out closes and
// frees itself.
//
// Next leads to the destination page, or in an AutoCAD menu-set run (not DEMO) to the menu paths
// page through WizardHooks().OpenAcadPathsPage.
#pragma once
#include <string>
#include <vector>

#include "shell/wizard_frame.h"

struct InstallerState;

class TFinAccettaLicenza : public TWizardForm {
 public:
  // Throws ui::CreateError when the background is missing from the medium.
  explicit TFinAccettaLicenza(InstallerState& state);

  ui::Label& Lb_Titolo;
  ui::Label& LabelContrattoLicenza;
  ui::Memo& MemoLicenza2;
  ui::RadioButton& RB_Accetto;
  ui::RadioButton& RB_NonAccetto;
  ui::Image& Img_Stampa;
  ui::Image& Img_Annulla;
  ui::Image& Img_Avanti;

  // Handlers, as the components call them.
  void RB_AccettoClick(ui::Component& sender);  // both radio buttons
  void Img_StampaClick();
  void Img_AnnullaClick();
  void Img_AvantiClick();

 private:
  void FormShow();

  InstallerState& state_;
  std::string designTitle_;
  bool leaving_ = false;  // Next or a confirmed cancel: the page is on its way out
};

// The title of the licence page in an AutoCAD menu-set run.
extern const char* const kAcadUtilityTitle;  // "Installazione utility - Menù Velto® per AutoCAD®"

// The agreement as the page shows and prints it, one text per line.
std::vector<std::string> LicenceAgreementLines();

// Opens a new licence page for the install context in `state` (an earlier page in the variable is
// let go: it has freed itself or is on its way out). false, after telling the user why, when the
// page cannot be created.
bool OpenLicencePage(InstallerState& state);

// The licence page while it exists.
extern ui::FormVar<TFinAccettaLicenza> FinAccettaLicenza;
