// The window region as its definition states it: the whole picture rectangle with one
// subtraction per run of magenta pixels. Slow on a busy mask; the checks and the timings compare
// the bulk construction against it.
#pragma once
#include "platform/bitmap.h"
#include "platform/win32/ui_win32.h"

inline HRGN SubtractOneRunAtATime(const ui::Bitmap& b) {
  HRGN all = CreateRectRgn(0, 0, b.Width(), b.Height());
  for (int y = 0; y < b.Height(); ++y) {
    int x = 0;
    while (x < b.Width()) {
      if (!b.IsKey(x, y)) {
        ++x;
        continue;
      }
      const int x1 = x;
      while (x < b.Width() && b.IsKey(x, y)) ++x;
      HRGN run = CreateRectRgn(x1, y, x, y + 1);
      CombineRgn(all, all, run, RGN_DIFF);
      DeleteObject(run);
    }
  }
  return all;
}
