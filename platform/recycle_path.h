// Which paths the recycle-bin delete takes, the same rule on both backends.
#pragma once
#include <string>

namespace plat {
namespace detail {

// The shell moves an item to the recycle bin only when it is named in full: a path the shell has to
// complete itself (relative "Dati", drive-relative "C:Dati", rooted "\Dati") is deleted for good.
// Wildcards would delete everything they match, and a root the whole drive or share. So only a drive
// path ("C:\...") or a share path ("\\server\share\...") naming something below its root is taken;
// "/" counts as "\". Names are counted as Windows reads them: "." stays, ".." goes back one level
// (never above the root), and trailing dots and blanks are dropped ("C:\Velto\.." and "C:\..." are
// roots). Device paths ("\\?\", "\\.\") are refused.
inline bool IsRecyclablePath(const std::string& path) {
  const auto separator = [](char c) { return c == '\\' || c == '/'; };
  const auto nextSeparator = [&](std::size_t from) {
    while (from < path.size() && !separator(path[from])) ++from;
    return from;
  };
  if (path.find_first_of("*?") != std::string::npos) return false;
  std::size_t below;  // where the names below the root begin
  const bool letter = !path.empty() && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  if (path.size() >= 3 && letter && path[1] == ':' && separator(path[2])) {
    below = 3;
  } else if (path.size() >= 2 && separator(path[0]) && separator(path[1])) {
    const std::size_t serverEnd = nextSeparator(2);
    const std::string server = path.substr(2, serverEnd - 2);
    if (server.empty() || server == "?" || server == "." || serverEnd >= path.size()) return false;
    const std::size_t shareEnd = nextSeparator(serverEnd + 1);
    if (shareEnd == serverEnd + 1 || shareEnd >= path.size()) return false;
    below = shareEnd + 1;
  } else {
    return false;
  }
  int depth = 0;
  for (std::size_t start = below; start < path.size();) {
    const std::size_t end = nextSeparator(start);
    std::string name = path.substr(start, end - start);
    start = end + 1;
    if (name == "..") {
      if (depth > 0) --depth;
      continue;
    }
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    if (!name.empty()) ++depth;
  }
  return depth > 0;
}

}  // namespace detail
}  // namespace plat
