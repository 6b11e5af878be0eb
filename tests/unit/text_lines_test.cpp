// The one line splitter: a file's lines and a text box's lines.
#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The File view drops the empty line after a final break and the Text view keeps it, so "" is no
// lines as a file but one empty line in a text box; CR, LF and CRLF each end a line, and a NUL
// byte stays inside its line.
TEST(TextLines, FileAndTextBoxViewsDifferOnlyAtTheEnd) {
  struct Case {
    std::string text;
    Lines file, box;
  };
  const Case cases[] = {
      {"", {}, {""}},
      {"a", {"a"}, {"a"}},
      {"a\r\n", {"a"}, {"a", ""}},
      {"a\r\nb", {"a", "b"}, {"a", "b"}},
      {"a\nb\rc\r\nd", {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
      {"\r\n", {""}, {"", ""}},
      {"a\n\r\nb", {"a", "", "b"}, {"a", "", "b"}},
      {"a\r\rb", {"a", "", "b"}, {"a", "", "b"}},  // CR CR is two ends
      {"a\n\r", {"a", ""}, {"a", "", ""}},         // LF CR is two ends too
      {std::string("x\0y\n", 4), {std::string("x\0y", 3)}, {std::string("x\0y", 3), ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::SplitLines(c.text, plat::LineBreaks::File), c.file) << c.text;
    EXPECT_EQ(plat::SplitLines(c.text, plat::LineBreaks::Text), c.box) << c.text;
  }
}

TEST(TextLines, JoinedFileLinesSplitBackTheSame) {
  const Lines lines = {"uno", "", "due è", "tre"};
  // Every line, the last one too, ends with CRLF, so splitting gives back the same four lines with
  // the accented bytes untouched.
  EXPECT_EQ(plat::detail::JoinTextLines(lines), "uno\r\n\r\ndue è\r\ntre\r\n");
  EXPECT_EQ(plat::detail::SplitTextLines(plat::detail::JoinTextLines(lines)), lines);
}

}  // namespace
