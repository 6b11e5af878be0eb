// Shortcuts to an installed program: shell links in the user's special folders.
#pragma once
#include <string>

#include "wizard/safe_copy.h"

// Writes the shell link `linkName` + ".lnk" into the special folder named by `folderKind`, exactly one
// of "StartMenu", "Programs", "StartUp" and "Desktop". A link name with backslashes puts the link
// into the sub-folders its earlier parts name, each missing level created in turn (attributes:
// directory only). The link starts `target` in the target's own folder (with its trailing
// backslash) and shows the first icon of `iconFile`; a link of the same name is replaced.
// True when the link was written; false for an unknown folder kind or an unknown special folder, a
// link name without a last part, or a folder or link that could not be written. With `failures`,
// what the system refused is added there with its reason.
bool CreateShortcut(const std::string& target, const std::string& linkName, const std::string& folderKind,
                    const std::string& iconFile, FailureList* failures = nullptr);

// The shortcuts of an installed product: on the desktop, named `displayName`, and in the programs
// menu, in a group of that name. Both start `programFolder` + "\" + `exeName` and show the icon
// `programFolder` + "\ICO_" + `productCode` + ".ico". A shortcut that cannot be written is left out;
// with `failures`, why is added there.
void CreateProductShortcuts(const std::string& programFolder, const std::string& exeName,
                            const std::string& productCode, const std::string& displayName,
                            FailureList* failures = nullptr);
