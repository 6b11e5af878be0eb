// Product code, display name, default folder and version tables.
#include "common/product_version.h"
#include "common/text_utils.h"
#include "shell/product_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The codes the three tables are checked against; each test below compares its lists with these,
// and "WXP" is the only multi-letter code.
const std::vector<std::string> kCodes = {"D", "F", "N", "C", "P", "T", "E", "G", "R", "B", "H",
                                         "S", "Q", "X", "J", "K", "V", "WXP", "O", "L", "Y"};

// Each name is compared with every name collected before it, so a name shared by two codes fails
// the check at the second one.
TEST(ProductTables, EveryCodeHasANameThatLeadsBack) {
  std::vector<std::string> names;
  for (const std::string& code : kCodes) {
    const std::string name = ProductDisplayNameOf(code);
    ASSERT_FALSE(name.empty()) << code;
    EXPECT_EQ(ProductCodeOf(name), code) << name;
    for (const std::string& other : names) EXPECT_NE(other, name) << "shared by two codes";
    names.push_back(name);
  }
}

TEST(ProductTables, NameLookupIsExact) {
  const std::string name = ProductDisplayNameOf("P");
  // The lookup is exact: changing the case, adding a space on either side or passing nothing gives
  // an empty code rather than a near match.
  EXPECT_EQ(ProductCodeOf(UpperText(name)), "");
  EXPECT_EQ(ProductCodeOf(name + " "), "");
  EXPECT_EQ(ProductCodeOf(" " + name), "");
  EXPECT_EQ(ProductCodeOf(""), "");
  // Partial, lower-case, padded or unknown codes give an empty name.
  for (const char* code : {"W", "w", "wxp", "WX", "p", "", "P ", "Z"}) EXPECT_EQ(ProductDisplayNameOf(code), "") << code;
}

TEST(ProductTables, DefaultFolders) {
  for (const char* code : {"P", "F", "N", "C", "D", "E", "Q", "G", "R", "B", "T", "H", "S", "K", "L", "Y"})
    EXPECT_FALSE(DefaultFolderOf(code).empty()) << code;
  // Codes of the product table without a folder and malformed codes both give an empty string.
  for (const char* code : {"X", "J", "V", "WXP", "O", "W", "p", ""}) EXPECT_EQ(DefaultFolderOf(code), "") << code;
}

TEST(ProductVersionTable, Rows) {
  struct Row { const char* code; const char* version; };
  const Row rows[] = {
      {"D", "20000"}, {"C", "20000"}, {"F", "20000"}, {"N", "20000"}, {"P", "4100"},  {"T", "4000"},
      {"E", "13000"}, {"G", "13000"}, {"B", "13000"}, {"R", "13000"}, {"H", "10000"}, {"S", "10000"},
      {"Q", "1400"},  {"K", "1000"},  {"X", "6000"},  {"J", "9000"},  {"L", "2000"},  {"Y", "2000"},
      // No row: codes of the product table without a version, lower case, several letters, empty.
      {"V", ""}, {"WXP", ""}, {"O", ""}, {"d", ""}, {"", ""}, {"DC", ""}, {"D ", ""},
  };
  // An expected empty string checks that a code has no version row.
  for (const Row& r : rows) EXPECT_EQ(ProductVersion(r.code), r.version) << r.code;
}

}  // namespace
