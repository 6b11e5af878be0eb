/*
 * Builds the licence page and runs its buttons. The constructor fills the memo with the agreement
 * split into lines and wires dragging, hover pictures and handlers. Each show rebuilds the title
 * from the translated design caption and fades in. The radio buttons enable Next by their tag,
 * Print sends the memo's lines to the printer in the memo's font, Cancel asks first, and Next
 * opens the following page before this one closes. Once leaving_ is set, Print, Cancel and Next do
 * nothing.
 */
#include "wizard/licence_page.h"

#include "common/system_helpers.h"
#include "platform/dialogs.h"
#include "resources/layouts.h"
#include "shell/app_main.h"
#include "shell/form_translator.h"
#include "shell/installer_state.h"
#include "wizard/destination_page.h"
#include "wizard/wizard_hooks.h"

ui::FormVar<TFinAccettaLicenza> FinAccettaLicenza;

const char* const kAcadUtilityTitle = "Installazione utility - Menù Velto® per AutoCAD®";

namespace {

// Pictures of the shared button strip.
const int kCancelNormal = 1, kCancelHover = 2;
const int kPrintNormal = 5, kPrintHover = 6;
const int kNextDisabled = 8, kNextNormal = 9, kNextHover = 10;
// The radio buttons carry the picture of the next button they stand for.
const int kAcceptTag = 9;

const char kCancelQuestion[] = "Uscire dal programma di installazione?";
const char kPrintDocument[] = "Contratto di licenza d'uso";
const char kPrintFailed[] =
    "Errore durante la stampa del contratto di licenza.\rControllare la stampante e riprovare.";

}  // namespace

// Splits at every '\n' and keeps empty pieces: "a\n\nb" gives "a", "" and "b", a trailing newline
// gives a last empty line, and an empty text gives one empty line.
std::vector<std::string> LicenceAgreementLines() {
  std::vector<std::string> lines;
  const std::string text = kLicenceAgreement;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

bool OpenLicencePage(InstallerState& state) {
  // An earlier page held in the variable is let go before the new one is created into it.
  FinAccettaLicenza.Clear();
  if (!CreateWindowInto(FinAccettaLicenza, state)) {
    ShowWarning(LastCreateError(), kApplicationTitle);
    return false;
  }
  FinAccettaLicenza->Show();
  return true;
}

TFinAccettaLicenza::TFinAccettaLicenza(InstallerState& state)
    : TWizardForm(kLayoutFinAccettaLicenza, state.MediumRoot),
      Lb_Titolo(Get<ui::Label>("Lb_Titolo")),
      LabelContrattoLicenza(Get<ui::Label>("LabelContrattoLicenza")),
      MemoLicenza2(Get<ui::Memo>("MemoLicenza2")),
      RB_Accetto(Get<ui::RadioButton>("RB_Accetto")),
      RB_NonAccetto(Get<ui::RadioButton>("RB_NonAccetto")),
      Img_Stampa(Get<ui::Image>("Img_Stampa")),
      Img_Annulla(Get<ui::Image>("Img_Annulla")),
      Img_Avanti(Get<ui::Image>("Img_Avanti")),
      state_(state) {
  // The background's top band and the title drag the window; the texts and buttons follow the
  // pointer so that a button's highlight goes when the pointer leaves it.
  WireDrag(SplashImage);
  WireDrag(Lb_Titolo);
  for (ui::Component* c : {static_cast<ui::Component*>(&LabelContrattoLicenza), static_cast<ui::Component*>(&Img_Stampa),
                           static_cast<ui::Component*>(&Img_Annulla), static_cast<ui::Component*>(&Img_Avanti)})
    WireMove(*c);
  AddImageButton(Img_Stampa, kPrintNormal, kPrintHover);
  AddImageButton(Img_Annulla, kCancelNormal, kCancelHover);
  AddImageButton(Img_Avanti, kNextNormal, kNextHover, kNextDisabled);
  // At the end of its fade-out the page closes and frees itself, so no caller frees it.
  SetEndOfFade(FadeOutEnd::CloseAndDispose);

  RB_Accetto.OnClick = [this](ui::Component& s) { RB_AccettoClick(s); };
  RB_NonAccetto.OnClick = [this](ui::Component& s) { RB_AccettoClick(s); };
  Img_Stampa.OnClick = [this](ui::Component&) { Img_StampaClick(); };
  Img_Annulla.OnClick = [this](ui::Component&) { Img_AnnullaClick(); };
  Img_Avanti.OnClick = [this](ui::Component&) { Img_AvantiClick(); };
  OnShow = [this](ui::Form&) { FormShow(); };

  MemoLicenza2.SetLines(LicenceAgreementLines());
  TranslateForm(*this);
  // Read after translation: FormShow rebuilds the title from this each time, so a second show does
  // not append the product name twice.
  designTitle_ = Lb_Titolo.Caption();
}

void TFinAccettaLicenza::FormShow() {
  SetButtonPicture(Img_Annulla, kCancelNormal);
  SetButtonPicture(Img_Stampa, kPrintNormal);
  // Next shows its disabled picture on every show until a radio button is clicked.
  SetButtonPicture(Img_Avanti, kNextDisabled);
  if (state_.AcadUtilityMode) {
    Lb_Titolo.SetCaption(kAcadUtilityTitle);
  } else {
    const ListaOggetti* entry = state_.SelectedEntry();
    // The caption, a space, the selected product's name (empty when none is selected) and "
    // (DEMO)" in a DEMO run.
    Lb_Titolo.SetCaption(designTitle_ + " " + (entry ? entry->name : std::string()) +
                         (state_.DemoMode ? " (DEMO)" : ""));
  }
  StartFadeIn();
}

void TFinAccettaLicenza::RB_AccettoClick(ui::Component& sender) {
  // The tag is the picture number: kAcceptTag (9) shows Next's normal picture and enables it; any
  // other tag shows that picture and leaves Next disabled.
  SetButtonPicture(Img_Avanti, sender.Tag());
  Img_Avanti.SetEnabled(sender.Tag() == kAcceptTag);
}

void TFinAccettaLicenza::Img_StampaClick() {
  if (leaving_) return;
  const ui::Font& font = MemoLicenza2.GetFont();
  plat::PrintFont printFont;
  printFont.face = font.face;
  // Adding half the dpi before dividing rounds to the nearest point: height 13 at 96 dpi gives
  // (936 + 48) / 96 = 10.
  printFont.pointSize = (font.height * 72 + ScreenDpi() / 2) / ScreenDpi();  // the memo's size in points
  printFont.bold = font.bold;
  // Only a Failed outcome is reported; any other outcome shows nothing.
  if (plat::PrintTextLines(kPrintDocument, MemoLicenza2.Lines(), printFont) == plat::PrintOutcome::Failed)
    plat::ShowMessageBox(kPrintFailed, kApplicationTitle, plat::kButtonsOk, plat::MsgIcon::Error, 1);
}

void TFinAccettaLicenza::Img_AnnullaClick() {
  // While the page fades in it cannot close yet: the click is ignored, like the frame's close.
  if (leaving_ || FadingIn()) return;
  if (AskYesNoDefaultNo(kCancelQuestion, kApplicationTitle) != plat::kIdYes) return;
  leaving_ = true;
  RequestClose();
}

void TFinAccettaLicenza::Img_AvantiClick() {
  if (leaving_ || FadingIn() || !Img_Avanti.Enabled()) return;
  // The next page opens first: when it cannot, the user has been told why and stays here.
  bool opened = true;
  // A DEMO run always goes to the destination page; in a menu-set run with no hook set, opened
  // stays true and the page closes with nothing opened after it.
  if (!state_.DemoMode && state_.AcadUtilityMode) {
    if (WizardHooks().OpenAcadPathsPage) opened = WizardHooks().OpenAcadPathsPage(state_);
  } else {
    opened = OpenDestinationPage(state_);
  }
  if (!opened) return;
  leaving_ = true;
  RequestClose();
}
