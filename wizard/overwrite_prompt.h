// The overwrite prompt ("Avviso"): when an update would replace files that are already on the disk
// and that the installation data marks for a question, the user answers for all of them at once.
// One row per question record, ticked or not by the record's default; three labels tick every row,
// none, or the defaults again; the forward button appends the answer to every record ("§1" ticked:
// replace, "§0": leave the file as it is) and fades the prompt out, which ends its modal run.
//
// The records are the caller's: product installation records (directory entry, comma, file entry:
// the question is field 10) or the AutoCAD menu installation's (target folder, comma, file entry:
// field 5). The question field holds the text, "|" and the default ("1" ticks the row).
//
// There is no cancel. A prompt closed any other way (Alt+F4) leaves the records without an answer,
// which the copy counts as no: nothing on the disk is replaced.
#pragma once
#include <string>
#include <vector>

#include "shell/wizard_frame.h"

struct InstallerState;

class TFinSovrascrivi : public TWizardForm {
 public:
  // Throws ui::CreateError when the background is missing from the medium.
  TFinSovrascrivi(InstallerState& state, std::vector<std::string>& records, int questionField);

  ui::Label& Lb_Titolo;
  ui::Label& Lb_Alert2;
  ui::ListView& Lv_Domande;
  ui::Label& Label3;  // tag 1: the defaults
  ui::Label& Label1;  // tag 2: tick every row
  ui::Label& Label2;  // tag 0: untick every row
  ui::Image& Img_Avanti;

  // Handlers, as the components call them.
  void LabelSelezioneClick(ui::Component& sender);  // the three labels, by tag
  void Img_AvantiClick();

  bool Answered() const { return answered_; }

 private:
  void FormShow();

  std::vector<std::string>& records_;
  int questionField_;
  bool answered_ = false;
  bool leaving_ = false;
};

// The caption of a question field's row (the text before the first "|", the whole field without
// one) and whether it starts ticked (the part between the first and the second "|" is exactly "1").
std::string QuestionCaption(const std::string& questionField);
bool QuestionDefault(const std::string& questionField);

// Creates the prompt for `records`, shows it modally and frees it. Every record the user answered
// ends with "§1" or "§0". When the prompt cannot be opened (its background is missing from the
// medium) the user is told, and the records stay unanswered: the files are left as they are.
void AskOverwriteQuestions(InstallerState& state, std::vector<std::string>& records, int questionField);

// The prompt while it exists.
extern ui::FormVar<TFinSovrascrivi> FinSovrascrivi;
