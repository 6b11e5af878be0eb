// Window shape and opacity on Win32.
#include <vector>

#include "platform/win32/ui_win32.h"

namespace ui {
namespace win32 {

namespace {

HRGN BandRegion(const RegionBand& band) {
  const std::size_t n = band.spans.size();
  std::vector<char> buffer(sizeof(RGNDATAHEADER) + n * sizeof(RECT));
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  data->rdh.dwSize = sizeof(RGNDATAHEADER);
  data->rdh.iType = RDH_RECTANGLES;
  data->rdh.nCount = static_cast<DWORD>(n);
  data->rdh.nRgnSize = static_cast<DWORD>(n * sizeof(RECT));
  data->rdh.rcBound = RECT{band.spans.front().left, band.top, band.spans.back().right, band.bottom};
  auto* rects = reinterpret_cast<RECT*>(buffer.data() + sizeof(RGNDATAHEADER));
  for (std::size_t i = 0; i < n; ++i) rects[i] = RECT{band.spans[i].left, band.top, band.spans[i].right, band.bottom};
  return ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data);
}

}  // namespace

HRGN CreateRegion(const Region& region) {
  std::vector<HRGN> parts;
  parts.reserve(region.Bands().size());
  for (const RegionBand& band : region.Bands()) {
    HRGN r = BandRegion(band);
    if (!r) {
      for (HRGN p : parts) DeleteObject(p);
      return nullptr;
    }
    parts.push_back(r);
  }
  if (parts.empty()) return CreateRectRgn(0, 0, 0, 0);
  // Pairs, then pairs of pairs: each combination works on regions of similar size.
  while (parts.size() > 1) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < parts.size(); i += 2) {
      if (i + 1 < parts.size()) {
        CombineRgn(parts[i], parts[i], parts[i + 1], RGN_OR);
        DeleteObject(parts[i + 1]);
      }
      parts[out++] = parts[i];
    }
    parts.resize(out);
  }
  return parts.front();
}

bool SetWindowAlpha(HWND window, int alpha) {
  // Layered windows exist from Windows 2000 (NT 5.0) on; the function is looked up in the loaded
  // user32.dll so that the program still starts where it is missing.
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  if (!GetVersionExA(&version)) return false;
  if (version.dwPlatformId != VER_PLATFORM_WIN32_NT || version.dwMajorVersion < 5) return false;
  HMODULE user32 = GetModuleHandleA("user32.dll");
  if (!user32) return false;
  using SetLayeredFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
  auto setLayered = reinterpret_cast<SetLayeredFn>(
      reinterpret_cast<void*>(GetProcAddress(user32, "SetLayeredWindowAttributes")));
  if (!setLayered) return false;
  const LONG style = GetWindowLongA(window, GWL_EXSTYLE);
  if (!(style & WS_EX_LAYERED)) SetWindowLongA(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
  return setLayered(window, 0, static_cast<BYTE>(alpha & 0xFF), LWA_ALPHA) != 0;
}

}  // namespace win32
}  // namespace ui
