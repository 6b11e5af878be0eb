// Windowed controls on Win32: native children kept in step with the model. Radio buttons are drawn
// by the form, so that their text sits on the window's picture rather than on a grey box.
#include "platform/win32/ui_win32.h"

#include <commctrl.h>

#include <algorithm>

namespace ui {
namespace win32 {

namespace {

ControlPeer* PeerOfControl(const Component& c) { return static_cast<ControlPeer*>(c.peer); }

Component* ComponentOf(HWND child) {
  return child ? reinterpret_cast<Component*>(GetWindowLongPtrA(child, GWLP_USERDATA)) : nullptr;
}

HBRUSH WhiteBrush() {
  static HBRUSH brush = CreateSolidBrush(RGB(255, 255, 255));
  return brush;
}

// Runs `f` with the control's own notifications marked as the backend's.
template <class F>
void Quietly(ControlPeer& peer, F f) {
  const bool was = peer.syncing;
  peer.syncing = true;
  f();
  peer.syncing = was;
}

void FillListView(ControlPeer& peer, const ListView& list) {
  HWND h = peer.hwnd;
  Quietly(peer, [&] {
    SendMessageA(h, WM_SETREDRAW, FALSE, 0);
    ListView_DeleteAllItems(h);
    while (ListView_DeleteColumn(h, 0)) {
    }
    int index = 0;
    for (const ListView::Column& col : list.Columns()) {
      LVCOLUMNA c{};
      c.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
      c.cx = col.width;
      c.pszText = const_cast<char*>(col.caption.c_str());
      c.iSubItem = index;
      SendMessageA(h, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&c));
      ++index;
    }
    for (int i = 0; i < list.ItemCount(); ++i) {
      const ListView::Item& item = list.Items()[static_cast<std::size_t>(i)];
      LVITEMA it{};
      it.mask = LVIF_TEXT;
      it.iItem = i;
      it.pszText = const_cast<char*>(item.caption.c_str());
      SendMessageA(h, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&it));
      for (std::size_t s = 0; s < item.subItems.size(); ++s) {
        LVITEMA sub{};
        sub.iSubItem = static_cast<int>(s) + 1;
        sub.pszText = const_cast<char*>(item.subItems[s].c_str());
        SendMessageA(h, LVM_SETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&sub));
      }
      if (list.GetOptions().checkBoxes) ListView_SetCheckState(h, i, item.checked);
    }
    if (list.Selected() >= 0)
      ListView_SetItemState(h, list.Selected(), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SendMessageA(h, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(h, nullptr, TRUE);
  });
}

void SyncListState(ControlPeer& peer, const ListView& list) {
  Quietly(peer, [&] {
    for (int i = 0; i < list.ItemCount(); ++i) {
      if (list.GetOptions().checkBoxes && (ListView_GetCheckState(peer.hwnd, i) != 0) != list.ItemChecked(i))
        ListView_SetCheckState(peer.hwnd, i, list.ItemChecked(i));
      const bool selected = ListView_GetItemState(peer.hwnd, i, LVIS_SELECTED) != 0;
      if (selected != (list.Selected() == i))
        ListView_SetItemState(peer.hwnd, i, list.Selected() == i ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
  });
}

DWORD ListExtendedStyle(const ListView& list) {
  const ListView::Options& o = list.GetOptions();
  DWORD ex = 0;
  if (o.checkBoxes) ex |= LVS_EX_CHECKBOXES;
  if (o.gridLines) ex |= LVS_EX_GRIDLINES;
  if (o.rowSelect) ex |= LVS_EX_FULLROWSELECT;
  if (o.flatScrollBars) ex |= LVS_EX_FLATSB;
  return ex;
}

void DrawRadio(FormPeer& form, const RadioButton& radio, const DRAWITEMSTRUCT& d) {
  HDC dc = d.hDC;
  const RECT rc = d.rcItem;
  // The window's own picture behind the control.
  if (!form.memDc || !form.composed) {
    RECT all{0, 0, form.form->Width(), form.form->Height()};
    Compose(form, all);
  }
  if (form.memDc) BitBlt(dc, 0, 0, rc.right - rc.left, rc.bottom - rc.top, form.memDc, radio.Left(), radio.Top(), SRCCOPY);
  const int box = 13;
  const int top = (rc.bottom - rc.top - box) / 2;
  RECT glyph{rc.left, rc.top + top, rc.left + box, rc.top + top + box};
  UINT state = DFCS_BUTTONRADIO;
  if (radio.Checked()) state |= DFCS_CHECKED;
  if (!radio.Enabled()) state |= DFCS_INACTIVE;
  DrawFrameControl(dc, &glyph, DFC_BUTTON, state);
  RECT text{rc.left + box + 4, rc.top, rc.right, rc.bottom};
  HGDIOBJ old = SelectObject(dc, FontHandle(radio.GetFont()));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, radio.Enabled() ? radio.GetFont().color : RGB(128, 128, 128));
  DrawTextA(dc, radio.Caption().c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  if (d.itemState & ODS_FOCUS) {
    RECT used = text;
    DrawTextA(dc, radio.Caption().c_str(), -1, &used, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    const int h = used.bottom - used.top;
    used.top = text.top + (text.bottom - text.top - h) / 2 - 1;
    used.bottom = used.top + h + 2;
    used.left -= 1;
    used.right += 1;
    DrawFocusRect(dc, &used);
  }
  SelectObject(dc, old);
}

}  // namespace

void CreateControl(FormPeer& peer, Component& c) {
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  DWORD exStyle = 0;
  const char* cls = nullptr;
  std::string text;
  const Font* font = nullptr;
  if (auto* e = dynamic_cast<Edit*>(&c)) {
    cls = "EDIT";
    style |= WS_TABSTOP | ES_AUTOHSCROLL | (e->ReadOnly() ? ES_READONLY : 0);
    exStyle = WS_EX_CLIENTEDGE;
    text = e->Text();
    font = &e->GetFont();
  } else if (auto* r = dynamic_cast<RadioButton*>(&c)) {
    cls = "BUTTON";
    style |= WS_TABSTOP | BS_OWNERDRAW;
    text = r->Caption();
    font = &r->GetFont();
  } else if (auto* l = dynamic_cast<ListView*>(&c)) {
    cls = WC_LISTVIEWA;
    const ListView::Options& o = l->GetOptions();
    style |= WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL;
    if (!o.hideSelection) style |= LVS_SHOWSELALWAYS;
    if (!o.showColumnHeaders) style |= LVS_NOCOLUMNHEADER;
    if (!o.readOnly) style |= LVS_EDITLABELS;
    exStyle = WS_EX_CLIENTEDGE;
    font = &l->GetFont();
  } else if (auto* b = dynamic_cast<ProgressBar*>(&c)) {
    cls = PROGRESS_CLASSA;
    if (b->Smooth()) style |= PBS_SMOOTH;
  } else if (auto* m = dynamic_cast<Memo*>(&c)) {
    cls = "EDIT";
    style |= WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL;
    if (m->ReadOnly()) style |= ES_READONLY;
    if (m->VerticalScrollBar()) style |= WS_VSCROLL;
    if (!m->WordWrap()) style |= ES_AUTOHSCROLL;
    if (m->FlatBorder())
      style |= WS_BORDER;
    else
      exStyle = WS_EX_CLIENTEDGE;
    text = m->Text();
    font = &m->GetFont();
  } else {
    return;
  }
  if (c.Visible()) style |= WS_VISIBLE;
  if (!c.Enabled()) style |= WS_DISABLED;
  auto* cp = new ControlPeer;
  c.peer = cp;
  cp->syncing = true;
  cp->hwnd = CreateWindowExA(exStyle, cls, text.c_str(), style, c.Left(), c.Top(), c.Width(), c.Height(), peer.hwnd,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!cp->hwnd) {
    cp->syncing = false;
    return;
  }
  SetWindowLongPtrA(cp->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&c));
  if (font) SendMessageA(cp->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(*font)), FALSE);
  if (auto* l = dynamic_cast<ListView*>(&c)) {
    SendMessageA(cp->hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(ListExtendedStyle(*l)));
    FillListView(*cp, *l);
  } else if (auto* b = dynamic_cast<ProgressBar*>(&c)) {
    SendMessageA(cp->hwnd, PBM_SETRANGE32, static_cast<WPARAM>(b->Min()), static_cast<LPARAM>(b->Max()));
    SendMessageA(cp->hwnd, PBM_SETPOS, static_cast<WPARAM>(b->Position()), 0);
  }
  cp->syncing = false;
}

void UpdateControl(FormPeer&, Component& c, Change what) {
  ControlPeer* cp = PeerOfControl(c);
  if (!cp || !cp->hwnd) return;
  HWND h = cp->hwnd;
  switch (what) {
    case Change::Bounds:
      MoveWindow(h, c.Left(), c.Top(), c.Width(), c.Height(), TRUE);
      return;
    case Change::Visible:
      ShowWindow(h, c.Visible() ? SW_SHOWNA : SW_HIDE);
      return;
    case Change::Enabled:
      EnableWindow(h, c.Enabled());
      InvalidateRect(h, nullptr, FALSE);
      return;
    default:
      break;
  }
  if (auto* e = dynamic_cast<Edit*>(&c)) {
    if (what == Change::Text) Quietly(*cp, [&] { SetWindowTextA(h, e->Text().c_str()); });
    if (what == Change::Font) SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(e->GetFont())), TRUE);
    if (what == Change::Style) SendMessageA(h, EM_SETREADONLY, e->ReadOnly(), 0);
  } else if (auto* r = dynamic_cast<RadioButton*>(&c)) {
    if (what == Change::Text) Quietly(*cp, [&] { SetWindowTextA(h, r->Caption().c_str()); });
    InvalidateRect(h, nullptr, FALSE);
  } else if (auto* l = dynamic_cast<ListView*>(&c)) {
    if (what == Change::Items) {
      FillListView(*cp, *l);
    } else if (what == Change::Checked || what == Change::Selection) {
      SyncListState(*cp, *l);
    } else if (what == Change::Font) {
      SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(l->GetFont())), TRUE);
    } else if (what == Change::Style) {
      SendMessageA(h, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(ListExtendedStyle(*l)));
    }
  } else if (auto* b = dynamic_cast<ProgressBar*>(&c)) {
    SendMessageA(h, PBM_SETRANGE32, static_cast<WPARAM>(b->Min()), static_cast<LPARAM>(b->Max()));
    SendMessageA(h, PBM_SETPOS, static_cast<WPARAM>(b->Position()), 0);
  } else if (auto* m = dynamic_cast<Memo*>(&c)) {
    if (what == Change::Text) Quietly(*cp, [&] { SetWindowTextA(h, m->Text().c_str()); });
    if (what == Change::Font) SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(m->GetFont())), TRUE);
  }
}

void DestroyControl(Component& c) {
  ControlPeer* cp = PeerOfControl(c);
  if (!cp) return;
  if (cp->hwnd) {
    SetWindowLongPtrA(cp->hwnd, GWLP_USERDATA, 0);
    DestroyWindow(cp->hwnd);
  }
  delete cp;
  c.peer = nullptr;
}

bool ControlMessage(FormPeer& peer, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  switch (msg) {
    case WM_COMMAND: {
      Component* c = ComponentOf(reinterpret_cast<HWND>(lp));
      if (!c || !PeerOfControl(*c) || PeerOfControl(*c)->syncing) return false;
      const WORD code = HIWORD(wp);
      if (auto* e = dynamic_cast<Edit*>(c)) {
        if (code != EN_CHANGE) return false;
        const int n = GetWindowTextLengthA(PeerOfControl(*c)->hwnd);
        std::string text(static_cast<std::size_t>(n) + 1, '\0');
        GetWindowTextA(PeerOfControl(*c)->hwnd, &text[0], n + 1);
        text.resize(static_cast<std::size_t>(n));
        e->UserChangedText(text);
      } else if (c->Kind() == ComponentKind::RadioButton) {
        if (code != BN_CLICKED && code != BN_DOUBLECLICKED) return false;
        peer.form->HandleControlClick(*c);
      } else {
        return false;
      }
      result = 0;
      return true;
    }
    case WM_NOTIFY: {
      const auto* hdr = reinterpret_cast<const NMHDR*>(lp);
      Component* c = ComponentOf(hdr->hwndFrom);
      auto* list = dynamic_cast<ListView*>(c);
      if (!list || !PeerOfControl(*c) || PeerOfControl(*c)->syncing || hdr->code != LVN_ITEMCHANGED) return false;
      const auto* nm = reinterpret_cast<const NMLISTVIEW*>(lp);
      if (!(nm->uChanged & LVIF_STATE) || nm->iItem < 0) return false;
      const UINT changed = nm->uNewState ^ nm->uOldState;
      if ((changed & LVIS_STATEIMAGEMASK) && list->GetOptions().checkBoxes && (nm->uOldState & LVIS_STATEIMAGEMASK))
        list->UserCheckedItem(nm->iItem, ((nm->uNewState & LVIS_STATEIMAGEMASK) >> 12) == 2);
      if (changed & LVIS_SELECTED) list->UserSelectedItem(nm->iItem, (nm->uNewState & LVIS_SELECTED) != 0);
      result = 0;
      return true;
    }
    case WM_DRAWITEM: {
      const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      auto* radio = dynamic_cast<RadioButton*>(ComponentOf(d->hwndItem));
      if (!radio || d->CtlType != ODT_BUTTON) return false;
      DrawRadio(peer, *radio, *d);
      result = TRUE;
      return true;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT: {
      Component* c = ComponentOf(reinterpret_cast<HWND>(lp));
      auto* memo = dynamic_cast<Memo*>(c);
      auto* edit = dynamic_cast<Edit*>(c);
      if (!memo && !edit) return false;
      HDC dc = reinterpret_cast<HDC>(wp);
      SetTextColor(dc, memo ? memo->GetFont().color : edit->GetFont().color);
      SetBkColor(dc, RGB(255, 255, 255));
      result = reinterpret_cast<LRESULT>(WhiteBrush());
      return true;
    }
    default:
      return false;
  }
}

}  // namespace win32
}  // namespace ui
