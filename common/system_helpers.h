// Thin wrappers over the message box and the shell that every window shares. Message boxes are
// modal to the installer's windows and return the button pressed (Yes 6, No 7, OK 1).
#pragma once
#include <string>

int AskYesNo(const std::string& text, const std::string& caption);           // Yes/No, question, Yes default
int AskYesNoDefaultNo(const std::string& text, const std::string& caption);  // Yes/No, question, No default
int ShowWarning(const std::string& text, const std::string& caption);        // OK, exclamation
int ShowInfo(const std::string& text, const std::string& caption);           // OK, information

// Question captioned "Messaggio Installazione" with the caller's button set (plat::kButtonsYesNo,
// ...), question icon, first button the default. The text is cut to 511 characters.
int AskInstallQuestion(const std::string& text, int buttons);

// The shell's folder picker under `title`. The chosen folder (no trailing backslash except for a
// drive root) and true; an empty path and false on cancel or a choice without a file-system path.
bool BrowseForFolder(const std::string& title, std::string& path);

// Moves a file or a folder with its contents to the recycle bin, without confirmation or progress.
// True when the shell reports success. An empty path, or one longer than 254 characters, is
// refused (false) rather than cut, which could name a different item.
bool DeleteToRecycleBin(const std::string& path);

// Copies `source` to `target` (an existing target is left untouched when `keepExisting`), then
// sets the target's attributes to archive only, copied or not: files from a read-only medium
// become writable. Failures are silent.
void CopyFileArchive(const std::string& source, const std::string& target, bool keepExisting);

// Root ("C:\") of the first drive from A to Z that is a fixed disk; empty when there is none.
std::string FirstDriveRoot();

// Weight of a file in the progress totals: always 1, totals count files.
int FileWeight(const std::string& path);
