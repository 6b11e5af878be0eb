// Run-time translation hook. Texts composed in code pass through TranslateText, and the windows
// that carry a form translator hand their components to ApplyTranslator once loaded. The
// installer ships no dictionary: the registry stays empty, TranslateText gives its input back and
// ApplyTranslator touches nothing.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

struct Dictionary {
  std::string name;
  int primaryLanguage = 0;  // Windows language identifiers
  int subLanguage = 0;
  std::map<std::string, std::string> translations;
};

// The process-wide, ordered dictionary registry; empty at start.
std::vector<Dictionary>& DictionaryRegistry();

// The first registered dictionary's translation of `text`; `text` itself when the registry is
// empty or the dictionary has no entry for it.
std::string TranslateText(const std::string& text);

// One target of a form translator: a property of the components whose class matches the filter
// (an empty filter means every component).
struct TranslatorTarget {
  std::string classFilter;
  std::string property;
};

struct FormTranslator {
  std::string dictionaryName;  // empty: none set
  std::vector<TranslatorTarget> targets;
};

// The translator of a window, by form class ("TFinVUVAMain", "TFinInfo", "TFinAccettaLicenza");
// nullptr for a window without one.
const FormTranslator* FormTranslatorFor(const std::string& formClass);

// The window's side of ApplyTranslator: for one target, replace the value of that property in
// every matching component by translate(value).
using TranslateTargetFn =
    std::function<void(const TranslatorTarget& target, const std::function<std::string(const std::string&)>& translate)>;

// Translates a loaded window's targets through `eachTarget`. Does nothing, and returns false,
// while the registry is empty; otherwise uses the dictionary of the translator's name, or the
// first one when that is not registered.
bool ApplyTranslator(const FormTranslator& translator, const TranslateTargetFn& eachTarget);
