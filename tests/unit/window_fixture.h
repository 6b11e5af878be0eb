// The start and the end of a test of the installer's windows on the simulated machine. Begin: both
// simulations fresh, with their misuse reported as a test failure, no drag and no window hooks left
// by another test, and D: the CD. End, after the fixture has closed its own windows: the hooks
// cleared and both simulations reset, whatever the test left open.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "acad/menu_install_window.h"
#include "platform/sim/sim.h"
#include "platform/sim/ui_sim.h"
#include "shell/main_window.h"
#include "shell/wizard_frame.h"
#include "wizard/wizard_hooks.h"

namespace testing_sim {

inline void ClearWindowHooks() {
  MainWindowHooks() = TMainWindowHooks();
  WizardHooks() = TWizardHooks();
  AcadMenuHooks() = TAcadMenuHooks();
}

inline void BeginWindowTest() {
  ::sim::Reset();
  ::sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  ui::sim::Reset();
  SharedDrag() = DragState();
  ClearWindowHooks();
  ::sim::MapTempDrive('D', plat::DriveType::CdRom);
}

inline void EndWindowTest() {
  ui::sim::Reset();
  ClearWindowHooks();
  ::sim::Reset();
}

}  // namespace testing_sim
