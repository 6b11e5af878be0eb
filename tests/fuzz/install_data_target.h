// Fuzz target for a product's installation data and its question records: any file reads into
// entries without crashing, hanging or growing without bound; entries come in number order within
// their counts; and for every file entry the engine would ask about, the record made of its
// directory and file entries belongs to that file and carries the answer given to it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/text_utils.h"
#include "wizard/install_data.h"
#include "tests/fuzz/fuzz_machine.h"

namespace fuzz {
namespace install_data {
const char kFile[] = "D:\\STRADE\\Strade.lst";

inline void SetUp() { SetUpMachine(); }

inline void One(const std::uint8_t* data, std::size_t size) {
  PutFile(kFile, data, size);
  InstallData install;
  FUZZ_CHECK(install.Load(kFile));
  FUZZ_CHECK(install.dirCount >= 0 || install.directories.empty());

  int previous = 0;
  for (const DirectoryEntry& dir : install.directories) {
    FUZZ_CHECK(dir.number > previous && dir.number <= install.dirCount);
    previous = dir.number;
    (void)ResolveTargetFolder(dir.targetFolder, "C:\\Velto\\Strade", "C:\\Velto\\Strade\\Dati");
    const FileSection& files = install.Files(dir);
    int last = 0;
    for (const FileEntry& file : files.entries) {
      FUZZ_CHECK(file.number > last && file.number <= files.maxCount);
      last = file.number;
      FUZZ_CHECK(!file.text.empty());
      FUZZ_CHECK(!file.modeValid || IsInteger(file.modeText));
      if (!file.modeValid || (file.mode != kModeAsk && file.mode != kModeAskIfSource)) continue;
      for (bool replace : {true, false}) {
        std::string record = MakeQuestionRecord(dir, file);
        // The file fields sit at their positions only when the directory entry has its six.
        if (dir.fieldCount == 6) {
          FUZZ_CHECK(QuestionRecordBelongsTo(record, dir, file));
          FUZZ_CHECK(FieldAt(record, kQuestionField, ",") == file.question);
        }
        AnswerQuestionRecord(record, replace);
        FUZZ_CHECK(QuestionRecordAnswer(record) == (replace ? "1" : "0"));
      }
    }
  }
}

}  // namespace install_data
}  // namespace fuzz
