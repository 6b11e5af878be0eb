// The main window: the installer's home page, shown modally by the splash. Shaped by sf_pres.bmp,
// faded in and out, dragged by its background and title, closed by its own close button.
#pragma once
#include "shell/wizard_frame.h"

struct InstallerState;

class TFinVUVAMain : public TWizardForm {
 public:
  // Throws ui::CreateError when the background is missing from the medium.
  explicit TFinVUVAMain(InstallerState& state);

  ui::Label& Lb_Titolo;
  ui::Image& Img_Bt_Chiudi;
  ui::Label& Label1;
  ui::Label& Label2;
  ui::Image& Image7;
  ui::Image& Image8;
  ui::Image& Image9;
  ui::Label& LB_TitoloSoftware;
  ui::Label& LB_Utility;
  ui::Label& LB_Acad;
  ui::Label& LB_AReader;
  ui::Label& LB_InfoCD;
  ui::Label& Lb_EsploraCD;
  ui::Label& Lb_CronologiaEsplorazione;
  ui::Label& Lb_TitoloProgramma;
  ui::Label& Lb_SottotitoloProg;
  ui::Label& Lb_TitDescr;
  ui::Label& Lb_Descrizione;
  ui::Image& Img_Prog;
  ui::Label& Lb_InstallaDEMO;
  ui::Label& Lb_Installa;
  ui::Label& Lb_InstallaPPC;
  ui::Label& Lb_InstallaCF;
  ui::ImageList& IL_Bt_Chiudi;
  ui::ImageList& IL_Pulsanti;

 private:
  void FormShow();
  void Img_Bt_ChiudiClick();

  InstallerState& state_;
};

// The main window while it exists (created and freed by the splash).
extern ui::FormVar<TFinVUVAMain> FinVUVAMain;
