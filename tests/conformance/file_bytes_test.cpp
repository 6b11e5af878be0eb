// Reading a whole file's bytes: exactly what is on disk, and a plain refusal for what is not a
// readable file.
#include <string>

#include "platform/files.h"
#include "tests/conformance/backend.h"

namespace {

using conf::InScratch;

class FileBytes : public conf::MachineTest {};

TEST_F(FileBytes, ReadsEveryByteAsItIs) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  // The 200000 filler bytes are followed by a carriage return, a line feed and byte 0x1A, and
  // every one of them must come back exactly as written.
  const std::string big = std::string(200000, 'x') + "\r\n\x1A" + all;  // more than one read's worth
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"vuoto.bin", ""}, {"righe.txt", "uno\r\ndue\rtre\n"}, {"tutti.bin", all}, {"grande.bin", big}};
  for (const auto& c : cases) {
    ASSERT_TRUE(conf::WriteRaw(InScratch(c.name), c.bytes)) << c.name;
    // Seeding the output with "old" shows that a successful read replaces what the string held and
    // does not append to it: the empty file must read back as "", not "old".
    std::string read = "old";
    EXPECT_TRUE(plat::ReadFileBytes(InScratch(c.name), read)) << c.name;
    EXPECT_EQ(read, c.bytes) << c.name;
  }
}

// Each path must be refused: a missing file, a folder, a file inside a missing folder, and a file
// on a drive root that does not exist.
TEST_F(FileBytes, MissingFilesFoldersAndDrivesAreRefused) {
  ASSERT_TRUE(plat::CreateOneDirectory(InScratch("cartella")));
  for (const std::string& path : {InScratch("manca.bin"), InScratch("cartella"), InScratch("manca\\a.bin"),
                                  std::string(conf::kAbsentRoot) + "a.bin"}) {
    std::string read = "old";
    EXPECT_FALSE(plat::ReadFileBytes(path, read)) << path;
    // A refused read still clears the output string, so a caller never sees stale content after a
    // false return.
    EXPECT_EQ(read, "") << path;
  }
}

TEST_F(FileBytes, AReadOnlyFileCanBeRead) {
  ASSERT_TRUE(conf::WriteRaw(InScratch("sola.txt"), "lettura"));
  // The read-only attribute must not stop the file from being opened for reading.
  ASSERT_TRUE(plat::SetAttributes(InScratch("sola.txt"), plat::kAttrReadOnly));
  std::string read;
  EXPECT_TRUE(plat::ReadFileBytes(InScratch("sola.txt"), read));
  EXPECT_EQ(read, "lettura");
}

}  // namespace
