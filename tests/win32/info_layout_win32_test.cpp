// The information window's fixed-size labels hold their lines whole in the system's real fonts:
// a label paints only inside its rectangle, so a line taller or wider than it would be cut.
// Needs a display (the test run starts a virtual screen).
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/app_services.h"
#include "platform/ui.h"
#include "shell/app_main.h"
#include "resources/layouts.h"

namespace {

// The size DrawText gives a text in a label's font, as the toolkit paints it.
SIZE Measure(const ui::Label& label, const std::string& text) {
  const ui::Font& font = label.GetFont();
  HFONT handle = CreateFontA(-font.height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic, font.underline, FALSE,
                             ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, font.face.c_str());
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, handle);
  RECT r{0, 0, label.WordWrap() ? label.Width() : 0, 0};
  DrawTextA(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (label.WordWrap() ? DT_WORDBREAK : 0));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(handle);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

TEST(InfoLayoutWin32, FixedLabelsHoldTheirLinesWhole) {
  ui::InitApplication(kApplicationWindowClass);
  ui::Form form(kLayoutFinInfo);
  // The edition as the sample medium gives it; the list with its heading and seven products.
  const std::string list =
      "Programmi presenti su questo CD-ROM\rVelto Topografia 20.00 (20.1.7) del 03-2017\r"
      "Velto Catasto 20.00 (20.1.4) del 03-2017\rVelto Strade 4.10 (4.10.2) del 02-2017\r"
      "Velto Espropri 13.00 (13.0.9) del 03-2017\rVelto Reti 13.00 (13.0.5) del 01-2017\r"
      "Velto Cantiere 1.00 (1.0.3) del 03-2017\rVelto Palmare  (2.1.0) del 03-2017\r";
  const std::pair<const char*, std::string> texts[] = {
      {"Lb_NumeroCD", "Numero del CD di installazione:17.1 (2017) del 15-03-2017"},
      {"Lb_NumeroCD", "Numero del CD di installazione:NON TROVATO"},
      {"Lb_Versioni", list},
      {"Lb_Ditta", ""}, {"Lb_Indirizzo", ""}, {"Lb_Web", ""}, {"Lb_Copyright", ""},
  };
  for (const auto& [name, run] : texts) {
    const ui::Label& label = form.Get<ui::Label>(name);
    const std::string text = run.empty() ? label.Caption() : run;
    const SIZE size = Measure(label, text);
    EXPECT_LE(size.cy, label.Height()) << name << ": \"" << text << "\"";
    EXPECT_LE(size.cx, label.Width()) << name << ": \"" << text << "\"";
  }
}

}  // namespace
