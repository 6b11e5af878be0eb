// A radio button (a native child control, drawn over the form's picture).
#pragma once
#include <memory>
#include <string>

#include "platform/ui/component.h"
#include "platform/ui/kinds.h"

namespace ui {

// Radio buttons of the same group on a form exclude each other.
//
// Layout: radio  caption checked group=N + font settings
class RadioButton : public WindowedControl {
 public:
  RadioButton(Form& owner, std::string name);
  const char* ClassName() const override { return "TRadioButton"; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& text);
  const ui::Font& GetFont() const { return font_; }
  void SetFont(const ui::Font& font);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);  // checking one unchecks the others of its group; no event
  int Group() const { return group_; }
  void SetGroup(int g) { group_ = g; }

  bool GetTextProperty(const std::string& property, std::string& value) const override;
  bool SetTextProperty(const std::string& property, const std::string& value) override;

 protected:
  void ReadLayout(LayoutSettings& settings) override;
  std::unique_ptr<Peer> CreatePeer() override;
  void UserClicked() override;  // checks the button, then OnClick

 private:
  std::string caption_;
  ui::Font font_;
  bool checked_ = false;
  int group_ = 0;
};

namespace backend {
std::unique_ptr<Peer> MakePeer(RadioButton& radio);
}

inline const bool kRadioButtonKind = RegisterKind<RadioButton>("radio");

}  // namespace ui
