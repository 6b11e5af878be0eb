// Message boxes, the shell's folder picker and plain-text printing.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <commdlg.h>
#include <objbase.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/dialogs.h"
#include "platform/win32/dialog_owner.h"

namespace {

HWND g_applicationWindow = nullptr;

UINT IconFlag(plat::MsgIcon icon) {
  switch (icon) {
    case plat::MsgIcon::Error: return MB_ICONERROR;
    case plat::MsgIcon::Question: return MB_ICONQUESTION;
    case plat::MsgIcon::Warning: return MB_ICONWARNING;
    case plat::MsgIcon::Information: return MB_ICONINFORMATION;
    case plat::MsgIcon::None: break;
  }
  return 0;
}

UINT DefaultButtonFlag(int defaultButton) {
  switch (defaultButton) {
    case 2: return MB_DEFBUTTON2;
    case 3: return MB_DEFBUTTON3;
    case 4: return MB_DEFBUTTON4;
    default: return MB_DEFBUTTON1;
  }
}

// While a box owned by one window is up, the installer's other windows are disabled too, so that
// the box blocks the whole installer.
struct OtherWindows {
  HWND owner;
  std::vector<HWND> disabled;
};

BOOL CALLBACK DisableOther(HWND window, LPARAM data) {
  OtherWindows* others = reinterpret_cast<OtherWindows*>(data);
  if (window != others->owner && IsWindowVisible(window) && IsWindowEnabled(window)) {
    EnableWindow(window, FALSE);
    others->disabled.push_back(window);
  }
  return TRUE;
}

}  // namespace

namespace plat {
namespace win32 {

HWND DialogOwner() {
  HWND active = GetActiveWindow();
  if (active) return active;
  if (g_applicationWindow && IsWindow(g_applicationWindow)) return g_applicationWindow;
  return nullptr;
}

}  // namespace win32

void SetDialogOwner(std::uintptr_t window) { g_applicationWindow = reinterpret_cast<HWND>(window); }

int ShowMessageBox(const std::string& text, const std::string& caption, int buttons, MsgIcon icon,
                   int defaultButton) {
  const HWND owner = win32::DialogOwner();
  UINT flags = static_cast<UINT>(buttons >= kButtonsOk && buttons <= kButtonsRetryCancel ? buttons : kButtonsOk);
  flags |= IconFlag(icon) | DefaultButtonFlag(defaultButton) | MB_SETFOREGROUND;
  if (!owner) return MessageBoxA(nullptr, text.c_str(), caption.c_str(), flags | MB_TASKMODAL);
  OtherWindows others{owner, {}};
  EnumThreadWindows(GetCurrentThreadId(), DisableOther, reinterpret_cast<LPARAM>(&others));
  const int answer = MessageBoxA(owner, text.c_str(), caption.c_str(), flags | MB_APPLMODAL);
  for (HWND window : others.disabled) {
    if (IsWindow(window)) EnableWindow(window, TRUE);
  }
  // The window the box was shown over is the active one again, and in front: under Wine another
  // of the installer's windows may have come before it meanwhile (a window uncovered by one that
  // went away is raised to match the screen), and would then cover it.
  if (owner != g_applicationWindow && IsWindow(owner) && IsWindowVisible(owner) && IsWindowEnabled(owner)) {
    SetWindowPos(owner, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetActiveWindow(owner);
  }
  return answer;
}

bool PickFolder(const std::string& title, std::string& path) {
  path.clear();
  win32::ComScope com;  // the new dialog style needs COM
  char display[MAX_PATH + 1] = "";
  BROWSEINFOA info = {};
  info.hwndOwner = win32::DialogOwner();
  info.pidlRoot = nullptr;  // the desktop
  info.pszDisplayName = display;
  info.lpszTitle = title.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS | BIF_NEWDIALOGSTYLE;
  LPITEMIDLIST item = SHBrowseForFolderA(&info);
  if (!item) return false;
  char buffer[MAX_PATH + 1] = "";
  const bool ok = SHGetPathFromIDListA(item, buffer) != FALSE;
  CoTaskMemFree(item);
  if (!ok) return false;
  path = buffer;
  if (path.size() > 3 && path.back() == '\\') path.pop_back();
  return !path.empty();
}

PrintOutcome PrintTextLines(const std::string& documentName, const std::vector<std::string>& lines,
                            const PrintFont& font) {
  PRINTDLGA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = win32::DialogOwner();
  dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
  // Not confirmed, or no printer at all: the dialog has already said so to the user.
  if (!PrintDlgA(&dialog)) return PrintOutcome::Cancelled;
  if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
  if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
  const HDC dc = dialog.hDC;
  if (!dc) return PrintOutcome::Failed;

  const int dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
  LOGFONTA logFont = {};
  logFont.lfHeight = -MulDiv(font.pointSize > 0 ? font.pointSize : 10, dpiY, 72);
  logFont.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  logFont.lfCharSet = ANSI_CHARSET;
  std::strncpy(logFont.lfFaceName, font.face.c_str(), LF_FACESIZE - 1);
  const HFONT printFont = CreateFontIndirectA(&logFont);

  // Half an inch of margin on every side of the paper, inside what the printer can reach.
  const int height = GetDeviceCaps(dc, VERTRES);
  const int offsetX = GetDeviceCaps(dc, PHYSICALOFFSETX), offsetY = GetDeviceCaps(dc, PHYSICALOFFSETY);
  const int paperHeight = GetDeviceCaps(dc, PHYSICALHEIGHT);
  const int left = std::max(0, dpiX / 2 - offsetX);
  int top = std::max(0, dpiY / 2 - offsetY);
  int bottom = paperHeight > 0 ? std::min(height, paperHeight - offsetY - dpiY / 2) : height;
  if (bottom <= top) {
    top = 0;
    bottom = height;
  }

  DOCINFOA doc = {};
  doc.cbSize = sizeof doc;
  doc.lpszDocName = documentName.c_str();
  bool ok = StartDocA(dc, &doc) > 0;
  const bool started = ok;
  bool pageOpen = false;
  int y = top, lineHeight = 0;
  const std::size_t count = std::max<std::size_t>(lines.size(), 1);  // an empty text still gives one page
  for (std::size_t i = 0; ok && i < count; ++i) {
    if (!pageOpen) {
      ok = StartPage(dc) > 0;
      if (!ok) break;
      pageOpen = true;
      // Some drivers reset the device at each page: select the font again.
      if (printFont) SelectObject(dc, printFont);
      SetTextColor(dc, RGB(0, 0, 0));
      SetBkMode(dc, TRANSPARENT);
      TEXTMETRICA metrics;
      lineHeight = GetTextMetricsA(dc, &metrics) ? metrics.tmHeight + metrics.tmExternalLeading : dpiY / 6;
      if (lineHeight <= 0) lineHeight = dpiY / 6;
      y = top;
    }
    if (i < lines.size() && !lines[i].empty()) {
      TabbedTextOutA(dc, left, y, lines[i].c_str(), static_cast<int>(lines[i].size()), 0, nullptr, left);
    }
    y += lineHeight;
    if (y + lineHeight > bottom) {
      ok = EndPage(dc) > 0;
      pageOpen = false;
    }
  }
  if (ok && pageOpen) ok = EndPage(dc) > 0;
  if (started) {
    if (ok) ok = EndDoc(dc) > 0;
    else AbortDoc(dc);
  }
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  if (printFont) DeleteObject(printFont);
  DeleteDC(dc);
  return ok ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace plat
