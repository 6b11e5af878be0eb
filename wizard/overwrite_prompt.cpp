/*
 * Runs the overwrite prompt over the caller's records, held by reference for the prompt's life.
 * FormShow adds one row per record in record order, so row i answers records_[i]; the selection
 * labels retick the rows, and the forward button appends each row's answer to its record and
 * closes. AskOverwriteQuestions creates the prompt, runs it modally and frees it once the fade-out
 * ends the modal run.
 */
#include "wizard/overwrite_prompt.h"

#include "common/system_helpers.h"
#include "common/text_utils.h"
#include "resources/layouts.h"
#include "shell/app_main.h"
#include "shell/form_translator.h"
#include "shell/installer_state.h"
#include "wizard/install_data.h"

ui::FormVar<TFinSovrascrivi> FinSovrascrivi;

namespace {

// Pictures of the shared button strip.
const int kNextNormal = 9, kNextHover = 10;
// Tags of the selection labels.
const int kTagNone = 0, kTagDefaults = 1, kTagAll = 2;

const char kNotOpened[] =
    "\rI file per i quali era prevista una domanda non vengono sostituiti: restano quelli già presenti sul disco.";

}  // namespace

// Without a "|", find gives npos and the whole field is the caption: "Sostituire?|1" gives
// "Sostituire?".
std::string QuestionCaption(const std::string& questionField) {
  return questionField.substr(0, questionField.find('|'));
}

bool QuestionDefault(const std::string& questionField) {
  const std::size_t first = questionField.find('|');
  if (first == std::string::npos) return false;
  const std::size_t second = questionField.find('|', first + 1);
  // Only the part between the first and second "|" counts: "x|1|y" and "x|1" give true, "x|10" and
  // "x" give false.
  return questionField.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1) == "1";
}

void AskOverwriteQuestions(InstallerState& state, std::vector<std::string>& records, int questionField) {
  FinSovrascrivi.Clear();
  if (!CreateWindowInto(FinSovrascrivi, state, records, questionField)) {
    // The user gets the creation error followed by the note that the files due a question stay as
    // they are.
    ShowWarning(LastCreateError() + kNotOpened, kApplicationTitle);
    return;
  }
  FinSovrascrivi->ShowModal();
  // The fade-out only closes the prompt, so it is freed here once the modal run returns.
  FreeWindowIn(FinSovrascrivi);
}

TFinSovrascrivi::TFinSovrascrivi(InstallerState& state, std::vector<std::string>& records, int questionField)
    : TWizardForm(kLayoutFinSovrascrivi, state.MediumRoot),
      Lb_Titolo(Get<ui::Label>("Lb_Titolo")),
      Lb_Alert2(Get<ui::Label>("Lb_Alert2")),
      Lv_Domande(Get<ui::ListView>("Lv_Domande")),
      Label3(Get<ui::Label>("Label3")),
      Label1(Get<ui::Label>("Label1")),
      Label2(Get<ui::Label>("Label2")),
      Img_Avanti(Get<ui::Image>("Img_Avanti")),
      records_(records),
      questionField_(questionField) {
  WireDrag(SplashImage);
  WireDrag(Lb_Titolo);
  WireMoveOnOtherGraphics();
  AddImageButton(Img_Avanti, kNextNormal, kNextHover);
  SetEndOfFade(FadeOutEnd::Close);  // ends the modal run; the opener frees the prompt

  for (ui::Label* label : {&Label3, &Label1, &Label2})
    label->OnClick = [this](ui::Component& sender) { LabelSelezioneClick(sender); };
  Img_Avanti.OnClick = [this](ui::Component&) { Img_AvantiClick(); };
  OnCloseRequest = [this](ui::Form&) {
    // A close requested during the fade-in is ignored.
    if (FadingIn()) return;
    leaving_ = true;  // closed without an answer: every file stays as it is
    RequestClose();
  };
  OnShow = [this](ui::Form&) { FormShow(); };

  TranslateForm(*this);
}

void TFinSovrascrivi::FormShow() {
  Lv_Domande.Clear();
  for (const std::string& record : records_) {
    const std::string question = FieldAt(record, questionField_, ",");
    Lv_Domande.AddItem(QuestionCaption(question), {}, QuestionDefault(question));
  }
  SetButtonPicture(Img_Avanti, kNextNormal);
  StartFadeIn();
}

void TFinSovrascrivi::LabelSelezioneClick(ui::Component& sender) {
  if (leaving_) return;
  for (int i = 0; i < Lv_Domande.ItemCount(); ++i) {
    bool ticked = false;
    switch (sender.Tag()) {
      case kTagNone: ticked = false; break;
      case kTagAll: ticked = true; break;
      // Recomputes each row's default from its record, undoing any ticks the user changed.
      case kTagDefaults: ticked = QuestionDefault(FieldAt(records_[static_cast<std::size_t>(i)], questionField_, ",")); break;
      // An unknown tag returns at the first row, changing nothing.
      default: return;
    }
    Lv_Domande.SetItemChecked(i, ticked);
  }
}

void TFinSovrascrivi::Img_AvantiClick() {
  // Once: a second click while the prompt fades out would answer every question twice. During the
  // fade-in the prompt could not close yet, so it does not answer either.
  if (leaving_ || FadingIn()) return;
  leaving_ = true;
  for (std::size_t i = 0; i < records_.size(); ++i)
    AnswerQuestionRecord(records_[i], Lv_Domande.ItemChecked(static_cast<int>(i)));
  // answered_ is set only here; a prompt closed any other way leaves Answered() false.
  answered_ = true;
  RequestClose();
}
