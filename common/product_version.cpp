/*
 * Looks up a product code in a table of code and version pairs compiled into the program, scanning
 * the rows in order. The first row whose code matches exactly wins, and a code with no row gives
 * an empty string.
 */
#include "common/product_version.h"

namespace {

struct VersionRow {
  const char* code;
  const char* version;
};

const VersionRow kVersions[] = {
    {"D", "20000"}, {"C", "20000"}, {"F", "20000"}, {"N", "20000"}, {"P", "4100"},  {"T", "4000"},
    {"E", "13000"}, {"G", "13000"}, {"B", "13000"}, {"R", "13000"}, {"H", "10000"}, {"S", "10000"},
    {"Q", "1400"},  {"K", "1000"},  {"X", "6000"},  {"J", "9000"},  {"L", "2000"},  {"Y", "2000"},
};

}  // namespace

std::string ProductVersion(const std::string& productCode) {
  for (const VersionRow& row : kVersions)
    if (productCode == row.code) return row.version;
  return std::string();
}
