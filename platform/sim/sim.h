// The simulated machine behind the platform functions in native builds, and the handle tests use to
// set it up, script the user and look at what the program did. Only tests include this header.
//
// A typical test:
//
//   sim::Reset();
//   sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
//   sim::MapTempDrive('C', plat::DriveType::Fixed);       // an empty hard disk
//   sim::MapDrive('D', "/path/to/medium", plat::DriveType::CdRom);
//   sim::SetModuleFileName("D:\\Setup.exe");
//   sim::ExpectMessageBox(plat::kIdYes);                   // the user will answer Yes once
//   ... run the code under test ...
//   EXPECT_TRUE(plat::FileExists("C:\\Velto\\Prog.exe"));
//   EXPECT_EQ(sim::Dialogs().at(0).caption, "Installazione prodotti");
//
// The file system. Each drive letter maps to a host folder; a letter without a mapping is absent.
// Windows paths ("C:\A\b.txt", "/" accepted too, relative ones against the current directory) are
// resolved without regard to case, both for ASCII letters and for the accented letters of
// Windows-1252. DOS attributes live in a table of the simulation (never in the host folders): a file
// starts as archive, a folder as directory. The rules follow the system's:
// - a copy with keep-existing fails on an existing target and leaves it alone; a copy onto a
//   read-only or hidden target fails; a copy onto itself fails; the copy gets the source's
//   attributes plus archive;
// - deleting a read-only file fails; DeleteTree removes read-only files too;
// - moving a folder to another drive letter fails (files are copied and deleted); a rename that
//   only changes case takes the new spelling;
// - a file without attribute bits reports "normal", and archive can be cleared (as on Windows;
//   Wine keeps archive on every file);
// - every drive is writable, a CD-ROM too (as under Wine);
// - a listing gives "." and ".." first (not in a drive root), then the names in case-insensitive
//   order; "*.lst" also matches "a.lstx" through the short name such a file has on Windows.
// - a failed call gives the reason Windows gives in the same situation (plat::LastFailure), with the
//   Windows error number: a missing file or folder is "not found", a read-only, hidden or folder
//   target of a copy "access denied", an existing target of a keep-existing copy, a move or a folder
//   creation "exists", a file held open (HoldOpen) "in use";
// Names are host bytes: a Windows-1252 name is stored as those bytes. Profile files are named by
// full paths (a bare name would be looked for in the current directory, not the Windows folder).
//
// Failures in the test's own use of this API (an unexpected dialog, an answer the dialog does not
// offer, a scripted dialog never shown) go to the failure handler.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/shell.h"

namespace sim {

// ---- The machine as a whole --------------------------------------------------------------------

// A fresh machine: no drives, an empty registry, default special folders, module "C:\Setup.exe",
// current directory "C:\", no dialog script, no records, no faults or call counts, no file held
// open. Folders made by MapTempDrive are deleted. Scripted dialogs that were never shown are
// reported to the failure handler first.
void Reset();

// Where the simulation reports a test's misuse (see above). The default prints and aborts. Reset
// keeps it. With GoogleTest: sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
void SetFailureHandler(std::function<void(const std::string&)> handler);

// ---- Drives and files ----------------------------------------------------------------------------

void MapDrive(char letter, const std::string& hostFolder, plat::DriveType type);
// Maps the letter to a new empty host folder of the simulation and returns that folder.
std::string MapTempDrive(char letter, plat::DriveType type = plat::DriveType::Fixed);
void UnmapDrive(char letter);

// The host path of a Windows path, each existing part spelled as on disk; empty when the drive is not
// mapped or the path cannot be resolved.
std::string HostPath(const std::string& winPath);

// Conveniences for fixtures: write a file (missing folders are made), read one, make folders.
bool WriteFileBytes(const std::string& winPath, const std::string& bytes);
bool ReadFileBytes(const std::string& winPath, std::string& bytes);
bool MakeDirs(const std::string& winPath);

// What plat::ModuleFileName returns.
void SetModuleFileName(const std::string& winPath);
// Sets the current directory without checking that it exists (plat::SetCurrentDirectory checks).
void SetCurrentDir(const std::string& winPath);

// ---- Registry ------------------------------------------------------------------------------------

// Seeding and inspection; these create keys as needed, unlike the program's own plat::RegOpenKey.
void RegCreateKey(plat::RegRoot root, const std::string& path);
void RegSetString(plat::RegRoot root, const std::string& path, const std::string& name, const std::string& value);
void RegSetInt(plat::RegRoot root, const std::string& path, const std::string& name, std::uint32_t value);
bool RegKeyExists(plat::RegRoot root, const std::string& path);
bool RegGetString(plat::RegRoot root, const std::string& path, const std::string& name, std::string& value);
bool RegGetInt(plat::RegRoot root, const std::string& path, const std::string& name, std::uint32_t& value);
void RegDeleteKey(plat::RegRoot root, const std::string& path);  // with its subkeys
// Keys the program opened and has not closed yet.
int OpenRegKeyCount();

// ---- Shell -----------------------------------------------------------------------------------------

// Defaults: C:\Users\Utente\Desktop, ...\AppData\Roaming\Microsoft\Windows\Start Menu\Programs,
// ...\Start Menu, ...\Start Menu\Programs\StartUp, C:\Program Files, C:\Users\Utente\AppData\Roaming.
// An empty path makes the folder unknown.
void SetSpecialFolder(plat::SpecialFolder folder, const std::string& winPath);
// Makes every special folder that lies on a mapped drive.
void MakeSpecialFolders();

struct ShellOpenCall {
  std::string file, verb, workingFolder;
  bool succeeded = false;  // the file was found (relative names: in the working folder)
};
struct CommandLineCall {
  std::string commandLine;
  bool succeeded = false;  // a program given with a drive letter must exist; bare names are on the path
};
struct RecycleCall {
  std::string path;
  bool succeeded = false;
  std::string hostCopy;  // where the item went, to look at its contents; empty on failure
};
struct ShellLinkCall {
  std::string linkPath;
  plat::ShellLink link;
  bool succeeded = false;
};
const std::vector<ShellOpenCall>& ShellOpens();
const std::vector<CommandLineCall>& CommandLines();
const std::vector<RecycleCall>& Recycled();
const std::vector<ShellLinkCall>& ShellLinks();
// Reads back a link written by plat::CreateShellLink (stored as a small text file where the .lnk goes).
bool ReadShellLink(const std::string& linkPath, plat::ShellLink& link);

// ---- Dialogs -----------------------------------------------------------------------------------

// Script of the user's answers, consumed in order. A dialog shown with no script entry left, or of
// another kind than the next entry, goes to the failure handler (and then gets the message box's
// default button, a cancelled picker, a cancelled print).
constexpr int kAnswerDefault = 0;  // the message box's default button, as the Enter key gives
void ExpectMessageBox(int answer);  // plat::kIdYes, plat::kIdNo, ... or kAnswerDefault
void ExpectFolderPick(const std::string& winPath);
void ExpectFolderPickCancel();
void ExpectPrint(plat::PrintOutcome outcome);
std::size_t PendingDialogs();

enum class DialogKind { MessageBox, FolderPicker, Print };
struct DialogRecord {
  DialogKind kind = DialogKind::MessageBox;
  std::string text;     // message text, folder picker title, or printed document name
  std::string caption;  // message box caption
  int buttons = 0;
  plat::MsgIcon icon = plat::MsgIcon::None;
  int defaultButton = 0;
  int answer = 0;                   // message box: the button id returned
  std::string path;                 // folder picker: the path returned, empty when cancelled
  plat::PrintOutcome printOutcome = plat::PrintOutcome::Cancelled;
  std::vector<std::string> lines;   // print: the lines handed to the printer
  plat::PrintFont font;             // print: the font asked for
};
// Every dialog shown since Reset, in order.
const std::vector<DialogRecord>& Dialogs();

// ---- Faults --------------------------------------------------------------------------------------

// The operations of plat::faults (platform/faults.h) by their earlier names; both APIs share one plan.
enum class Op {
  CopyFile, MoveOrRename, DeleteFile, DeleteTree, CreateDirectory, SetAttributes, ReadLines, WriteLines,
  ProfileWrite, RegistryWrite, RecycleDelete, ShellLink, ShellOpen, StartProgram,
};
// The n-th call of the operation from now on (1 = the next) fails without changing anything, with
// the reason given (and its usual Windows error number); persistent: that call and every later one.
void FailNthCall(Op op, int n = 1, plat::Error reason = plat::Error::Other, bool persistent = false);
// Calls of the operation since Reset (or plat::faults::Clear), failed ones included.
int CallCount(Op op);

// ---- Files held open by another program --------------------------------------------------------

// Holds an existing file open the way another program does that shares it with nobody: until it is
// released, reading, writing, copying, moving, renaming or deleting it (or a folder holding it) fails
// as "in use", and replacing it by a rename is refused; its attributes can still be read and set.
// false when the file does not exist. Reset releases every file.
bool HoldOpen(const std::string& winPath);
void Release(const std::string& winPath);

}  // namespace sim
