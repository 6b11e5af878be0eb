#include "wizard/shortcuts.h"

#include "platform/files.h"
#include "platform/shell.h"

namespace {

struct FolderKind {
  const char* name;
  plat::SpecialFolder folder;
};

const FolderKind kFolderKinds[] = {
    {"StartMenu", plat::SpecialFolder::StartMenu},
    {"Programs", plat::SpecialFolder::Programs},
    {"StartUp", plat::SpecialFolder::Startup},
    {"Desktop", plat::SpecialFolder::DesktopDirectory},
};

// A folder and a name inside it, with one backslash between them.
std::string InFolder(const std::string& folder, const std::string& name) {
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder + name;
  return folder + "\\" + name;
}

}  // namespace

bool CreateShortcut(const std::string& target, const std::string& linkName, const std::string& folderKind,
                    const std::string& iconFile) {
  std::string folder;
  for (const FolderKind& kind : kFolderKinds)
    if (folderKind == kind.name) folder = plat::SpecialFolderPath(kind.folder);
  if (folder.empty()) return false;

  // The parts of the link name before its last backslash are folders inside the special folder.
  const std::size_t last = linkName.rfind('\\');
  const std::string name = last == std::string::npos ? linkName : linkName.substr(last + 1);
  if (name.empty()) return false;
  for (std::size_t start = 0, end; last != std::string::npos && start <= last; start = end + 1) {
    end = linkName.find('\\', start);
    if (end == start) continue;  // two backslashes in a row add no level
    folder += "\\" + linkName.substr(start, end - start);
    if (!plat::DirectoryExists(folder)) {
      if (!plat::CreateOneDirectory(folder)) return false;
      plat::SetAttributes(folder, plat::kAttrDirectory);
    }
  }

  plat::ShellLink link;
  link.target = target;
  const std::size_t slash = target.find_last_of("\\/");
  if (slash != std::string::npos) link.workingFolder = target.substr(0, slash + 1);
  link.iconFile = iconFile;
  link.iconIndex = 0;
  return plat::CreateShellLink(folder + "\\" + name + ".lnk", link);
}

void CreateProductShortcuts(const std::string& programFolder, const std::string& exeName,
                            const std::string& productCode, const std::string& displayName) {
  const std::string target = InFolder(programFolder, exeName);
  const std::string icon = InFolder(programFolder, "ICO_" + productCode + ".ico");
  CreateShortcut(target, displayName, "Desktop", icon);
  CreateShortcut(target, displayName + "\\" + displayName, "Programs", icon);
}
