/*
 * ListView keeps its columns, rows, selection and update depth itself, and forwards each change to
 * its peer, when one exists, as a per-row notification. Program-side setters fire no events.
 * Changes the user makes arrive from the peer through UserCheckedItem and UserSelectedItem. These
 * update the model and then fire OnItemChecked or OnSelectItem inside a Form::Dispatch scope.
 * Without a peer, only the model changes.
 */
#include "platform/controls/list_view.h"

#include "platform/ui/form.h"
#include "platform/ui/layout_settings.h"

namespace ui {

ListView::ListView(Form& owner, std::string name) : WindowedControl(owner, std::move(name)) { font_ = owner.GetFont(); }

void ListView::SetFont(const ui::Font& font) {
  if (font == font_) return;
  font_ = font;
  Changed(Change::Font);
}

void ListView::SetColumns(std::vector<Column> columns) {
  columns_ = std::move(columns);
  // Columns are replaced wholesale with no equality check, so the peer is told every time.
  if (Peer* p = ListPeer()) p->ColumnsChanged();
}

void ListView::SetOptions(const Options& o) {
  options_ = o;
  Changed(Change::Style);
}

int ListView::AddItem(const std::string& caption, std::vector<std::string> subItems, bool checked) {
  items_.push_back(Item{caption, std::move(subItems), checked});
  const int index = ItemCount() - 1;
  if (Peer* p = ListPeer()) p->ItemAdded(index);
  return index;
}

void ListView::SetItemCaption(int index, const std::string& caption) {
  // An unchanged caption sends no notification. Column 0 in ItemTextChanged means the caption.
  if (!Valid(index) || items_[static_cast<std::size_t>(index)].caption == caption) return;
  items_[static_cast<std::size_t>(index)].caption = caption;
  if (Peer* p = ListPeer()) p->ItemTextChanged(index, 0);
}

void ListView::SetItemSubItem(int index, int subItem, const std::string& text) {
  if (!Valid(index) || subItem < 0) return;
  std::vector<std::string>& subs = items_[static_cast<std::size_t>(index)].subItems;
  const auto s = static_cast<std::size_t>(subItem);
  // Writing the text a sub-item already holds is a no-op. Writing past the end grows the vector:
  // with two sub-items, setting sub-item 4 resizes to 5, leaves 2 and 3 as "", and tells the peer
  // column 5.
  if (s < subs.size() && subs[s] == text) return;
  if (s >= subs.size()) subs.resize(s + 1);
  subs[s] = text;
  if (Peer* p = ListPeer()) p->ItemTextChanged(index, subItem + 1);
}

void ListView::DeleteItem(int index) {
  if (!Valid(index)) return;
  items_.erase(items_.begin() + index);
  // The selection goes with its row, as in the native list.
  if (selected_ == index)
    selected_ = -1;
  else if (selected_ > index)
    --selected_;
  // The peer is told after the selection is renumbered: deleting row 2 while row 5 is selected
  // leaves row 4 selected.
  if (Peer* p = ListPeer()) p->ItemRemoved(index);
}

void ListView::Clear() {
  items_.clear();
  // Clearing drops the selection too, without a SelectionChanged call.
  selected_ = -1;
  if (Peer* p = ListPeer()) p->Cleared();
}

bool ListView::ItemChecked(int index) const { return Valid(index) && items_[static_cast<std::size_t>(index)].checked; }

void ListView::SetItemChecked(int index, bool checked) {
  if (!Valid(index) || items_[static_cast<std::size_t>(index)].checked == checked) return;
  items_[static_cast<std::size_t>(index)].checked = checked;
  if (Peer* p = ListPeer()) p->ItemCheckChanged(index);
}

void ListView::SetAllChecked(bool checked) {
  // An empty list sends the peer nothing.
  if (items_.empty()) return;
  for (Item& item : items_) item.checked = checked;
  if (Peer* p = ListPeer()) p->AllChecked(checked);
}

void ListView::SetSelected(int index) {
  // Any index outside the list, such as -2, means no selection. The peer gets the previous row and
  // reads the new one from Selected().
  if (!Valid(index)) index = -1;
  if (index == selected_) return;
  const int before = selected_;
  selected_ = index;
  if (Peer* p = ListPeer()) p->SelectionChanged(before);
}

void ListView::MakeVisible(int index) {
  if (!Valid(index)) return;
  if (Peer* p = ListPeer()) p->MadeVisible(index);
}

void ListView::BeginUpdate() {
  // Only the outermost pair reaches the peer. Begin, Begin, End sends one BeginUpdate and no
  // EndUpdate yet.
  if (updating_++ == 0)
    if (Peer* p = ListPeer()) p->BeginUpdate();
}

void ListView::EndUpdate() {
  // An unmatched EndUpdate is ignored, so the depth never goes below zero.
  if (updating_ == 0) return;
  if (--updating_ == 0)
    if (Peer* p = ListPeer()) p->EndUpdate();
}

void ListView::UserCheckedItem(int index, bool checked) {
  // A user tick that matches the model fires nothing.
  if (!Valid(index) || items_[static_cast<std::size_t>(index)].checked == checked) return;
  items_[static_cast<std::size_t>(index)].checked = checked;
  if (OnItemChecked) {
    Form::Dispatch d(Owner());
    OnItemChecked(*this, index);
  }
}

void ListView::UserSelectedItem(int index, bool selected) {
  if (!Valid(index)) return;
  // Deselecting a row other than the selected one leaves selected_ as it is. OnSelectItem still
  // fires for any valid row, even when nothing changed.
  if (selected)
    selected_ = index;
  else if (selected_ == index)
    selected_ = -1;
  if (OnSelectItem) {
    Form::Dispatch d(Owner());
    OnSelectItem(*this, index, selected);
  }
}

void ListView::ReadLayout(LayoutSettings& s) {
  SetFont(s.TakeFont());
  Options o;
  o.checkBoxes = s.TakeFlag("checkboxes");
  o.gridLines = s.TakeFlag("gridlines");
  o.rowSelect = s.TakeFlag("rowselect");
  o.showColumnHeaders = !s.TakeFlag("noheaders");
  o.readOnly = !s.TakeFlag("editable");
  o.hideSelection = s.TakeFlag("hideselection");
  o.flatScrollBars = s.TakeFlag("flatscroll");
  // Options are rebuilt from flags alone. Missing flags give the defaults, since noheaders and
  // editable are inverted.
  SetOptions(o);
  std::string list;
  if (s.TakeValue("columns", list)) {
    std::vector<Column> columns;
    std::size_t p = 0;
    // The loop runs while p <= size, so the last item after the final comma, or the whole text
    // when there is no comma, is read. For "Name:120,80" it gives caption "Name" width 120 and
    // caption "" width 80, each width passed through s.Scale. rfind lets a caption hold colons:
    // "a:b:30" gives caption "a:b".
    while (p <= list.size()) {
      std::size_t e = list.find(',', p);
      if (e == std::string::npos) e = list.size();
      const std::string item = list.substr(p, e - p);
      const std::size_t colon = item.rfind(':');
      Column col;
      if (colon != std::string::npos) col.caption = item.substr(0, colon);
      const LayoutSettings::Setting width{"columns", colon == std::string::npos ? item : item.substr(colon + 1), true};
      col.width = s.Scale(s.ToInt(width));
      columns.push_back(col);
      p = e + 1;
    }
    SetColumns(std::move(columns));
  }
}

std::unique_ptr<ui::Peer> ListView::CreatePeer() { return backend::MakePeer(*this); }

}  // namespace ui
