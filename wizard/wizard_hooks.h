// What the later windows of the installer plug into the wizard pages, and the call that plugs the
// pages themselves into the main window.
//
// The licence page opens the destination page itself; the pages after it (the installation window
// of a product run, the AutoCAD menu paths page of a menu-set run) are reached through these hooks,
// which their own code sets at start-up. Process-wide like the window variables; tests set and
// clear them.
#pragma once
#include <functional>

struct InstallerState;

struct TWizardHooks {
  // Opens the installation window once the destination page has filled the installation request:
  // InstallMode (1 new, 2 update, 3 complete reinstallation), ProgramFolder, DataFolder (may be
  // empty) and ProductCodes, beside SelectedProduct, DemoMode and MediumRoot. Returns true when the
  // window is showing; false when it could not be opened, after telling the user why: the
  // destination page then stays. Unset, the destination page just closes.
  std::function<bool(InstallerState& state)> OpenInstallationWindow;
  // Opens the AutoCAD menu paths page from the licence page in a menu-set run (AcadUtilityMode set,
  // DemoMode not set; AcadMenuFolder and AcadReleaseName chosen). Same contract as above; unset,
  // the licence page just closes.
  std::function<bool(InstallerState& state)> OpenAcadPathsPage;
};
TWizardHooks& WizardHooks();

// Makes the main window's install actions open the licence page. Called once at start-up.
void ConnectWizardPages();
