// List views on Win32: a report-style native list kept in step row by row.
#include "platform/controls/list_view.h"

#include "platform/win32/ui_win32.h"

#include <commctrl.h>

namespace ui {
namespace {

DWORD Style(const ListView::Options& o) {
  DWORD style = WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL;
  if (!o.hideSelection) style |= LVS_SHOWSELALWAYS;
  if (!o.showColumnHeaders) style |= LVS_NOCOLUMNHEADER;
  if (!o.readOnly) style |= LVS_EDITLABELS;
  return style;
}

DWORD ExtendedStyle(const ListView::Options& o) {
  DWORD ex = 0;
  if (o.checkBoxes) ex |= LVS_EX_CHECKBOXES;
  if (o.gridLines) ex |= LVS_EX_GRIDLINES;
  if (o.rowSelect) ex |= LVS_EX_FULLROWSELECT;
  if (o.flatScrollBars) ex |= LVS_EX_FLATSB;
  return ex;
}

UINT CheckState(bool checked) { return INDEXTOSTATEIMAGEMASK(checked ? 2 : 1); }

class Win32ListView : public ListView::Peer, public win32::ChildWindow {
 public:
  explicit Win32ListView(ListView& list) : ListView::Peer(list), ChildWindow(list) {
    if (!Create(WC_LISTVIEWA, Style(list.GetOptions()), WS_EX_CLIENTEDGE, "", &list.GetFont())) return;
    Quietly([&] {
      SendMessageA(hwnd_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(ExtendedStyle(list.GetOptions())));
      SetRedraw(false);
      InsertColumns();
      for (int i = 0; i < list.ItemCount(); ++i) Insert(i);
      if (list.Selected() >= 0) Select(list.Selected(), true);
      SetRedraw(true);
    });
  }

  void Update(Change what, const Rect&) override {
    if (what == Change::Visible && held_) return;  // shown or hidden when painting resumes
    if (UpdateCommon(what) || !hwnd_) return;
    if (what == Change::Font) SetFont(list_.GetFont());
    if (what == Change::Style) {
      const DWORD mask = LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER | LVS_EDITLABELS;
      const LONG_PTR style = GetWindowLongPtrA(hwnd_, GWL_STYLE);
      Quietly([&] {
        SetWindowLongPtrA(hwnd_, GWL_STYLE, (style & ~static_cast<LONG_PTR>(mask)) | (Style(list_.GetOptions()) & mask));
        SendMessageA(hwnd_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(ExtendedStyle(list_.GetOptions())));
        SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
      });
    }
  }

  void ColumnsChanged() override {
    if (!hwnd_) return;
    HoldPainting();
    Quietly([&] {
      while (ListView_DeleteColumn(hwnd_, 0)) {
      }
      InsertColumns();
    });
  }

  void ItemAdded(int index) override {
    if (!hwnd_) return;
    HoldPainting();
    Quietly([&] { Insert(index); });
  }

  void ItemTextChanged(int index, int column) override {
    if (!hwnd_) return;
    HoldPainting();
    const ListView::Item& item = Row(index);
    const std::string& text = column == 0 ? item.caption : item.subItems[static_cast<std::size_t>(column) - 1];
    Quietly([&] { SetCell(index, column, text); });
  }

  void ItemCheckChanged(int index) override {
    if (!hwnd_ || !list_.GetOptions().checkBoxes) return;
    HoldPainting();
    Quietly([&] { ListView_SetItemState(hwnd_, index, CheckState(Row(index).checked), LVIS_STATEIMAGEMASK); });
  }

  void ItemRemoved(int index) override {
    if (!hwnd_) return;
    HoldPainting();
    Quietly([&] { ListView_DeleteItem(hwnd_, index); });
  }

  void Cleared() override {
    if (!hwnd_) return;
    HoldPainting();
    Quietly([&] { ListView_DeleteAllItems(hwnd_); });
  }

  void AllChecked(bool checked) override {
    if (!hwnd_ || !list_.GetOptions().checkBoxes) return;
    HoldPainting();
    Quietly([&] { ListView_SetItemState(hwnd_, -1, CheckState(checked), LVIS_STATEIMAGEMASK); });  // every row
  }

  void SelectionChanged(int previous) override {
    if (!hwnd_) return;
    Quietly([&] {
      if (previous >= 0 && previous < ListView_GetItemCount(hwnd_)) Select(previous, false);
      if (list_.Selected() >= 0) Select(list_.Selected(), true);
    });
  }

  void MadeVisible(int index) override {
    if (!hwnd_) return;
    // A list that does not paint does not scroll either: it paints now, or once its update ends.
    visibleRow_ = index;
    if (updating_) return;
    if (held_)
      ResumePainting();
    else
      ScrollToRow();
  }

  void BeginUpdate() override {
    updating_ = true;
    if (hwnd_) HoldPainting();
  }

  void EndUpdate() override {
    updating_ = false;
    if (hwnd_ && held_ && !resumePosted_) ResumePainting();
  }

  bool Notify(UINT msg, WPARAM, LPARAM lp, LRESULT& result) override {
    if (msg == win32::kResumePaintMessage) {
      resumePosted_ = false;
      if (held_ && !updating_) ResumePainting();
      result = 0;
      return true;
    }
    if (msg != WM_NOTIFY || Syncing()) return false;
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(lp);
    if (nm->hdr.code != LVN_ITEMCHANGED || !(nm->uChanged & LVIF_STATE) || nm->iItem < 0) return false;
    const UINT changed = nm->uNewState ^ nm->uOldState;
    // A row given its first tick box is not the user ticking it.
    if ((changed & LVIS_STATEIMAGEMASK) && list_.GetOptions().checkBoxes && (nm->uOldState & LVIS_STATEIMAGEMASK))
      UserChecked(nm->iItem, ((nm->uNewState & LVIS_STATEIMAGEMASK) >> 12) == 2);
    if (changed & LVIS_SELECTED) UserSelected(nm->iItem, (nm->uNewState & LVIS_SELECTED) != 0);
    result = 0;
    return true;
  }

 private:
  const ListView::Item& Row(int index) const { return list_.Items()[static_cast<std::size_t>(index)]; }

  // A visible list repaints (and under Wine recomputes its layout) after each row it is given:
  // filling n rows one by one would cost n². Its painting is held from the first change until the
  // program is back in its message loop (or its update ends), then done once.
  void HoldPainting() {
    if (!held_) {
      SetRedraw(false);
      held_ = true;
    }
    if (!resumePosted_ && !updating_) {
      win32::FormPeer* form = win32::PeerOf(list_.Owner());
      resumePosted_ = form && form->hwnd &&
                      PostMessageA(form->hwnd, win32::kResumePaintMessage, 0, reinterpret_cast<LPARAM>(hwnd_));
      if (!resumePosted_) ResumePainting();  // no loop to come back to: paint as it goes
    }
  }
  void ResumePainting() {
    held_ = false;
    SetRedraw(true);
    ScrollToRow();
  }
  void ScrollToRow() {
    if (visibleRow_ >= 0 && visibleRow_ < ListView_GetItemCount(hwnd_)) ListView_EnsureVisible(hwnd_, visibleRow_, FALSE);
    visibleRow_ = -1;
  }
  // Painting off and on, as the system's default handling of WM_SETREDRAW does it (the list view
  // keeps that message to itself): the visible style is cleared meanwhile, so that the list does
  // no work for the screen at all; its focus and its place stay. Back on, the list shows (or
  // hides) as the model says.
  // Painting off and on. The system's default handling of WM_SETREDRAW may also clear and set the
  // visible style: the list shows or hides as the model says once painting is back on.
  void SetRedraw(bool on) {
    SendMessageA(hwnd_, WM_SETREDRAW, on ? TRUE : FALSE, 0);
    if (!on) return;
    const bool shown = (GetWindowLongPtrA(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0;
    if (shown != list_.Visible()) ShowWindow(hwnd_, list_.Visible() ? SW_SHOWNA : SW_HIDE);
    InvalidateRect(hwnd_, nullptr, FALSE);
  }

  void InsertColumns() {
    int index = 0;
    for (const ListView::Column& col : list_.Columns()) {
      LVCOLUMNA c{};
      c.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
      c.cx = col.width;
      c.pszText = const_cast<char*>(col.caption.c_str());
      c.iSubItem = index;
      SendMessageA(hwnd_, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&c));
      ++index;
    }
  }

  // The row at `index`, with its texts and tick, in as few messages as the system allows.
  void Insert(int index) {
    const ListView::Item& item = Row(index);
    LVITEMA it{};
    it.mask = LVIF_TEXT;
    it.iItem = index;
    it.pszText = const_cast<char*>(item.caption.c_str());
    if (list_.GetOptions().checkBoxes) {
      it.mask |= LVIF_STATE;
      it.state = CheckState(item.checked);
      it.stateMask = LVIS_STATEIMAGEMASK;
    }
    const int at = static_cast<int>(SendMessageA(hwnd_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&it)));
    if (at < 0) return;
    for (std::size_t s = 0; s < item.subItems.size(); ++s)
      if (!item.subItems[s].empty()) SetCell(at, static_cast<int>(s) + 1, item.subItems[s]);
    // Some versions give a new row the unticked box whatever the insert said.
    if (list_.GetOptions().checkBoxes && item.checked && !ListView_GetCheckState(hwnd_, at))
      ListView_SetItemState(hwnd_, at, CheckState(true), LVIS_STATEIMAGEMASK);
  }

  void SetCell(int row, int column, const std::string& text) {
    LVITEMA sub{};
    sub.iSubItem = column;
    sub.pszText = const_cast<char*>(text.c_str());
    SendMessageA(hwnd_, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&sub));
  }

  void Select(int index, bool selected) {
    const UINT state = selected ? LVIS_SELECTED | LVIS_FOCUSED : 0;
    ListView_SetItemState(hwnd_, index, state, selected ? LVIS_SELECTED | LVIS_FOCUSED : LVIS_SELECTED);
  }

  bool updating_ = false;
  bool held_ = false;          // painting is off
  bool resumePosted_ = false;  // the message that turns it on again is on its way
  int visibleRow_ = -1;        // to scroll into view once the list paints
};

}  // namespace

std::unique_ptr<ListView::Peer> backend::MakePeer(ListView& list) { return std::make_unique<Win32ListView>(list); }

}  // namespace ui
