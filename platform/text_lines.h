// Splitting a text file into lines and joining lines into one, shared by both backends.
#pragma once
#include <string>
#include <vector>

namespace plat {
namespace detail {

// Lines end at CR LF, LF or CR; the ends are not kept. A last line without an end counts.
inline std::vector<std::string> SplitTextLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(pos));
      break;
    }
    lines.push_back(bytes.substr(pos, end - pos));
    pos = (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? end + 2 : end + 1;
  }
  return lines;
}

// Each line followed by CR LF.
inline std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace detail
}  // namespace plat
