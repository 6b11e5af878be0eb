// The AutoCAD menu installation record: what the user chose on the paths page, handed on to the
// menu installation. One instance for the program, kept in the installer's shared state.
#pragma once
#include <string>

struct TAcadMenuJob {
  std::string CodACAD;     // key "CodACAD" of the menu list file; kept, no further use
  std::string Title;       // title of the menu set, shown in page titles and folder prompts
  std::string OldMnu;      // file name of the AutoCAD menu the family's menu replaces (with extension)
  std::string NewMnu;      // file name of the family's menu (with extension)
  std::string InstDir;     // AutoCAD's installation directory, as confirmed by the user
  std::string InstDirSup;  // AutoCAD's support directory, as confirmed by the user
  std::string VeltoDir;    // the family's program directory, as confirmed by the user
  std::string BlocksDir;   // directory for the blocks, as confirmed by the user
};
