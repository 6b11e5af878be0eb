// The simulated machine's own contract with tests: dialog scripts, fault injection, records, drive
// mapping and the Windows rules that the real system under Wine cannot show.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/sim/sim.h"

namespace {

// Fixture whose failure handler collects the simulation's misuse reports in `failures` instead of
// failing the test, so each test can count and inspect them; drive C is mapped as a fixed drive
// before every test.
class SimMachine : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::Reset();
    // The handler captures `this`, so it is valid only while this fixture lives; TearDown swaps it
    // out again.
    sim::SetFailureHandler([this](const std::string& message) { failures.push_back(message); });
    sim::MapTempDrive('C', plat::DriveType::Fixed);
  }
  void TearDown() override {
    // Reset comes first, while reports still land in `failures`, since Reset itself reports
    // scripted dialogs that were never shown; the handler is then replaced so it no longer points
    // at a fixture about to be destroyed.
    sim::Reset();
    sim::SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
  }
  std::vector<std::string> failures;
};

// Scripted answers are used in order; kAnswerDefault answers with the box's default button, so
// default 2 of a yes/no box gives No and default 3 of a yes/no/cancel box gives Cancel.
TEST_F(SimMachine, MessageBoxesAnswerFromTheScriptAndAreRecorded) {
  sim::ExpectMessageBox(plat::kIdNo);
  sim::ExpectMessageBox(sim::kAnswerDefault);
  sim::ExpectMessageBox(sim::kAnswerDefault);
  EXPECT_EQ(plat::ShowMessageBox("Sovrascrivere?", "ATTENZIONE", plat::kButtonsYesNo, plat::MsgIcon::Question, 1),
            plat::kIdNo);
  EXPECT_EQ(plat::ShowMessageBox("b", "c", plat::kButtonsYesNo, plat::MsgIcon::Question, 2), plat::kIdNo);
  EXPECT_EQ(plat::ShowMessageBox("b", "c", plat::kButtonsYesNoCancel, plat::MsgIcon::None, 3), plat::kIdCancel);
  // All three scripted answers were consumed, none left over.
  EXPECT_EQ(sim::PendingDialogs(), 0u);
  ASSERT_EQ(sim::Dialogs().size(), 3u);
  const sim::DialogRecord& first = sim::Dialogs()[0];
  EXPECT_EQ(first.kind, sim::DialogKind::MessageBox);
  EXPECT_EQ(first.text, "Sovrascrivere?");
  EXPECT_EQ(first.caption, "ATTENZIONE");
  EXPECT_EQ(first.buttons, plat::kButtonsYesNo);
  EXPECT_EQ(first.icon, plat::MsgIcon::Question);
  EXPECT_EQ(first.defaultButton, 1);
  EXPECT_EQ(first.answer, plat::kIdNo);
  EXPECT_TRUE(failures.empty());
}

// Each script mistake below adds exactly one entry to `failures`, so the expected count climbs
// from one to four.
TEST_F(SimMachine, ScriptMistakesGoToTheFailureHandler) {
  // Nothing scripted: reported, and the default button answers.
  EXPECT_EQ(plat::ShowMessageBox("t", "Imprevisto", plat::kButtonsYesNo, plat::MsgIcon::Question, 2), plat::kIdNo);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("Imprevisto"), std::string::npos) << failures[0];

  // A scripted Yes is not valid for an OK box: it is reported and the box still answers with its
  // default, OK.
  sim::ExpectMessageBox(plat::kIdYes);  // not a button of an OK box
  EXPECT_EQ(plat::ShowMessageBox("t", "c", plat::kButtonsOk, plat::MsgIcon::Warning, 1), plat::kIdOk);
  EXPECT_EQ(failures.size(), 2u);

  // A folder pick is scripted but a message box is shown; the kind mismatch counts as the third
  // failure.
  sim::ExpectFolderPickCancel();  // a message box comes instead
  plat::ShowMessageBox("t", "c", plat::kButtonsOk, plat::MsgIcon::Information, 1);
  EXPECT_EQ(failures.size(), 3u);

  // A print is scripted but never shown; Reset reports it as the fourth failure and empties the
  // script.
  sim::ExpectPrint(plat::PrintOutcome::Printed);  // never shown
  sim::Reset();
  EXPECT_EQ(failures.size(), 4u);
  EXPECT_EQ(sim::PendingDialogs(), 0u);
}

// Four picks in order: a trailing backslash is dropped from a folder but kept on a drive root, a
// cancel empties the path, and a folder that does not exist is refused.
TEST_F(SimMachine, FolderPickerAndPrinting) {
  ASSERT_TRUE(sim::MakeDirs("C:\\Velto\\Dati"));
  sim::ExpectFolderPick("C:\\Velto\\Dati\\");
  sim::ExpectFolderPick("C:\\");
  sim::ExpectFolderPickCancel();
  sim::ExpectFolderPick("C:\\Manca");
  std::string path = "old";
  EXPECT_TRUE(plat::PickFolder("Scegli", path));
  EXPECT_EQ(path, "C:\\Velto\\Dati");
  EXPECT_TRUE(plat::PickFolder("Scegli", path));
  EXPECT_EQ(path, "C:\\");
  EXPECT_FALSE(plat::PickFolder("Scegli", path));
  EXPECT_EQ(path, "");
  EXPECT_TRUE(failures.empty());
  // The last pick names a missing folder, so it returns false and is reported to the handler.
  EXPECT_FALSE(plat::PickFolder("Scegli", path));  // the real picker offers existing folders only
  EXPECT_EQ(failures.size(), 1u);

  // Prints are recorded after the four picks, at indexes 4 and 5; a cancelled print records no
  // lines, a printed one records title, lines and font.
  sim::ExpectPrint(plat::PrintOutcome::Cancelled);
  sim::ExpectPrint(plat::PrintOutcome::Printed);
  const plat::PrintFont font{"Verdana", 9, true};
  EXPECT_EQ(plat::PrintTextLines("Licenza", {"uno", "due"}, font), plat::PrintOutcome::Cancelled);
  EXPECT_EQ(plat::PrintTextLines("Licenza", {"uno", "due"}, font), plat::PrintOutcome::Printed);
  const std::vector<sim::DialogRecord>& shown = sim::Dialogs();
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_TRUE(shown[4].lines.empty());
  EXPECT_EQ(shown[5].lines, (std::vector<std::string>{"uno", "due"}));
  EXPECT_EQ(shown[5].text, "Licenza");
  EXPECT_EQ(shown[5].font.face, "Verdana");
  EXPECT_TRUE(shown[5].font.bold);
}

// Every faultable operation is checked the same way: a failed call returns false and leaves the
// machine as it was, and only the planned calls fail.
TEST_F(SimMachine, InjectedFaultsFailOneCallAndChangeNothing) {
  // Rebuilt for each case so call counts start at zero and every case finds the same files and
  // registry key.
  auto freshMachine = [] {
    sim::Reset();
    sim::MapTempDrive('C', plat::DriveType::Fixed);
    sim::WriteFileBytes("C:\\a.txt", "a");
    sim::WriteFileBytes("C:\\dir\\f", "f");
    sim::RegCreateKey(plat::RegRoot::CurrentUser, "Software\\Prova");
  };
  // Opens the key for writing, writes one value and closes it again, so no key stays open; it
  // returns false when the open fails.
  auto regWrite = [] {
    plat::RegKey key;
    if (!plat::RegOpenKey(plat::RegRoot::CurrentUser, "Software\\Prova", true, key)) return false;
    const bool ok = plat::RegWriteString(key, "v", "x");
    plat::RegCloseKey(key);
    return ok;
  };
  struct Case {
    sim::Op op;
    std::function<bool()> call;
    // Checks that the failed call left no trace; reading, opening and starting programs change
    // nothing, so their checks just return true.
    std::function<bool()> unchanged;
  };
  // A freshly written file carries only the archive bit, which is what the SetAttributes check
  // compares against.
  const std::vector<Case> cases = {
      {sim::Op::CopyFile, [] { return plat::CopyOneFile("C:\\a.txt", "C:\\b.txt", false); },
       [] { return !plat::FileExists("C:\\b.txt"); }},
      {sim::Op::MoveOrRename, [] { return plat::MoveOrRename("C:\\dir", "C:\\dir2"); },
       [] { return plat::DirectoryExists("C:\\dir"); }},
      {sim::Op::DeleteFile, [] { return plat::DeleteOneFile("C:\\a.txt"); }, [] { return plat::FileExists("C:\\a.txt"); }},
      {sim::Op::DeleteTree, [] { return plat::DeleteTree("C:\\dir"); }, [] { return plat::FileExists("C:\\dir\\f"); }},
      {sim::Op::CreateDirectory, [] { return plat::CreateOneDirectory("C:\\new"); },
       [] { return !plat::DirectoryExists("C:\\new"); }},
      {sim::Op::SetAttributes, [] { return plat::SetAttributes("C:\\a.txt", plat::kAttrHidden); },
       [] { return plat::GetAttributes("C:\\a.txt") == plat::kAttrArchive; }},
      {sim::Op::WriteLines, [] { return plat::WriteTextLines("C:\\l.txt", {"x"}); },
       [] { return !plat::FileExists("C:\\l.txt"); }},
      {sim::Op::ReadLines, [] { std::vector<std::string> l; return plat::ReadTextLines("C:\\a.txt", l); },
       [] { return true; }},
      {sim::Op::ProfileWrite, [] { return plat::ProfileWriteString("C:\\p.ini", "s", "k", "v"); },
       [] { return !plat::FileExists("C:\\p.ini"); }},
      {sim::Op::RegistryWrite, regWrite,
       [] { std::string v; return !sim::RegGetString(plat::RegRoot::CurrentUser, "Software\\Prova", "v", v); }},
      {sim::Op::RecycleDelete, [] { return plat::DeleteToRecycle("C:\\a.txt"); }, [] { return plat::FileExists("C:\\a.txt"); }},
      {sim::Op::ShellLink, [] { return plat::CreateShellLink("C:\\x.lnk", plat::ShellLink{}); },
       [] { return !plat::FileExists("C:\\x.lnk"); }},
      {sim::Op::ShellOpen, [] { return plat::ShellOpen("C:\\a.txt", "open", ""); }, [] { return true; }},
      {sim::Op::StartProgram, [] { return plat::StartCommandLine("Explorer.Exe C:\\"); }, [] { return true; }},
  };
  for (const Case& c : cases) {
    freshMachine();
    // The 2nd call is planned before the 1st, so the planned calls fail whatever order they were
    // planned in.
    sim::FailNthCall(c.op, 2);
    sim::FailNthCall(c.op);
    // Calls 1 and 2 fail, call 3 succeeds, and all three are counted, failed or not.
    EXPECT_FALSE(c.call()) << static_cast<int>(c.op);
    EXPECT_TRUE(c.unchanged()) << static_cast<int>(c.op);
    EXPECT_FALSE(c.call()) << static_cast<int>(c.op);
    EXPECT_TRUE(c.call()) << static_cast<int>(c.op);
    EXPECT_EQ(sim::CallCount(c.op), 3) << static_cast<int>(c.op);
  }
}

// Faults planned through sim::Op and through plat::faults share one plan and one set of counters,
// and a planned fault can carry its error.
TEST_F(SimMachine, FaultsByTheEarlierNamesCarryAReasonAndShareOnePlan) {
  sim::WriteFileBytes("C:\\a.txt", "a");
  // From the 2nd delete on, every delete fails with InUse because the last argument is true; the
  // loop below sees calls 2, 3 and 4 all fail.
  sim::FailNthCall(sim::Op::DeleteFile, 2, plat::Error::InUse, true);
  // With no call number this fails the first copy, and with no error it reports Error::Other.
  sim::FailNthCall(sim::Op::CopyFile);  // no reason given: "other"
  EXPECT_FALSE(plat::CopyOneFile("C:\\a.txt", "C:\\b.txt", false));
  EXPECT_EQ(plat::LastFailure().error, plat::Error::Other);
  // The first delete is not planned, so it fails only because the file is missing, giving
  // NotFound.
  EXPECT_FALSE(plat::DeleteOneFile("C:\\manca.txt"));  // the first delete: the machine's own answer
  EXPECT_EQ(plat::LastFailure().error, plat::Error::NotFound);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(plat::DeleteOneFile("C:\\a.txt")) << i;
    EXPECT_EQ(plat::LastFailure().error, plat::Error::InUse) << i;
    EXPECT_EQ(plat::LastFailure().nativeCode, 32u) << i;
  }
  // Four deletes counted: one unplanned and three planned, visible under both names.
  EXPECT_EQ(sim::CallCount(sim::Op::DeleteFile), 4);
  EXPECT_EQ(plat::faults::CallCount(plat::faults::Op::Delete), 4);
  EXPECT_EQ(plat::faults::CallCount(plat::faults::Op::Copy), 1);
  // Reset also unmaps drive C, so it is mapped and its file written again before deleting.
  sim::Reset();  // no plan, no counts
  sim::MapTempDrive('C');
  sim::WriteFileBytes("C:\\a.txt", "a");
  EXPECT_EQ(sim::CallCount(sim::Op::DeleteFile), 0);
  EXPECT_TRUE(plat::DeleteOneFile("C:\\a.txt"));
}

// What Windows does with a file another program holds open, where Wine (renaming and recycling by
// the host's rules) cannot show it.
TEST_F(SimMachine, AFileHeldOpenByAnotherProgram) {
  // Paths given to HoldOpen match case-insensitively, and a file that does not exist cannot be
  // held.
  sim::WriteFileBytes("C:\\Dati\\aperto.txt", "aperto");
  sim::WriteFileBytes("C:\\Dati\\p.ini", "[s]\r\nk=v\r\n");
  EXPECT_FALSE(sim::HoldOpen("C:\\Dati\\manca.txt"));
  ASSERT_TRUE(sim::HoldOpen("C:\\DATI\\APERTO.TXT"));
  ASSERT_TRUE(sim::HoldOpen("C:\\Dati\\p.ini"));
  // Its attributes can still be read and set.
  EXPECT_TRUE(plat::SetAttributes("C:\\Dati\\aperto.txt", plat::kAttrHidden));
  EXPECT_EQ(plat::GetAttributes("C:\\Dati\\aperto.txt"), static_cast<long>(plat::kAttrHidden));
  // A profile that cannot be opened reads as empty.
  EXPECT_EQ(plat::ProfileReadString("C:\\Dati\\p.ini", "s", "k", "predefinito"), "predefinito");
  // The folder holding it is not renamed; the recycle bin does not take it.
  EXPECT_FALSE(plat::MoveOrRename("C:\\Dati", "C:\\Dati_old"));
  // Renaming the folder that holds an open file fails with AccessDenied, while recycling fails
  // with InUse.
  EXPECT_EQ(plat::LastFailure().error, plat::Error::AccessDenied);
  EXPECT_FALSE(plat::DeleteToRecycle("C:\\Dati"));
  EXPECT_EQ(plat::LastFailure().error, plat::Error::InUse);
  EXPECT_FALSE(plat::DeleteToRecycle("C:\\Dati\\aperto.txt"));
  EXPECT_EQ(plat::LastFailure().error, plat::Error::InUse);
  // Both refused recycle attempts are still recorded, marked as not succeeded.
  ASSERT_EQ(sim::Recycled().size(), 2u);
  EXPECT_FALSE(sim::Recycled()[1].succeeded);
  // Release matches paths case-insensitively too; once both are released the profile reads and the
  // rename works.
  sim::Release("c:\\dati\\aperto.txt");
  sim::Release("C:\\Dati\\p.ini");
  EXPECT_EQ(plat::ProfileReadString("C:\\Dati\\p.ini", "s", "k", "predefinito"), "v");
  EXPECT_TRUE(plat::MoveOrRename("C:\\Dati", "C:\\Dati_old"));
}

// An unmapped letter is Absent and maps to no host path; the drive letter matches in either case.
TEST_F(SimMachine, DrivesAndHostPaths) {
  EXPECT_EQ(plat::DriveTypeOf("D:\\"), plat::DriveType::Absent);
  EXPECT_EQ(sim::HostPath("D:\\x"), "");
  const std::string medium = sim::MapTempDrive('d', plat::DriveType::CdRom);
  EXPECT_EQ(plat::DriveTypeOf("d:\\"), plat::DriveType::CdRom);
  ASSERT_TRUE(sim::WriteFileBytes("D:\\Strade\\Città.TXT", "x"));
  // Existing parts as spelled on disk, new parts as given.
  EXPECT_EQ(sim::HostPath("d:/STRADE/città.txt/nuovo"), medium + "/Strade/Città.TXT/nuovo");
  EXPECT_TRUE(plat::FileExists("D:\\strade\\CITTÀ.txt"));
  // Names Windows does not allow, and network paths, are not resolved.
  EXPECT_FALSE(sim::WriteFileBytes("D:\\a*b.txt", "x"));
  EXPECT_FALSE(plat::FileExists("D:\\Strade\\Citt?.txt"));
  EXPECT_FALSE(plat::FileExists("\\\\server\\share\\x"));
  // Unmapping hides the drive but leaves its host folder on disk.
  sim::UnmapDrive('D');
  EXPECT_FALSE(plat::FileExists("D:\\Strade\\Città.TXT"));
  EXPECT_TRUE(std::filesystem::exists(medium + "/Strade/Città.TXT"));
}

TEST_F(SimMachine, WindowsRulesBeyondWhatWineShows) {
  // Attributes keep no trace in the host folder.
  ASSERT_TRUE(sim::WriteFileBytes("C:\\f.txt", "x"));
  ASSERT_TRUE(plat::SetAttributes("C:\\f.txt", plat::kAttrHidden | plat::kAttrReadOnly));
  // The host folder holds only the file itself, so attributes are kept by the simulation and not
  // in side files.
  int hostEntries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(sim::HostPath("C:\\"))) {
    (void)entry;
    ++hostEntries;
  }
  EXPECT_EQ(hostEntries, 1);
  // A file with no attribute bits reports "normal"; archive can be cleared.
  ASSERT_TRUE(plat::SetAttributes("C:\\f.txt", 0));
  EXPECT_EQ(plat::GetAttributes("C:\\f.txt"), static_cast<long>(plat::kAttrNormal));
  // A rename that only changes case takes the new spelling.
  ASSERT_TRUE(plat::MoveOrRename("C:\\f.txt", "C:\\F.TXT"));
  ASSERT_EQ(plat::ListDirectory("C:\\*.*").size(), 1u);
  EXPECT_EQ(plat::ListDirectory("C:\\*.*")[0].name, "F.TXT");
  // A folder does not move to another drive letter; a file does, with its attributes.
  sim::MapTempDrive('E');
  ASSERT_TRUE(sim::MakeDirs("C:\\Dati\\Sotto"));
  EXPECT_FALSE(plat::MoveOrRename("C:\\Dati", "E:\\Dati"));
  EXPECT_TRUE(plat::DirectoryExists("C:\\Dati\\Sotto"));
  ASSERT_TRUE(plat::SetAttributes("C:\\F.TXT", plat::kAttrHidden | plat::kAttrArchive));
  EXPECT_TRUE(plat::MoveOrRename("C:\\F.TXT", "E:\\g.txt"));
  EXPECT_FALSE(plat::FileExists("C:\\F.TXT"));
  EXPECT_EQ(plat::GetAttributes("E:\\g.txt"), static_cast<long>(plat::kAttrHidden | plat::kAttrArchive));
  // Nor into itself.
  EXPECT_FALSE(plat::MoveOrRename("C:\\Dati", "C:\\Dati\\Sotto\\Dati"));
}

// Seeding a value creates every key above it, and key names match case-insensitively.
TEST_F(SimMachine, RegistrySeedingAndOpenKeys) {
  sim::RegSetString(plat::RegRoot::LocalMachine, "Software\\Microsoft\\App Paths\\CEAppMgr.exe", "", "C:\\ce.exe");
  sim::RegSetInt(plat::RegRoot::LocalMachine, "Software\\Windows CE Services", "MajorVersion", 3);
  EXPECT_TRUE(sim::RegKeyExists(plat::RegRoot::LocalMachine, "SOFTWARE\\microsoft"));
  EXPECT_FALSE(sim::RegKeyExists(plat::RegRoot::CurrentUser, "Software\\Microsoft"));

  plat::RegKey manager, services;
  ASSERT_TRUE(plat::RegOpenKey(plat::RegRoot::LocalMachine, "software\\microsoft\\app paths\\ceappmgr.exe", false, manager));
  ASSERT_TRUE(plat::RegOpenKey(plat::RegRoot::LocalMachine, "Software\\Windows CE Services", true, services));
  // Open keys are counted, so a test can show that every key it opened was closed.
  EXPECT_EQ(sim::OpenRegKeyCount(), 2);
  std::string text;
  EXPECT_TRUE(plat::RegReadString(manager, "", text));
  EXPECT_EQ(text, "C:\\ce.exe");
  EXPECT_TRUE(plat::RegWriteInt(services, "Minor", 7));
  std::uint32_t number = 0;
  // Value names match case-insensitively as well.
  EXPECT_TRUE(sim::RegGetInt(plat::RegRoot::LocalMachine, "Software\\Windows CE Services", "minor", number));
  EXPECT_EQ(number, 7u);
  plat::RegCloseKey(manager);
  plat::RegCloseKey(services);
  EXPECT_EQ(sim::OpenRegKeyCount(), 0);

  // Deleting a key removes its subkeys and leaves sibling keys alone.
  sim::RegDeleteKey(plat::RegRoot::LocalMachine, "Software\\Microsoft");
  EXPECT_FALSE(sim::RegKeyExists(plat::RegRoot::LocalMachine, "Software\\Microsoft\\App Paths"));
  EXPECT_TRUE(sim::RegKeyExists(plat::RegRoot::LocalMachine, "Software\\Windows CE Services"));
}

TEST_F(SimMachine, ShellCallsAreRecorded) {
  ASSERT_TRUE(sim::WriteFileBytes("C:\\Utility\\NCFSetup.exe", "MZ"));
  // The file is found in the working folder, written with forward slashes, which is recorded
  // exactly as given; a missing file fails but is still recorded.
  EXPECT_TRUE(plat::ShellOpen("NCFSetup.exe", "open", "C:/Utility/"));
  EXPECT_FALSE(plat::ShellOpen("Manca.pdf", "open", "C:\\"));
  ASSERT_EQ(sim::ShellOpens().size(), 2u);
  EXPECT_EQ(sim::ShellOpens()[0].workingFolder, "C:/Utility/");
  EXPECT_TRUE(sim::ShellOpens()[0].succeeded);
  EXPECT_FALSE(sim::ShellOpens()[1].succeeded);

  // Command lines are recorded whether they start or not; a quoted program path that does not
  // exist fails.
  EXPECT_TRUE(plat::StartCommandLine("Explorer.Exe C:\\"));
  EXPECT_TRUE(plat::StartCommandLine("\"C:\\Utility\\NCFSetup.exe\" \"C:\\x.ini\""));
  EXPECT_FALSE(plat::StartCommandLine("\"C:\\Programmi\\CEAppMgr.exe\" \"C:\\x.ini\""));
  ASSERT_EQ(sim::CommandLines().size(), 3u);
  EXPECT_EQ(sim::CommandLines()[0].commandLine, "Explorer.Exe C:\\");

  // Recycling matches the path case-insensitively and keeps the deleted tree under hostCopy, where
  // its contents can still be read.
  ASSERT_TRUE(sim::WriteFileBytes("C:\\Dati_old\\d.txt", "dati"));
  EXPECT_TRUE(plat::DeleteToRecycle("C:\\dati_old"));
  ASSERT_EQ(sim::Recycled().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(sim::Recycled()[0].hostCopy + "/d.txt"));
  EXPECT_FALSE(plat::DirectoryExists("C:\\Dati_old"));

  sim::MakeSpecialFolders();
  const std::string desktop = plat::SpecialFolderPath(plat::SpecialFolder::DesktopDirectory);
  EXPECT_TRUE(plat::DirectoryExists(desktop));
  plat::ShellLink link;
  link.target = "C:\\Velto\\Strade.exe";
  link.workingFolder = "C:\\Velto\\";
  link.iconFile = "C:\\Velto\\Strade.ico";
  ASSERT_TRUE(plat::CreateShellLink(desktop + "\\Velto Strade.lnk", link));
  ASSERT_EQ(sim::ShellLinks().size(), 1u);
  plat::ShellLink back;
  // Links are read back by path without regard to case.
  ASSERT_TRUE(sim::ReadShellLink(desktop + "\\VELTO STRADE.LNK", back));
  EXPECT_EQ(back.target, link.target);
  EXPECT_EQ(back.workingFolder, link.workingFolder);
  EXPECT_EQ(back.iconFile, link.iconFile);

  // An empty special folder path stands for a folder the system does not know.
  sim::SetSpecialFolder(plat::SpecialFolder::Startup, "");
  EXPECT_EQ(plat::SpecialFolderPath(plat::SpecialFolder::Startup), "");
}

// Reset unmaps drives and deletes their host folders, clears the registry, records, fault plans
// and counts, and restores the module file name and current directory.
TEST_F(SimMachine, ResetGivesAFreshMachine) {
  const std::string host = sim::MapTempDrive('F');
  sim::RegCreateKey(plat::RegRoot::CurrentUser, "Software\\X");
  sim::SetModuleFileName("F:\\Setup.exe");
  sim::FailNthCall(sim::Op::CopyFile);
  plat::StartCommandLine("notepad");
  sim::Reset();
  EXPECT_EQ(plat::DriveTypeOf("C:\\"), plat::DriveType::Absent);
  EXPECT_FALSE(std::filesystem::exists(host));
  EXPECT_FALSE(sim::RegKeyExists(plat::RegRoot::CurrentUser, "Software\\X"));
  EXPECT_EQ(plat::ModuleFileName(), "C:\\Setup.exe");
  EXPECT_EQ(plat::CurrentDirectory(), "C:\\");
  EXPECT_TRUE(sim::CommandLines().empty());
  EXPECT_EQ(sim::CallCount(sim::Op::CopyFile), 0);
  sim::MapTempDrive('C');
  ASSERT_TRUE(sim::WriteFileBytes("C:\\a", "a"));
  // The copy fault planned before Reset is gone, so this copy succeeds.
  EXPECT_TRUE(plat::CopyOneFile("C:\\a", "C:\\b", false));
}

}  // namespace
