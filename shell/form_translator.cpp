#include "shell/form_translator.h"

#include <string>
#include <vector>

#include "localization/translate.h"

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += text[i];
    }
  }
  return lines;
}

bool ClassMatches(const ui::Component& c, const std::string& filter) {
  if (filter.empty()) return true;
  switch (c.Kind()) {
    case ui::ComponentKind::Label: return filter == "TLabel";
    case ui::ComponentKind::Memo: return filter == "TMemo";
    case ui::ComponentKind::RadioButton: return filter == "TRadioButton";
    case ui::ComponentKind::Edit: return filter == "TEdit";
    case ui::ComponentKind::Image: return filter == "TImage";
    default: return false;
  }
}

}  // namespace

bool TranslateForm(ui::Form& form) {
  const FormTranslator* translator = FormTranslatorFor(form.ClassName());
  if (!translator) return false;
  return ApplyTranslator(*translator, [&form](const TranslatorTarget& target,
                                              const std::function<std::string(const std::string&)>& translate) {
    if (target.property == "Caption" && target.classFilter.empty()) form.SetCaption(translate(form.Caption()));
    for (ui::Component* c : form.Components()) {
      if (!ClassMatches(*c, target.classFilter)) continue;
      if (target.property == "Caption") {
        if (auto* label = dynamic_cast<ui::Label*>(c)) label->SetCaption(translate(label->Caption()));
        if (auto* radio = dynamic_cast<ui::RadioButton*>(c)) radio->SetCaption(translate(radio->Caption()));
      } else if (auto* memo = dynamic_cast<ui::Memo*>(c)) {
        if (target.property == "Lines") {
          std::vector<std::string> lines = memo->Lines();
          for (std::string& line : lines) line = translate(line);
          memo->SetLines(std::move(lines));
        } else if (target.property == "Text") {
          // The whole text as one entry of the dictionary; unchanged when it has none.
          const std::string text = memo->Text();
          const std::string translated = translate(text);
          if (translated != text) memo->SetLines(SplitLines(translated));
        }
      }
    }
  });
}
