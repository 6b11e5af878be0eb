#include "shell/main_window.h"

#include "resources/layouts.h"
#include "shell/installer_state.h"

ui::FormVar<TFinVUVAMain> FinVUVAMain;

TFinVUVAMain::TFinVUVAMain(InstallerState& state)
    : TWizardForm(kLayoutFinVUVAMain, state.MediumRoot),
      Lb_Titolo(Get<ui::Label>("Lb_Titolo")),
      Img_Bt_Chiudi(Get<ui::Image>("Img_Bt_Chiudi")),
      Label1(Get<ui::Label>("Label1")),
      Label2(Get<ui::Label>("Label2")),
      Image7(Get<ui::Image>("Image7")),
      Image8(Get<ui::Image>("Image8")),
      Image9(Get<ui::Image>("Image9")),
      LB_TitoloSoftware(Get<ui::Label>("LB_TitoloSoftware")),
      LB_Utility(Get<ui::Label>("LB_Utility")),
      LB_Acad(Get<ui::Label>("LB_Acad")),
      LB_AReader(Get<ui::Label>("LB_AReader")),
      LB_InfoCD(Get<ui::Label>("LB_InfoCD")),
      Lb_EsploraCD(Get<ui::Label>("Lb_EsploraCD")),
      Lb_CronologiaEsplorazione(Get<ui::Label>("Lb_CronologiaEsplorazione")),
      Lb_TitoloProgramma(Get<ui::Label>("Lb_TitoloProgramma")),
      Lb_SottotitoloProg(Get<ui::Label>("Lb_SottotitoloProg")),
      Lb_TitDescr(Get<ui::Label>("Lb_TitDescr")),
      Lb_Descrizione(Get<ui::Label>("Lb_Descrizione")),
      Img_Prog(Get<ui::Image>("Img_Prog")),
      Lb_InstallaDEMO(Get<ui::Label>("Lb_InstallaDEMO")),
      Lb_Installa(Get<ui::Label>("Lb_Installa")),
      Lb_InstallaPPC(Get<ui::Label>("Lb_InstallaPPC")),
      Lb_InstallaCF(Get<ui::Label>("Lb_InstallaCF")),
      IL_Bt_Chiudi(Get<ui::ImageList>("IL_Bt_Chiudi")),
      IL_Pulsanti(Get<ui::ImageList>("IL_Pulsanti")),
      state_(state) {
  // The background and the title drag the window; only the close button has a hover picture.
  WireDrag(SplashImage);
  WireDrag(Lb_Titolo);
  WireMove(Img_Bt_Chiudi);
  AddImageButton(Img_Bt_Chiudi, 0, 1, -1, &IL_Bt_Chiudi);
  Img_Bt_Chiudi.SetPictureFromList(IL_Bt_Chiudi, 0);
  Img_Bt_Chiudi.OnClick = [this](ui::Component&) { Img_Bt_ChiudiClick(); };
  SetEndOfFade(FadeOutEnd::Close);  // ends the modal run; the splash frees the window
  OnShow = [this](ui::Form&) { FormShow(); };
}

void TFinVUVAMain::FormShow() {
  // Until the catalogue gives the edition caption.
  Lb_Titolo.SetCaption("Orvane - Installazione programmi");
  StartFadeIn();
}

void TFinVUVAMain::Img_Bt_ChiudiClick() { RequestClose(); }
