// Text utilities: one table of cases per operation.
#include "common/text_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Positions count from 1 and 0 means not found; an empty search text and a difference in letter
// case also give 0.
TEST(TextUtils, TextPos) {
  struct Case { std::string find, text; int pos; };
  const std::vector<Case> cases = {
      {"b", "abc", 2}, {"abc", "abc", 1}, {"c", "abcabc", 3}, {"x", "abc", 0},
      {"", "abc", 0},  {"a", "", 0},       {"abcd", "abc", 0}, {"B", "abc", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TextPos(c.find, c.text), c.pos) << c.find << " in " << c.text;
}

// A length of zero or below gives "" for PadOrCut and for RepeatText.
TEST(TextUtils, PadRepeatAndSpaces) {
  EXPECT_EQ(PadOrCut("ab", 5, '.'), "ab...");
  EXPECT_EQ(PadOrCut("abcdef", 3, '.'), "abc");
  EXPECT_EQ(PadOrCut("abc", 3, '.'), "abc");
  EXPECT_EQ(PadOrCut("abc", 0, '.'), "");
  EXPECT_EQ(PadOrCut("abc", -4, '.'), "");

  EXPECT_EQ(RepeatText("ab", 3), "ababab");
  EXPECT_EQ(RepeatText("ab", 0), "");
  EXPECT_EQ(RepeatText("ab", -2), "");

  EXPECT_EQ(Spaces(3), "   ");
  EXPECT_EQ(Spaces(0), "");
  // By these cases Spaces keeps only the low 8 bits of its count: 256 gives no spaces, 260 gives 4
  // and -1 gives 255.
  EXPECT_EQ(Spaces(256), "");
  EXPECT_EQ(Spaces(260), "    ");
  EXPECT_EQ(Spaces(-1).size(), 255u);
}

// pos counts from 1: "abcdef" at 2 for 3 removes "bcd" and puts "XY" in its place, giving "aXYef".
TEST(TextUtils, ReplaceAt) {
  struct Case { std::string text; int pos, len; std::string ins, out; };
  const std::vector<Case> cases = {
      {"abcdef", 2, 3, "XY", "aXYef"},
      {"abcdef", 1, 0, "X", "Xabcdef"},
      {"abcdef", 5, 10, "X", "abcdX"},     // deletion stops at the end
      {"abcdef", 7, 2, "X", "abcdefX"},    // just past the end: nothing deleted, appended
      {"abcdef", 20, 2, "X", "abcdefX"},
      {"abcdef", 0, 2, "X", "Xabcdef"},    // before the start: nothing deleted, put in front
      {"", 1, 1, "X", "X"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReplaceAt(c.text, c.pos, c.len, c.ins), c.out) << c.text << " @" << c.pos << "/" << c.len;
}

TEST(TextUtils, TrimAndUpper) {
  // Each byte up to and including the space, control bytes such as 0x01 and 0x1F among them,
  // counts as blank at either end.
  EXPECT_EQ(TrimText(" \t a b \r\n"), "a b");
  EXPECT_EQ(TrimText(std::string("\x01x\x1F", 3)), "x");
  EXPECT_EQ(TrimText("   "), "");
  // Bytes from 0x80 up are characters (à, è, ...), never blanks.
  EXPECT_EQ(TrimText("\xE0 x \xA0"), "\xE0 x \xA0");

  // Only a to z change; accented bytes stay as they are, so "perché" becomes "PERCHé".
  EXPECT_EQ(UpperText("abz AZ 09 %prg%"), "ABZ AZ 09 %PRG%");
  EXPECT_EQ(UpperText("perché città"), "PERCHé CITTà");
}

// After the replacement come the most replacements to make, the occurrence to start from counting
// from 1, and whether case matters; a count of zero or an empty search text leaves the text alone.
TEST(TextUtils, ReplaceTextOccurrences) {
  struct Case { std::string text, find, repl; int most, first; bool cs; std::string out; };
  const std::vector<Case> cases = {
      {"%1\\a\\%1", "%1", "C:", 1, 1, false, "C:\\a\\%1"},
      {"%1\\a\\%1", "%1", "C:", 1, 2, false, "%1\\a\\C:"},
      {"%1\\a\\%1", "%1", "C:", 255, 1, false, "C:\\a\\C:"},
      {"%1\\a\\%1", "%1", "C:", 255, 3, false, "%1\\a\\%1"},   // fewer occurrences than skipped
      {"%1\\a\\%1", "%1", "C:", 0, 1, false, "%1\\a\\%1"},
      {"a%1b", "", "X", 255, 1, false, "a%1b"},
      {"xyz", "%1", "X", 255, 1, false, "xyz"},
      // Case-insensitive placeholder, rest of the text keeps its case.
      {"%Prg%\\Dati\\%PRG%\\%prg%", "%prg%", "C:\\Velto", 255, 1, false, "C:\\Velto\\Dati\\C:\\Velto\\C:\\Velto"},
      {"%Prg%\\%prg%", "%prg%", "X", 255, 1, true, "%Prg%\\X"},
      // A replacement containing the text to find is not searched again.
      {"%a%a", "%a", "%a%a", 255, 1, true, "%a%a%a%a"},
      {"aaaa", "aa", "a", 255, 1, true, "aa"},
      // Overlapping occurrences are taken from the left.
      {"aaa", "aa", "X", 255, 1, true, "Xa"},
      // An empty replacement lets the text on both sides meet and match again.
      {"aabb", "ab", "", 255, 1, true, ""},
      {"aabb", "ab", "", 1, 1, true, "ab"},
      // The masking character in the text to find never matches masked text.
      {"a_b_c", "_", "--", 255, 1, true, "a--b--c"},
      {"a_b_c", "_", "-", 255, 2, true, "a_b-c"},
      {"x__y", "__", "_", 255, 1, true, "x_y"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReplaceText(c.text, c.find, c.repl, c.most, c.first, c.cs), c.out)
        << c.text << " find " << c.find << " most " << c.most << " first " << c.first;
}

TEST(TextUtils, ReplaceTextHasNoLengthLimit) {
  const std::string deep = "%prg%\\" + std::string(300, 'd') + "\\%PRG%\\file.dat";
  const std::string root = "C:\\Programmi\\Velto\\" + std::string(40, 'r');
  // The root is 19 + 40 = 59 characters and goes in twice beside 300 others, so the 429-character
  // result passes 255 with nothing cut.
  const std::string out = ReplaceText(deep, "%prg%", root, 255, 1, false);
  EXPECT_EQ(out, root + "\\" + std::string(300, 'd') + "\\" + root + "\\file.dat");
  EXPECT_GT(out.size(), 255u);

  // Many occurrences in a long text: all of them up to the count asked for.
  const std::string many = RepeatText("%1;", 200);
  EXPECT_EQ(ReplaceText(many, "%1", "ab", 255, 1, true), RepeatText("ab;", 200));
  // Of 200 occurrences only 150 are replaced, so the last 50 "%1;" stay.
  EXPECT_EQ(ReplaceText(many, "%1", "ab", 150, 1, true), RepeatText("ab;", 150) + RepeatText("%1;", 50));
}

// Fields count from 1, and an index past the end or below 1 gives ""; NonEmptyFieldAt counts only
// non-empty fields, so in "a,,c" its field 2 is "c" while FieldAt's is "".
TEST(TextUtils, Fields) {
  struct Case { std::string text; int index; std::string sep, field, nonEmpty; };
  const std::vector<Case> cases = {
      {"a,b", 1, ",", "a", "a"},
      {"a,b", 2, ",", "b", "b"},
      {"a,b", 3, ",", "", ""},
      {"a,,c", 2, ",", "", "c"},
      {"a,,c", 3, ",", "c", ""},
      {"a,b", 0, ",", "", ""},
      {"a,b", -1, ",", "", ""},
      {"a,b", 2, "", "b", "b"},            // empty separator means ","
      {"", 1, ",", "", ""},
      {",a,", 1, ",", "", "a"},
      {",a,", 3, ",", "", ""},
      {"12--2017", 2, "-", "", "2017"},
      {"12--2017", 3, "-", "2017", ""},
      {"15-03-2017", 2, "-", "03", "03"},
      {"x|y|z", 3, "|", "z", "z"},
      {"A\xA7" "B\xA7" "C", 2, "\xA7", "B", "B"},   // "§" is one byte
      {"a,b|c", 2, "|", "c", "c"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FieldAt(c.text, c.index, c.sep), c.field) << "FieldAt " << c.text << " #" << c.index;
    EXPECT_EQ(NonEmptyFieldAt(c.text, c.index, c.sep), c.nonEmpty) << "NonEmptyFieldAt " << c.text << " #" << c.index;
  }
}

TEST(TextUtils, CountCharAndPosAfterSeparator) {
  // The second argument must be a single character: two characters or none count 0.
  EXPECT_EQ(CountChar("FNDPC", "N"), 1);
  EXPECT_EQ(CountChar("FNDPC", "NP"), 0);
  EXPECT_EQ(CountChar("FNDPC", ""), 0);
  EXPECT_EQ(CountChar("FNDPC", "X"), 0);
  EXPECT_EQ(CountChar("a\\b\\c\\", "\\"), 3);

  struct Case { std::string text; int n; std::string sep; int pos; };
  // The result is the 1-based position just past the n-th separator: in "A§B§C" they sit at 2 and
  // 4, so n = 2 gives 5; n = 0 gives 1, and too few separators or an empty separator give 0.
  const std::vector<Case> cases = {
      {"A\xA7" "B\xA7" "C", 2, "\xA7", 5},
      {"A\xA7" "B\xA7" "C", 1, "\xA7", 3},
      {"A\xA7" "B\xA7", 2, "\xA7", 5},      // separator at the end: just past it
      {"A\xA7" "B\xA7" "C", 3, "\xA7", 0},  // fewer separators than asked
      {"A\xA7" "B", 0, "\xA7", 1},
      {"ABC", 1, "", 0},
      {std::string(1500, 'x') + "\xA7" "y", 1, "\xA7", 1502},  // far into a long text
  };
  for (const Case& c : cases) EXPECT_EQ(PosAfterSeparator(c.text, c.n, c.sep), c.pos) << c.text << " n=" << c.n;
}

TEST(TextUtils, StripTrailingBackslashAndStartsWithDigit) {
  // Blanks are trimmed first, then one trailing backslash goes; a second one stays.
  EXPECT_EQ(StripTrailingBackslash("  C:\\Velto\\  "), "C:\\Velto");
  EXPECT_EQ(StripTrailingBackslash("C:\\Velto\\\\"), "C:\\Velto\\");
  EXPECT_EQ(StripTrailingBackslash("C:\\Velto"), "C:\\Velto");
  EXPECT_EQ(StripTrailingBackslash(""), "");

  EXPECT_TRUE(StartsWithDigit("0abc"));
  EXPECT_TRUE(StartsWithDigit("9"));
  // The first byte itself must be a digit; a leading space is not skipped.
  EXPECT_FALSE(StartsWithDigit(" 1"));
  EXPECT_FALSE(StartsWithDigit("a1"));
  EXPECT_FALSE(StartsWithDigit(""));
}

TEST(TextUtils, Integers) {
  struct Case { std::string text; bool is; int value; };
  // Blanks around the number and one sign are allowed, only decimal digits, and the value must fit
  // in 32 bits; anything refused reads as 0. The lowest value is written -2147483647 - 1 because
  // 2147483648 alone is not an int.
  const std::vector<Case> cases = {
      {"12", true, 12},        {" 12 ", true, 12},   {"\t-5\r\n", true, -5}, {"+7", true, 7},
      {"12a", false, 0},       {"a12", false, 0},    {"", false, 0},         {"   ", false, 0},
      {"1.5", false, 0},       {"-", false, 0},      {"1 2", false, 0},      {"0x10", false, 0},
      {"2147483647", true, 2147483647},              {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},                      {"99999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsInteger(c.text), c.is) << "[" << c.text << "]";
    EXPECT_EQ(IntegerOrZero(c.text), c.value) << "[" << c.text << "]";
  }
}

TEST(TextUtils, Numbers) {
  struct Case { std::string text; bool is; double value; };
  // A dot is the only decimal mark and exponents are taken, but not comma decimals, inf, nan, hex
  // floats, a value that overflows such as 1e999, or a sign apart from its digits.
  const std::vector<Case> cases = {
      {"4.10", true, 4.10},  {" 20 ", true, 20.0},   {"-.5", true, -0.5},  {"+2.", true, 2.0},
      {"1e3", true, 1000.0}, {"1.5E-2", true, 0.015}, {"-2e+1", true, -20.0},
      {"", false, 0.0},      {"4,10", false, 0.0},   {"1e", false, 0.0},   {".", false, 0.0},
      {"abc", false, 0.0},   {"inf", false, 0.0},    {"nan", false, 0.0},  {"1.2.3", false, 0.0},
      {"0x1p3", false, 0.0}, {"1e999", false, 0.0},  {"- 1", false, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsNumber(c.text), c.is) << "[" << c.text << "]";
    EXPECT_DOUBLE_EQ(NumberOrZero(c.text), c.value) << "[" << c.text << "]";
  }
}

}  // namespace
