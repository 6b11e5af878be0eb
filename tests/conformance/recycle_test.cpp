// The recycle bin takes only items named in full: a path the shell would complete itself is
// deleted for good there, so it is refused, as are roots and wildcards; nothing is touched.
#include <string>

#include "platform/files.h"
#include "platform/shell.h"
#include "tests/conformance/backend.h"

namespace {

using conf::InScratch;

class Recycle : public conf::MachineTest {};

TEST_F(Recycle, RefusesWhatIsNotNamedInFull) {
  ASSERT_TRUE(conf::WriteRaw(InScratch("f.txt"), "f"));
  ASSERT_TRUE(plat::CreateOneDirectory(InScratch("Dati")));
  ASSERT_TRUE(conf::WriteRaw(InScratch("Dati\\d.txt"), "d"));
  const std::string scratch = conf::Scratch();  // "C:\...", on drive C: as the current directory will be
  ASSERT_TRUE(plat::SetCurrentDirectory(scratch));
  ASSERT_TRUE(plat::FileExists("f.txt"));  // each path below names an item that is there
  const std::string refused[] = {
      "f.txt", ".\\f.txt", "Dati", "Dati\\d.txt", "dati\\..\\f.txt",    // relative
      scratch.substr(0, 2) + "f.txt", scratch.substr(0, 2) + "Dati",     // relative to the drive's folder
      scratch.substr(2) + "\\f.txt", scratch.substr(2) + "\\Dati",       // rooted, on the current drive
      InScratch("*.txt"), InScratch("Dati\\?.txt"), InScratch("Dat*"),   // wildcards
      "C:", "C:\\", "C:/", "C:\\.", "C:\\..", "C:\\...", "C:\\ ", "C:\\Dati\\..", "c:\\.\\x\\..\\..\\",  // roots
      "\\\\", "\\\\?\\" + scratch + "\\f.txt", "\\\\.\\" + scratch + "\\f.txt", "\\\\server", "\\\\server\\share",
      "\\\\server\\share\\", "\\\\server\\\\f.txt", "",
  };
  for (const std::string& path : refused) EXPECT_FALSE(plat::DeleteToRecycle(path)) << "\"" << path << "\"";
  EXPECT_EQ(conf::ReadRaw(InScratch("f.txt")), "f");
  EXPECT_EQ(conf::ReadRaw(InScratch("Dati\\d.txt")), "d");
}

TEST_F(Recycle, TakesDrivePathsWithEitherSeparator) {
  ASSERT_TRUE(conf::WriteRaw(InScratch("f.txt"), "f"));
  ASSERT_TRUE(plat::CreateOneDirectory(InScratch("Dati")));
  ASSERT_TRUE(conf::WriteRaw(InScratch("Dati\\d.txt"), "d"));
  std::string slashed = InScratch("Dati");
  for (char& c : slashed)
    if (c == '\\') c = '/';
  EXPECT_TRUE(plat::DeleteToRecycle(slashed));
  EXPECT_FALSE(plat::DirectoryExists(InScratch("Dati")));
  EXPECT_TRUE(plat::DeleteToRecycle(InScratch("Dati\\..\\f.txt")));
  EXPECT_FALSE(plat::FileExists(InScratch("f.txt")));
}

}  // namespace
