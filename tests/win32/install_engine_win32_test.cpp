// The installation engine on the real system: a medium and a target tree in a temporary folder,
// installed, updated and reinstalled, then checked on the disk and in the shortcuts read back.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include "wizard/install_data.h"
#include "wizard/install_engine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/win32/system_probes.h"

namespace {

using win32_probes::ReadShellLink;
using win32_probes::RemoveTree;
using win32_probes::ShellFolder;

// An InstallUi that records what the engine reports instead of showing it: the last phase, text
// and percent, each warning as caption and text, how many question records arrived, and how often
// it was asked to pump messages.
class RecordingUi : public InstallUi {
 public:
  void Hourglass(bool) override {}
  void Phase(InstallPhase phase, const std::string& text) override {
    lastPhase = phase;
    lastText = text;
  }
  void Progress(const InstallProgress& p) override { lastPercent = p.percent; }
  void Warning(const std::string& caption, const std::string& text) override { warnings.push_back(caption + ": " + text); }
  // Answers every record yes through AnswerQuestionRecord, so a question whose default is no still
  // lets the file be replaced.
  void AskQuestions(std::vector<std::string>& records) override {
    asked += static_cast<int>(records.size());
    for (std::string& r : records) AnswerQuestionRecord(r, true);
  }
  bool AskFontCompatibility() override { return false; }
  void Pump() override { ++pumps; }

  InstallPhase lastPhase = InstallPhase::Preparing;
  std::string lastText;
  int lastPercent = -1;
  std::vector<std::string> warnings;
  int asked = 0;
  int pumps = 0;
};

// Writes the bytes exactly. If the file cannot be opened, for example because it is marked
// read-only, nothing is written and nothing is reported.
void Put(const std::string& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }

// Returns "<missing>" for a file that cannot be opened, so a missing file is never confused with
// an empty one.
std::string Content(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool IsFolder(const std::string& path) {
  const DWORD a = GetFileAttributesA(path.c_str());
  // INVALID_FILE_ATTRIBUTES has every bit set, including the directory bit, so it must be ruled
  // out first.
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// Collects the names matching a wildcard pattern; the result is empty when nothing matches.
std::vector<std::string> Names(const std::string& pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(pattern.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    names.push_back(data.cFileName);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return names;
}

class InstallEngineWin32 : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    std::ostringstream name;
    // The process id and tick count keep this run's folder apart from the folders of other runs.
    name << temp << "velto_ie_" << GetCurrentProcessId() << "_" << GetTickCount();
    root = name.str();
    ASSERT_TRUE(CreateDirectoryA(root.c_str(), nullptr));
    medium = root + "\\CD\\";
    ASSERT_TRUE(CreateDirectoryA((root + "\\CD").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((root + "\\CD\\STRADE").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((root + "\\CD\\STRADE\\Drv").c_str(), nullptr));
    // In the product's list file, the Dir lines send one source folder to the program folder (%1),
    // one to its Driver\Seriali subfolder, and one to the data folder's Esempi (%2), as the first
    // checks of the test show.
    Put(medium + "STRADE\\Strade.lst",
        "[GENERAL]\r\nBuilt=4.10.2\r\nDir#=3\r\n"
        "Dir1=Base,,%1\\,Programma,,0\r\n"
        "Dir2=Drv,Drv\\,%1\\Driver\\Seriali\\,Driver,PK,0\r\n"
        "Dir3=Dati,,%2\\Esempi\\,Esempi,,0\r\n"
        "[Base]\r\nMax#=4\r\nFile1=VStrade.exe,VStrade.exe,0,,,\r\nFile2=Strade.dll,Strade.dll,3,,,\r\n"
        "File3=Utente.ini,Utente.ini,2,Sostituire le impostazioni?|0,,\r\nFile4=Vecchio.dll,Vecchio.dll,-1,,,\r\n"
        "[Drv]\r\nMax#=1\r\nFile1=com.drv,com.drv,1,,,\r\n"
        "[Dati]\r\nMax#=1\r\nFile1=esempio.dat,esempio.dat,10,,,\r\n");
    for (const char* f : {"VStrade.exe", "Strade.dll", "Utente.ini", "Drv\\com.drv", "esempio.dat"}) {
      const std::string path = medium + "STRADE\\" + f;
      Put(path, std::string("v1 ") + f);
      // The medium's files are read-only, so the attribute check after the first run shows the
      // engine does not carry that attribute over.
      SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);  // as on a CD
    }
    program = root + "\\Velto\\Strade";
    data = program + "\\Dati";

    request.mediumRoot = medium;
    request.product.name = "Velto Strade";
    request.product.dir = "STRADE";
    request.product.lst = "Strade.lst";
    request.product.exe = "VStrade.exe";
    request.product.ini = "Strade.ini";
    request.productCode = "P";
    request.programFolder = program;
    request.dataFolder = data;
  }
  void TearDown() override {
    RemoveTree(root);
    // The engine writes its shortcuts into the user's real desktop and programs menu, outside
    // root, so they are removed by name.
    DeleteFileA((ShellFolder(CSIDL_DESKTOPDIRECTORY) + "\\Velto Strade.lnk").c_str());
    RemoveTree(ShellFolder(CSIDL_PROGRAMS) + "\\Velto Strade");
  }

  // Each run gets a fresh RecordingUi, so its counters and last texts describe that run alone.
  InstallResult Run(int mode) {
    request.installMode = mode;
    ui = RecordingUi();
    return InstallEngine(request, ui).Run();
  }

  std::string root, medium, program, data;
  InstallRequest request;
  RecordingUi ui;
};

TEST_F(InstallEngineWin32, NewInstallationUpdateAndReinstallation) {
  // A new installation into folders that do not exist yet, two levels deep.
  InstallResult result = Run(1);
  // The first warning, if there is one, is printed to explain a wrong outcome.
  EXPECT_EQ(result.outcome, InstallOutcome::Completed) << (ui.warnings.empty() ? "" : ui.warnings[0]);
  EXPECT_EQ(ui.lastText, "Installazione completata");
  EXPECT_EQ(Content(program + "\\VStrade.exe"), "v1 VStrade.exe");
  EXPECT_EQ(Content(program + "\\Driver\\Seriali\\com.drv"), "v1 Drv\\com.drv");
  EXPECT_EQ(Content(data + "\\Esempi\\esempio.dat"), "v1 esempio.dat");
  // Only the archive bit is set: the read-only attribute of the medium's file did not reach the
  // copy.
  EXPECT_EQ(GetFileAttributesA((program + "\\VStrade.exe").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(result.total, 5u);
  EXPECT_EQ(result.filesCopied, 5);
  EXPECT_EQ(ui.lastPercent, 100);
  // The engine let messages be handled at least once during the copy.
  EXPECT_GT(ui.pumps, 0);
  // No temporary files are left in the program folder after the copy.
  EXPECT_TRUE(Names(program + "\\*.~tmp*").empty());

  // The shortcuts, read back through the shell.
  plat::ShellLink link;
  ASSERT_TRUE(ReadShellLink(ShellFolder(CSIDL_DESKTOPDIRECTORY) + "\\Velto Strade.lnk", link));
  EXPECT_EQ(link.target, program + "\\VStrade.exe");
  // The icon comes from a file named after the product code P.
  EXPECT_EQ(link.iconFile, program + "\\ICO_P.ico");
  ASSERT_TRUE(ReadShellLink(ShellFolder(CSIDL_PROGRAMS) + "\\Velto Strade\\Velto Strade.lnk", link));
  EXPECT_EQ(link.target, program + "\\VStrade.exe");

  // An update: new versions on the medium, the user's own settings kept (question default "no"
  // answered yes here), an obsolete file removed.
  for (const char* f : {"VStrade.exe", "Strade.dll", "Utente.ini"}) {
    const std::string path = medium + "STRADE\\" + f;
    // Read-only must be cleared first, or Put could not rewrite the medium's file.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    Put(path, std::string("v2 ") + f);
  }
  Put(program + "\\Utente.ini", "mie impostazioni");
  Put(program + "\\Vecchio.dll", "obsoleto");
  Put(data + "\\lavoro.dat", "mio lavoro");
  result = Run(2);
  EXPECT_EQ(result.outcome, InstallOutcome::Completed) << (ui.warnings.empty() ? "" : ui.warnings[0]);
  // Only Utente.ini carries a question text in the list, so exactly one record is asked.
  EXPECT_EQ(ui.asked, 1);
  EXPECT_EQ(Content(program + "\\VStrade.exe"), "v2 VStrade.exe");
  EXPECT_EQ(Content(program + "\\Strade.dll"), "v2 Strade.dll");
  // The replaced library is kept beside the new one with .OLD appended.
  EXPECT_EQ(Content(program + "\\Strade.dll.OLD"), "v1 Strade.dll");
  EXPECT_EQ(Content(program + "\\Utente.ini"), "v2 Utente.ini");
  // Answering yes replaced the user's settings, but their old content survives as .OLD.
  EXPECT_EQ(Content(program + "\\Utente.ini.OLD"), "mie impostazioni");
  EXPECT_EQ(Content(program + "\\Vecchio.dll"), "<missing>");
  // A file the list does not name is left alone in the data folder.
  EXPECT_EQ(Content(data + "\\lavoro.dat"), "mio lavoro");

  // A complete reinstallation: the old program folder goes, the work data survives as Dati_old.
  result = Run(3);
  EXPECT_EQ(result.outcome, InstallOutcome::Completed) << (ui.warnings.empty() ? "" : ui.warnings[0]);
  // The old program folder was removed whole, so the update's .OLD backups are gone.
  EXPECT_EQ(Content(program + "\\Strade.dll.OLD"), "<missing>");
  EXPECT_EQ(Content(program + "\\Strade.dll"), "v2 Strade.dll");
  EXPECT_EQ(Content(data + "_old\\lavoro.dat"), "mio lavoro");
  EXPECT_EQ(result.previousDataFolder, data + "_old");
  EXPECT_FALSE(IsFolder("C:\\xdata_old_tmp"));
}

TEST_F(InstallEngineWin32, AFileInUseIsReportedAndKeptWhole) {
  ASSERT_EQ(Run(1).outcome, InstallOutcome::Completed);
  const std::string dll = medium + "STRADE\\Strade.dll";
  SetFileAttributesA(dll.c_str(), FILE_ATTRIBUTE_NORMAL);
  Put(dll, "v2 Strade.dll");
  // Another program holds the installed file open without sharing it.
  HANDLE held = CreateFileA((program + "\\Strade.dll").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const InstallResult result = Run(2);
  // Closed only after Run, so the file stays locked for the whole update.
  CloseHandle(held);

  // The update ends with errors rather than failing, and the held file is the first failure.
  EXPECT_EQ(result.outcome, InstallOutcome::CompletedWithErrors);
  EXPECT_EQ(ui.lastText, "Installazione completata con errori");
  ASSERT_FALSE(result.failures.empty());
  EXPECT_EQ(result.failures[0].path, program + "\\Strade.dll");
  // The held file keeps its old content whole, and no temporary copy of the new one is left
  // behind.
  EXPECT_EQ(Content(program + "\\Strade.dll"), "v1 Strade.dll");
  EXPECT_TRUE(Names(program + "\\*.~tmp*").empty());
  // The failing path is written to the installation log in the program folder and also appears in
  // the last warning.
  EXPECT_NE(Content(program + "\\Installazione.log").find(program + "\\Strade.dll"), std::string::npos);
  ASSERT_FALSE(ui.warnings.empty());
  EXPECT_NE(ui.warnings.back().find(program + "\\Strade.dll"), std::string::npos);
}

}  // namespace
