// The medium information window ("Informazioni sul CD-ROM"): the edition of the medium and, for
// every listed product, its version number, build and release date. Opened modally from the main
// window, closed by its Chiudi button, dragged by its title only. It reads and changes nothing.
#pragma once
#include <string>

#include "shell/wizard_frame.h"

struct InstallerState;

class TFinInfo : public TWizardForm {
 public:
  // Throws ui::CreateError when the background is missing from the medium.
  explicit TFinInfo(InstallerState& state);

  ui::Label& Lb_Titolo;
  ui::Label& Lb_NumeroCD;
  ui::Label& Lb_Versioni;
  ui::Image& Img_Chiudi;
  ui::Label& Lb_Ditta;
  ui::Label& Lb_Indirizzo;
  ui::Label& Lb_Web;
  ui::Label& Lb_Copyright;

 private:
  void FormShow();

  InstallerState& state_;
};

// A version number in thousandths as the window shows it: two decimals and "." whatever the
// user's settings ("20000" -> "20.00", "4100" -> "4.10"); empty for an empty text.
std::string VersionText(const std::string& thousandths);

// The information window while it is open (created and freed by the main window).
extern ui::FormVar<TFinInfo> FinInfo;
