/*
 * Wraps the platform message box, folder picker, recycle-bin delete, file copy and drive query
 * behind small functions with fixed button sets, icons and limits. Each message function returns
 * the platform's button result unchanged. The last ShowMessageBox argument picks the default
 * button, 1 for the first and 2 for the second.
 */
#include "common/system_helpers.h"

#include "localization/translate.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/shell.h"

namespace {

const std::size_t kQuestionTextLimit = 511;
const std::size_t kRecyclePathLimit = 254;

}  // namespace

int AskYesNo(const std::string& text, const std::string& caption) {
  return plat::ShowMessageBox(text, caption, plat::kButtonsYesNo, plat::MsgIcon::Question, 1);
}

int AskYesNoDefaultNo(const std::string& text, const std::string& caption) {
  return plat::ShowMessageBox(text, caption, plat::kButtonsYesNo, plat::MsgIcon::Question, 2);
}

int ShowWarning(const std::string& text, const std::string& caption) {
  return plat::ShowMessageBox(text, caption, plat::kButtonsOk, plat::MsgIcon::Warning, 1);
}

int ShowInfo(const std::string& text, const std::string& caption) {
  return plat::ShowMessageBox(text, caption, plat::kButtonsOk, plat::MsgIcon::Information, 1);
}

int AskInstallQuestion(const std::string& text, int buttons) {
  return plat::ShowMessageBox(text.substr(0, kQuestionTextLimit), TranslateText("Messaggio Installazione"), buttons,
                              plat::MsgIcon::Question, 1);
}

bool BrowseForFolder(const std::string& title, std::string& path) {
  // The path is cleared before the picker runs and again on failure, so a picker that writes a
  // partial path and then fails still leaves the caller an empty one.
  path.clear();
  if (plat::PickFolder(title, path) && !path.empty()) return true;
  path.clear();
  return false;
}

bool DeleteToRecycleBin(const std::string& path) {
  if (path.empty() || path.size() > kRecyclePathLimit) return false;
  // The length test comes first, so an over-long path never reaches the shell call.
  return plat::DeleteToRecycle(path);
}

void CopyFileArchive(const std::string& source, const std::string& target, bool keepExisting) {
  plat::CopyOneFile(source, target, keepExisting);
  plat::SetAttributes(target, plat::kAttrArchive);
}

std::string FirstDriveRoot() {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    // Tries "A:\" through "Z:\" in order, so with several fixed disks the lowest letter wins.
    const std::string root = std::string(1, letter) + ":\\";
    if (plat::DriveTypeOf(root) == plat::DriveType::Fixed) return root;
  }
  return std::string();
}

int FileWeight(const std::string&) { return 1; }
