// Profile (INI) reads and writes: what the system does with blanks, case, quotes, duplicates,
// comments, line ends and the rest of the file.
#include <string>
#include <vector>

#include "platform/profile.h"
#include "platform/files.h"
#include "tests/conformance/backend.h"

namespace {

using conf::InScratch;
using conf::ReadRaw;
using conf::WriteRaw;
using Lines = std::vector<std::string>;

class ProfileRead : public conf::MachineTest {
 protected:
  // Fixture writes exactly the given bytes into a scratch file and returns its path, so each test
  // sets line ends, mark and blanks byte for byte; EXPECT_TRUE records a failed write without
  // stopping the test.
  std::string Fixture(const std::string& name, const std::string& bytes) {
    const std::string path = InScratch(name);
    EXPECT_TRUE(WriteRaw(path, bytes));
    return path;
  }
};

// Write tests reuse Fixture; the separate fixture name only groups them.
class ProfileWrite : public ProfileRead {};

// CRLF throughout, with the same section twice under different case and blanks ("[ Sec A ]", "[sec
// a]") and one line for each parsing rule checked below; "KEY1" repeats "Key1" to show which
// duplicate counts.
const char kMixed[] =
    "; intestazione\r\n"
    "[ Sec A ]\r\n"
    " Key1 = value one \r\n"
    "\ttabbed\t=\ttab value\t\r\n"
    "key2=  \"quoted\"  \r\n"
    "key3=' single '\r\n"
    "key4=\"unbalanced\r\n"
    "key5=mid\"quote\"\r\n"
    "KEY1=second\r\n"
    "just text\r\n"
    ";k=commented\r\n"
    "#hash=1\r\n"
    "inline=a ; not a comment\r\n"
    "eq=a=b\r\n"
    "empty=\r\n"
    "\r\n"
    "[sec a]\r\n"
    "onlysecond=x\r\n";

// Every case is read with the default "dflt", so "dflt" as expected marks a key not found, while
// the key "empty" shows that a present key with no value gives "" instead.
TEST_F(ProfileRead, ValuesOfKeys) {
  const std::string ini = Fixture("mixed.ini", kMixed);
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"Sec A", "Key1", "value one"},        // blanks around section, key and value
      {" sec a ", "KEY1 ", "value one"},     // case and blanks of the request; the first duplicate wins
      {"SEC A", "tabbed", "tab value"},      // tabs are blanks
      {"Sec A", "key2", "quoted"},           // matching quotes go
      {"Sec A", "key3", " single "},
      {"Sec A", "key4", "\"unbalanced"},     // others stay
      {"Sec A", "key5", "mid\"quote\""},
      {"Sec A", ";k", "commented"},          // a comment line can still be read as a key
      {"Sec A", "#hash", "1"},               // "#" starts no comment
      {"Sec A", "inline", "a ; not a comment"},
      {"Sec A", "eq", "a=b"},
      {"Sec A", "empty", ""},
      {"Sec A", "just text", "dflt"},        // a line without "=" is no key
      {"Sec A", "onlysecond", "dflt"},       // only the first of duplicate sections is searched
      {"Sec A", "missing", "dflt"},
      {"No section", "Key1", "dflt"},
  };
  // The streamed section and key name which row failed.
  for (const Case& c : cases) {
    EXPECT_EQ(plat::ProfileReadString(ini, c.section, c.key, "dflt"), c.expected) << c.section << " / " << c.key;
  }
}

// The section listing keeps each line of the first matching section, trimmed around "=" with
// quotes kept; lines starting with ";" and the blank line are dropped, but "just text" stays. The
// key list takes only lines with "=", so "Key1" and "KEY1" both appear and "just text" does not.
TEST_F(ProfileRead, WholeSectionAndKeyList) {
  const std::string ini = Fixture("mixed.ini", kMixed);
  EXPECT_EQ(plat::ProfileReadSection(ini, "sec a"),
            (Lines{"Key1=value one", "tabbed=tab value", "key2=\"quoted\"", "key3=' single '", "key4=\"unbalanced",
                   "key5=mid\"quote\"", "KEY1=second", "just text", "#hash=1", "inline=a ; not a comment", "eq=a=b",
                   "empty="}));
  EXPECT_EQ(plat::ProfileSectionKeys(ini, "Sec A"),
            (Lines{"Key1", "tabbed", "key2", "key3", "key4", "key5", "KEY1", "#hash", "inline", "eq", "empty"}));
  // A missing section, or a missing file, gives an empty list instead of an error.
  EXPECT_TRUE(plat::ProfileReadSection(ini, "No section").empty());
  EXPECT_TRUE(plat::ProfileSectionKeys(ini, "No section").empty());
  EXPECT_TRUE(plat::ProfileSectionKeys(InScratch("none.ini"), "Sec A").empty());
}

TEST_F(ProfileRead, SectionHeaders) {
  // "[]" counts as a header with an empty name: it ends section "sec", so z=3 is not listed with
  // it.
  const std::string ini = Fixture("h.ini", "[a]b]\r\nk=1\r\n[sec] coda\r\nt=2\r\n[rotta\r\n[]\r\nz=3\r\n");
  EXPECT_EQ(plat::ProfileReadString(ini, "a]b", "k"), "1");  // the name runs to the last "]"
  EXPECT_EQ(plat::ProfileReadString(ini, "a", "k", "d"), "d");
  EXPECT_EQ(plat::ProfileReadString(ini, "sec", "t"), "2");  // text after "]" is ignored
  EXPECT_EQ(plat::ProfileReadString(ini, "sec] coda", "t", "d"), "d");
  EXPECT_EQ(plat::ProfileReadSection(ini, "SEC"), (Lines{"t=2", "[rotta"}));  // no "]": an ordinary line
}

// Only trailing spaces are cut from the default: "  def  " gives "  def", while "d \t" ends in a
// tab and comes back whole; with no default a missing key reads "".
TEST_F(ProfileRead, DefaultsLoseTrailingSpaces) {
  const std::string ini = Fixture("d.ini", "[a]\r\nk=v\r\n");
  EXPECT_EQ(plat::ProfileReadString(ini, "a", "missing", "  def  "), "  def");
  EXPECT_EQ(plat::ProfileReadString(InScratch("none.ini"), "a", "k", " d  "), " d");
  EXPECT_EQ(plat::ProfileReadString(ini, "a", "missing", "d \t"), "d \t");
  EXPECT_EQ(plat::ProfileReadString(InScratch("none.ini"), "a", "k"), "");
}

// The LF file also has a blank line and no final line end; the CR file uses bare CR only.
TEST_F(ProfileRead, LineEnds) {
  const struct {
    const char* name;
    const char* bytes;
  } files[] = {
      {"crlf.ini", "[a]\r\nk=1\r\n[b]\r\nk=2\r\n"},
      {"lf.ini", "[a]\nk=1\n\n[b]\nk=2"},
      {"cr.ini", "[a]\rk=1\r[b]\rk=2\r"},
  };
  for (const auto& f : files) {
    const std::string ini = Fixture(f.name, f.bytes);
    EXPECT_EQ(plat::ProfileReadString(ini, "a", "k"), "1") << f.name;
    EXPECT_EQ(plat::ProfileReadString(ini, "b", "k"), "2") << f.name;
  }
}

TEST_F(ProfileRead, BytesAbove127PassUnchanged) {
  const std::string ini = Fixture("accenti.ini", "[Menù]\r\ncittà=perché € «x»\r\n");
  EXPECT_EQ(plat::ProfileReadString(ini, "Menù", "città"), "perché € «x»");
  EXPECT_EQ(plat::ProfileReadString(ini, "Menù", "città"), "perch\xE9 \x80 \xABx\xBB");
  // A UTF-8 file with its mark reads in the ANSI code page.
  const std::string utf8 = Fixture("utf8.ini", "\xEF\xBB\xBF[a]\r\nk=caff\xC3\xA8 \xE2\x82\xAC\r\n");
  EXPECT_EQ(plat::ProfileReadString(utf8, "a", "k"), "caff\xE8 \x80");
}

// Traced cases: " 12 " is trimmed to 12; "12a" stops at the letter, giving 12; "a12" gives 0, not
// the default; "012" is decimal 12; "0x10" is 16 and "-0x10" is -16; quotes are dropped before "7"
// is parsed; only an empty or missing value gives the default.
TEST_F(ProfileRead, Integers) {
  const std::string ini = Fixture("n.ini",
                                  "[n]\r\nplain=12\r\nblanks= 12 \r\ntail=12a\r\nneg=-5\r\nhex=0x10\r\nlead=a12\r\n"
                                  "empty=\r\nplus=+7\r\nzero=012\r\nquoted=\"7\"\r\nminushex=-0x10\r\n");
  const struct {
    const char* key;
    int expected;
  } cases[] = {
      {"plain", 12}, {"blanks", 12}, {"tail", 12}, {"neg", -5},      {"hex", 16},  {"lead", 0},
      {"empty", 99}, {"plus", 7},    {"zero", 12}, {"quoted", 7},    {"minushex", -16}, {"missing", 99},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::ProfileReadInt(ini, "n", c.key, 99), c.expected) << c.key;
  // A missing file also gives the default.
  EXPECT_EQ(plat::ProfileReadInt(InScratch("none.ini"), "n", "plain", -3), -3);
}

// "A" matches the first "[a]"; the new key goes after its last non-blank line "linea", and the
// rewrite drops the blank line before "[b]".
TEST_F(ProfileWrite, NewKeyGoesAtEndOfFirstSectionOfThatName) {
  const std::string ini = Fixture("k.ini", "[a]\r\nk=1\r\n; nota\r\nlinea\r\n\r\n[b]\r\nx=1\r\n[A]\r\nz=9\r\n");
  ASSERT_TRUE(plat::ProfileWriteString(ini, "A", "n", "2"));
  EXPECT_EQ(ReadRaw(ini), "[a]\r\nk=1\r\n; nota\r\nlinea\r\nn=2\r\n[b]\r\nx=1\r\n[A]\r\nz=9\r\n");
  // Writing a key that only the second duplicate section has still goes to the first.
  ASSERT_TRUE(plat::ProfileWriteString(ini, "a", "z", "1"));
  EXPECT_EQ(plat::ProfileReadString(ini, "a", "z"), "1");
  // The second write lands after n=2, and z=9 in "[A]" is left as it was.
  EXPECT_EQ(ReadRaw(ini), "[a]\r\nk=1\r\n; nota\r\nlinea\r\nn=2\r\nz=1\r\n[b]\r\nx=1\r\n[A]\r\nz=9\r\n");
}

// The last line, which had no line end, gets CRLF, and the new section follows it with no blank
// line.
TEST_F(ProfileWrite, NewSectionGoesAtEndWithoutBlankLine) {
  const std::string ini = Fixture("s.ini", "[a]\r\nk=1");
  ASSERT_TRUE(plat::ProfileWriteString(ini, "New Sec", "k", "v"));
  EXPECT_EQ(ReadRaw(ini), "[a]\r\nk=1\r\n[New Sec]\r\nk=v\r\n");
}

// One changed key rewrites the whole file: every line end becomes CRLF, blanks around "=" and
// inside headers go, blank and blank-only lines are removed, and comment lines are trimmed like
// keys. The key keeps the file's spelling "Key1", and only the first of "dup"/"DUP" changes.
TEST_F(ProfileWrite, RewriteKeepsOtherLinesAndNormalisesThem) {
  const std::string ini = Fixture("r.ini",
                                  "; in testa\n"
                                  "[ Sec A ]\n"
                                  " Key1 = uno \n"
                                  "\n"
                                  "just text\n"
                                  ";c = commento\n"
                                  "#h = 2\n"
                                  "  \n"
                                  "dup=1\r\n"
                                  "DUP=2\r\n"
                                  "q = \"a b\" \n"
                                  "[Other]\n"
                                  "x=1\n");
  ASSERT_TRUE(plat::ProfileWriteString(ini, "sec a", "KEY1", "nuovo"));
  ASSERT_TRUE(plat::ProfileWriteString(ini, "sec a", "dup", "3"));
  EXPECT_EQ(ReadRaw(ini),
            "; in testa\r\n"
            "[Sec A]\r\n"
            "Key1=nuovo\r\n"
            "just text\r\n"
            ";c=commento\r\n"
            "#h=2\r\n"
            "dup=3\r\n"
            "DUP=2\r\n"
            "q=\"a b\"\r\n"
            "[Other]\r\n"
            "x=1\r\n");
}

// " v " trims to the value being written, so the file stays byte for byte, LF and blank line
// included; keys match without case, but values are compared with it.
TEST_F(ProfileWrite, SameValueLeavesFileUntouched) {
  const std::string original = "[a]\n k = v \n\n[b]\ny=\"2\"\n";
  const std::string ini = Fixture("same.ini", original);
  EXPECT_TRUE(plat::ProfileWriteString(ini, "A", "K", "v"));
  EXPECT_EQ(ReadRaw(ini), original);
  // A value with different case is a different value.
  EXPECT_TRUE(plat::ProfileWriteString(ini, "a", "k", "V"));
  EXPECT_EQ(ReadRaw(ini), "[a]\r\nk=V\r\n[b]\r\ny=\"2\"\r\n");
}

// The file does not exist yet and is created. "  x  " is stored as "x  " and reads back as "x";
// "\"q\"" keeps its quotes in the file but reads as q; "empty" reads "" rather than the default.
TEST_F(ProfileWrite, ValueBlanksQuotesAndHighBytes) {
  const std::string ini = InScratch("v.ini");
  ASSERT_TRUE(plat::ProfileWriteString(ini, "Menù", "città", "àè\x80\x9F"));
  ASSERT_TRUE(plat::ProfileWriteString(ini, "Menù", "quoted", "\"q\""));
  ASSERT_TRUE(plat::ProfileWriteString(ini, "Menù", "empty", ""));
  ASSERT_TRUE(plat::ProfileWriteString(ini, "Menù", "padded", "  x  "));  // leading blanks go at once
  EXPECT_EQ(plat::ProfileReadString(ini, "MENù", "città"), "àè\x80\x9F");
  EXPECT_EQ(plat::ProfileReadString(ini, "Menù", "padded"), "x");
  EXPECT_EQ(plat::ProfileReadString(ini, "Menù", "quoted"), "q");
  EXPECT_EQ(plat::ProfileReadString(ini, "Menù", "empty", "d"), "");
  EXPECT_EQ(ReadRaw(ini), "[Men\xF9]\r\ncitt\xE0=\xE0\xE8\x80\x9F\r\nquoted=\"q\"\r\nempty=\r\npadded=x  \r\n");
}

// A line without "=" matches the key without case, keeps its own spelling and gets "=" and the
// value appended.
TEST_F(ProfileWrite, LineWithoutEqualsTakesTheValue) {
  const std::string ini = Fixture("t.ini", "[a]\r\njust text\r\n");
  ASSERT_TRUE(plat::ProfileWriteString(ini, "a", "JUST TEXT", "ora"));
  EXPECT_EQ(ReadRaw(ini), "[a]\r\njust text=ora\r\n");
}

// With the mark present, the single byte written is stored as the same two-byte sequence that ends
// key k's value.
TEST_F(ProfileWrite, Utf8FileStaysUtf8) {
  const std::string ini = Fixture("u.ini", "\xEF\xBB\xBF[a]\r\nk=caff\xC3\xA8\r\n");
  ASSERT_TRUE(plat::ProfileWriteString(ini, "a", "n", "\xE8"));
  EXPECT_EQ(ReadRaw(ini), "\xEF\xBB\xBF[a]\r\nk=caff\xC3\xA8\r\nn=\xC3\xA8\r\n");
}

// A missing folder fails without creating the file; a read-only file fails and keeps its content.
TEST_F(ProfileWrite, FilesAndFolders) {
  const std::string created = InScratch("nuovo.ini");
  ASSERT_TRUE(plat::ProfileWriteString(created, "S", "k", "v"));
  EXPECT_EQ(ReadRaw(created), "[S]\r\nk=v\r\n");

  EXPECT_FALSE(plat::ProfileWriteString(InScratch("manca\\x.ini"), "S", "k", "v"));
  EXPECT_FALSE(plat::FileExists(InScratch("manca\\x.ini")));

  const std::string locked = Fixture("ro.ini", "[a]\r\nk=v\r\n");
  ASSERT_TRUE(plat::SetAttributes(locked, plat::kAttrReadOnly));
  EXPECT_FALSE(plat::ProfileWriteString(locked, "a", "k", "w"));
  EXPECT_EQ(ReadRaw(locked), "[a]\r\nk=v\r\n");
}

// Deletion removes only the first match, "k=1", so "K=2" becomes what key k reads; the rewrite
// also drops the blank line.
TEST_F(ProfileWrite, DeleteKey) {
  const std::string ini = Fixture("del.ini", "[a]\r\nk=1\r\nK=2\r\nj=3\r\n\r\n[b]\r\nk=4\r\n");
  ASSERT_TRUE(plat::ProfileDeleteKey(ini, "A", "k"));
  EXPECT_EQ(ReadRaw(ini), "[a]\r\nK=2\r\nj=3\r\n[b]\r\nk=4\r\n");
  EXPECT_EQ(plat::ProfileReadString(ini, "a", "k"), "2");

  const std::string before = ReadRaw(ini);
  // A key that is not there still counts as success, and the file keeps every byte.
  EXPECT_TRUE(plat::ProfileDeleteKey(ini, "a", "nothere"));
  EXPECT_EQ(ReadRaw(ini), before);

  ASSERT_TRUE(plat::ProfileDeleteKey(ini, "b", "k"));
  // Removing the last key leaves the empty header in place.
  EXPECT_EQ(ReadRaw(ini), "[a]\r\nK=2\r\nj=3\r\n[b]\r\n");

  // A missing file also counts as success, and no file is created.
  EXPECT_TRUE(plat::ProfileDeleteKey(InScratch("none.ini"), "a", "k"));
  EXPECT_FALSE(plat::FileExists(InScratch("none.ini")));
}

}  // namespace
