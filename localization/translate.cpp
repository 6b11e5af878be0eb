/*
 * Keeps a process-wide registry of dictionaries and fixed translator descriptions for three window
 * classes. TranslateText looks text up in the first registered dictionary. ApplyTranslator picks
 * the dictionary named by the translator, falling back to the first, and calls the window's
 * callback once per target with a function that translates through that dictionary. Lookups are
 * exact map matches, and a missing entry gives the text back unchanged.
 */
#include "localization/translate.h"

namespace {

std::string TranslateWith(const Dictionary& dictionary, const std::string& text) {
  const auto it = dictionary.translations.find(text);
  return it == dictionary.translations.end() ? text : it->second;
}

const std::vector<TranslatorTarget> kCaptionAndHint = {{"", "Hint"}, {"", "Caption"}};
const std::vector<TranslatorTarget> kFullTargets = {{"", "Hint"}, {"", "Caption"}, {"TMemo", "Text"}, {"", "Lines"}};

// An empty dictionary name makes ApplyTranslator use the first registered dictionary.
const FormTranslator kMainWindow = {"", kCaptionAndHint};
const FormTranslator kInformationWindow = {"Dictionary1", kFullTargets};
const FormTranslator kLicencePage = {"Dictionary1", kFullTargets};

}  // namespace

std::vector<Dictionary>& DictionaryRegistry() {
  static std::vector<Dictionary> registry;
  return registry;
}

std::string TranslateText(const std::string& text) {
  const std::vector<Dictionary>& registry = DictionaryRegistry();
  if (registry.empty()) return text;
  return TranslateWith(registry.front(), text);
}

const FormTranslator* FormTranslatorFor(const std::string& formClass) {
  if (formClass == "TFinVUVAMain") return &kMainWindow;
  if (formClass == "TFinInfo") return &kInformationWindow;
  if (formClass == "TFinAccettaLicenza") return &kLicencePage;
  return nullptr;
}

bool ApplyTranslator(const FormTranslator& translator, const TranslateTargetFn& eachTarget) {
  const std::vector<Dictionary>& registry = DictionaryRegistry();
  if (registry.empty() || !eachTarget) return false;
  const Dictionary* dictionary = &registry.front();
  for (const Dictionary& d : registry)
    if (!translator.dictionaryName.empty() && d.name == translator.dictionaryName) {
      dictionary = &d;
      break;
    }
  for (const TranslatorTarget& target : translator.targets)
    eachTarget(target, [dictionary](const std::string& text) { return TranslateWith(*dictionary, text); });
  return true;
}
