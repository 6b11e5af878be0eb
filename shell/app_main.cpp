#include "shell/app_main.h"

#include <clocale>

#include "acad/menu_sets.h"
#include "platform/dialogs.h"

#include "shell/installer_state.h"
#include "shell/splash.h"
#include "wizard/install_window.h"
#include "wizard/wizard_hooks.h"

const char* const kApplicationTitle = "Installazione prodotti";
const char* const kApplicationWindowClass = "VeltoSetupApplication";

ui::WindowHandle FindWindowByText(const std::string& title, const std::string& className) {
  TFindWindowStruct search{title, className, 0};
  ui::EnumTopLevelWindows([&search](ui::WindowHandle window) {
    const std::string text = ui::WindowTitle(window).substr(0, kWindowTextRead);
    if (text.empty() || text.find(search.title) == std::string::npos) return true;
    if (!search.className.empty()) {
      const std::string cls = ui::WindowClassName(window).substr(0, kWindowTextRead);
      if (cls.empty() || cls.find(search.className) == std::string::npos) return true;
    }
    search.found = window;
    return false;
  });
  return search.found;
}

int AppMain() {
  // Numbers are written with "." as the decimal separator whatever the user's settings.
  std::setlocale(LC_NUMERIC, "C");

  // A copy already running carries the application title: leave it alone and end.
  if (FindWindowByText(kApplicationTitle, "")) return 0;

  ui::InitApplication(kApplicationWindowClass);
  ConnectWizardPages();
  ConnectInstallationWindow();
  InstallerState state;
  ConnectAcadMenus();
  int exitCode = 0;
  TFinApertura* splash = nullptr;
  try {
    splash = new TFinApertura(state, &exitCode);
  } catch (const std::exception& e) {
    plat::ShowMessageBox(CreateErrorMessage(e), kApplicationTitle, plat::kButtonsOk, plat::MsgIcon::Error, 1);
    return 1;
  }
  // Only now does the application carry its title, so the search above never finds this copy.
  ui::SetApplicationTitle(kApplicationTitle);
  ui::RunApplication(*splash);
  return exitCode;
}
