// Shell links as the installer's shortcuts use them: a group folder made level by level, a link in
// it that starts the program in its own folder (working folder with its trailing backslash) with
// the first icon of the product's icon file, and the link replaced by a second installation.
#include <string>

#include "platform/files.h"
#include "platform/shell.h"
#include "tests/conformance/backend.h"

namespace {

using conf::InScratch;

class ShellLinks : public conf::MachineTest {};

TEST_F(ShellLinks, GroupFolderAndLinkReplaced) {
  ASSERT_TRUE(plat::CreateOneDirectory(InScratch("Velto Città")));
  ASSERT_TRUE(conf::WriteRaw(InScratch("Velto Città\\VCitta.exe"), "MZ"));
  ASSERT_TRUE(conf::WriteRaw(InScratch("Velto Città\\ICO_D.ico"), "ico"));

  // The group, one level at a time: a level whose parent is missing cannot be made.
  const std::string group = InScratch("Menu\\Velto Città");
  EXPECT_FALSE(plat::CreateOneDirectory(group));
  EXPECT_FALSE(plat::DirectoryExists(group));
  ASSERT_TRUE(plat::CreateOneDirectory(InScratch("Menu")));
  ASSERT_TRUE(plat::CreateOneDirectory(group));
  EXPECT_TRUE(plat::SetAttributes(group, plat::kAttrDirectory));
  EXPECT_EQ(plat::GetAttributes(group), static_cast<long>(plat::kAttrDirectory));

  plat::ShellLink link;
  link.target = InScratch("Velto Città\\VCitta.exe");
  link.workingFolder = InScratch("Velto Città\\");
  link.iconFile = InScratch("Velto Città\\ICO_D.ico");
  const std::string linkPath = group + "\\Velto Città.lnk";
  ASSERT_TRUE(plat::CreateShellLink(linkPath, link));
  plat::ShellLink back;
  ASSERT_TRUE(conf::ReadBackShellLink(linkPath, back));
  EXPECT_EQ(back.target, link.target);
  EXPECT_EQ(back.workingFolder, link.workingFolder);
  EXPECT_EQ(back.workingFolder.back(), '\\');
  EXPECT_EQ(back.iconFile, link.iconFile);
  EXPECT_EQ(back.iconIndex, 0);
  EXPECT_EQ(back.arguments, "");
  EXPECT_EQ(back.description, "");

  // A second installation, elsewhere, writes the same link again: it now starts the new copy.
  ASSERT_TRUE(plat::CreateOneDirectory(InScratch("Nuova")));
  ASSERT_TRUE(conf::WriteRaw(InScratch("Nuova\\VCitta.exe"), "MZ"));
  link.target = InScratch("Nuova\\VCitta.exe");
  link.workingFolder = InScratch("Nuova\\");
  link.iconFile = InScratch("Nuova\\ICO_D.ico");
  ASSERT_TRUE(plat::CreateShellLink(linkPath, link));
  ASSERT_TRUE(conf::ReadBackShellLink(linkPath, back));
  EXPECT_EQ(back.target, link.target);
  EXPECT_EQ(back.workingFolder, link.workingFolder);
  EXPECT_EQ(back.iconFile, link.iconFile);
  EXPECT_EQ(back.iconIndex, 0);

  // The group holds that one link.
  int links = 0;
  for (const plat::DirEntry& entry : plat::ListDirectory(group + "\\*.*"))
    if (entry.name != "." && entry.name != "..") {
      EXPECT_EQ(entry.name, "Velto Città.lnk");
      ++links;
    }
  EXPECT_EQ(links, 1);
}

}  // namespace
