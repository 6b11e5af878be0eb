// Stand-in for the shortcut writer while it is built elsewhere: the two links, without the
// folder attribute rules.
#include "wizard/shortcuts.h"

#include "platform/files.h"
#include "platform/shell.h"

// Writes the desktop link and the programs-menu link, the latter in a group named displayName.
// There is no folder-kind table or sub-folder attributes, and every result is ignored, so nothing
// is reported. An empty special-folder path skips its link.
void CreateProductShortcuts(const std::string& programFolder, const std::string& exeName, const std::string& productCode,
                            const std::string& displayName) {
  plat::ShellLink link;
  link.target = programFolder + "\\" + exeName;
  link.workingFolder = programFolder + "\\";
  link.iconFile = programFolder + "\\ICO_" + productCode + ".ico";
  const std::string desktop = plat::SpecialFolderPath(plat::SpecialFolder::DesktopDirectory);
  if (!desktop.empty()) plat::CreateShellLink(desktop + "\\" + displayName + ".lnk", link);
  const std::string programs = plat::SpecialFolderPath(plat::SpecialFolder::Programs);
  if (programs.empty()) return;
  plat::CreateOneDirectory(programs + "\\" + displayName);
  plat::CreateShellLink(programs + "\\" + displayName + "\\" + displayName + ".lnk", link);
}
