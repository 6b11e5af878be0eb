// Shell services: special folders, starting programs, the recycle bin, shell links. Opening,
// starting, recycling and writing links record why they failed in plat::LastFailure (platform/error.h).
#pragma once
#include <string>

#include "platform/error.h"

namespace plat {

enum class SpecialFolder { DesktopDirectory, Programs, StartMenu, Startup, ProgramFiles, AppData };

std::string SpecialFolderPath(SpecialFolder folder);  // no trailing backslash; empty when unknown
// Opens a file with a verb ("open") in a working folder, shown normally, not waited for.
bool ShellOpen(const std::string& file, const std::string& verb, const std::string& workingFolder);
// Starts a command line shown normally, not waited for.
bool StartCommandLine(const std::string& commandLine);
// Moves a file or folder (with contents) to the recycle bin: undo allowed, no confirmation, no progress.
bool DeleteToRecycle(const std::string& path);

struct ShellLink {
  std::string target;
  std::string arguments;
  std::string workingFolder;
  std::string description;
  std::string iconFile;
  int iconIndex = 0;
};
// Writes a .lnk file. The folder that holds it must exist.
bool CreateShellLink(const std::string& linkPath, const ShellLink& link);

}  // namespace plat
