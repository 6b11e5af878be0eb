// Files and folders: copies, moves, deletes, attributes, listings, drive types, text lines.
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "tests/conformance/backend.h"

namespace {

using conf::InScratch;
using conf::ReadRaw;
using conf::WriteRaw;

// Masking with these four bits drops any other flags the attributes may carry, such as the
// directory bit, so comparisons look only at read-only, hidden, system and archive.
constexpr unsigned kDosBits = plat::kAttrReadOnly | plat::kAttrHidden | plat::kAttrSystem | plat::kAttrArchive;

// Reads a path's attributes and keeps only kDosBits, so tests can compare them against plain
// combinations of the four DOS flags.
unsigned DosBits(const std::string& path) { return static_cast<unsigned>(plat::GetAttributes(path)) & kDosBits; }

class Files : public conf::MachineTest {};

// The third argument of CopyOneFile is the keep-existing switch. With true, an existing target is
// refused and left as it was. With false, the target is overwritten. A target that does not exist
// is created either way.
TEST_F(Files, CopyKeepExistingLeavesTheTarget) {
  const std::string source = InScratch("nuovo.txt"), target = InScratch("vecchio.txt");
  ASSERT_TRUE(WriteRaw(source, "new"));
  ASSERT_TRUE(WriteRaw(target, "old"));
  EXPECT_FALSE(plat::CopyOneFile(source, target, true));
  EXPECT_EQ(ReadRaw(target), "old");
  EXPECT_TRUE(plat::CopyOneFile(source, target, false));
  EXPECT_EQ(ReadRaw(target), "new");
  EXPECT_TRUE(plat::CopyOneFile(source, InScratch("altro.txt"), true));
  EXPECT_EQ(ReadRaw(InScratch("altro.txt")), "new");
}

TEST_F(Files, CopyGivesTheSourceAttributesPlusArchive) {
  // Most of these cases lack the archive bit, so the test can show that the copy gains it whatever
  // the source had.
  const unsigned cases[] = {plat::kAttrArchive, plat::kAttrReadOnly, plat::kAttrHidden,
                            plat::kAttrReadOnly | plat::kAttrHidden | plat::kAttrSystem};
  int n = 0;
  for (unsigned attributes : cases) {
    const std::string source = InScratch("s" + std::to_string(n) + ".bin");
    // The n++ on the target name makes each pass use a fresh pair of files, s0/t0, s1/t1 and so
    // on.
    const std::string target = InScratch("t" + std::to_string(n++) + ".bin");
    ASSERT_TRUE(WriteRaw(source, "x"));
    ASSERT_TRUE(plat::SetAttributes(source, attributes));
    EXPECT_TRUE(plat::CopyOneFile(source, target, false));
    // The target keeps every bit set on the source: for read-only|hidden|system, all three of
    // those must be present on the copy.
    EXPECT_EQ(DosBits(target) & attributes, attributes) << attributes;
    // The copy carries nothing beyond the source bits plus archive: a source with only kAttrHidden
    // gives a target that is hidden|archive.
    EXPECT_EQ(DosBits(target), DosBits(source) | plat::kAttrArchive) << attributes;
  }
}

// Even with overwriting allowed, a target that is read-only or hidden is refused and keeps its old
// content.
TEST_F(Files, CopyOntoReadOnlyOrHiddenTargetFails) {
  const std::string source = InScratch("s.txt");
  ASSERT_TRUE(WriteRaw(source, "new"));
  for (unsigned attributes : {plat::kAttrReadOnly, plat::kAttrHidden}) {
    // The attribute's numeric value goes into the file name, so each pass works on its own target.
    const std::string target = InScratch("t" + std::to_string(attributes) + ".txt");
    ASSERT_TRUE(WriteRaw(target, "old"));
    ASSERT_TRUE(plat::SetAttributes(target, attributes));
    EXPECT_FALSE(plat::CopyOneFile(source, target, false)) << attributes;
    EXPECT_EQ(ReadRaw(target), "old") << attributes;
  }
}

// Refused copies: a missing source, a target inside a missing folder, a target that is a folder,
// and a file copied onto itself.
TEST_F(Files, CopyFailures) {
  const std::string source = InScratch("s.txt");
  ASSERT_TRUE(WriteRaw(source, "x"));
  ASSERT_TRUE(plat::CreateOneDirectory(InScratch("dir")));
  EXPECT_FALSE(plat::CopyOneFile(InScratch("manca.txt"), InScratch("t.txt"), false));
  EXPECT_FALSE(plat::CopyOneFile(source, InScratch("manca\\t.txt"), false));
  EXPECT_FALSE(plat::CopyOneFile(source, InScratch("dir"), false));
  EXPECT_FALSE(plat::CopyOneFile(source, source, false));
  // The source must still read "x", so a refused copy onto itself has not emptied or damaged it.
  EXPECT_EQ(ReadRaw(source), "x");
}

TEST_F(Files, DeleteReadOnlyFileFails) {
  const std::string file = InScratch("ro.txt");
  ASSERT_TRUE(WriteRaw(file, "x"));
  ASSERT_TRUE(plat::SetAttributes(file, plat::kAttrReadOnly));
  // A read-only file is not deleted and stays in place. Once only the archive bit is left, the
  // delete succeeds.
  EXPECT_FALSE(plat::DeleteOneFile(file));
  EXPECT_TRUE(plat::FileExists(file));
  ASSERT_TRUE(plat::SetAttributes(file, plat::kAttrArchive));
  EXPECT_TRUE(plat::DeleteOneFile(file));
  EXPECT_FALSE(plat::FileExists(file));
  // Deleting a file that is already gone fails, and DeleteOneFile also refuses a folder.
  EXPECT_FALSE(plat::DeleteOneFile(file));
  ASSERT_TRUE(plat::CreateOneDirectory(InScratch("dir")));
  EXPECT_FALSE(plat::DeleteOneFile(InScratch("dir")));
}

// DeleteTree must remove a whole tree, including read-only, hidden and system files and a hidden
// subfolder. It returns false for a folder that no longer exists and for a plain file, and it
// leaves that file in place.
TEST_F(Files, DeleteTreeTakesReadOnlyAndHiddenContents) {
  const std::string top = InScratch("albero");
  ASSERT_TRUE(plat::CreateOneDirectory(top));
  ASSERT_TRUE(plat::CreateOneDirectory(top + "\\sotto"));
  ASSERT_TRUE(WriteRaw(top + "\\a.txt", "a"));
  ASSERT_TRUE(WriteRaw(top + "\\sotto\\b.txt", "b"));
  ASSERT_TRUE(plat::SetAttributes(top + "\\a.txt", plat::kAttrReadOnly));
  ASSERT_TRUE(plat::SetAttributes(top + "\\sotto\\b.txt", plat::kAttrReadOnly | plat::kAttrHidden | plat::kAttrSystem));
  ASSERT_TRUE(plat::SetAttributes(top + "\\sotto", plat::kAttrHidden));
  EXPECT_TRUE(plat::DeleteTree(top));
  EXPECT_FALSE(plat::DirectoryExists(top));
  EXPECT_FALSE(plat::DeleteTree(top));
  ASSERT_TRUE(WriteRaw(InScratch("file.txt"), "x"));
  EXPECT_FALSE(plat::DeleteTree(InScratch("file.txt")));
  EXPECT_TRUE(plat::FileExists(InScratch("file.txt")));
}

TEST_F(Files, MoveAndRename) {
  const std::string file = InScratch("a.txt");
  ASSERT_TRUE(WriteRaw(file, "a"));
  // A rename keeps both the content and the full set of DOS bits, read-only and hidden included.
  ASSERT_TRUE(plat::SetAttributes(file, plat::kAttrReadOnly | plat::kAttrHidden | plat::kAttrArchive));
  EXPECT_TRUE(plat::MoveOrRename(file, InScratch("b.txt")));
  EXPECT_FALSE(plat::FileExists(file));
  EXPECT_EQ(ReadRaw(InScratch("b.txt")), "a");
  EXPECT_EQ(DosBits(InScratch("b.txt")), plat::kAttrReadOnly | plat::kAttrHidden | plat::kAttrArchive);

  ASSERT_TRUE(WriteRaw(InScratch("c.txt"), "c"));
  // "B.TXT" differs from the existing b.txt only in case, so it names the same file. The move is
  // refused and b.txt keeps "a".
  EXPECT_FALSE(plat::MoveOrRename(InScratch("c.txt"), InScratch("B.TXT")));
  EXPECT_EQ(ReadRaw(InScratch("b.txt")), "a");
  EXPECT_FALSE(plat::MoveOrRename(InScratch("manca.txt"), InScratch("d.txt")));

  // Only the case changes: that is no clash with an existing file. (Windows then spells the file the
  // new way, Wine keeps the old spelling.)
  EXPECT_TRUE(plat::MoveOrRename(InScratch("c.txt"), InScratch("C.TXT")));
  // Exactly one match for "c.*" shows that the case-only rename left a single file, and the
  // lower-case read works whichever spelling was kept.
  EXPECT_EQ(plat::ListDirectory(InScratch("c.*")).size(), 1u);
  EXPECT_EQ(ReadRaw(InScratch("c.txt")), "c");

  const std::string folder = InScratch("dati");
  ASSERT_TRUE(plat::CreateOneDirectory(folder));
  ASSERT_TRUE(WriteRaw(folder + "\\f.txt", "f"));
  // A folder is renamed together with its contents. Moving it onto a folder that already exists is
  // refused.
  EXPECT_TRUE(plat::MoveOrRename(folder, InScratch("dati_old")));
  EXPECT_EQ(ReadRaw(InScratch("dati_old\\f.txt")), "f");
  EXPECT_FALSE(plat::DirectoryExists(folder));
  ASSERT_TRUE(plat::CreateOneDirectory(folder));
  EXPECT_FALSE(plat::MoveOrRename(InScratch("dati_old"), folder));
}

// A move into another folder on the same drive takes along nested subfolders, an empty folder, and
// each file's attributes.
TEST_F(Files, FoldersMoveWithEverythingInThem) {
  const std::string top = InScratch("dati");
  ASSERT_TRUE(plat::CreateOneDirectory(top));
  ASSERT_TRUE(plat::CreateOneDirectory(top + "\\sotto"));
  ASSERT_TRUE(plat::CreateOneDirectory(top + "\\sotto\\vuota"));
  ASSERT_TRUE(WriteRaw(top + "\\a.txt", "a"));
  ASSERT_TRUE(WriteRaw(top + "\\sotto\\b.txt", "b"));
  ASSERT_TRUE(plat::SetAttributes(top + "\\a.txt", plat::kAttrReadOnly | plat::kAttrArchive));
  ASSERT_TRUE(plat::SetAttributes(top + "\\sotto\\b.txt", plat::kAttrHidden | plat::kAttrArchive));
  ASSERT_TRUE(plat::CreateOneDirectory(InScratch("archivio")));
  ASSERT_TRUE(plat::MoveOrRename(top, InScratch("archivio\\dati_old")));
  const std::string moved = InScratch("archivio\\dati_old");
  EXPECT_FALSE(plat::DirectoryExists(top));
  EXPECT_EQ(ReadRaw(moved + "\\a.txt"), "a");
  EXPECT_EQ(ReadRaw(moved + "\\sotto\\b.txt"), "b");
  EXPECT_TRUE(plat::DirectoryExists(moved + "\\sotto\\vuota"));
  EXPECT_EQ(DosBits(moved + "\\a.txt"), plat::kAttrReadOnly | plat::kAttrArchive);
  EXPECT_EQ(DosBits(moved + "\\sotto\\b.txt"), plat::kAttrHidden | plat::kAttrArchive);
}

TEST_F(Files, OnlyFilesMoveToAnotherDrive) {
  const std::string other = conf::OtherDriveFolder();
  // The test depends on conf::OtherDriveFolder finding a second drive; without one it fails here
  // rather than passing silently.
  ASSERT_FALSE(other.empty()) << "no second drive to move to";
  const std::string folder = InScratch("dati"), file = InScratch("f.txt");
  ASSERT_TRUE(plat::CreateOneDirectory(folder));
  ASSERT_TRUE(WriteRaw(folder + "\\d.txt", "d"));
  ASSERT_TRUE(WriteRaw(file, "f"));
  // kNotSameDevice is the native code the test expects LastFailure to report, with error category
  // Other, when a folder would have to cross drives.
  constexpr unsigned long kNotSameDevice = 17;
  EXPECT_FALSE(plat::MoveOrRename(folder, other + "\\dati"));
  EXPECT_EQ(plat::LastFailure().error, plat::Error::Other);
  EXPECT_EQ(plat::LastFailure().nativeCode, kNotSameDevice);
  // The refused folder move leaves the source contents in place and creates nothing on the other
  // drive.
  EXPECT_EQ(ReadRaw(folder + "\\d.txt"), "d");
  EXPECT_FALSE(plat::DirectoryExists(other + "\\dati"));
  // Replacing is a rename in place: never a copy to another drive.
  EXPECT_FALSE(plat::MoveReplacing(file, other + "\\f.txt"));
  EXPECT_EQ(plat::LastFailure().nativeCode, kNotSameDevice);
  EXPECT_EQ(ReadRaw(file), "f");
  // A file is copied there and deleted here.
  EXPECT_TRUE(plat::MoveOrRename(file, other + "\\f.txt"));
  EXPECT_EQ(ReadRaw(other + "\\f.txt"), "f");
  EXPECT_FALSE(plat::FileExists(file));
}

// This is the update pattern: a finished copy is written to a temporary name, then MoveReplacing
// puts it over the target. The target gets the new content and the temporary file is gone.
TEST_F(Files, MoveReplacingPutsAFinishedCopyInPlace) {
  const std::string target = InScratch("Prog.exe"), temp = InScratch("Prog.exe.tmp");
  ASSERT_TRUE(WriteRaw(target, "vecchio"));
  ASSERT_TRUE(WriteRaw(InScratch("sorgente.exe"), "nuovo"));
  ASSERT_TRUE(plat::CopyOneFile(InScratch("sorgente.exe"), temp, false));
  ASSERT_TRUE(plat::SetAttributes(temp, plat::kAttrArchive | plat::kAttrSystem));
  EXPECT_TRUE(plat::MoveReplacing(temp, target));
  EXPECT_EQ(ReadRaw(target), "nuovo");
  EXPECT_FALSE(plat::FileExists(temp));
  EXPECT_EQ(DosBits(target), plat::kAttrArchive | plat::kAttrSystem);  // the new file's own
  // A missing target is simply made; a change of case only is no clash.
  ASSERT_TRUE(WriteRaw(temp, "terzo"));
  // With no existing target, MoveReplacing just creates it under the new name.
  EXPECT_TRUE(plat::MoveReplacing(temp, InScratch("Nuovo.exe")));
  EXPECT_EQ(ReadRaw(InScratch("Nuovo.exe")), "terzo");
  // "NUOVO.EXE" names the same file as "Nuovo.exe", so the case-only replace succeeds and the
  // content stays readable in any case.
  EXPECT_TRUE(plat::MoveReplacing(InScratch("Nuovo.exe"), InScratch("NUOVO.EXE")));
  EXPECT_EQ(ReadRaw(InScratch("nuovo.exe")), "terzo");
}

// A read-only or hidden target makes MoveReplacing fail with AccessDenied and leaves both files
// untouched. The target keeps its content and bits, and the temporary file still holds "nuovo", so
// the caller can retry.
TEST_F(Files, MoveReplacingLeavesAReadOnlyOrHiddenTargetAlone) {
  for (unsigned attributes : {plat::kAttrReadOnly, plat::kAttrHidden}) {
    const std::string target = InScratch("t" + std::to_string(attributes) + ".dat");
    const std::string temp = target + ".tmp";
    ASSERT_TRUE(WriteRaw(target, "vecchio"));
    ASSERT_TRUE(plat::SetAttributes(target, attributes | plat::kAttrArchive));
    ASSERT_TRUE(WriteRaw(temp, "nuovo"));
    EXPECT_FALSE(plat::MoveReplacing(temp, target)) << attributes;
    EXPECT_EQ(plat::LastFailure().error, plat::Error::AccessDenied) << attributes;
    EXPECT_EQ(ReadRaw(target), "vecchio") << attributes;
    EXPECT_EQ(DosBits(target), attributes | plat::kAttrArchive) << attributes;
    EXPECT_EQ(ReadRaw(temp), "nuovo") << attributes;
    // Once the caller has cleared the attribute, the copy goes in.
    ASSERT_TRUE(plat::SetAttributes(target, plat::kAttrArchive));
    EXPECT_TRUE(plat::MoveReplacing(temp, target)) << attributes;
    EXPECT_EQ(ReadRaw(target), "nuovo") << attributes;
  }
}

TEST_F(Files, CreateDirectory) {
  EXPECT_TRUE(plat::CreateOneDirectory(InScratch("uno")));
  // Creating an existing folder fails. "due\\tre" fails because its parent is missing:
  // CreateOneDirectory makes a single level only.
  EXPECT_FALSE(plat::CreateOneDirectory(InScratch("uno")));
  EXPECT_FALSE(plat::CreateOneDirectory(InScratch("due\\tre")));
  // A forward slash works as a separator, and a trailing backslash is accepted. The later
  // DirectoryExists checks find "Slash" under the spelling "SLASH".
  EXPECT_TRUE(plat::CreateOneDirectory(conf::Scratch() + "/Slash"));
  EXPECT_TRUE(plat::CreateOneDirectory(InScratch("finale\\")));
  EXPECT_TRUE(plat::DirectoryExists(InScratch("SLASH")));
  EXPECT_TRUE(plat::DirectoryExists(InScratch("finale")));
  ASSERT_TRUE(WriteRaw(InScratch("f.txt"), "x"));
  // An existing file with the same name blocks creating a folder there.
  EXPECT_FALSE(plat::CreateOneDirectory(InScratch("f.txt")));
}

TEST_F(Files, Attributes) {
  const std::string file = InScratch("f.txt");
  ASSERT_TRUE(WriteRaw(file, "x"));
  const struct {
    unsigned set;
    unsigned expected;
  } cases[] = {
      {plat::kAttrArchive, plat::kAttrArchive},
      {plat::kAttrArchive | plat::kAttrReadOnly, plat::kAttrArchive | plat::kAttrReadOnly},
      {plat::kAttrArchive | plat::kAttrHidden | plat::kAttrSystem, plat::kAttrArchive | plat::kAttrHidden | plat::kAttrSystem},
      {plat::kAttrArchive | plat::kAttrDirectory, plat::kAttrArchive},  // a file does not become a folder
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(plat::SetAttributes(file, c.set));
    // GetAttributes returns a long, hence the cast. On a file the directory bit passed to
    // SetAttributes is dropped: archive|directory reads back as archive.
    EXPECT_EQ(plat::GetAttributes(file), static_cast<long>(c.expected)) << c.set;
  }
  const std::string folder = InScratch("cartella");
  ASSERT_TRUE(plat::CreateOneDirectory(folder));
  // A new folder reports only the directory bit, with no archive. SetAttributes keeps that bit on
  // a folder whether or not it is passed: hidden gives directory|hidden, and passing directory
  // alone clears hidden again.
  EXPECT_EQ(plat::GetAttributes(folder), static_cast<long>(plat::kAttrDirectory));
  ASSERT_TRUE(plat::SetAttributes(folder, plat::kAttrHidden));
  EXPECT_EQ(plat::GetAttributes(folder), static_cast<long>(plat::kAttrDirectory | plat::kAttrHidden));
  ASSERT_TRUE(plat::SetAttributes(folder, plat::kAttrDirectory));
  EXPECT_EQ(plat::GetAttributes(folder), static_cast<long>(plat::kAttrDirectory));
  // A missing path reports plat::kInvalidAttributes, and setting its attributes fails.
  EXPECT_EQ(plat::GetAttributes(InScratch("manca")), plat::kInvalidAttributes);
  EXPECT_FALSE(plat::SetAttributes(InScratch("manca"), plat::kAttrArchive));
}

TEST_F(Files, PathsIgnoreCaseAndAcceptSlashes) {
  ASSERT_TRUE(plat::CreateOneDirectory(InScratch("Cartella")));
  ASSERT_TRUE(WriteRaw(InScratch("Cartella\\città.txt"), "x"));
  // Name matching ignores case, accented letters included ("città" against "CITTÀ"). Forward
  // slashes and "." or ".." parts resolve to the same file.
  EXPECT_TRUE(plat::FileExists(InScratch("CARTELLA\\CITTÀ.TXT")));
  EXPECT_TRUE(plat::FileExists(conf::Scratch() + "/cartella/città.txt"));
  EXPECT_TRUE(plat::FileExists(InScratch("cartella\\..\\Cartella\\.\\città.txt")));
  EXPECT_TRUE(plat::DirectoryExists(InScratch("cartella\\")));
  // A trailing separator is fine on a folder but makes a file path fail. FileExists is false for a
  // folder and DirectoryExists is false for a file.
  EXPECT_FALSE(plat::FileExists(InScratch("cartella\\città.txt\\")));
  EXPECT_FALSE(plat::FileExists(InScratch("cartella")));
  EXPECT_FALSE(plat::DirectoryExists(InScratch("cartella\\città.txt")));
  // A bare drive root counts as an existing directory.
  EXPECT_TRUE(plat::DirectoryExists("C:\\"));
}

TEST_F(Files, ListingReportsEverythingInNameOrder) {
  ASSERT_TRUE(WriteRaw(InScratch("zeta.txt"), "z"));
  ASSERT_TRUE(WriteRaw(InScratch("Alfa.txt"), "a"));
  ASSERT_TRUE(WriteRaw(InScratch("nascosto.sys"), "h"));
  ASSERT_TRUE(WriteRaw(InScratch("beta"), "b"));
  ASSERT_TRUE(plat::CreateOneDirectory(InScratch("Sotto")));
  ASSERT_TRUE(plat::SetAttributes(InScratch("nascosto.sys"), plat::kAttrHidden | plat::kAttrSystem | plat::kAttrArchive));
  ASSERT_TRUE(plat::SetAttributes(InScratch("zeta.txt"), plat::kAttrReadOnly | plat::kAttrArchive));
  std::vector<std::pair<std::string, unsigned>> seen;
  for (const plat::DirEntry& e : plat::ListDirectory(InScratch("*.*"))) {
    // Only the DOS bits and the directory bit are kept, so any other flags in an entry do not
    // affect the comparison.
    seen.emplace_back(e.name, e.attributes & (kDosBits | plat::kAttrDirectory));
  }
  // "." and ".." come first. The other names follow in order without regard to case, so Alfa,
  // beta, nascosto, Sotto, zeta. The hidden and system entry is listed too.
  const std::vector<std::pair<std::string, unsigned>> expected = {
      {".", plat::kAttrDirectory},
      {"..", plat::kAttrDirectory},
      {"Alfa.txt", plat::kAttrArchive},
      {"beta", plat::kAttrArchive},
      {"nascosto.sys", plat::kAttrHidden | plat::kAttrSystem | plat::kAttrArchive},
      {"Sotto", plat::kAttrDirectory},
      {"zeta.txt", plat::kAttrReadOnly | plat::kAttrArchive},
  };
  EXPECT_EQ(seen, expected);
}

TEST_F(Files, ListingPatterns) {
  for (const char* name : {"menu.lst", "b.lstx", "menu.lsx", "NOTE.LST", "x.txt"}) ASSERT_TRUE(WriteRaw(InScratch(name), "x"));
  auto names = [](const std::string& pattern) {
    std::vector<std::string> out;
    for (const plat::DirEntry& e : plat::ListDirectory(pattern)) out.push_back(e.name);
    return out;
  };
  // "*.lst" also matches a longer extension, through the short name Windows gives such a file.
  EXPECT_EQ(names(InScratch("*.lst")), (std::vector<std::string>{"b.lstx", "menu.lst", "NOTE.LST"}));
  // "?" stands for exactly one character, so it matches menu.lst and menu.lsx but not b.lstx.
  EXPECT_EQ(names(InScratch("menu.ls?")), (std::vector<std::string>{"menu.lst", "menu.lsx"}));
  // A name with no wildcard, given in another case, lists the one file under its stored spelling.
  EXPECT_EQ(names(InScratch("MENU.LST")), (std::vector<std::string>{"menu.lst"}));
  EXPECT_TRUE(names(InScratch("*.dwg")).empty());
  // No match, or a folder that does not exist, gives an empty list rather than an error.
  EXPECT_TRUE(names(InScratch("manca\\*.*")).empty());
  // Listing a drive root reports no "." or ".." entries.
  for (const std::string& name : names("C:\\*")) {
    EXPECT_NE(name, ".");
    EXPECT_NE(name, "..");
  }
}

TEST_F(Files, DriveTypes) {
  EXPECT_EQ(plat::DriveTypeOf("C:\\"), plat::DriveType::Fixed);
  EXPECT_EQ(plat::DriveTypeOf("c:\\"), plat::DriveType::Fixed);
  // A lower-case drive letter is accepted, and conf::kAbsentRoot reports Absent.
  EXPECT_EQ(plat::DriveTypeOf(conf::kAbsentRoot), plat::DriveType::Absent);
}

TEST_F(Files, TextLines) {
  const std::string file = InScratch("righe.txt");
  std::vector<std::string> lines;
  const struct {
    const char* bytes;
    std::vector<std::string> expected;
  } cases[] = {
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"uno\r\n\r\ndue\r\n", {"uno", "", "due"}},
      {"", {}},
      {"più €\n", {"più €"}},
  };
  int n = 0;
  // Lines split on CRLF, LF or a lone CR, with the terminators removed. A last line without a
  // terminator still counts, a trailing CRLF adds no empty line, an inner blank line is kept, and
  // an empty file gives no lines. The same vector is reused, so each read must replace its
  // content.
  for (const auto& c : cases) {
    const std::string path = InScratch("in" + std::to_string(n++) + ".txt");
    ASSERT_TRUE(WriteRaw(path, c.bytes));
    ASSERT_TRUE(plat::ReadTextLines(path, lines));
    EXPECT_EQ(lines, c.expected) << c.bytes;
  }
  EXPECT_FALSE(plat::ReadTextLines(InScratch("manca.txt"), lines));
  // A failed read also empties the vector, which still held the last case's lines.
  EXPECT_TRUE(lines.empty());

  ASSERT_TRUE(WriteRaw(file, "old content that is longer"));
  ASSERT_TRUE(plat::WriteTextLines(file, {"l1", "", "è"}));
  // WriteTextLines truncates the longer old content and ends every line, the last included, with
  // CRLF. "è" is stored as the single byte 0xE8.
  EXPECT_EQ(ReadRaw(file), "l1\r\n\r\n\xE8\r\n");
  EXPECT_FALSE(plat::WriteTextLines(InScratch("manca\\x.txt"), {"x"}));
  ASSERT_TRUE(plat::SetAttributes(file, plat::kAttrReadOnly));
  EXPECT_FALSE(plat::WriteTextLines(file, {"x"}));
  // Writing into a missing folder fails. Writing to a read-only file fails and leaves its bytes
  // unchanged.
  EXPECT_EQ(ReadRaw(file), "l1\r\n\r\n\xE8\r\n");
}

TEST_F(Files, CurrentDirectoryAndRelativePaths) {
  ASSERT_TRUE(WriteRaw(InScratch("rel.txt"), "r"));
  // After SetCurrentDirectory, CurrentDirectory returns exactly the conf::Scratch() string and
  // relative paths resolve there. A failed change to a missing folder leaves the current directory
  // as it was.
  ASSERT_TRUE(plat::SetCurrentDirectory(conf::Scratch()));
  EXPECT_EQ(plat::CurrentDirectory(), conf::Scratch());
  EXPECT_TRUE(plat::FileExists("rel.txt"));
  EXPECT_TRUE(plat::FileExists(".\\REL.TXT"));
  EXPECT_FALSE(plat::SetCurrentDirectory(InScratch("manca")));
  EXPECT_EQ(plat::CurrentDirectory(), conf::Scratch());
}

TEST_F(Files, ModuleFileNameIsTheRunningProgram) {
  const std::string module = plat::ModuleFileName();
  // The module name is a full path: more than seven characters, a drive letter followed by ':',
  // and a file that exists.
  ASSERT_GT(module.size(), 7u);
  EXPECT_EQ(module[1], ':');
  EXPECT_TRUE(plat::FileExists(module)) << module;
}

}  // namespace
