// Every stored fuzzer input goes through its target's own code: the pictures and INI files taken
// from the sample medium, and the input of every finding (regression-*), so that what a fuzzer
// once found stays mended. The fuzzers themselves run from scripts/fuzz-all.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/bitmap_target.h"
#include "tests/fuzz/catalogue_target.h"
#include "tests/fuzz/install_data_target.h"
#include "tests/fuzz/menu_list_target.h"
#include "tests/fuzz/setting_value_target.h"

namespace {

namespace fs = std::filesystem;

// One fuzz target. Its name is both the seed subfolder and the test's name; setUp prepares each
// input, and one runs a single input through the target.
struct Target {
  const char* name;
  void (*setUp)();
  void (*one)(const std::uint8_t*, std::size_t);
};

// Each entry here becomes its own instance of the parameterised test.
const Target kTargets[] = {
    {"catalogue", fuzz::catalogue::SetUp, fuzz::catalogue::One},
    {"install_data", fuzz::install_data::SetUp, fuzz::install_data::One},
    {"menu_list", fuzz::menu_list::SetUp, fuzz::menu_list::One},
    {"bitmap", fuzz::bitmap::SetUp, fuzz::bitmap::One},
    {"setting_value", fuzz::setting_value::SetUp, fuzz::setting_value::One},
};

// The repository root is found by cutting __FILE__ at its last "tests/unit/", so the seeds are
// found wherever the build runs.
std::string SeedFolder(const char* target) {
  const std::string here = __FILE__;
  return here.substr(0, here.rfind("tests/unit/")) + "tests/fuzz/seeds/" + target;
}

class FuzzSeeds : public ::testing::TestWithParam<Target> {
 protected:
  // The failure hook captures a local name from the test body, so it is cleared before the test's
  // frame is gone; the simulation is reset for the next target.
  void TearDown() override {
    fuzz::CheckFailed() = nullptr;
    sim::Reset();
  }
};

TEST_P(FuzzSeeds, EverySeedAndEveryEarlierFindingPassesTheTargetsChecks) {
  const Target& t = GetParam();
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(SeedFolder(t.name)))
    if (e.is_regular_file()) files.push_back(e.path());
  // Directory order is not fixed, so the files are sorted to make runs and failure order
  // repeatable.
  std::sort(files.begin(), files.end());
  // An empty or wrongly placed seed folder fails the test instead of passing with nothing checked.
  ASSERT_FALSE(files.empty()) << SeedFolder(t.name);
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    // The whole file is read in binary, unchanged, exactly as a fuzzer would hand it over.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string name = file.filename().string();
    // setUp runs again before each file, so state left by one input cannot hide or cause a failure
    // in the next.
    t.setUp();
    // Each failed check the target reports is recorded with the seed file's name and the test goes
    // on, so one run lists every failing seed.
    fuzz::CheckFailed() = [&name](const std::string& what) { ADD_FAILURE() << name << ": " << what; };
    t.one(bytes.data(), bytes.size());
  }
}

// The target's name is used as the test name, so a failure names the fuzz target directly.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzSeeds, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& p) { return std::string(p.param.name); });

}  // namespace
