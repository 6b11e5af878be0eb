// A test program that opens the installation window on a filled installation state, as the
// destination page hands it on, so that the end-to-end tests can drive the window and, through an
// update, the overwrite prompt, without a test-only switch in Setup.exe:
//
//   install_window.exe PRODUCT MODE PROGRAM_FOLDER DATA_FOLDER [demo] [slow=MS]
//
// PRODUCT is a product name of the catalogue (Inst.ini at the medium root, the program's folder),
// MODE 1, 2 or 3. "demo" installs the DEMO variant; "slow=MS" makes every file copy take MS
// milliseconds more (a slow medium). The program ends when the window closes; its exit code is the
// outcome: 0 completed, 1 completed with errors, 2 stopped, 3 the window could not be opened,
// 4 bad arguments.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/app_services.h"
#include "shell/app_main.h"
#include "platform/files.h"
#include "platform/win32/system_calls.h"
#include "shell/catalogue.h"
#include "shell/installer_state.h"
#include "shell/product_tables.h"
#include "wizard/install_window.h"

namespace {

DWORD g_slowMs = 0;

BOOL WINAPI SlowCopy(LPCSTR source, LPCSTR target, BOOL failIfExists) {
  Sleep(g_slowMs);
  return plat::win32::SystemDefaults().CopyFileA(source, target, failIfExists);
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_NUMERIC, "C");
  if (argc < 5) return 4;
  InstallerState state;
  std::string module = plat::ModuleFileName();
  state.MediumRoot = module.substr(0, module.find_last_of('\\') + 1);
  LoadCatalogue(state, nullptr);
  for (std::size_t i = 0; i < state.ProductList.size(); ++i)
    if (state.ProductList[i].name == argv[1]) state.SelectedProduct = static_cast<int>(i);
  if (state.SelectedProduct < 0) return 4;
  state.ProductCodes = ProductCodeOf(argv[1]);
  state.InstallMode = std::atoi(argv[2]);
  state.ProgramFolder = argv[3];
  state.DataFolder = argv[4];
  for (int i = 5; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "demo") state.DemoMode = true;
    else if (option.rfind("slow=", 0) == 0) g_slowMs = static_cast<DWORD>(std::atoi(option.c_str() + 5));
    else return 4;
  }
  if (g_slowMs > 0) plat::win32::Sys().CopyFileA = &SlowCopy;

  ui::InitApplication(kApplicationWindowClass);
  if (!OpenInstallationWindow(state)) return 3;
  // Until the window has shown its outcome and closed after Fine.
  while (!FinInstallazione->Finished() || FinInstallazione->Visible()) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    ui::ProcessMessages();
  }
  switch (FinInstallazione->Result().outcome) {
    case InstallOutcome::Completed: return 0;
    case InstallOutcome::CompletedWithErrors: return 1;
    case InstallOutcome::Stopped: return 2;
  }
  return 2;
}
