// Filling and ticking a report-style list view of many rows, run by hand under Wine on a display:
//   wine win32_list_view_bench.exe [rows] [runs]
// The list is shown, with tick boxes and two sub-items per row, as the overwrite prompt and the
// installation lists use it. Medians of several runs.
#include "platform/win32/ui_win32.h"

#include <commctrl.h>

#include "platform/app_services.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

const char kLayout[] = R"LAYOUT(
form ListBench class=TListBench caption="Elenco" width=640 height=480 dpi=96 position=desktop
listview List left=10 top=10 width=620 height=460 columns="Messaggio:300,Cartella:200,Data:100" checkboxes gridlines rowselect
)LAYOUT";

double Milliseconds(const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  ui::InitApplication("VeltoListBench");
  ui::Form form(kLayout);
  form.Show();
  auto& list = form.Get<ui::ListView>("List");
  HWND h = ui::win32::ControlWindow(list);
  std::vector<double> fill, tickAll, tickEach;
  bool ok = true;
  for (int r = 0; r < runs; ++r) {
    list.Clear();
    ui::ProcessMessages();
    fill.push_back(Milliseconds([&] {
      for (int i = 0; i < rows; ++i)
        list.AddItem("Sovrascrivere il file C:\\Velto\\Dati\\file" + std::to_string(i) + ".dat?", {"Dati", "15-03-2017"});
      ui::ProcessMessages();
    }));
    tickAll.push_back(Milliseconds([&] {
      list.SetAllChecked(true);
      ui::ProcessMessages();
    }));
    tickEach.push_back(Milliseconds([&] {
      for (int i = 0; i < rows; i += 2) list.SetItemChecked(i, false);
      ui::ProcessMessages();
    }));
    ok = ok && ListView_GetItemCount(h) == rows && ListView_GetCheckState(h, 1) && !ListView_GetCheckState(h, 0);
  }
  std::printf("%d rows, median of %d runs: fill %.1f ms, tick all %.1f ms, untick every other row one by one %.1f ms  %s\n",
              rows, runs, Median(fill), Median(tickAll), Median(tickEach), ok ? "checked" : "WRONG CONTENTS");
  return ok ? 0 : 1;
}
