// Registry keys opened without creating, value round trips, special folders, the recycle bin and
// shell links.
#include <string>

#include "platform/files.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "tests/conformance/backend.h"

namespace {

using conf::InScratch;
using conf::kRegTestKey;

// Each Registry test calls conf::CreateRegTestKey first, so kRegTestKey exists before it is
// opened.
class Registry : public conf::MachineTest {};
class Shell : public conf::MachineTest {};

// The missing path is two levels deep; opening it fails for reading and for writing alike, leaves
// the RegKey false and creates neither level.
TEST_F(Registry, OpeningAMissingKeyFailsAndCreatesNothing) {
  conf::CreateRegTestKey();
  const std::string missing = std::string(kRegTestKey) + "\\Manca\\Sotto";
  for (bool forWriting : {false, true}) {
    plat::RegKey key;
    EXPECT_FALSE(plat::RegOpenKey(plat::RegRoot::CurrentUser, missing, forWriting, key));
    EXPECT_FALSE(key);
  }
  EXPECT_FALSE(conf::RegKeyExistsRaw(std::string(kRegTestKey) + "\\Manca"));

  // RegOpenSubKey follows the same rule relative to an open key, and a closed RegKey tests false.
  plat::RegKey parent;
  ASSERT_TRUE(plat::RegOpenKey(plat::RegRoot::CurrentUser, kRegTestKey, true, parent));
  plat::RegKey child;
  EXPECT_FALSE(plat::RegOpenSubKey(parent, "Manca", true, child));
  EXPECT_FALSE(child);
  plat::RegCloseKey(parent);
  EXPECT_FALSE(parent);
  EXPECT_FALSE(conf::RegKeyExistsRaw(std::string(kRegTestKey) + "\\Manca"));
}

// The key is opened by a path and read by names that differ only in letter case from the ones
// written, so matching without case is part of the round trip. The empty name is the key's default
// value, and 0xFFFFFFFF checks the full unsigned 32-bit range.
TEST_F(Registry, ValuesRoundTrip) {
  conf::CreateRegTestKey();
  plat::RegKey key;
  ASSERT_TRUE(plat::RegOpenKey(plat::RegRoot::CurrentUser, "software\\VELTOCONFORMANCE", true, key));
  EXPECT_TRUE(plat::RegWriteString(key, "", "predefinito"));
  EXPECT_TRUE(plat::RegWriteString(key, "Percorso", "C:\\Velto\\più"));
  EXPECT_TRUE(plat::RegWriteInt(key, "MajorVersion", 3));
  EXPECT_TRUE(plat::RegWriteInt(key, "Grande", 0xFFFFFFFFu));
  plat::RegCloseKey(key);

  plat::RegKey root, reader;
  ASSERT_TRUE(plat::RegOpenKey(plat::RegRoot::CurrentUser, "Software", false, root));
  ASSERT_TRUE(plat::RegOpenSubKey(root, "VeltoConformance", false, reader));
  // The parent is closed before the child is used, so the child handle has to work on its own.
  plat::RegCloseKey(root);
  std::string text;
  std::uint32_t number = 0;
  EXPECT_TRUE(plat::RegReadString(reader, "", text));
  EXPECT_EQ(text, "predefinito");
  EXPECT_TRUE(plat::RegReadString(reader, "PERCORSO", text));
  EXPECT_EQ(text, "C:\\Velto\\più");
  EXPECT_TRUE(plat::RegReadInt(reader, "majorversion", number));
  EXPECT_EQ(number, 3u);
  EXPECT_TRUE(plat::RegReadInt(reader, "Grande", number));
  EXPECT_EQ(number, 0xFFFFFFFFu);
  // A value of the other type, or none, is not read.
  EXPECT_FALSE(plat::RegReadInt(reader, "Percorso", number));
  EXPECT_FALSE(plat::RegReadString(reader, "MajorVersion", text));
  EXPECT_FALSE(plat::RegReadString(reader, "Manca", text));
  // A key opened for reading takes no writes.
  EXPECT_FALSE(plat::RegWriteString(reader, "Percorso", "altro"));
  // The refused write left the old value in place.
  EXPECT_TRUE(plat::RegReadString(reader, "Percorso", text));
  EXPECT_EQ(text, "C:\\Velto\\più");
  plat::RegCloseKey(reader);
}

// A trailing backslash is accepted; only a leading one is refused.
TEST_F(Registry, PathsWithLeadingBackslashAreRefused) {
  conf::CreateRegTestKey();
  plat::RegKey key;
  EXPECT_FALSE(plat::RegOpenKey(plat::RegRoot::CurrentUser, std::string("\\") + kRegTestKey, false, key));
  EXPECT_TRUE(plat::RegOpenKey(plat::RegRoot::CurrentUser, std::string(kRegTestKey) + "\\", false, key));
  plat::RegCloseKey(key);
}

// Each folder must be an absolute drive path such as "C:\x", longer than three characters and
// without a trailing backslash.
TEST_F(Shell, SpecialFoldersAreKnown) {
  for (plat::SpecialFolder folder : {plat::SpecialFolder::DesktopDirectory, plat::SpecialFolder::Programs,
                                     plat::SpecialFolder::StartMenu, plat::SpecialFolder::Startup,
                                     plat::SpecialFolder::ProgramFiles, plat::SpecialFolder::AppData}) {
    const std::string path = plat::SpecialFolderPath(folder);
    ASSERT_GT(path.size(), 3u) << static_cast<int>(folder);
    EXPECT_EQ(path.substr(1, 2), ":\\") << path;
    EXPECT_NE(path.back(), '\\') << path;
  }
  const std::string programs = plat::SpecialFolderPath(plat::SpecialFolder::Programs);
  const std::string startMenu = plat::SpecialFolderPath(plat::SpecialFolder::StartMenu);
  // Programs must sit inside Start Menu: the prefix compared includes the separator, so a sibling
  // folder whose name merely begins the same way does not pass.
  EXPECT_EQ(programs.compare(0, startMenu.size() + 1, startMenu + "\\"), 0) << programs;
}

// A quoted missing program fails, as does opening a missing document either by name plus folder or
// by full path with no folder.
TEST_F(Shell, StartingWhatIsNotThereFails) {
  EXPECT_FALSE(plat::StartCommandLine("\"" + InScratch("manca.exe") + "\" \"" + InScratch("x.ini") + "\""));
  EXPECT_FALSE(plat::ShellOpen("manca.pdf", "open", conf::Scratch()));
  EXPECT_FALSE(plat::ShellOpen(InScratch("manca.pdf"), "open", ""));
}

TEST_F(Shell, RecycleMissingPathFails) {
  EXPECT_FALSE(plat::DeleteToRecycle(InScratch("manca.txt")));
  EXPECT_FALSE(plat::DeleteToRecycle(InScratch("manca\\file.txt")));
  EXPECT_FALSE(plat::DeleteToRecycle(std::string(conf::kAbsentRoot) + "x"));
}

// A read-only file is still taken, and a folder with content is named in upper case to show the
// path is matched without case.
TEST_F(Shell, RecycleTakesFilesAndFolders) {
  ASSERT_TRUE(conf::WriteRaw(InScratch("f.txt"), "f"));
  ASSERT_TRUE(plat::SetAttributes(InScratch("f.txt"), plat::kAttrReadOnly));
  ASSERT_TRUE(plat::CreateOneDirectory(InScratch("dati_old")));
  ASSERT_TRUE(conf::WriteRaw(InScratch("dati_old\\d.txt"), "d"));
  EXPECT_TRUE(plat::DeleteToRecycle(InScratch("f.txt")));
  EXPECT_TRUE(plat::DeleteToRecycle(InScratch("DATI_OLD")));
  EXPECT_FALSE(plat::FileExists(InScratch("f.txt")));
  EXPECT_FALSE(plat::DirectoryExists(InScratch("dati_old")));
}

TEST_F(Shell, ShellLinkRoundTrip) {
  const std::string program = InScratch("Prog\\Velto.exe");
  ASSERT_TRUE(plat::CreateOneDirectory(InScratch("Prog")));
  ASSERT_TRUE(conf::WriteRaw(program, "MZ"));
  plat::ShellLink link;
  link.target = program;
  link.workingFolder = InScratch("Prog\\");
  link.iconFile = InScratch("Prog\\Velto.ico");
  link.arguments = "/demo";
  link.description = "Velto più";
  const std::string linkPath = InScratch("Velto Strade.lnk");
  ASSERT_TRUE(plat::CreateShellLink(linkPath, link));
  EXPECT_TRUE(plat::FileExists(linkPath));
  plat::ShellLink back;
  ASSERT_TRUE(conf::ReadBackShellLink(linkPath, back));
  EXPECT_EQ(back.target, link.target);
  EXPECT_EQ(back.workingFolder, link.workingFolder);
  EXPECT_EQ(back.iconFile, link.iconFile);
  // iconIndex is never set here and reads back as 0.
  EXPECT_EQ(back.iconIndex, 0);
  EXPECT_EQ(back.arguments, link.arguments);
  EXPECT_EQ(back.description, link.description);

  // Written again over the old one.
  link.workingFolder = InScratch("");
  // The second write replaces the existing link file, and the changed working folder is read back.
  ASSERT_TRUE(plat::CreateShellLink(linkPath, link));
  ASSERT_TRUE(conf::ReadBackShellLink(linkPath, back));
  EXPECT_EQ(back.workingFolder, link.workingFolder);

  // A link in a missing folder fails and leaves no file.
  EXPECT_FALSE(plat::CreateShellLink(InScratch("Manca\\Velto.lnk"), link));
  EXPECT_FALSE(plat::FileExists(InScratch("Manca\\Velto.lnk")));
}

}  // namespace
