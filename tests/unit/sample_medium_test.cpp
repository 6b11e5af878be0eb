// The sample medium kept in the repository: every product's installation data is well formed, lists
// files the medium has, uses every kind of file entry, and gives the installed program the folders,
// CAD settings, toolbar template, icon and opening picture the settings rules expect.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/text_utils.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/sim/sim.h"
#include "shell/catalogue.h"
#include "shell/product_tables.h"

namespace {

const char kRoot[] = "D:\\";

struct FileEntry {
  std::string section, key, value;
};

class SampleMediumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::Reset();
    sim::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    std::string here = __FILE__;
    const std::string medium = here.substr(0, here.rfind("tests/unit/")) + "medium";
    sim::MapDrive('D', medium, plat::DriveType::CdRom);
    if (!plat::FileExists("D:\\Inst.ini")) GTEST_SKIP() << "no sample medium at " << medium;
    LoadCatalogue(kRoot, products_, [](int, const std::string&) {});
    ASSERT_FALSE(products_.empty());
  }
  void TearDown() override { sim::Reset(); }

  std::vector<ListaOggetti> products_;
};

int CommaCount(const std::string& text) { return CountChar(text, ","); }

bool InFilter(const std::string& filter, const std::string& code) {
  return filter.empty() || CountChar(filter, code) > 0;
}

TEST_F(SampleMediumTest, InstallationDataOfEveryProduct) {
  for (const ListaOggetti& product : products_) {
    const std::string code = ProductCodeOf(product.name);
    const std::string folder = kRoot + product.dir + "\\";
    const std::string data = folder + product.lst;
    SCOPED_TRACE(product.name);
    ASSERT_TRUE(plat::FileExists(data));
    const int count = plat::ProfileReadInt(data, "GENERAL", "Dir#", 0);
    ASSERT_GT(count, 0);

    std::set<int> modes;
    std::set<std::string> defaults;  // of the questions
    std::map<int, std::string> targets;
    std::map<std::string, FileEntry> bySource;
    std::string programSubPath = "?";
    int gaps = 0, excludedEntries = 0, excludedFiles = 0;
    for (int n = 1; n <= count; ++n) {
      const std::string entry = plat::ProfileReadString(data, "GENERAL", "Dir" + std::to_string(n));
      if (entry.empty()) {
        ++gaps;
        continue;
      }
      EXPECT_EQ(CommaCount(entry), 5) << "Dir" << n << "=" << entry;
      const std::string section = FieldAt(entry, 1, ","), subPath = FieldAt(entry, 2, ",");
      const std::string target = FieldAt(entry, 3, ","), filter = FieldAt(entry, 5, ",");
      EXPECT_TRUE(subPath.empty() || subPath.back() == '\\') << entry;
      EXPECT_TRUE(target.rfind("%1\\", 0) == 0 || target.rfind("%2\\", 0) == 0) << entry;
      EXPECT_EQ(target.back(), '\\') << entry;
      targets[n] = target;
      if (n == 1) programSubPath = subPath;
      if (!InFilter(filter, code)) {
        ++excludedEntries;
        continue;
      }
      const int files = plat::ProfileReadInt(data, section, "Max#", -1);
      EXPECT_GE(files, 0) << "section " << section;
      for (int f = 1; f <= files; ++f) {
        const std::string key = "File" + std::to_string(f);
        const std::string file = plat::ProfileReadString(data, section, key);
        ASSERT_FALSE(file.empty()) << section << "/" << key;
        EXPECT_EQ(CommaCount(file), 5) << file;
        const std::string source = FieldAt(file, 1, ","), mode = FieldAt(file, 3, ",");
        const std::string question = FieldAt(file, 4, ",");
        ASSERT_TRUE(IsInteger(mode)) << file;
        const int m = IntegerOrZero(mode);
        modes.insert(m);
        if (m == 2 || m == 12) {
          EXPECT_EQ(CountChar(question, "|"), 1) << file;
          EXPECT_EQ(CountChar(question, "§"), 0) << file;
          defaults.insert(FieldAt(question, 2, "|"));
        }
        if (!InFilter(FieldAt(file, 6, ","), code)) ++excludedFiles;
        bySource[UpperText(source)] = {section, key, file};
        // Every file the installation looks for is there, the program aside: the build puts it on
        // the assembled medium. Modes 10 and above may name a file the medium lacks.
        const std::string path = folder + subPath + source;
        if (m >= 0 && m < 10 && source != product.exe) {
          EXPECT_TRUE(plat::FileExists(path)) << path;
        }
      }
    }
    EXPECT_EQ(modes, (std::set<int>{-1, 0, 1, 2, 3, 10, 12}));
    EXPECT_EQ(defaults, (std::set<std::string>{"0", "1"}));
    EXPECT_GE(gaps, 1);
    EXPECT_GE(excludedEntries, 1);
    EXPECT_GE(excludedFiles, 1);

    // What the program folder gets besides: its program, icon, settings file, CAD.INI and, from
    // the folder of entry 1, the toolbar template.
    for (const std::string& name : {product.exe, "ICO_" + code + ".ico", product.ini, std::string("CAD.INI")})
      EXPECT_EQ(bySource.count(UpperText(name)), 1u) << name;
    EXPECT_EQ(FieldAt(bySource[UpperText(product.ini)].value, 3, ","), "2") << "the user is asked about the settings";
    EXPECT_EQ(FieldAt(bySource["CAD.INI"].value, 3, ","), "1") << "the user's CAD settings are kept";
    EXPECT_TRUE(plat::FileExists(folder + programSubPath + "toolsB_" + code + ".ini"));

    // The medium's CAD.INI: hook keys, and a compatibility value for AutoCAD not yet set, so a fresh
    // installation asks the question.
    const std::string cad = folder + programSubPath + "CAD.INI";
    EXPECT_FALSE(plat::ProfileReadString(cad, "AGGANCIO", "_ACAD2000").empty());
    EXPECT_FALSE(plat::ProfileReadString(cad, "AGGANCIO", "_ACLT2015").empty());
    bool asks = false;
    for (const char* key : {"C2", "C3", "C5"}) {
      const std::string value = plat::ProfileReadString(cad, "Compatibilita", key);
      const int flag = PosAfterSeparator(value, 2, "§");
      asks = asks || (UpperText(value.substr(0, 5)) == "AUTOC" && flag > 0 && value.substr(flag - 1, 1) == "0");
    }
    EXPECT_TRUE(asks);

    // The folders the settings rules take from fixed entry numbers, and the opening picture in the
    // support folder.
    struct Folder {
      int entry;
      const char* target;
    };
    std::vector<Folder> folders;
    int supportEntry = 0;
    std::string picture;
    if (CountChar("FNDPC", code) > 0) {
      folders = {{3, "%1\\Drv\\"}, {4, "%1\\Help\\"}, {5, "%1\\Support\\"}, {6, "%1\\Ksel\\"}, {7, "%1\\Tipi\\"},
                 {22, "%2\\Disegni\\"}, {23, "%1\\Tmp\\"}, {24, "%1\\Download\\"}, {25, "%2\\Monografie\\"},
                 {26, "%2\\OutTxt\\"}, {27, "%2\\Misurate\\"}};
      supportEntry = 5;
      picture = code == "P" ? "Imm_Ksel.Bmp" : "VL_Cop.Bmp";
    } else if (CountChar("GREB", code) > 0) {
      folders = {{3, "%1\\Drv\\"}, {4, "%1\\Support\\"}, {5, "%1\\Tipi\\"}, {6, "%2\\Disegni\\"},
                 {7, "%2\\OutTxt\\"}, {8, "%1\\Tmp\\"}};
      supportEntry = 4;
      picture = "Imm_" + code + "_I.Bmp";
    }
    for (const Folder& f : folders) EXPECT_EQ(targets[f.entry], f.target) << "Dir" << f.entry;
    if (!picture.empty()) {
      ASSERT_EQ(bySource.count(UpperText(picture)), 1u) << picture;
      const FileEntry& entry = bySource[UpperText(picture)];
      const std::string support = plat::ProfileReadString(data, "GENERAL", "Dir" + std::to_string(supportEntry));
      EXPECT_EQ(entry.section, FieldAt(support, 1, ",")) << picture;
    }
  }
}

}  // namespace
