/*
 * Keeps one process-wide hook table, made on first use, and routes the main window's licence
 * action.
 */
#include "wizard/wizard_hooks.h"

#include "shell/main_window.h"
#include "wizard/licence_page.h"

TWizardHooks& WizardHooks() {
  static TWizardHooks hooks;
  return hooks;
}

void ConnectWizardPages() {
  MainWindowHooks().OpenLicencePage = [](InstallerState& state) { OpenLicencePage(state); };
}
