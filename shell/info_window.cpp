#include "shell/info_window.h"

#include "common/edition_keys.h"
#include "common/product_version.h"
#include "common/text_utils.h"
#include "resources/layouts.h"
#include "shell/form_translator.h"
#include "shell/installer_state.h"
#include "shell/product_tables.h"

ui::FormVar<TFinInfo> FinInfo;

namespace {

const char kHeading[] = "Programmi presenti su questo CD-ROM";
const char kEditionFile[] = "INST.INI";
// "Chiudi" in the shared button strip: normal and under the pointer.
const int kCloseNormal = 21, kCloseHover = 22;

}  // namespace

std::string VersionText(const std::string& thousandths) {
  if (TrimText(thousandths).empty()) return std::string();
  // Whole numbers only: no locale, no rounding of binary fractions. Hundredths rounded half up.
  long long n = IntegerOrZero(thousandths);
  const bool negative = n < 0;
  if (negative) n = -n;
  const long long hundredths = (n + 5) / 10;
  std::string cents = std::to_string(hundredths % 100);
  if (cents.size() < 2) cents.insert(0, 1, '0');
  return (negative ? "-" : "") + std::to_string(hundredths / 100) + "." + cents;
}

TFinInfo::TFinInfo(InstallerState& state)
    : TWizardForm(kLayoutFinInfo, state.MediumRoot),
      Lb_Titolo(Get<ui::Label>("Lb_Titolo")),
      Lb_NumeroCD(Get<ui::Label>("Lb_NumeroCD")),
      Lb_Versioni(Get<ui::Label>("Lb_Versioni")),
      Img_Chiudi(Get<ui::Image>("Img_Chiudi")),
      Lb_Ditta(Get<ui::Label>("Lb_Ditta")),
      Lb_Indirizzo(Get<ui::Label>("Lb_Indirizzo")),
      Lb_Web(Get<ui::Label>("Lb_Web")),
      Lb_Copyright(Get<ui::Label>("Lb_Copyright")),
      state_(state) {
  // Only the title drags this window; the background just tracks the pointer for the button.
  WireMove(SplashImage);
  WireDrag(Lb_Titolo);
  WireMove(Img_Chiudi);
  // The texts lie over the background: moving onto them from the button releases its highlight.
  for (ui::Label* text : {&Lb_NumeroCD, &Lb_Versioni, &Lb_Ditta, &Lb_Indirizzo, &Lb_Web, &Lb_Copyright}) WireMove(*text);
  AddImageButton(Img_Chiudi, kCloseNormal, kCloseHover);
  Img_Chiudi.OnClick = [this](ui::Component&) { RequestClose(); };
  SetEndOfFade(FadeOutEnd::Close);  // ends the modal run; the main window frees it
  OnShow = [this](ui::Form&) { FormShow(); };

  TranslateForm(*this);
}

void TFinInfo::FormShow() {
  Lb_NumeroCD.SetCaption(Lb_NumeroCD.Caption() + ReadMediumEdition(state_.MediumRoot + kEditionFile));
  std::string list = std::string(kHeading) + '\r';
  SetButtonPicture(Img_Chiudi, kCloseNormal);
  for (const ListaOggetti& entry : state_.ProductList) {
    const std::string dataFile = state_.MediumRoot + entry.dir + "/" + entry.lst;
    // A product without a version number keeps its place in the line, with nothing written there.
    const std::string version = VersionText(ProductVersion(ProductCodeOf(entry.name)));
    list += entry.name + " " + version + " (" + ReadBuilt(dataFile) + ") del " + ReadReleaseDate(dataFile) + '\r';
  }
  // The list label keeps its size: lines beyond it are cut off.
  Lb_Versioni.SetCaption(list);
  StartFadeIn();
}
