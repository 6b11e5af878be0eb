// Splitting a text into lines and joining lines into one: the one splitter of the program (files,
// memo texts, text measuring).
#pragma once
#include <string>
#include <vector>

namespace plat {

// Lines end at CR LF, LF or CR; the ends are not kept. What a final line end means:
enum class LineBreaks {
  File,  // it closes the last line: "a\r\n" is one line, "a" too, and "" none
  Text,  // every line end starts a new line, as in a text box: "a\r\n" is "a" and "", "" one empty line
};

inline std::vector<std::string> SplitLines(const std::string& text, LineBreaks breaks) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) break;
    lines.push_back(text.substr(pos, end - pos));
    pos = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? end + 2 : end + 1;
  }
  if (pos < text.size() || breaks == LineBreaks::Text) lines.push_back(text.substr(pos));
  return lines;
}

namespace detail {

// A text file as lines (both backends).
inline std::vector<std::string> SplitTextLines(const std::string& bytes) { return SplitLines(bytes, LineBreaks::File); }

// Each line followed by CR LF.
inline std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace detail
}  // namespace plat
