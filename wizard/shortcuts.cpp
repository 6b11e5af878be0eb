/*
 * Writes shell links into the user's special folders, named by a word looked up in a fixed table.
 * The link name's earlier parts become sub-folders, created one level at a time, and the link
 * starts its target in the target's folder. Each refusal goes into the optional failure list with
 * the system's last reason.
 */
#include "wizard/shortcuts.h"

#include "platform/files.h"
#include "platform/shell.h"

namespace {

struct FolderKind {
  const char* name;
  plat::SpecialFolder folder;
};

// The only words a caller may pass as folderKind; any other word leaves the folder empty, so
// CreateShortcut fails.
const FolderKind kFolderKinds[] = {
    {"StartMenu", plat::SpecialFolder::StartMenu},
    {"Programs", plat::SpecialFolder::Programs},
    {"StartUp", plat::SpecialFolder::Startup},
    {"Desktop", plat::SpecialFolder::DesktopDirectory},
};

// A folder and a name inside it, with one backslash between them.
std::string InFolder(const std::string& folder, const std::string& name) {
  // Example: "C:\P\" and "A.exe" give "C:\P\A.exe"; an empty folder gives "\A.exe".
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder + name;
  return folder + "\\" + name;
}

}  // namespace

bool CreateShortcut(const std::string& target, const std::string& linkName, const std::string& folderKind,
                    const std::string& iconFile, FailureList* failures) {
  // Falls back to Other when the system records no reason, so every added failure carries one;
  // always yields false.
  auto fail = [&](FileAction action, const std::string& path) {
    if (failures) {
      plat::Failure why = plat::LastFailure();
      if (!why) why.error = plat::Error::Other;
      failures->Add(action, path, why);
    }
    return false;
  };
  std::string folder;
  for (const FolderKind& kind : kFolderKinds)
    if (folderKind == kind.name) folder = plat::SpecialFolderPath(kind.folder);
  if (folder.empty()) {
    // An unknown kind or an empty special-folder path is reported against the bare link file name,
    // not a full path.
    if (failures) failures->Add(FileAction::CreateShortcut, linkName + ".lnk", plat::Failure{plat::Error::NotFound, 3});
    return false;
  }

  // The parts of the link name before its last backslash are folders inside the special folder.
  const std::size_t last = linkName.rfind('\\');
  const std::string name = last == std::string::npos ? linkName : linkName.substr(last + 1);
  if (name.empty()) return false;
  // For "G\Sub\App", last is 5: start 0 finds end 1 and adds G, start 2 finds end 5 and adds Sub,
  // start 6 exceeds last and the loop stops.
  for (std::size_t start = 0, end; last != std::string::npos && start <= last; start = end + 1) {
    end = linkName.find('\\', start);
    if (end == start) continue;  // two backslashes in a row add no level
    folder += "\\" + linkName.substr(start, end - start);
    if (!plat::DirectoryExists(folder)) {
      if (!plat::CreateOneDirectory(folder)) return fail(FileAction::CreateFolder, folder);
      // A refused attribute change is recorded, but the loop goes on because the folder itself
      // exists.
      if (!plat::SetAttributes(folder, plat::kAttrDirectory)) fail(FileAction::SetAttributes, folder);
    }
  }

  plat::ShellLink link;
  link.target = target;
  const std::size_t slash = target.find_last_of("\\/");
  if (slash != std::string::npos) link.workingFolder = target.substr(0, slash + 1);
  link.iconFile = iconFile;
  link.iconIndex = 0;
  const std::string linkPath = folder + "\\" + name + ".lnk";
  return plat::CreateShellLink(linkPath, link) || fail(FileAction::CreateShortcut, linkPath);
}

void CreateProductShortcuts(const std::string& programFolder, const std::string& exeName,
                            const std::string& productCode, const std::string& displayName, FailureList* failures) {
  const std::string target = InFolder(programFolder, exeName);
  const std::string icon = InFolder(programFolder, "ICO_" + productCode + ".ico");
  // Each call reports on its own, so a failed desktop link does not stop the programs-menu link.
  CreateShortcut(target, displayName, "Desktop", icon, failures);
  CreateShortcut(target, displayName + "\\" + displayName, "Programs", icon, failures);
}
