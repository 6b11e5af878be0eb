// Shortcuts on the simulated machine: the four folder kinds, link names with group folders, the
// product's two shortcuts, a second run, and links that cannot be written.
#include "wizard/shortcuts.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/shell.h"
#include "platform/sim/sim.h"

namespace {

const char kTarget[] = "C:\\Velto\\Strade\\VStrade.exe";
const char kIcon[] = "C:\\Velto\\Strade\\ICO_P.ico";

class ShortcutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::Reset();
    sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    sim::MapTempDrive('C');
    sim::MakeSpecialFolders();
  }
  void TearDown() override { sim::Reset(); }

  // The link at `path` as written; its target is "<none>" when there is no link.
  static plat::ShellLink LinkAt(const std::string& path) {
    plat::ShellLink link;
    if (!sim::ReadShellLink(path, link)) link.target = "<none>";
    return link;
  }
};

TEST_F(ShortcutsTest, FolderKinds) {
  struct Case {
    const char* kind;
    bool known;
    plat::SpecialFolder folder;
  };
  const Case cases[] = {
      {"Desktop", true, plat::SpecialFolder::DesktopDirectory},
      {"Programs", true, plat::SpecialFolder::Programs},
      {"StartMenu", true, plat::SpecialFolder::StartMenu},
      {"StartUp", true, plat::SpecialFolder::Startup},
      {"desktop", false, {}},
      {"Startup", false, {}},
      {"AppData", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    EXPECT_EQ(CreateShortcut(kTarget, "Velto Strade", c.kind, kIcon), c.known) << c.kind;
    if (!c.known) {
      EXPECT_TRUE(sim::ShellLinks().empty()) << c.kind;
      continue;
    }
    const plat::ShellLink link = LinkAt(plat::SpecialFolderPath(c.folder) + "\\Velto Strade.lnk");
    EXPECT_EQ(link.target, kTarget) << c.kind;
    EXPECT_EQ(link.workingFolder, "C:\\Velto\\Strade\\") << c.kind;
    EXPECT_EQ(link.iconFile, kIcon) << c.kind;
    EXPECT_EQ(link.iconIndex, 0) << c.kind;
    EXPECT_EQ(link.arguments, "") << c.kind;
    EXPECT_EQ(link.description, "") << c.kind;
  }
}

TEST_F(ShortcutsTest, GroupFolders) {
  const std::string programs = plat::SpecialFolderPath(plat::SpecialFolder::Programs);
  struct Case {
    const char* linkName;
    const char* linkPath;  // inside the programs menu; nullptr: no link
    const char* folders[3];  // folders that must exist afterwards, as directories only
  };
  const Case cases[] = {
      {"Velto Strade\\Velto Strade", "\\Velto Strade\\Velto Strade.lnk", {"\\Velto Strade"}},
      {"Velto\\Strade\\Velto Strade", "\\Velto\\Strade\\Velto Strade.lnk", {"\\Velto", "\\Velto\\Strade"}},
      {"Velto\\\\Strade", "\\Velto\\Strade.lnk", {"\\Velto"}},
      {"Velto Strade\\", nullptr, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    EXPECT_EQ(CreateShortcut(kTarget, c.linkName, "Programs", kIcon), c.linkPath != nullptr) << c.linkName;
    if (c.linkPath) {
      EXPECT_EQ(LinkAt(programs + c.linkPath).target, kTarget) << c.linkName;
    }
    for (const char* folder : c.folders) {
      if (!folder) continue;
      EXPECT_EQ(plat::GetAttributes(programs + folder), static_cast<long>(plat::kAttrDirectory))
          << c.linkName << ": " << folder;
    }
  }
  EXPECT_FALSE(plat::DirectoryExists(programs + "\\Velto Strade")) << "a link name without a last part makes no folder";

  // A group level that exists already is used as it is.
  SetUp();
  ASSERT_TRUE(plat::CreateOneDirectory(programs + "\\Velto"));
  ASSERT_TRUE(plat::SetAttributes(programs + "\\Velto", plat::kAttrDirectory | plat::kAttrHidden));
  EXPECT_TRUE(CreateShortcut(kTarget, "Velto\\Strade\\Velto Strade", "Programs", kIcon));
  EXPECT_EQ(plat::GetAttributes(programs + "\\Velto"), static_cast<long>(plat::kAttrDirectory | plat::kAttrHidden));
  EXPECT_EQ(LinkAt(programs + "\\Velto\\Strade\\Velto Strade.lnk").target, kTarget);
}

TEST_F(ShortcutsTest, ProductShortcutsAndASecondRun) {
  const std::string desktop = plat::SpecialFolderPath(plat::SpecialFolder::DesktopDirectory);
  const std::string programs = plat::SpecialFolderPath(plat::SpecialFolder::Programs);
  CreateProductShortcuts("C:\\Velto\\Strade", "VStrade.exe", "P", "Velto Strade");
  for (const std::string& path : {desktop + "\\Velto Strade.lnk", programs + "\\Velto Strade\\Velto Strade.lnk"}) {
    const plat::ShellLink link = LinkAt(path);
    EXPECT_EQ(link.target, "C:\\Velto\\Strade\\VStrade.exe") << path;
    EXPECT_EQ(link.workingFolder, "C:\\Velto\\Strade\\") << path;
    EXPECT_EQ(link.iconFile, "C:\\Velto\\Strade\\ICO_P.ico") << path;
    EXPECT_EQ(link.iconIndex, 0) << path;
  }
  EXPECT_EQ(sim::ShellLinks().size(), 2u);

  // Installed again elsewhere: both links now start the new copy; the group folder stays, with the
  // one link in it.
  CreateProductShortcuts("E:\\Programmi\\Strade\\", "VStrade.exe", "P", "Velto Strade");
  EXPECT_EQ(LinkAt(desktop + "\\Velto Strade.lnk").target, "E:\\Programmi\\Strade\\VStrade.exe");
  const plat::ShellLink again = LinkAt(programs + "\\Velto Strade\\Velto Strade.lnk");
  EXPECT_EQ(again.target, "E:\\Programmi\\Strade\\VStrade.exe");
  EXPECT_EQ(again.workingFolder, "E:\\Programmi\\Strade\\");
  EXPECT_EQ(again.iconFile, "E:\\Programmi\\Strade\\ICO_P.ico");
  EXPECT_EQ(plat::ListDirectory(programs + "\\Velto Strade\\*.*").size(), 3u);  // ".", ".." and the link
}

TEST_F(ShortcutsTest, ShortcutsThatCannotBeWritten) {
  const std::string desktop = plat::SpecialFolderPath(plat::SpecialFolder::DesktopDirectory);
  const std::string programs = plat::SpecialFolderPath(plat::SpecialFolder::Programs);

  // The desktop link fails: the programs menu still gets its own, and nobody is asked anything.
  sim::FailNthCall(sim::Op::ShellLink, 1);
  CreateProductShortcuts("C:\\Velto\\Strade", "VStrade.exe", "P", "Velto Strade");
  EXPECT_FALSE(plat::FileExists(desktop + "\\Velto Strade.lnk"));
  EXPECT_EQ(LinkAt(programs + "\\Velto Strade\\Velto Strade.lnk").target, kTarget);
  EXPECT_TRUE(sim::Dialogs().empty());

  // The group folder cannot be made: no link in the menu.
  SetUp();
  sim::FailNthCall(sim::Op::CreateDirectory, 1);
  EXPECT_FALSE(CreateShortcut(kTarget, "Velto Strade\\Velto Strade", "Programs", kIcon));
  EXPECT_FALSE(plat::DirectoryExists(programs + "\\Velto Strade"));
  EXPECT_TRUE(sim::ShellLinks().empty());

  // A special folder the system does not know.
  SetUp();
  sim::SetSpecialFolder(plat::SpecialFolder::DesktopDirectory, "");
  EXPECT_FALSE(CreateShortcut(kTarget, "Velto Strade", "Desktop", kIcon));
  EXPECT_TRUE(sim::ShellLinks().empty());
}

}  // namespace
