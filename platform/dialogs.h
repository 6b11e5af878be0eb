// Standard dialogs: message boxes, the folder picker, printing plain text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Button sets, icons and answers with the values of the Windows message box.
enum : int {
  kButtonsOk = 0,
  kButtonsOkCancel = 1,
  kButtonsAbortRetryIgnore = 2,
  kButtonsYesNoCancel = 3,
  kButtonsYesNo = 4,
  kButtonsRetryCancel = 5,
};
enum class MsgIcon { None, Error, Question, Warning, Information };
enum : int { kIdOk = 1, kIdCancel = 2, kIdAbort = 3, kIdRetry = 4, kIdIgnore = 5, kIdYes = 6, kIdNo = 7 };

// The window that owns message boxes, the folder picker and the print dialog when the installer has
// no active window of its own (0: none). The window toolkit registers the application window here.
void SetDialogOwner(std::uintptr_t window);

// Modal to the installer's windows. defaultButton is 1-based (1 = first button).
int ShowMessageBox(const std::string& text, const std::string& caption, int buttons, MsgIcon icon,
                   int defaultButton);

// The shell's folder picker rooted at the desktop, file-system folders only, nothing preselected.
// Returns false (and an empty path) on cancel or when the choice has no file-system path.
bool PickFolder(const std::string& title, std::string& path);

struct PrintFont {
  std::string face;
  int pointSize = 10;
  bool bold = false;
};
enum class PrintOutcome { Printed, Cancelled, Failed };
// Shows the print dialog and prints the lines in the font, one printed line per line, new pages as
// needed. Cancelled when the dialog was not confirmed (also when there is no printer: the dialog
// says so itself); Failed when the printer gave an error.
PrintOutcome PrintTextLines(const std::string& documentName, const std::vector<std::string>& lines,
                            const PrintFont& font);

}  // namespace plat
