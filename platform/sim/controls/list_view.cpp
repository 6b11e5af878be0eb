// List views on the simulated window system: the rows as the backend was told them, row by row,
// with a count of each operation; and the user's ticks and selections.
#include "platform/controls/list_view.h"
#include "platform/sim/ui_sim_peers.h"
#include "platform/ui/form.h"

namespace ui {
namespace {

// Mirrors the rows as each notification described them, not as the list holds them now. Each
// notification is counted by name so tests can check which operations the backend was told about.
class SimListView : public ListView::Peer, public sim::detail::WindowedPeer {
 public:
  explicit SimListView(ListView& list) : ListView::Peer(list), WindowedPeer(list) {
    shown.font = list.GetFont();
    shown.columns = list.Columns();
    shown.rows = list.Items();
    shown.selected = list.Selected();
    TakeOptions();
  }
  void Update(Change what, const Rect&) override {
    if (UpdateCommon(what)) return;
    if (what == Change::Font) shown.font = list_.GetFont();
    if (what == Change::Style) TakeOptions();
  }
  void ColumnsChanged() override {
    Count("columns");
    shown.columns = list_.Columns();
  }
  void ItemAdded(int index) override {
    Count("insert");
    // Inserting at or before the selected row moves the selection down. With row 2 selected,
    // inserting at 1 or at 2 makes it 3.
    shown.rows.insert(shown.rows.begin() + index, Row(index));
    if (shown.selected >= index) ++shown.selected;
  }
  void ItemTextChanged(int index, int column) override {
    Count("text");
    const ListView::Item& item = Row(index);
    // Column 0 is the caption, and column k is subItems[k - 1].
    if (column == 0) {
      shown.rows[Index(index)].caption = item.caption;
    } else {
      auto& subs = shown.rows[Index(index)].subItems;
      // Grows the shown sub-items as needed. Setting column 3 on a row with one sub-item resizes
      // to 3 and then writes subs[2].
      if (subs.size() < static_cast<std::size_t>(column)) subs.resize(static_cast<std::size_t>(column));
      subs[static_cast<std::size_t>(column) - 1] = item.subItems[static_cast<std::size_t>(column) - 1];
    }
  }
  void ItemCheckChanged(int index) override {
    Count("check");
    shown.rows[Index(index)].checked = Row(index).checked;
  }
  void ItemRemoved(int index) override {
    Count("remove");
    shown.rows.erase(shown.rows.begin() + index);
    // Removing the selected row clears the selection, and removing a row above it shifts it up.
    // With 5 selected, removing 2 gives 4.
    if (shown.selected == index)
      shown.selected = -1;
    else if (shown.selected > index)
      --shown.selected;
    // The made-visible index is dropped only when it now lies past the last row.
    if (shown.madeVisible >= static_cast<int>(shown.rows.size())) shown.madeVisible = -1;
  }
  void Cleared() override {
    Count("clear");
    shown.rows.clear();
    shown.selected = -1;
    shown.madeVisible = -1;
  }
  void AllChecked(bool checked) override {
    Count("check all");
    // Ticks every shown row without reading the list's items.
    for (ListView::Item& row : shown.rows) row.checked = checked;
  }
  void SelectionChanged(int) override {
    Count("select");
    // The index passed in is ignored; the list's current selection is copied.
    shown.selected = list_.Selected();
  }
  void MadeVisible(int index) override {
    Count("visible");
    shown.madeVisible = index;
  }
  void BeginUpdate() override { Count("begin update"); }
  void EndUpdate() override { Count("end update"); }

  // The user ticks a row's box or selects a row.
  void UserTicks(int index, bool checked) {
    // An out-of-range row is ignored. Otherwise the shown box changes before UserChecked reports
    // it.
    if (index < 0 || index >= static_cast<int>(shown.rows.size())) return;
    shown.rows[Index(index)].checked = checked;
    UserChecked(index, checked);
  }
  void UserSelects(int index) {
    // Choosing the row already selected does nothing. Otherwise the old row is reported deselected
    // first: going from 2 to 5 gives UserSelected(2, false), then UserSelected(5, true).
    if (index < 0 || index >= static_cast<int>(shown.rows.size()) || index == shown.selected) return;
    const int before = shown.selected;
    shown.selected = index;
    if (before >= 0) UserSelected(before, false);
    UserSelected(index, true);
  }

 private:
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
  const ListView::Item& Row(int index) const { return list_.Items()[Index(index)]; }
  void TakeOptions() {
    const ListView::Options& o = list_.GetOptions();
    shown.styles["checkboxes"] = o.checkBoxes;
    shown.styles["gridlines"] = o.gridLines;
    shown.styles["rowselect"] = o.rowSelect;
    shown.styles["noheaders"] = !o.showColumnHeaders;
    shown.styles["editable"] = !o.readOnly;
    shown.styles["hideselection"] = o.hideSelection;
    shown.styles["flatscroll"] = o.flatScrollBars;
  }
};

ListView& UsableList(Form& form, const std::string& name) {
  return sim::detail::Need<ListView>(form, name, "a list view");
}

bool TakesInput(const Form& form, const ListView& list) {
  return form.Visible() && form.Enabled() && list.Visible() && list.Enabled();
}

}  // namespace

std::unique_ptr<ListView::Peer> backend::MakePeer(ListView& list) { return std::make_unique<SimListView>(list); }

void sim::TickItem(Form& form, const std::string& listView, int item, bool checked) {
  ListView& l = UsableList(form, listView);
  // Ticking also requires the checkboxes option, as an unticked list has no boxes to click.
  if (!TakesInput(form, l) || !l.GetOptions().checkBoxes) return;
  detail::PeerOf<SimListView>(l).UserTicks(item, checked);
}

void sim::SelectItem(Form& form, const std::string& listView, int item) {
  ListView& l = UsableList(form, listView);
  if (!TakesInput(form, l)) return;
  detail::PeerOf<SimListView>(l).UserSelects(item);
}

}  // namespace ui
