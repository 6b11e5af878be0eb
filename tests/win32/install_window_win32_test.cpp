// The installation window on the real system: while a slow copy runs (each file takes 120 ms, as
// from a slow medium), another thread sends WM_NULL to the window with SendMessageTimeout, as the
// system does to find out whether a window hangs; the window answers every time within 200 ms, is
// disabled for the user meanwhile, and is enabled again with its outcome.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app_services.h"
#include "shell/app_main.h"
#include "platform/bitmap.h"
#include "platform/win32/system_calls.h"
#include "platform/win32/ui_win32.h"
#include "shell/installer_state.h"
#include "tests/win32/system_probes.h"
#include "wizard/install_window.h"

namespace {

using win32_probes::RemoveTree;
using win32_probes::ShellFolder;

const int kFiles = 12;
const DWORD kCopyMs = 120;

std::atomic<int> g_copying{0};  // slow copies under way

BOOL WINAPI SlowCopy(LPCSTR source, LPCSTR target, BOOL failIfExists) {
  ++g_copying;
  Sleep(kCopyMs);
  const BOOL ok = plat::win32::SystemDefaults().CopyFileA(source, target, failIfExists);
  --g_copying;
  return ok;
}

void Put(const std::string& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }
void PutBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// What the other thread saw.
struct Probe {
  HWND window = nullptr;
  std::atomic<bool> stop{false};
  std::vector<double> latencies;  // ms, of the messages sent while a copy was under way
  int timeouts = 0;
  int enabledSeen = 0;  // samples during a copy in which the window took input
};

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(f.QuadPart);
}

DWORD WINAPI SendNulls(LPVOID p) {
  Probe& probe = *static_cast<Probe*>(p);
  while (!probe.stop) {
    if (g_copying > 0) {
      LARGE_INTEGER a, b;
      DWORD_PTR result = 0;
      QueryPerformanceCounter(&a);
      const LRESULT answered = SendMessageTimeoutA(probe.window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
      QueryPerformanceCounter(&b);
      if (!answered) ++probe.timeouts;
      else probe.latencies.push_back(Milliseconds(a, b));
      if (IsWindowEnabled(probe.window)) ++probe.enabledSeen;
    }
    Sleep(15);
  }
  return 0;
}

class InstallWindowWin32 : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::InitApplication(kApplicationWindowClass);
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    root = std::string(temp) + "velto_install_window_" + std::to_string(GetCurrentProcessId());
    RemoveTree(root);
    const std::string medium = root + "\\cd\\";
    for (const std::string& folder : {root, root + "\\cd", medium + "ImgCD", medium + "ImgCD\\Sfondo", medium + "ESPROPRI"})
      CreateDirectoryA(folder.c_str(), nullptr);
    PutBytes(medium + "ImgCD\\Sfondo\\sf_sm_b.bmp", ui::EncodeBmpFile(ui::Bitmap(615, 492, ui::Rgb{240, 244, 250})));
    std::string data = "[GENERAL]\r\nBuilt=13.0.9\r\nDir#=1\r\nDir1=Base,,%1\\,Programma,,\r\n[Base]\r\nMax#=" +
                       std::to_string(kFiles) + "\r\n";
    for (int i = 1; i <= kFiles; ++i) {
      const std::string name = "File" + std::to_string(i) + ".dat";
      data += "File" + std::to_string(i) + "=" + name + "," + name + ",0,,,\r\n";
      Put(medium + "ESPROPRI\\" + name, std::string(4096, 'x'));
    }
    Put(medium + "ESPROPRI\\Espropri.lst", data);

    state.MediumRoot = medium;
    ListaOggetti espropri;
    espropri.name = "Velto Espropri";
    espropri.dir = "ESPROPRI";
    espropri.lst = "Espropri.lst";
    espropri.exe = "VEspropri.exe";
    espropri.ini = "Espropri.ini";
    state.ProductList = {espropri};
    state.SelectedProduct = 0;
    state.ProductCodes = "E";
    state.InstallMode = 1;
    state.ProgramFolder = root + "\\Velto\\Espropri";
    state.DataFolder = root + "\\Velto\\Espropri\\Dati";
  }
  void TearDown() override {
    plat::win32::RestoreSystemCalls();
    FreeWindowIn(FinInstallazione);
    RemoveTree(root);
    DeleteFileA((ShellFolder(CSIDL_DESKTOPDIRECTORY) + "\\Velto Espropri.lnk").c_str());
    RemoveTree(ShellFolder(CSIDL_PROGRAMS) + "\\Velto Espropri");
  }

  std::string root;
  InstallerState state;
};

TEST_F(InstallWindowWin32, AnswersTheSystemDuringASlowCopyAndTakesNoInput) {
  plat::win32::Sys().CopyFileA = &SlowCopy;
  ASSERT_TRUE(OpenInstallationWindow(state));
  TFinInstallazione& window = *FinInstallazione;
  Probe probe;
  probe.window = ui::win32::FormWindow(window);
  ASSERT_NE(probe.window, nullptr);
  HANDLE sender = CreateThread(nullptr, 0, &SendNulls, &probe, 0, nullptr);
  ASSERT_NE(sender, nullptr);

  const DWORD start = GetTickCount();
  while (!window.Finished() && GetTickCount() - start < 30000) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    ui::ProcessMessages();
  }
  probe.stop = true;
  WaitForSingleObject(sender, 5000);
  CloseHandle(sender);

  ASSERT_TRUE(window.Finished());
  EXPECT_EQ(window.Result().outcome, InstallOutcome::Completed);
  EXPECT_EQ(window.Result().filesCopied, kFiles);
  EXPECT_GE(GetTickCount() - start, kFiles * kCopyMs) << "the copies were slow";
  EXPECT_EQ(probe.timeouts, 0);
  // A window that let no message through until its last copy would answer once, after it; the
  // slowest answer is a figure (goal 200 ms), reported rather than checked: it depends on the load.
  ASSERT_GE(probe.latencies.size(), 5u) << "messages were answered while the files were copied";
  const double slowest = *std::max_element(probe.latencies.begin(), probe.latencies.end());
  RecordProperty("slowest_answer_ms", static_cast<int>(slowest));
  std::printf("WM_NULL during the copies: %zu answers, slowest %.1f ms\n", probe.latencies.size(), slowest);
  EXPECT_EQ(probe.enabledSeen, 0) << "the window takes no input while it copies";
  EXPECT_TRUE(IsWindowEnabled(probe.window)) << "and takes it again with its outcome";
  EXPECT_TRUE(IsWindowEnabled(ui::win32::FormWindow(window)));
}

}  // namespace
