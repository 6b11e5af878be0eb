// The AutoCAD menu sets of the medium as the main window lists them ("Menù per AutoCAD®"), and
// the choice of one, which starts the menu wizard: licence page, paths page, menu installation.
//
// Each folder (or file) inside M_ACAD is one set; its name carries the release code in characters
// 3 to 5 and the caption in its tail ("MA012ACAD_2010" -> "Menù - AutoCAD® 2010"; characters 6 to
// 11 "ACAD_L" mark an AutoCAD LT set: "ML-08ACAD_LT2004" -> "Menù - AutoCAD® LT 2004").
#pragma once
#include <string>

#include "platform/ui.h"

class TFinVUVAMain;
struct InstallerState;

// The caption of a set's label in the main window.
std::string MenuSetCaption(const std::string& folderName);

// The "Menù per AutoCAD®" utility: clears the detail area, shows the heading and lists the sets
// of M_ACAD as "LB_MACAD<n>" labels (replacing an earlier list).
void ListMenuSets(TFinVUVAMain& window, InstallerState& state);

// A click on a set's label: records the choice (AcadUtilityMode, AcadMenuFolder, AcadReleaseName;
// DemoMode cleared) and opens the licence page through MainWindowHooks().OpenLicencePage. A set
// whose name gives no release code, or a code outside the release table, is refused with a
// message; a release that keeps its settings in a registry profile must have been started once.
void SelectMenuSet(TFinVUVAMain& window, InstallerState& state, ui::Component& label);

// Makes the main window's "Menù per AutoCAD®" list the menu sets, and the licence page of a
// menu-set run go on to the paths page. Called once at start-up.
void ConnectAcadMenus();

// Messages of SelectMenuSet, for tests.
extern const char* const kAcadNeverStarted;  // "AutoCAD non è mai stato lanciato!\r..."
std::string BadMenuSetNameMessage(const std::string& folderName);
std::string UnknownReleaseMessage(const std::string& folderName, int code);
