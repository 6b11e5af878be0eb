// System helpers on the simulated machine: what each message box asks for, the folder picker,
// the recycle bin, archive copies, the first fixed drive.
#include "common/system_helpers.h"
#include "platform/files.h"
#include "platform/recycle_path.h"
#include "platform/sim/sim.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SystemHelpersTest : public ::testing::Test {
 protected:
  // Each test starts from an empty simulated machine, and any problem the simulation reports
  // becomes a test failure instead of passing unnoticed.
  void SetUp() override {
    sim::Reset();
    sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  }
  // Resets again so drives, files and scripted answers from this test do not reach the next one.
  void TearDown() override { sim::Reset(); }
};

TEST_F(SystemHelpersTest, MessageBoxes) {
  struct Case {
    const char* name;
    int (*show)();
    int answer;  // scripted
    int buttons;
    plat::MsgIcon icon;
    // Position of the default button, counted from 1: with kAnswerDefault, 1 answers Yes and 2
    // answers No, as the result column shows.
    int defaultButton;
    const char* caption;
    int result;
  };
  // AskInstallQuestion passes its buttons through unchanged but always uses the "Messaggio
  // Installazione" caption and the question icon.
  const Case cases[] = {
      {"AskYesNo", [] { return AskYesNo("Proseguire?", "Installazione prodotti"); }, sim::kAnswerDefault,
       plat::kButtonsYesNo, plat::MsgIcon::Question, 1, "Installazione prodotti", plat::kIdYes},
      {"AskYesNo, No", [] { return AskYesNo("Proseguire?", "Installazione prodotti"); }, plat::kIdNo,
       plat::kButtonsYesNo, plat::MsgIcon::Question, 1, "Installazione prodotti", plat::kIdNo},
      {"AskYesNoDefaultNo", [] { return AskYesNoDefaultNo("Proseguire?", "ATTENZIONE"); }, sim::kAnswerDefault,
       plat::kButtonsYesNo, plat::MsgIcon::Question, 2, "ATTENZIONE", plat::kIdNo},
      {"AskYesNoDefaultNo, Yes", [] { return AskYesNoDefaultNo("Proseguire?", "ATTENZIONE"); }, plat::kIdYes,
       plat::kButtonsYesNo, plat::MsgIcon::Question, 2, "ATTENZIONE", plat::kIdYes},
      {"ShowWarning", [] { return ShowWarning("Proseguire?", "ATTENZIONE!"); }, sim::kAnswerDefault,
       plat::kButtonsOk, plat::MsgIcon::Warning, 1, "ATTENZIONE!", plat::kIdOk},
      {"ShowInfo", [] { return ShowInfo("Proseguire?", "Aggiornamento"); }, sim::kAnswerDefault, plat::kButtonsOk,
       plat::MsgIcon::Information, 1, "Aggiornamento", plat::kIdOk},
      {"AskInstallQuestion", [] { return AskInstallQuestion("Proseguire?", plat::kButtonsYesNo); }, plat::kIdNo,
       plat::kButtonsYesNo, plat::MsgIcon::Question, 1, "Messaggio Installazione", plat::kIdNo},
      {"AskInstallQuestion, three buttons", [] { return AskInstallQuestion("Proseguire?", plat::kButtonsYesNoCancel); },
       sim::kAnswerDefault, plat::kButtonsYesNoCancel, plat::MsgIcon::Question, 1, "Messaggio Installazione",
       plat::kIdYes},
  };
  for (const Case& c : cases) {
    // Resetting before each case leaves only that case's box in Dialogs(), which the size check
    // below relies on.
    SetUp();
    sim::ExpectMessageBox(c.answer);
    EXPECT_EQ(c.show(), c.result) << c.name;
    ASSERT_EQ(sim::Dialogs().size(), 1u) << c.name;
    const sim::DialogRecord& box = sim::Dialogs()[0];
    EXPECT_EQ(box.kind, sim::DialogKind::MessageBox) << c.name;
    EXPECT_EQ(box.text, "Proseguire?") << c.name;
    EXPECT_EQ(box.caption, c.caption) << c.name;
    EXPECT_EQ(box.buttons, c.buttons) << c.name;
    EXPECT_EQ(box.icon, c.icon) << c.name;
    EXPECT_EQ(box.defaultButton, c.defaultButton) << c.name;
  }
}

// 600 characters followed by a line break and more text come out as the first 511 characters only,
// so the break and "fine" are never shown.
TEST_F(SystemHelpersTest, InstallQuestionTextIsLimited) {
  sim::ExpectMessageBox(sim::kAnswerDefault);
  AskInstallQuestion(std::string(600, 'a') + "\r\nfine", plat::kButtonsYesNo);
  ASSERT_EQ(sim::Dialogs().size(), 1u);
  EXPECT_EQ(sim::Dialogs()[0].text, std::string(511, 'a'));
}

TEST_F(SystemHelpersTest, BrowseForFolder) {
  sim::MapTempDrive('C');
  ASSERT_TRUE(sim::MakeDirs("C:\\Velto\\Strade"));
  std::string path = "vecchio";
  sim::ExpectFolderPick("C:\\Velto\\Strade");
  EXPECT_TRUE(BrowseForFolder("Selezionare la directory...", path));
  EXPECT_EQ(path, "C:\\Velto\\Strade");

  // A cancelled picker returns false and empties the path instead of leaving its earlier value.
  sim::ExpectFolderPickCancel();
  EXPECT_FALSE(BrowseForFolder("Selezionare la directory...", path));
  EXPECT_EQ(path, "");

  ASSERT_EQ(sim::Dialogs().size(), 2u);
  EXPECT_EQ(sim::Dialogs()[0].kind, sim::DialogKind::FolderPicker);
  EXPECT_EQ(sim::Dialogs()[0].text, "Selezionare la directory...");
}

TEST_F(SystemHelpersTest, RecycleBin) {
  sim::MapTempDrive('C');
  ASSERT_TRUE(sim::WriteFileBytes("C:\\Velto\\Strade\\Dati\\a.dat", "abc"));
  ASSERT_TRUE(sim::WriteFileBytes("C:\\Velto\\Strade\\b.ini", "[x]"));

  // The folder goes with its files and subfolder, while its parent stays.
  EXPECT_TRUE(DeleteToRecycleBin("C:\\Velto\\Strade"));
  EXPECT_FALSE(plat::DirectoryExists("C:\\Velto\\Strade"));
  EXPECT_TRUE(plat::DirectoryExists("C:\\Velto"));

  // A folder that no longer exists and an empty path are both refused.
  EXPECT_FALSE(DeleteToRecycleBin("C:\\Velto\\Strade"));
  EXPECT_FALSE(DeleteToRecycleBin(""));

  // Longer than 254 characters: refused, nothing goes to the bin.
  const std::string deep = "C:\\" + std::string(200, 'a') + "\\" + std::string(60, 'b');
  ASSERT_TRUE(sim::WriteFileBytes(deep + "\\c.txt", "x"));
  // Counting recycled calls before and after shows that the refusal never reaches the bin.
  const std::size_t calls = sim::Recycled().size();
  EXPECT_FALSE(DeleteToRecycleBin(deep));
  EXPECT_EQ(sim::Recycled().size(), calls);
  EXPECT_TRUE(plat::FileExists(deep + "\\c.txt"));
  // 3 + 251 = 254 characters, exactly the limit, is still accepted; the refused path above has 3 +
  // 200 + 1 + 60 = 264.
  const std::string limit = "C:\\" + std::string(251, 'z');
  ASSERT_TRUE(sim::WriteFileBytes(limit, "x"));
  EXPECT_TRUE(DeleteToRecycleBin(limit));
  EXPECT_FALSE(plat::FileExists(limit));
}

// With no fixed drive the destination page proposes a relative program folder; a reinstallation
// then asks to recycle it. The shell would delete such a path for good: it is refused.
TEST_F(SystemHelpersTest, RecycleBinRefusesAFolderNotNamedInFull) {
  sim::MapTempDrive('C');
  ASSERT_TRUE(sim::WriteFileBytes("C:\\Velto\\Strade\\Strade.exe", "MZ"));
  ASSERT_TRUE(plat::SetCurrentDirectory("C:\\"));
  ASSERT_TRUE(plat::DirectoryExists("Velto\\Strade"));
  // Relative, drive-relative, rooted without a drive, and a full path whose two ".." lead back to
  // the drive root.
  for (const char* path : {"Velto\\Strade", "C:Velto\\Strade", "\\Velto\\Strade", "C:\\Velto\\Strade\\..\\.."})
    EXPECT_FALSE(DeleteToRecycleBin(path)) << path;
  EXPECT_TRUE(plat::FileExists("C:\\Velto\\Strade\\Strade.exe"));
  EXPECT_TRUE(DeleteToRecycleBin("C:\\Velto\\Strade"));
}

// By these cases a path is taken only with a drive letter or a \\server\share prefix, either
// slash, no wildcard, and at least one real part left below that root once "." and ".." are
// resolved; ".." never climbs above the root, so "C:\..\Velto" is taken while "C:\Velto\.." is
// not, and device prefixes such as "\\?\" are refused.
TEST(RecyclePath, OnlyDriveAndSharePathsBelowTheirRoot) {
  const struct {
    const char* path;
    bool taken;
  } cases[] = {
      {"C:\\Velto", true}, {"c:/Velto/Dati", true}, {"Z:\\a b\\c.txt", true}, {"C:\\..\\Velto", true},
      {"C:\\Velto\\Dati\\..", true}, {"C:\\.\\Velto\\", true}, {"\\\\server\\share\\Velto", true},
      {"//server/share/Velto/Dati", true}, {"\\\\server\\share\\..\\Velto", true},
      {"", false}, {"Velto", false}, {".\\Velto", false}, {"..\\Velto", false}, {"C:Velto", false}, {"\\Velto", false},
      {"/Velto", false}, {"1:\\Velto", false}, {"C:", false}, {"C:\\", false}, {"C:\\\\", false}, {"C:\\.", false},
      {"C:\\...", false}, {"C:\\ .", false}, {"C:\\Velto\\..", false}, {"C:\\Velto\\..\\..\\..", false},
      {"C:\\Velto\\*.exe", false}, {"C:\\Velt?", false}, {"\\\\", false}, {"\\\\server", false},
      {"\\\\server\\", false}, {"\\\\server\\share", false}, {"\\\\server\\share\\", false},
      {"\\\\server\\\\Velto", false}, {"\\\\server\\share\\Velto\\..", false},
      {"\\\\?\\C:\\Velto", false}, {"\\\\.\\C:\\Velto", false},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::detail::IsRecyclablePath(c.path), c.taken) << "\"" << c.path << "\"";
}

TEST_F(SystemHelpersTest, CopyFileArchive) {
  sim::MapTempDrive('C');
  sim::MapTempDrive('D', plat::DriveType::CdRom);
  ASSERT_TRUE(sim::WriteFileBytes("D:\\STRADE\\Prog.exe", "nuovo"));
  ASSERT_TRUE(plat::SetAttributes("D:\\STRADE\\Prog.exe", plat::kAttrReadOnly));
  ASSERT_TRUE(sim::MakeDirs("C:\\Velto"));
  ASSERT_TRUE(sim::WriteFileBytes("C:\\Velto\\Prog.exe", "vecchio"));
  ASSERT_TRUE(plat::SetAttributes("C:\\Velto\\Prog.exe", plat::kAttrReadOnly | plat::kAttrHidden));

  std::string bytes;
  // Keep existing: the content stays, the read-only flag goes.
  CopyFileArchive("D:\\STRADE\\Prog.exe", "C:\\Velto\\Prog.exe", true);
  ASSERT_TRUE(sim::ReadFileBytes("C:\\Velto\\Prog.exe", bytes));
  EXPECT_EQ(bytes, "vecchio");
  // Compared with the whole attribute set, so any leftover flag fails the check.
  EXPECT_EQ(plat::GetAttributes("C:\\Velto\\Prog.exe"), static_cast<long>(plat::kAttrArchive));

  // A fresh copy of a read-only file is writable.
  CopyFileArchive("D:\\STRADE\\Prog.exe", "C:\\Velto\\Nuovo.exe", true);
  ASSERT_TRUE(sim::ReadFileBytes("C:\\Velto\\Nuovo.exe", bytes));
  EXPECT_EQ(bytes, "nuovo");
  EXPECT_EQ(plat::GetAttributes("C:\\Velto\\Nuovo.exe"), static_cast<long>(plat::kAttrArchive));

  // Replacing: now that the target is no longer read-only, the copy goes through.
  CopyFileArchive("D:\\STRADE\\Prog.exe", "C:\\Velto\\Prog.exe", false);
  ASSERT_TRUE(sim::ReadFileBytes("C:\\Velto\\Prog.exe", bytes));
  EXPECT_EQ(bytes, "nuovo");
  EXPECT_EQ(plat::GetAttributes("C:\\Velto\\Prog.exe"), static_cast<long>(plat::kAttrArchive));

  // A failed copy and a missing source are silent and leave no file.
  sim::FailNthCall(sim::Op::CopyFile);
  // This copy meets the scripted CopyFile failure; the next one copies a source that does not
  // exist.
  CopyFileArchive("D:\\STRADE\\Prog.exe", "C:\\Velto\\Fallita.exe", false);
  CopyFileArchive("D:\\STRADE\\Manca.exe", "C:\\Velto\\Manca.exe", false);
  EXPECT_FALSE(plat::FileExists("C:\\Velto\\Fallita.exe"));
  EXPECT_FALSE(plat::FileExists("C:\\Velto\\Manca.exe"));
}

// The result is the root of the fixed drive with the lowest letter, or "" when none is fixed:
// removable and CD-ROM drives are passed over, and adding B after D moves the answer to B.
TEST_F(SystemHelpersTest, FirstDriveRoot) {
  EXPECT_EQ(FirstDriveRoot(), "");  // no drive at all

  sim::MapTempDrive('A', plat::DriveType::Removable);
  sim::MapTempDrive('C', plat::DriveType::CdRom);
  EXPECT_EQ(FirstDriveRoot(), "");
  sim::MapTempDrive('D', plat::DriveType::Fixed);
  sim::MapTempDrive('F', plat::DriveType::Fixed);
  EXPECT_EQ(FirstDriveRoot(), "D:\\");
  sim::MapTempDrive('B', plat::DriveType::Fixed);
  EXPECT_EQ(FirstDriveRoot(), "B:\\");

  // A file that was never written still weighs 1.
  EXPECT_EQ(FileWeight("C:\\qualsiasi.dat"), 1);
}

}  // namespace
