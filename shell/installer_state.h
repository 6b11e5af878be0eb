// The values the installer's windows hand on to each other. The program owns one instance and
// passes it to the windows it creates; everything runs on the GUI thread.
#pragma once
#include <string>
#include <vector>

#include "acad/menu_job.h"
#include "shell/catalogue.h"

struct InstallerState {
  // Folder of the running executable with its trailing backslash ("D:\", "E:\setup\"); set once
  // by the splash before the main window opens. Every medium path is this plus a relative path.
  std::string MediumRoot;

  // The products of the catalogue, filled once at the main window's first show. An entry's index
  // is the product's index everywhere (label tag, SelectedProduct).
  std::vector<ListaOggetti> ProductList;

  // Index into ProductList of the product being installed; kAcadMenus while the AutoCAD menu list
  // is the selection; kNoProduct before any choice.
  static constexpr int kNoProduct = -1;
  static constexpr int kAcadMenus = 99;
  int SelectedProduct = kNoProduct;

  bool DemoMode = false;     // the DEMO variant is being installed
  std::string ProductCodes;  // product code of the installation (set for DEMO and by the destination page)

  // AutoCAD menu run: the wizard installs a menu set rather than a product.
  bool AcadUtilityMode = false;
  std::string AcadMenuFolder;   // folder of the chosen menu set inside M_ACAD
  std::string AcadReleaseName;  // display name of its AutoCAD release
  // The menu set's record: filled by the paths page, read by the menu installation.
  TAcadMenuJob AcadMenuJob;

  // From the destination page to the installation engine, cleared by the engine at the end.
  int InstallMode = 0;
  std::string ProgramFolder;
  std::string DataFolder;

  // The entry at SelectedProduct, or nullptr when the selection names no product.
  const ListaOggetti* SelectedEntry() const {
    if (SelectedProduct < 0 || static_cast<std::size_t>(SelectedProduct) >= ProductList.size()) return nullptr;
    return &ProductList[static_cast<std::size_t>(SelectedProduct)];
  }
};
