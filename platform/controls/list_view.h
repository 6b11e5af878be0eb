// A report-style list (a native child control): rows of texts (caption and sub-items), optional
// tick boxes, one selected row.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/component.h"
#include "platform/ui/kinds.h"
#include "platform/ui/peer.h"

namespace ui {

// Every change reaches the backend as the rows it touches (added, changed, removed, cleared, made
// visible), so filling or ticking n rows costs n steps, not n².
//
// Layout: listview  columns="Caption:width,..." (or "w1,w2") checkboxes gridlines rowselect
//                   noheaders editable hideselection flatscroll + font settings
class ListView : public WindowedControl {
 public:
  struct Column {
    std::string caption;
    int width = 50;
  };
  struct Item {
    std::string caption;
    std::vector<std::string> subItems;  // the texts of the columns after the first
    bool checked = false;
    bool operator==(const Item& o) const { return caption == o.caption && subItems == o.subItems && checked == o.checked; }
  };
  struct Options {
    bool checkBoxes = false;
    bool gridLines = false;
    bool rowSelect = false;
    bool showColumnHeaders = true;
    bool readOnly = true;
    bool hideSelection = false;
    bool flatScrollBars = false;
  };

  ListView(Form& owner, std::string name);
  const char* ClassName() const override { return "TListView"; }

  const ui::Font& GetFont() const { return font_; }
  void SetFont(const ui::Font& font);
  const std::vector<Column>& Columns() const { return columns_; }
  void SetColumns(std::vector<Column> columns);
  const Options& GetOptions() const { return options_; }
  void SetOptions(const Options& o);

  // Rows. Indexes outside the list are ignored.
  const std::vector<Item>& Items() const { return items_; }
  int ItemCount() const { return static_cast<int>(items_.size()); }
  int AddItem(const std::string& caption, std::vector<std::string> subItems = {}, bool checked = false);
  void SetItemCaption(int index, const std::string& caption);
  // Sub-item `subItem` (0: the second column) of the row; missing sub-items before it become "".
  void SetItemSubItem(int index, int subItem, const std::string& text);
  void DeleteItem(int index);  // the rows after it move up, the selection with them
  void Clear();
  bool ItemChecked(int index) const;
  void SetItemChecked(int index, bool checked);  // no event
  void SetAllChecked(bool checked);              // every row at once; no event
  int Selected() const { return selected_; }     // -1: none
  void SetSelected(int index);                   // no event
  // Scrolls the list so that the row can be seen.
  void MakeVisible(int index);
  // Many changes to come: the list is not painted until the matching EndUpdate (pairs nest).
  void BeginUpdate();
  void EndUpdate();

  std::function<void(ListView& sender, int item, bool selected)> OnSelectItem;
  std::function<void(ListView& sender, int item)> OnItemChecked;

  // The realisation: a native list view kept in step row by row; it tells what the user did.
  // Font, options, bounds, visibility and enabling come as Update(Change::...).
  class Peer : public ui::Peer {
   public:
    virtual void ColumnsChanged() = 0;
    virtual void ItemAdded(int index) = 0;
    virtual void ItemTextChanged(int index, int column) = 0;  // column 0: the caption
    virtual void ItemCheckChanged(int index) = 0;
    virtual void ItemRemoved(int index) = 0;
    virtual void Cleared() = 0;
    virtual void AllChecked(bool checked) = 0;
    virtual void SelectionChanged(int previous) = 0;  // the list's Selected() is the new row
    virtual void MadeVisible(int index) = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;

   protected:
    explicit Peer(ListView& list) : list_(list) {}
    void UserChecked(int index, bool checked) { list_.UserCheckedItem(index, checked); }
    void UserSelected(int index, bool selected) { list_.UserSelectedItem(index, selected); }
    ListView& list_;
  };

 protected:
  void ReadLayout(LayoutSettings& settings) override;
  std::unique_ptr<ui::Peer> CreatePeer() override;

 private:
  Peer* ListPeer() const { return static_cast<Peer*>(GetPeer()); }
  bool Valid(int index) const { return index >= 0 && index < ItemCount(); }
  void UserCheckedItem(int index, bool checked);
  void UserSelectedItem(int index, bool selected);
  ui::Font font_;
  std::vector<Column> columns_;
  std::vector<Item> items_;
  int selected_ = -1;
  Options options_;
  int updating_ = 0;
};

namespace backend {
std::unique_ptr<ListView::Peer> MakePeer(ListView& list);
}

inline const bool kListViewKind = RegisterKind<ListView>("listview");

}  // namespace ui
