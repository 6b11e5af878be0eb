/*
 * Finds the translator registered for the form's class name and lets ApplyTranslator call the
 * lambda once per target with a translate function. For an unfiltered Caption target, the lambda
 * changes the form's caption, then each matching component's text or lines property of that name.
 */
#include "shell/form_translator.h"

#include <string>
#include <vector>

#include "localization/translate.h"

bool TranslateForm(ui::Form& form) {
  const FormTranslator* translator = FormTranslatorFor(form.ClassName());
  if (!translator) return false;
  return ApplyTranslator(*translator, [&form](const TranslatorTarget& target,
                                              const std::function<std::string(const std::string&)>& translate) {
    if (target.property == "Caption" && target.classFilter.empty()) form.SetCaption(translate(form.Caption()));
    for (ui::Component* c : form.Components()) {
      // The filter must equal the component's class name exactly.
      if (!target.classFilter.empty() && target.classFilter != c->ClassName()) continue;
      std::string text;
      std::vector<std::string> lines;
      if (c->GetTextProperty(target.property, text)) {
        // The whole text as one entry of the dictionary; unchanged when it has none.
        const std::string translated = translate(text);
        if (translated != text) c->SetTextProperty(target.property, translated);
      } else if (c->GetLinesProperty(target.property, lines)) {
        for (std::string& line : lines) line = translate(line);
        // A lines property is written back whole, even when no line changed.
        c->SetLinesProperty(target.property, lines);
      }
    }
  });
}
