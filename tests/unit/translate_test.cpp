// Translation hook: pass-through with the empty registry, translator settings per window.
#include "localization/translate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Translate, EmptyRegistryGivesTextsBack) {
  // Holds only while no dictionary is registered; the last test clears the registry when it ends.
  ASSERT_TRUE(DictionaryRegistry().empty());
  for (const char* text : {"", "Marzo", "Edizione %s %s - %s", "Messaggio Installazione", "Menù per AutoCAD®"})
    EXPECT_EQ(TranslateText(text), text);
}

TEST(Translate, TranslatorSettingsPerWindow) {
  // Windows are looked up by exact class name: "tfininfo", an empty name and windows without
  // settings give nullptr.
  const FormTranslator* main = FormTranslatorFor("TFinVUVAMain");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->dictionaryName, "");
  ASSERT_EQ(main->targets.size(), 2u);
  EXPECT_EQ(main->targets[0].property, "Hint");
  EXPECT_EQ(main->targets[1].property, "Caption");

  for (const char* form : {"TFinInfo", "TFinAccettaLicenza"}) {
    const FormTranslator* t = FormTranslatorFor(form);
    ASSERT_NE(t, nullptr) << form;
    EXPECT_EQ(t->dictionaryName, "Dictionary1");
    std::vector<std::string> props;
    for (const TranslatorTarget& target : t->targets) props.push_back(target.classFilter + "." + target.property);
    EXPECT_EQ(props, (std::vector<std::string>{".Hint", ".Caption", "TMemo.Text", ".Lines"})) << form;
  }
  for (const char* form : {"TFinDestinationFolder", "TFinInstallazione", "TFinApertura", "", "tfininfo"})
    EXPECT_EQ(FormTranslatorFor(form), nullptr) << form;
}

TEST(Translate, ApplyTranslatorLeavesDesignTextsAlone) {
  std::string caption = "Informazioni sul CD-ROM";
  int calls = 0;
  // With nothing registered, ApplyTranslator reports false and never calls back, so the caption
  // stays untouched.
  const bool applied = ApplyTranslator(*FormTranslatorFor("TFinInfo"), [&](const TranslatorTarget&, const auto& tr) {
    ++calls;
    caption = tr(caption);
  });
  EXPECT_FALSE(applied);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(caption, "Informazioni sul CD-ROM");
}

// The hook does work once a dictionary is registered (none is shipped): the named one is preferred.
TEST(Translate, RegisteredDictionariesAreUsed) {
  // Its destructor clears the registry even when a failed assertion ends the test early, so other
  // tests still start with it empty.
  struct Restore {
    ~Restore() { DictionaryRegistry().clear(); }
  } restore;
  DictionaryRegistry().push_back({"Other", 9, 1, {{"Marzo", "March"}}});
  DictionaryRegistry().push_back({"Dictionary1", 7, 1, {{"Marzo", "März"}}});

  // With no dictionary named, the text comes from the "Other" entry; a text missing from it comes
  // back as it is.
  EXPECT_EQ(TranslateText("Marzo"), "March");
  EXPECT_EQ(TranslateText("Aprile"), "Aprile");

  std::vector<std::string> seen;
  // The callback runs once per target, in target order; TFinAccettaLicenza names Dictionary1 and
  // gets its entry, while TFinVUVAMain names none and gets the same result as TranslateText.
  const bool applied = ApplyTranslator(*FormTranslatorFor("TFinAccettaLicenza"), [&](const TranslatorTarget& t, const auto& tr) {
    seen.push_back(t.property + "=" + tr("Marzo"));
  });
  EXPECT_TRUE(applied);
  EXPECT_EQ(seen, (std::vector<std::string>{"Hint=März", "Caption=März", "Text=März", "Lines=März"}));

  seen.clear();
  ApplyTranslator(*FormTranslatorFor("TFinVUVAMain"), [&](const TranslatorTarget& t, const auto& tr) {
    seen.push_back(t.property + "=" + tr("Marzo"));
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"Hint=March", "Caption=March"}));
}

}  // namespace
