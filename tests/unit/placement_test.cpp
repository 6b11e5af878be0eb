// Where the windows open on a desktop of two monitors: centred on the primary monitor's work area,
// never across the edge between the monitors, and clear of the task bar.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sim/sim.h"
#include "platform/sim/ui_sim.h"
#include "shell/info_window.h"
#include "shell/installer_state.h"
#include "shell/main_window.h"
#include "shell/splash.h"
#include "tests/unit/sim_fixture.h"

namespace {

struct Desktop {
  const char* what;
  std::vector<ui::sim::Monitor> monitors;
  ui::Rect workArea;  // of the primary monitor
};
void PrintTo(const Desktop& d, std::ostream* os) { *os << d.what; }

class Placement : public ::testing::TestWithParam<Desktop> {
 protected:
  void SetUp() override {
    ::sim::MapTempDrive('D', plat::DriveType::CdRom);
    state.MediumRoot = "D:\\";
    ui::sim::PutBitmapFile("D:\\ImgCD\\Sfondo\\sf_pres.bmp", ui::Bitmap(800, 600, ui::Rgb{230, 235, 245}));
    ui::sim::PutBitmapFile("D:\\ImgCD\\Sfondo\\sf_sm_b.bmp", ui::Bitmap(615, 492, ui::Rgb{240, 244, 250}));
    ui::sim::SetMonitors(GetParam().monitors);
  }
  void TearDown() override {
    FinVUVAMain.Clear();
    FinInfo.Clear();
  }

  // The window lies wholly on the work area, its margins equal to a pixel.
  static void ExpectCentred(const ui::Form& f, const ui::Rect& area) {
    SCOPED_TRACE(f.Name());
    const int left = f.Left() - area.left, right = area.right - (f.Left() + f.Width());
    const int top = f.Top() - area.top, bottom = area.bottom - (f.Top() + f.Height());
    EXPECT_GE(left, 0);
    EXPECT_GE(top, 0);
    EXPECT_LE(std::abs(left - right), 1) << left << " / " << right;
    EXPECT_LE(std::abs(top - bottom), 1) << top << " / " << bottom;
  }

  testing_sim::SimulatedMachine machine;
  InstallerState state;
};

TEST_P(Placement, SplashMainAndInformationWindowsOpenOnThePrimaryWorkArea) {
  const ui::Rect area = GetParam().workArea;
  EXPECT_EQ(ui::WorkArea(), area);
  TFinApertura splash(state);
  ExpectCentred(splash, area);
  ASSERT_TRUE(CreateWindowInto(FinVUVAMain, state));
  ExpectCentred(*FinVUVAMain, area);
  ASSERT_TRUE(CreateWindowInto(FinInfo, state));
  ExpectCentred(*FinInfo, area);
  // The splash on a 1280 x 1024 primary monitor with the task bar at the bottom, for the record.
  if (area == ui::Rect{0, 0, 1280, 984}) {
    EXPECT_EQ(splash.Left(), 340);
    EXPECT_EQ(splash.Top(), 292);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, Placement,
    ::testing::Values(
        Desktop{"second monitor on the right", {{{0, 0, 1280, 1024}, {0, 0, 1280, 984}}, {{1280, 0, 3200, 1080}, {}}},
                {0, 0, 1280, 984}},
        Desktop{"second monitor on the left", {{{0, 0, 1280, 1024}, {0, 0, 1280, 984}}, {{-1920, -56, 0, 1024}, {}}},
                {0, 0, 1280, 984}},
        Desktop{"task bar at the top, monitor above", {{{0, 0, 1024, 768}, {0, 40, 1024, 768}}, {{0, -1024, 1280, 0}, {}}},
                {0, 40, 1024, 768}},
        Desktop{"one monitor, no task bar", {{{0, 0, 1024, 768}, {}}}, {0, 0, 1024, 768}}),
    [](const ::testing::TestParamInfo<Desktop>& p) { return testing_sim::CaseName(p.param.what); });

}  // namespace
