// System helpers on the real system: message boxes answered with Enter, the recycle bin, copies
// that end up archive-only. Needs a display (the test run starts a virtual screen).
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "common/system_helpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Answers the message box captioned `caption` with the Enter key, from a second thread: waits for
// the box, posts Enter to its focused button and waits for it to go. If the box does not react, it
// is closed with Cancel (a result no Yes/No question gives), so a test fails instead of hanging.
class EnterAnswerer {
 public:
  explicit EnterAnswerer(std::string caption) : caption_(std::move(caption)), thread_([this] { Run(); }) {}
  ~EnterAnswerer() {
    stop_ = true;
    thread_.join();
  }
  bool Found() const { return found_; }
  bool ClosedByForce() const { return forced_; }

 private:
  void Run() {
    HWND box = nullptr;
    const auto giveUp = Clock::now() + std::chrono::seconds(15);
    while (!stop_ && Clock::now() < giveUp) {
      box = FindWindowA("#32770", caption_.c_str());
      if (box && IsWindowVisible(box)) break;
      box = nullptr;
      Sleep(20);
    }
    if (!box) return;
    found_ = true;
    Sleep(100);  // let the box settle its focus
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    HWND target = box;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(box, nullptr), &info) && info.hwndFocus) target = info.hwndFocus;
    PostMessageA(target, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    PostMessageA(target, WM_KEYUP, VK_RETURN, 0xC01C0001);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (IsWindow(box) && Clock::now() < deadline) Sleep(20);
    if (IsWindow(box)) {
      forced_ = true;
      PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    }
  }

  std::string caption_;
  std::atomic<bool> stop_{false}, found_{false}, forced_{false};
  std::thread thread_;
};

TEST(SystemHelpersWin32, EnterAnswersTheDefaultButton) {
  {
    EnterAnswerer answer("Prova Velto Si");
    EXPECT_EQ(AskYesNo("Proseguire?", "Prova Velto Si"), IDYES);
    EXPECT_TRUE(answer.Found());
    EXPECT_FALSE(answer.ClosedByForce());
  }
  {
    EnterAnswerer answer("Prova Velto No");
    EXPECT_EQ(AskYesNoDefaultNo("Proseguire?", "Prova Velto No"), IDNO);
    EXPECT_TRUE(answer.Found());
    EXPECT_FALSE(answer.ClosedByForce());
  }
}

std::string TempFolder() {
  char buffer[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, buffer);
  std::ostringstream name;
  name << buffer << "velto_h2_" << GetCurrentProcessId() << "_" << GetTickCount();
  return name.str();
}

void PutText(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

std::string TextOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(SystemHelpersWin32, RecycleBinTakesAFolderWithItsContents) {
  const std::string folder = TempFolder();
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA((folder + "\\Dati").c_str(), nullptr));
  PutText(folder + "\\Dati\\a.dat", "abc");
  PutText(folder + "\\b.ini", "[x]\r\n");

  EXPECT_TRUE(DeleteToRecycleBin(folder));
  EXPECT_FALSE(Exists(folder));

  EXPECT_FALSE(DeleteToRecycleBin(folder));  // gone now
  EXPECT_FALSE(DeleteToRecycleBin(folder + "\\manca\\niente.txt"));
}

TEST(SystemHelpersWin32, CopiesEndArchiveOnly) {
  const std::string folder = TempFolder();
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  const std::string source = folder + "\\sorgente.txt";
  const std::string fresh = folder + "\\nuovo.txt";
  const std::string kept = folder + "\\esistente.txt";
  PutText(source, "dal CD");
  PutText(kept, "mio");
  ASSERT_TRUE(SetFileAttributesA(source.c_str(), FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(SetFileAttributesA(kept.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));

  CopyFileArchive(source, fresh, true);
  EXPECT_EQ(TextOf(fresh), "dal CD");
  EXPECT_EQ(GetFileAttributesA(fresh.c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));

  CopyFileArchive(source, kept, true);
  EXPECT_EQ(TextOf(kept), "mio");
  EXPECT_EQ(GetFileAttributesA(kept.c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));

  CopyFileArchive(source, kept, false);
  EXPECT_EQ(TextOf(kept), "dal CD");
  EXPECT_EQ(GetFileAttributesA(kept.c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));

  SetFileAttributesA(source.c_str(), FILE_ATTRIBUTE_NORMAL);
  for (const std::string& f : {source, fresh, kept}) DeleteFileA(f.c_str());
  RemoveDirectoryA(folder.c_str());
}

TEST(SystemHelpersWin32, FirstDriveRootIsTheFixedSystemDisk) {
  // A Wine prefix has no drive before C:, and C: is a fixed disk.
  EXPECT_EQ(FirstDriveRoot(), "C:\\");
}

}  // namespace
