// Dialogs on the simulated machine: answered from the test's script and recorded.
#include <vector>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/sim/machine.h"

using namespace sim::detail;

namespace {

const char* KindName(sim::DialogKind kind) {
  switch (kind) {
    case sim::DialogKind::MessageBox: return "message box";
    case sim::DialogKind::FolderPicker: return "folder picker";
    case sim::DialogKind::Print: return "print dialog";
  }
  // Reached only for a value outside the listed kinds.
  return "dialog";
}

// The next script entry when it is for this kind of dialog; otherwise the failure is reported.
bool NextExpectation(sim::DialogKind kind, const std::string& what, Expectation& out) {
  Machine& m = M();
  if (m.script.empty()) {
    ReportFailure(std::string("unexpected ") + KindName(kind) + ": " + what);
    return false;
  }
  // An entry for another kind is reported and left at the front of the script. PendingDialogs
  // still counts it, and the next matching dialog can take it.
  if (m.script.front().kind != kind) {
    ReportFailure(std::string("expected a ") + KindName(m.script.front().kind) + ", got a " + KindName(kind) + ": " +
                  what);
    return false;
  }
  out = m.script.front();
  m.script.pop_front();
  return true;
}

// Maps a button set to its button ids in order, which is the order a 1-based default button
// indexes. Any unlisted set gives OK alone.
std::vector<int> ButtonIds(int buttons) {
  switch (buttons) {
    case plat::kButtonsOkCancel: return {plat::kIdOk, plat::kIdCancel};
    case plat::kButtonsAbortRetryIgnore: return {plat::kIdAbort, plat::kIdRetry, plat::kIdIgnore};
    case plat::kButtonsYesNoCancel: return {plat::kIdYes, plat::kIdNo, plat::kIdCancel};
    case plat::kButtonsYesNo: return {plat::kIdYes, plat::kIdNo};
    case plat::kButtonsRetryCancel: return {plat::kIdRetry, plat::kIdCancel};
    default: return {plat::kIdOk};
  }
}

std::string WithoutTrailingBackslash(std::string path) {
  while (path.size() > 3 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  return path;
}

}  // namespace

namespace plat {

void SetDialogOwner(std::uintptr_t window) { M().dialogOwner = window; }

int ShowMessageBox(const std::string& text, const std::string& caption, int buttons, MsgIcon icon,
                   int defaultButton) {
  sim::DialogRecord record;
  record.kind = sim::DialogKind::MessageBox;
  record.text = text;
  record.caption = caption;
  record.buttons = buttons;
  record.icon = icon;
  record.defaultButton = defaultButton;
  const std::vector<int> ids = ButtonIds(buttons);
  // The default button is 1-based. With Yes/No/Cancel, 2 picks kIdNo. Zero or a value past the
  // last button falls back to the first.
  const int byDefault = defaultButton >= 1 && defaultButton <= static_cast<int>(ids.size()) ? ids[defaultButton - 1] : ids[0];
  record.answer = byDefault;
  Expectation expected;
  if (NextExpectation(sim::DialogKind::MessageBox, "\"" + caption + "\": " + text, expected)) {
    // kAnswerDefault keeps the default button. An answer that is not one of the offered buttons is
    // reported, and the default stands.
    if (expected.answer != sim::kAnswerDefault) {
      bool offered = false;
      for (int id : ids) offered = offered || id == expected.answer;
      if (offered) {
        record.answer = expected.answer;
      } else {
        ReportFailure("scripted answer " + std::to_string(expected.answer) + " is not a button of \"" + caption +
                      "\": " + text);
      }
    }
  }
  // Each box is recorded, whether or not the script expected it.
  M().dialogs.push_back(record);
  return record.answer;
}

bool PickFolder(const std::string& title, std::string& path) {
  sim::DialogRecord record;
  record.kind = sim::DialogKind::FolderPicker;
  record.text = title;
  Expectation expected;
  // A cancel, a missing or mismatched entry, or a folder that does not exist leaves the path
  // empty, and the picker then returns false.
  if (NextExpectation(sim::DialogKind::FolderPicker, title, expected) && !expected.cancel) {
    if (DirectoryExists(expected.path)) {
      record.path = WithoutTrailingBackslash(expected.path);
    } else {
      ReportFailure("scripted folder \"" + expected.path + "\" does not exist; the picker offers existing folders only");
    }
  }
  path = record.path;
  M().dialogs.push_back(record);
  return !path.empty();
}

PrintOutcome PrintTextLines(const std::string& documentName, const std::vector<std::string>& lines,
                            const PrintFont& font) {
  sim::DialogRecord record;
  record.kind = sim::DialogKind::Print;
  record.text = documentName;
  record.font = font;
  // Without a matching script entry the print counts as cancelled. The lines are recorded only
  // when the script says they were printed.
  record.printOutcome = PrintOutcome::Cancelled;
  Expectation expected;
  if (NextExpectation(sim::DialogKind::Print, documentName, expected)) record.printOutcome = expected.printOutcome;
  if (record.printOutcome == PrintOutcome::Printed) record.lines = lines;
  M().dialogs.push_back(record);
  return record.printOutcome;
}

}  // namespace plat

namespace sim {

// Each Expect call appends to the script, and dialogs take entries in that order.
void ExpectMessageBox(int answer) {
  Expectation e;
  e.kind = DialogKind::MessageBox;
  e.answer = answer;
  M().script.push_back(e);
}

void ExpectFolderPick(const std::string& winPath) {
  Expectation e;
  e.kind = DialogKind::FolderPicker;
  e.path = winPath;
  M().script.push_back(e);
}

void ExpectFolderPickCancel() {
  Expectation e;
  e.kind = DialogKind::FolderPicker;
  e.cancel = true;
  M().script.push_back(e);
}

void ExpectPrint(plat::PrintOutcome outcome) {
  Expectation e;
  e.kind = DialogKind::Print;
  e.printOutcome = outcome;
  M().script.push_back(e);
}

std::size_t PendingDialogs() { return M().script.size(); }

const std::vector<DialogRecord>& Dialogs() { return M().dialogs; }

}  // namespace sim
