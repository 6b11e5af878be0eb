// Fuzz target for the menu list file of an AutoCAD menu set: any "*.lst" file reads without
// crashing, hanging or growing without bound; every entry kept has a whole-number mode and a
// number within its section's count, every entry left out gets its message, and the question
// records of the menu installation carry the defaults their questions give.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "acad/menu_install.h"
#include "acad/menu_list.h"
#include "common/text_utils.h"
#include "wizard/install_data.h"
#include "tests/fuzz/fuzz_machine.h"

namespace fuzz {
namespace menu_list {
const char kSetFolder[] = "D:\\M_ACAD\\MA012ACAD_2010\\";

inline void SetUp() { SetUpMachine(); }

inline void One(const std::uint8_t* data, std::size_t size) {
  PutFile(std::string(kSetFolder) + "Velto2010.lst", data, size);
  const AcadMenuList list = ReadMenuList(kSetFolder);
  FUZZ_CHECK(list.Found());
  std::vector<std::string> records;
  for (const AcadMenuFileSection& section : list.sections) {
    int previous = 0;
    for (const AcadMenuFileEntry& entry : section.entries) {
      FUZZ_CHECK(entry.number > previous && entry.number <= section.maxCount);
      previous = entry.number;
      FUZZ_CHECK(IsInteger(entry.modeText) && IntegerOrZero(entry.modeText) == entry.mode);
      FUZZ_CHECK(!entry.text.empty() && entry.key == "File" + std::to_string(entry.number));
      if (entry.mode == kModeAsk || entry.mode == kModeAskIfSource) records.push_back("C:\\Velto," + entry.text);
    }
  }
  for (const AcadMenuSkippedEntry& skipped : list.skipped) {
    FUZZ_CHECK(!IsInteger(skipped.modeText));
    FUZZ_CHECK(list.SkippedMessage(skipped).find(skipped.key) != std::string::npos);
  }
  std::vector<std::string> answered = records;
  AnswerWithDefaults(answered, kAcadQuestionField);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string question = FieldAt(records[i], kAcadQuestionField, ",");
    const std::string expected = FieldAt(question, 2, "|") == "1" ? "1" : "0";
    FUZZ_CHECK(answered[i] == records[i] + "\xA7" + expected);
  }
}

}  // namespace menu_list
}  // namespace fuzz
