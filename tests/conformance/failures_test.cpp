// Why calls fail: the reason each backend gives in the same situation, faults a test plans (once, or
// from a call on), and how calls are counted.
#if defined(VELTO_BACKEND_WIN32)
#include "platform/win32/system_calls.h"  // first: the platform headers undo some of its names
#endif

#include <functional>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "tests/conformance/backend.h"

namespace {

using conf::InScratch;
using conf::ReadRaw;
using conf::WriteRaw;
using plat::Error;
using plat::faults::Op;

// The call failed, and LastFailure gives the reason with a native code.
::testing::AssertionResult FailedWith(bool result, Error reason) {
  // Read at once: the call under test has already returned by the time its result is passed in,
  // and nothing else must overwrite the record.
  const plat::Failure failure = plat::LastFailure();
  if (result) return ::testing::AssertionFailure() << "succeeded";
  // A zero native code fails the check too, so every backend has to report the system's own number
  // alongside the reason.
  if (failure.error != reason || failure.nativeCode == 0) {
    return ::testing::AssertionFailure() << "failed as \"" << plat::ErrorName(failure.error) << "\" (native code "
                                         << failure.nativeCode << "), not \"" << plat::ErrorName(reason) << "\"";
  }
  return ::testing::AssertionSuccess();
}

// The call succeeded and LastFailure says so.
::testing::AssertionResult Succeeded(bool result) {
  // Success counts only if LastFailure has also been cleared; a stale failure left over from an
  // earlier call is reported.
  const plat::Failure failure = plat::LastFailure();
  if (!result) {
    return ::testing::AssertionFailure() << "failed as \"" << plat::ErrorName(failure.error) << "\" ("
                                         << failure.nativeCode << ")";
  }
  // The Failure converts to true when it still holds a failure.
  if (failure) return ::testing::AssertionFailure() << "succeeded, yet the last failure reads " << plat::ErrorName(failure.error);
  return ::testing::AssertionSuccess();
}

// One situation: a description for the failure message, and a call that returns true when it
// succeeded.
struct Case {
  const char* what;
  std::function<bool()> call;
};

// Writes "Valore" through the test key opened for reading or writing; false when the open or the
// write fails, so the same helper tests refusal and success.
bool WriteThroughKey(bool forWriting) {
  plat::RegKey key;
  if (!plat::RegOpenKey(plat::RegRoot::CurrentUser, conf::kRegTestKey, forWriting, key)) return false;
  const bool ok = plat::RegWriteString(key, "Valore", "x");
  plat::RegCloseKey(key);
  return ok;
}

// A link whose target is the file the fixture writes, so only the link's own path decides whether
// creation can work.
plat::ShellLink SomeLink() {
  plat::ShellLink link;
  link.target = InScratch("file.txt");  // a file the fixture makes
  link.description = "Prova";
  return link;
}

class Failures : public conf::MachineTest {
 protected:
  // Every test starts with file_ holding "contenuto", an empty folder_, the registry test key, and
  // two names that do not exist.
  void SetUp() override {
    conf::MachineTest::SetUp();
    file_ = InScratch("file.txt");
    folder_ = InScratch("cartella");
    missing_ = InScratch("manca.txt");
    // Its folder "manca" is never created, so the name points into a missing folder.
    inMissingFolder_ = InScratch("manca\\f.txt");
    ASSERT_TRUE(WriteRaw(file_, "contenuto"));
    ASSERT_TRUE(plat::CreateOneDirectory(folder_));
    conf::CreateRegTestKey();
  }
  // Made for each test in the test's scratch folder.
  std::string file_, folder_, missing_, inMissingFolder_;
};

TEST_F(Failures, WhatIsMissingIsNotFound) {
  std::vector<std::string> lines;
  // Calls returning something other than a flag are turned into one: attributes other than
  // kInvalidAttributes, or a non-empty listing, count as success.
  const Case cases[] = {
      {"copy of a missing source", [&] { return plat::CopyOneFile(missing_, InScratch("t.txt"), false); }},
      {"copy into a missing folder", [&] { return plat::CopyOneFile(file_, inMissingFolder_, false); }},
      {"copy onto a drive that is not there",
       [&] { return plat::CopyOneFile(file_, std::string(conf::kAbsentRoot) + "t.txt", false); }},
      {"move of a missing file", [&] { return plat::MoveOrRename(missing_, InScratch("t.txt")); }},
      {"move into a missing folder", [&] { return plat::MoveOrRename(file_, inMissingFolder_); }},
      {"replacing by a missing file", [&] { return plat::MoveReplacing(missing_, file_); }},
      {"delete of a missing file", [&] { return plat::DeleteOneFile(missing_); }},
      {"delete of a missing tree", [&] { return plat::DeleteTree(InScratch("manca")); }},
      {"folder in a missing folder", [&] { return plat::CreateOneDirectory(InScratch("manca\\sotto")); }},
      {"attributes set on a missing file", [&] { return plat::SetAttributes(missing_, plat::kAttrArchive); }},
      {"attributes of a missing file", [&] { return plat::GetAttributes(missing_) != plat::kInvalidAttributes; }},
      {"lines of a missing file", [&] { return plat::ReadTextLines(missing_, lines); }},
      {"lines into a missing folder", [&] { return plat::WriteTextLines(inMissingFolder_, {"x"}); }},
      {"listing of a missing folder", [&] { return !plat::ListDirectory(InScratch("manca\\*.*")).empty(); }},
      {"current directory that is missing", [&] { return plat::SetCurrentDirectory(InScratch("manca")); }},
      {"profile in a missing folder", [&] { return plat::ProfileWriteString(InScratch("manca\\p.ini"), "s", "k", "v"); }},
      {"missing registry key",
       [&] {
         plat::RegKey key;
         // The subkey "Manca" is never created under the test key.
         return plat::RegOpenKey(plat::RegRoot::CurrentUser, std::string(conf::kRegTestKey) + "\\Manca", false, key);
       }},
      {"missing registry value",
       [&] {
         plat::RegKey key;
         std::string value;
         // If the key itself cannot be opened the case returns true, so FailedWith reports
         // "succeeded" instead of letting the wrong failure pass.
         if (!plat::RegOpenKey(plat::RegRoot::CurrentUser, conf::kRegTestKey, false, key)) return true;
         const bool read = plat::RegReadString(key, "Manca", value);
         plat::RegCloseKey(key);
         return read;
       }},
      {"shell link in a missing folder", [&] { return plat::CreateShellLink(InScratch("manca\\x.lnk"), SomeLink()); }},
      {"recycle of a missing file", [&] { return plat::DeleteToRecycle(missing_); }},
      {"recycle of a file in a missing folder", [&] { return plat::DeleteToRecycle(inMissingFolder_); }},
      {"start of a missing program", [&] { return plat::StartCommandLine("\"" + InScratch("manca.exe") + "\""); }},
      {"open of a missing document", [&] { return plat::ShellOpen(missing_, "open", ""); }},
  };
  // Every case must fail with NotFound and carry a native code.
  for (const Case& c : cases) EXPECT_TRUE(FailedWith(c.call(), Error::NotFound)) << c.what;
  // None of the failed calls may have touched the existing file.
  EXPECT_EQ(ReadRaw(file_), "contenuto");
}

TEST_F(Failures, ProtectedTargetsAreAccessDenied) {
  const std::string readOnly = InScratch("ro.txt"), hidden = InScratch("nascosto.txt"), source = InScratch("nuovo.tmp");
  ASSERT_TRUE(WriteRaw(readOnly, "sola lettura"));
  ASSERT_TRUE(WriteRaw(hidden, "nascosto"));
  ASSERT_TRUE(WriteRaw(source, "nuovo"));
  // The read-only and hidden attributes are set through the code under test before the cases run.
  ASSERT_TRUE(plat::SetAttributes(readOnly, plat::kAttrReadOnly));
  ASSERT_TRUE(plat::SetAttributes(hidden, plat::kAttrHidden));
  const Case cases[] = {
      {"copy onto a read-only file", [&] { return plat::CopyOneFile(source, readOnly, false); }},
      {"copy onto a hidden file", [&] { return plat::CopyOneFile(source, hidden, false); }},
      {"copy onto a folder", [&] { return plat::CopyOneFile(source, folder_, false); }},
      {"copy of a folder", [&] { return plat::CopyOneFile(folder_, InScratch("copia"), false); }},
      {"rename over a read-only file", [&] { return plat::MoveReplacing(source, readOnly); }},
      {"rename over a hidden file", [&] { return plat::MoveReplacing(source, hidden); }},
      {"rename over a folder", [&] { return plat::MoveReplacing(source, folder_); }},
      {"delete of a read-only file", [&] { return plat::DeleteOneFile(readOnly); }},
      {"delete of a folder as a file", [&] { return plat::DeleteOneFile(folder_); }},
      {"lines into a read-only file", [&] { return plat::WriteTextLines(readOnly, {"x"}); }},
      {"lines into a folder", [&] { return plat::WriteTextLines(folder_, {"x"}); }},
      {"profile write into a read-only file", [&] { return plat::ProfileWriteString(readOnly, "s", "k", "v"); }},
      {"profile delete in a read-only file", [&] { return plat::ProfileDeleteKey(readOnly, "s", "k"); }},
      {"registry write through a key opened for reading", [&] { return WriteThroughKey(false); }},
  };
  // Every case must fail with AccessDenied.
  for (const Case& c : cases) EXPECT_TRUE(FailedWith(c.call(), Error::AccessDenied)) << c.what;
  EXPECT_EQ(ReadRaw(readOnly), "sola lettura");
  EXPECT_EQ(ReadRaw(hidden), "nascosto");
  EXPECT_EQ(ReadRaw(source), "nuovo");
  EXPECT_TRUE(plat::DirectoryExists(folder_));
  // The same write through a key opened for writing succeeds, which shows the refusal came from
  // the key's access mode.
  EXPECT_TRUE(Succeeded(WriteThroughKey(true)));
}

TEST_F(Failures, ExistingTargetsAreExists) {
  const std::string other = InScratch("altro.txt");
  ASSERT_TRUE(WriteRaw(other, "altro"));
  ASSERT_TRUE(plat::CreateOneDirectory(InScratch("altra")));
  // The third argument set to true asks the copy to keep an existing target.
  const Case cases[] = {
      {"keep-existing copy onto a file", [&] { return plat::CopyOneFile(other, file_, true); }},
      {"folder that exists", [&] { return plat::CreateOneDirectory(folder_); }},
      {"folder where a file is", [&] { return plat::CreateOneDirectory(file_); }},
      {"move onto a file", [&] { return plat::MoveOrRename(other, file_); }},
      {"move of a folder onto a folder", [&] { return plat::MoveOrRename(InScratch("altra"), folder_); }},
  };
  // Every case must fail with Exists; the contents checked afterwards show that nothing was
  // overwritten.
  for (const Case& c : cases) EXPECT_TRUE(FailedWith(c.call(), Error::Exists)) << c.what;
  EXPECT_EQ(ReadRaw(file_), "contenuto");
  EXPECT_EQ(ReadRaw(other), "altro");
}

TEST_F(Failures, AFileHeldOpenByAnotherProgramIsInUse) {
  const std::string ini = InScratch("impostazioni.ini"), inTree = folder_ + "\\aperto.txt";
  const std::string source = InScratch("sorgente.txt");
  ASSERT_TRUE(WriteRaw(ini, "[s]\r\nk=v\r\n"));
  ASSERT_TRUE(WriteRaw(source, "sorgente"));
  ASSERT_TRUE(WriteRaw(inTree, "aperto"));
  ASSERT_TRUE(WriteRaw(folder_ + "\\libero.txt", "libero"));
  // On Win32 these are held with share mode 0, as another program would hold them.
  ASSERT_TRUE(conf::HoldOpen(file_));
  ASSERT_TRUE(conf::HoldOpen(ini));
  ASSERT_TRUE(conf::HoldOpen(inTree));
  std::vector<std::string> lines;
  const Case cases[] = {
      {"copy of it", [&] { return plat::CopyOneFile(file_, InScratch("copia.txt"), false); }},
      {"copy onto it", [&] { return plat::CopyOneFile(source, file_, false); }},
      {"delete", [&] { return plat::DeleteOneFile(file_); }},
      {"move", [&] { return plat::MoveOrRename(file_, InScratch("spostato.txt")); }},
      {"rename over another file", [&] { return plat::MoveReplacing(file_, InScratch("altro.txt")); }},
      {"read", [&] { return plat::ReadTextLines(file_, lines); }},
      {"write", [&] { return plat::WriteTextLines(file_, {"x"}); }},
      {"profile write", [&] { return plat::ProfileWriteString(ini, "s", "k", "nuovo"); }},
      {"tree holding it", [&] { return plat::DeleteTree(folder_); }},
      // The system opens the source before the target, and a file it has open is in use.
      {"copy of a file onto itself", [&] { return plat::CopyOneFile(source, source, false); }},
  };
  // Every case must fail with InUse.
  for (const Case& c : cases) EXPECT_TRUE(FailedWith(c.call(), Error::InUse)) << c.what;
  // The rest of the tree went; what is held stayed, and so did everything else held.
  EXPECT_FALSE(plat::FileExists(folder_ + "\\libero.txt"));
  // The held file survives the tree deletion that failed around it.
  EXPECT_TRUE(plat::FileExists(inTree));
  // Neither the failed copy nor the failed move left a target behind.
  EXPECT_FALSE(plat::FileExists(InScratch("copia.txt")));
  EXPECT_FALSE(plat::FileExists(InScratch("spostato.txt")));
  // Once released, the contents are intact and the deletions that failed before now succeed.
  conf::ReleaseHeld();
  EXPECT_EQ(ReadRaw(file_), "contenuto");
  EXPECT_EQ(ReadRaw(ini), "[s]\r\nk=v\r\n");
  EXPECT_EQ(ReadRaw(source), "sorgente");
  EXPECT_TRUE(Succeeded(plat::DeleteOneFile(file_)));
  EXPECT_TRUE(Succeeded(plat::DeleteTree(folder_)));
}

TEST_F(Failures, RenamingOverAFileHeldOpenIsRefused) {
  const std::string source = InScratch("nuovo.tmp");
  ASSERT_TRUE(WriteRaw(source, "nuovo"));
  ASSERT_TRUE(conf::HoldOpen(file_));
  // Replacing a held file fails with AccessDenied, not InUse as the other operations on it do.
  EXPECT_TRUE(FailedWith(plat::MoveReplacing(source, file_), Error::AccessDenied));
  conf::ReleaseHeld();
  EXPECT_EQ(ReadRaw(file_), "contenuto");
  EXPECT_EQ(ReadRaw(source), "nuovo");
}

TEST_F(Failures, WhatFitsNoOtherReasonIsOther) {
  ASSERT_TRUE(plat::CreateOneDirectory(folder_ + "\\sotto"));
  const Case cases[] = {
      {"a folder moved into itself", [&] { return plat::MoveOrRename(folder_, folder_ + "\\sotto\\giù"); }},
      {"a file deleted as a tree", [&] { return plat::DeleteTree(file_); }},
      {"a name Windows does not allow", [&] { return plat::CopyOneFile(file_, InScratch("a?b.txt"), false); }},
      {"a registry path with a leading backslash",
       [&] {
         plat::RegKey key;
         // The same key spelled with a leading backslash fails with Other, not NotFound.
         return plat::RegOpenKey(plat::RegRoot::CurrentUser, std::string("\\") + conf::kRegTestKey, false, key);
       }},
      {"a number read as a text",
       [&] {
         plat::RegKey key;
         std::string text;
         // Opened for writing, so the number can be stored before it is read.
         if (!plat::RegOpenKey(plat::RegRoot::CurrentUser, conf::kRegTestKey, true, key)) return true;
         // The write succeeds; reading that number back as text must fail with Other.
         const bool read = plat::RegWriteInt(key, "Numero", 7) && plat::RegReadString(key, "Numero", text);
         plat::RegCloseKey(key);
         return read;
       }},
  };
  // Every case must fail with Other.
  for (const Case& c : cases) EXPECT_TRUE(FailedWith(c.call(), Error::Other)) << c.what;
  // The folder was not moved into itself, and the file was not deleted as a tree.
  EXPECT_TRUE(plat::DirectoryExists(folder_ + "\\sotto"));
  EXPECT_EQ(ReadRaw(file_), "contenuto");
}

// Failures and successes alternate, so each success must clear the failure recorded just before
// it.
TEST_F(Failures, ASuccessClearsTheLastFailure) {
  EXPECT_TRUE(FailedWith(plat::DeleteOneFile(missing_), Error::NotFound));
  std::vector<std::string> lines;
  EXPECT_TRUE(Succeeded(plat::ReadTextLines(file_, lines)));
  EXPECT_TRUE(FailedWith(plat::CreateOneDirectory(folder_), Error::Exists));
  // A missing profile file holds no key to delete, which counts as success.
  EXPECT_TRUE(Succeeded(plat::ProfileDeleteKey(InScratch("manca.ini"), "s", "k")));  // nothing to delete
  EXPECT_TRUE(FailedWith(plat::CopyOneFile(missing_, file_, false), Error::NotFound));
  EXPECT_TRUE(Succeeded(plat::GetAttributes(file_) != plat::kInvalidAttributes));
  EXPECT_TRUE(FailedWith(plat::SetCurrentDirectory(missing_), Error::NotFound));
  // A pattern that matches nothing gives an empty listing with no failure recorded.
  EXPECT_TRUE(Succeeded(plat::ListDirectory(InScratch("*.nessuno")).empty()));  // nothing matching is no failure
}

// Every operation a test can make fail: the planned call fails with the planned reason and its usual
// native code, changes nothing, and the next call works again.
TEST_F(Failures, PlannedFaultsFailOneCallWithTheReason) {
  // Each case works on its own file (with "contenuto"), its own folder (with "dentro.txt") and a
  // name nothing has.
  struct Items {
    // Each case gets an existing file, a folder holding "dentro.txt", and a fresh name.
    std::string file, folder, fresh;
  };
  // Each row gives the operation to fail, a description, the call, and a check that the failed
  // call left the items unchanged.
  const struct {
    Op op;
    const char* what;
    std::function<bool(const Items&)> call;
    std::function<bool(const Items&)> unchanged;
  } cases[] = {
      {Op::Copy, "copy", [](const Items& i) { return plat::CopyOneFile(i.file, i.fresh, false); },
       [](const Items& i) { return !plat::FileExists(i.fresh); }},
      {Op::Move, "move of a folder", [](const Items& i) { return plat::MoveOrRename(i.folder, i.fresh); },
       [](const Items& i) { return ReadRaw(i.folder + "\\dentro.txt") == "dentro" && !plat::DirectoryExists(i.fresh); }},
      {Op::Move, "rename over", [](const Items& i) { return plat::MoveReplacing(i.file, i.fresh); },
       [](const Items& i) { return ReadRaw(i.file) == "contenuto" && !plat::FileExists(i.fresh); }},
      {Op::Delete, "delete", [](const Items& i) { return plat::DeleteOneFile(i.file); },
       [](const Items& i) { return ReadRaw(i.file) == "contenuto"; }},
      {Op::DeleteTree, "delete tree", [](const Items& i) { return plat::DeleteTree(i.folder); },
       [](const Items& i) { return ReadRaw(i.folder + "\\dentro.txt") == "dentro"; }},
      {Op::CreateFolder, "create folder", [](const Items& i) { return plat::CreateOneDirectory(i.fresh); },
       [](const Items& i) { return !plat::DirectoryExists(i.fresh); }},
      {Op::SetAttributes, "attributes",
       [](const Items& i) { return plat::SetAttributes(i.file, plat::kAttrHidden | plat::kAttrArchive); },
       [](const Items& i) { return (plat::GetAttributes(i.file) & plat::kAttrHidden) == 0; }},
      {Op::ReadLines, "read lines",
       [](const Items& i) {
         std::vector<std::string> lines;
         return plat::ReadTextLines(i.file, lines);
       },
       [](const Items& i) { return ReadRaw(i.file) == "contenuto"; }},
      {Op::Write, "write lines into a new file", [](const Items& i) { return plat::WriteTextLines(i.fresh, {"a", "b"}); },
       [](const Items& i) { return !plat::FileExists(i.fresh); }},
      {Op::Write, "write lines over a file", [](const Items& i) { return plat::WriteTextLines(i.file, {"a", "b"}); },
       [](const Items& i) { return ReadRaw(i.file) == "contenuto"; }},
      {Op::ProfileWrite, "profile write into a new file",
       [](const Items& i) { return plat::ProfileWriteString(i.fresh, "s", "k", "v"); },
       [](const Items& i) { return !plat::FileExists(i.fresh); }},
      {Op::ProfileWrite, "profile key deleted",
       [](const Items& i) { return plat::ProfileDeleteKey(i.folder + "\\dentro.txt", "s", "k"); },
       [](const Items& i) { return ReadRaw(i.folder + "\\dentro.txt") == "dentro"; }},
      {Op::RegistryWrite, "registry write", [](const Items&) { return WriteThroughKey(true); },
       [](const Items&) {
         plat::RegKey key;
         std::string value;
         if (!plat::RegOpenKey(plat::RegRoot::CurrentUser, conf::kRegTestKey, false, key)) return false;
         const bool found = plat::RegReadString(key, "Valore", value);
         plat::RegCloseKey(key);
         return !found;
       }},
      {Op::Recycle, "recycle", [](const Items& i) { return plat::DeleteToRecycle(i.file); },
       [](const Items& i) { return ReadRaw(i.file) == "contenuto"; }},
      {Op::ShellLink, "shell link", [](const Items& i) { return plat::CreateShellLink(i.fresh + ".lnk", SomeLink()); },
       [](const Items& i) { return !plat::FileExists(i.fresh + ".lnk"); }},
  };
  // Reasons are handed out in turn: case n gets reasons[n % 6]; for example case 0 (copy) gets
  // DiskFull, case 1 gets Other, and case 6 (attributes) gets DiskFull again.
  const Error reasons[] = {Error::DiskFull, Error::Other, Error::InUse, Error::AccessDenied, Error::NotFound, Error::Exists};
  // Indexed by the numeric value of Error.
  const unsigned long usualCodes[] = {0, 2, 5, 32, 112, 183, 31};  // by reason; an HRESULT carries it too
  int n = 0;
  for (const auto& c : cases) {
    const std::string name = "caso" + std::to_string(n);
    // For example, n = 2 gives "caso2.txt", "caso2" and "caso2-nuovo", so no case sees another's
    // leftovers.
    const Items items{InScratch(name + ".txt"), InScratch(name), InScratch(name + "-nuovo")};
    ASSERT_TRUE(WriteRaw(items.file, "contenuto"));
    ASSERT_TRUE(plat::CreateOneDirectory(items.folder));
    ASSERT_TRUE(WriteRaw(items.folder + "\\dentro.txt", "dentro"));
    // n is incremented only after the names are built, so name and reason belong to the same case.
    const Error reason = reasons[n++ % (sizeof reasons / sizeof reasons[0])];
    // Plans a failure for the first coming call of this operation.
    plat::faults::Fail(c.op, 1, reason);
    EXPECT_TRUE(FailedWith(c.call(items), reason)) << c.what;
    // Only the low 16 bits are compared, so an HRESULT carrying a system code matches the plain
    // code.
    EXPECT_EQ(plat::LastFailure().nativeCode & 0xFFFFu, usualCodes[static_cast<int>(reason)]) << c.what;
    EXPECT_TRUE(c.unchanged(items)) << c.what;
    // The same call on the same items must now succeed: the fault was used up by one call, and the
    // failed call left nothing in the way.
    EXPECT_TRUE(Succeeded(c.call(items))) << c.what << ": the fault is spent";
  }
  // Programs and documents: the planned reason first, then what the system says about a missing one.
  const std::string program = "\"" + InScratch("manca.exe") + "\"";
  plat::faults::Fail(Op::StartProgram, 1, Error::AccessDenied);
  // The planned reason wins over what the system would report for the missing program.
  EXPECT_TRUE(FailedWith(plat::StartCommandLine(program), Error::AccessDenied));
  // With the fault spent, the real outcome for a missing program is NotFound.
  EXPECT_TRUE(FailedWith(plat::StartCommandLine(program), Error::NotFound));
  plat::faults::Fail(Op::ShellOpen, 1, Error::DiskFull);
  // The same holds for opening a document: first the planned DiskFull, then the real NotFound.
  EXPECT_TRUE(FailedWith(plat::ShellOpen(missing_, "open", ""), Error::DiskFull));
  EXPECT_TRUE(FailedWith(plat::ShellOpen(missing_, "open", ""), Error::NotFound));
}

TEST_F(Failures, TheNthCallFailsOnce) {
  // Fails only the third copy made after this point.
  plat::faults::Fail(Op::Copy, 3, Error::DiskFull);
  for (int i = 1; i <= 5; ++i) {
    const std::string target = InScratch("copia" + std::to_string(i) + ".txt");
    const bool result = plat::CopyOneFile(file_, target, false);
    if (i == 3) {
      EXPECT_TRUE(FailedWith(result, Error::DiskFull)) << i;
      // The failed copy leaves no target file.
      EXPECT_FALSE(plat::FileExists(target));
    } else {
      EXPECT_TRUE(Succeeded(result)) << i;
      EXPECT_EQ(ReadRaw(target), "contenuto") << i;
    }
  }
  // The failed call is counted along with the four that succeeded.
  EXPECT_EQ(plat::faults::CallCount(Op::Copy), 5);
}

TEST_F(Failures, APersistentFaultFailsEveryCallFromTheNthOn) {
  // The fourth argument set to true keeps the fault in force from the fifth call on.
  plat::faults::Fail(Op::Write, 5, Error::DiskFull, true);
  for (int i = 1; i <= 8; ++i) {
    const std::string target = InScratch("righe" + std::to_string(i) + ".txt");
    const bool result = plat::WriteTextLines(target, {"riga"});
    if (i < 5) {
      EXPECT_TRUE(Succeeded(result)) << i;
      EXPECT_EQ(ReadRaw(target), "riga\r\n") << i;
    } else {
      EXPECT_TRUE(FailedWith(result, Error::DiskFull)) << i;
      // A failed write leaves no file behind.
      EXPECT_FALSE(plat::FileExists(target)) << i;
    }
  }
  // A fault planned for one call comes first; other operations are not touched.
  plat::faults::Fail(Op::Write, 1, Error::InUse);
  // The one-call fault is used before the persistent one, and the persistent fault then takes over
  // again.
  EXPECT_TRUE(FailedWith(plat::WriteTextLines(file_, {"x"}), Error::InUse));
  EXPECT_TRUE(FailedWith(plat::WriteTextLines(file_, {"x"}), Error::DiskFull));
  // Copying is a different operation, so the persistent write fault does not touch it.
  EXPECT_TRUE(Succeeded(plat::CopyOneFile(file_, InScratch("copia.txt"), false)));
  EXPECT_EQ(ReadRaw(file_), "contenuto");
  // Clear removes the persistent fault, so writes work again.
  plat::faults::Clear();
  EXPECT_TRUE(Succeeded(plat::WriteTextLines(file_, {"x"})));
  // WriteTextLines ends each line with CR LF.
  EXPECT_EQ(ReadRaw(file_), "x\r\n");
}

TEST_F(Failures, CallsAreCountedPerOperationOfTheProgram) {
  // Zeroes the counts left by the fixture's own calls, such as its folder creation.
  plat::faults::Clear();
  // A tree of several files is one tree deletion, not several file deletions.
  ASSERT_TRUE(plat::CreateOneDirectory(folder_ + "\\sotto"));
  for (const char* name : {"\\a.txt", "\\b.txt", "\\sotto\\c.txt"}) ASSERT_TRUE(WriteRaw(folder_ + name, "x"));
  // A read-only file in the tree shows that the attribute changes done inside DeleteTree do not
  // count as SetAttributes calls.
  ASSERT_TRUE(plat::SetAttributes(folder_ + "\\a.txt", plat::kAttrReadOnly));
  EXPECT_TRUE(plat::DeleteTree(folder_));
  EXPECT_FALSE(plat::DeleteOneFile(missing_));  // failed calls count too
  EXPECT_TRUE(plat::MoveReplacing(file_, InScratch("nuovo.txt")));
  EXPECT_TRUE(plat::MoveOrRename(InScratch("nuovo.txt"), file_));
  // The whole tree of three files is one DeleteTree call.
  EXPECT_EQ(plat::faults::CallCount(Op::DeleteTree), 1);
  EXPECT_EQ(plat::faults::CallCount(Op::Delete), 1);
  // Only the explicit SetAttributes call above is counted.
  EXPECT_EQ(plat::faults::CallCount(Op::SetAttributes), 1);
  // Only the "sotto" folder made above; WriteRaw goes around the counted functions.
  EXPECT_EQ(plat::faults::CallCount(Op::CreateFolder), 1);
  // MoveReplacing and MoveOrRename both count as Move.
  EXPECT_EQ(plat::faults::CallCount(Op::Move), 2);
  EXPECT_EQ(plat::faults::CallCount(Op::Copy), 0);
  // Clear also resets every count to zero.
  plat::faults::Clear();
  EXPECT_EQ(plat::faults::CallCount(Op::DeleteTree), 0);
  EXPECT_EQ(plat::faults::CallCount(Op::Move), 0);
}

#if defined(VELTO_BACKEND_WIN32)
// Paths of the Win32 backend that only a misbehaving system call reaches. (The simulated machine
// writes a file in one piece.)

DWORD g_calls = 0;

// Hands only half of the bytes to the real WriteFile, so the call succeeds yet writes fewer bytes
// than asked.
BOOL WINAPI WriteHalf(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped) {
  ++g_calls;
  return plat::win32::SystemDefaults().WriteFile(file, data, size / 2, written, overlapped);
}

// Refuses with a lock violation and writes nothing, setting *written only when a pointer is given.
BOOL WINAPI RefuseLocked(HANDLE, LPCVOID, DWORD, LPDWORD written, LPOVERLAPPED) {
  ++g_calls;
  if (written) *written = 0;
  SetLastError(ERROR_LOCK_VIOLATION);
  return FALSE;
}

// Refuses any path-based deletion and counts the attempt, so a test can tell whether it was
// reached.
BOOL WINAPI RefusePath(LPCSTR) {
  ++g_calls;
  SetLastError(ERROR_ACCESS_DENIED);
  return FALSE;
}

// Same as RefusePath, for attribute changes.
BOOL WINAPI RefuseAttributes(LPCSTR, DWORD) {
  ++g_calls;
  SetLastError(ERROR_ACCESS_DENIED);
  return FALSE;
}

TEST_F(Failures, AWriteThatStopsShortFailsAsDiskFull) {
  g_calls = 0;
  // Sys() holds the entries the backend calls through; a replaced entry stays until
  // RestoreSystemCalls runs, here or at teardown.
  plat::win32::Sys().WriteFile = &WriteHalf;
  const std::string fresh = InScratch("nuovo.txt");
  EXPECT_TRUE(FailedWith(plat::WriteTextLines(fresh, {"prima riga", "seconda riga"}), Error::DiskFull));
  // A short write is reported with ERROR_HANDLE_DISK_FULL as its native code.
  EXPECT_EQ(plat::LastFailure().nativeCode, static_cast<unsigned long>(ERROR_HANDLE_DISK_FULL));
  // A file the call created itself is removed when the write falls short.
  EXPECT_FALSE(plat::FileExists(fresh)) << "a file the call created is not left half written";
  EXPECT_TRUE(FailedWith(plat::WriteTextLines(file_, {"prima riga", "seconda riga"}), Error::DiskFull));
  // One WriteFile per WriteTextLines call: both lines go out in a single write.
  EXPECT_EQ(g_calls, 2u);
  plat::win32::RestoreSystemCalls();
  // The handle was closed: the file can be deleted at once.
  EXPECT_TRUE(Succeeded(plat::DeleteOneFile(file_)));
}

TEST_F(Failures, ASystemCallsOwnNumberGivesTheReason) {
  g_calls = 0;
  plat::win32::Sys().WriteFile = &RefuseLocked;
  EXPECT_TRUE(FailedWith(plat::WriteTextLines(file_, {"x"}), Error::InUse));
  EXPECT_EQ(plat::LastFailure().nativeCode, static_cast<unsigned long>(ERROR_LOCK_VIOLATION));
  EXPECT_EQ(ReadRaw(file_), "contenuto");
  EXPECT_EQ(g_calls, 1u);
  // A planned fault replaces the entry only for its call, and leaves a test's own stand-in in place.
  plat::faults::Fail(Op::Write, 1, Error::DiskFull);
  EXPECT_TRUE(FailedWith(plat::WriteTextLines(file_, {"x"}), Error::DiskFull));
  EXPECT_EQ(g_calls, 1u);
  EXPECT_TRUE(FailedWith(plat::WriteTextLines(file_, {"x"}), Error::InUse));
  EXPECT_EQ(g_calls, 2u);
}

TEST_F(Failures, ATreeIsNeverDeletedFromARoot) {
  g_calls = 0;
  // Stand-ins that refuse and count: even a wrong answer here deletes nothing.
  plat::win32::Sys().DeleteFileA = &RefusePath;
  plat::win32::Sys().RemoveDirectoryA = &RefusePath;
  plat::win32::Sys().SetFileAttributesA = &RefuseAttributes;
  // The drive part of the scratch path, such as "C:".
  const std::string drive = conf::Scratch().substr(0, 2);
  // The root in three spellings: plain, with a "." after it, and reached from the scratch folder
  // through six ".." steps.
  for (const std::string& root : {drive + "\\", drive + "\\.", conf::Scratch() + "\\..\\..\\..\\..\\..\\.."}) {
    EXPECT_TRUE(FailedWith(plat::DeleteTree(root), Error::AccessDenied)) << root;
  }
  // No system call was made at all: each root was refused before any deletion was attempted.
  EXPECT_EQ(g_calls, 0u);
}
#endif

}  // namespace
