// Multi-line text (a native child control).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/component.h"
#include "platform/ui/kinds.h"

namespace ui {

// The lines are shown as written (word-wrapped unless asked not to).
//
// Layout: memo  text readonly vscroll nowrap flat + font settings
class Memo : public WindowedControl {
 public:
  Memo(Form& owner, std::string name);
  const char* ClassName() const override { return "TMemo"; }

  const std::vector<std::string>& Lines() const { return lines_; }
  void SetLines(std::vector<std::string> lines);
  void AddLine(const std::string& line);
  std::string Text() const;  // the lines joined with CR LF
  const ui::Font& GetFont() const { return font_; }
  void SetFont(const ui::Font& font);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  bool VerticalScrollBar() const { return vscroll_; }
  void SetVerticalScrollBar(bool v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  bool FlatBorder() const { return flatBorder_; }
  void SetFlatBorder(bool v);

  // "Lines", and "Text": the whole text, split into lines where it is set.
  bool GetTextProperty(const std::string& property, std::string& value) const override;
  bool SetTextProperty(const std::string& property, const std::string& value) override;
  bool GetLinesProperty(const std::string& property, std::vector<std::string>& lines) const override;
  bool SetLinesProperty(const std::string& property, const std::vector<std::string>& lines) override;

 protected:
  void ReadLayout(LayoutSettings& settings) override;
  std::unique_ptr<Peer> CreatePeer() override;

 private:
  void SetStyle(bool& flag, bool v);
  std::vector<std::string> lines_;
  ui::Font font_;
  bool readOnly_ = false, vscroll_ = false, wordWrap_ = true, flatBorder_ = false;
};

namespace backend {
std::unique_ptr<Peer> MakePeer(Memo& memo);
}

inline const bool kMemoKind = RegisterKind<Memo>("memo");

}  // namespace ui
