// A one-line edit box (a native child control).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/component.h"
#include "platform/ui/kinds.h"
#include "platform/ui/peer.h"

namespace ui {

// Layout: edit  text readonly + font settings
class Edit : public WindowedControl {
 public:
  Edit(Form& owner, std::string name);
  const char* ClassName() const override { return "TEdit"; }

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);  // calls OnChange when the text differs
  const ui::Font& GetFont() const { return font_; }
  void SetFont(const ui::Font& font);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  std::function<void(Edit& sender)> OnChange;

  bool GetTextProperty(const std::string& property, std::string& value) const override;
  bool SetTextProperty(const std::string& property, const std::string& value) override;

  // The realisation: a native edit box that tells what the user typed.
  class Peer : public ui::Peer {
   protected:
    explicit Peer(Edit& edit) : edit_(edit) {}
    void UserTyped(const std::string& text) { edit_.UserChangedText(text); }
    Edit& edit_;
  };

 protected:
  void ReadLayout(LayoutSettings& settings) override;
  std::unique_ptr<ui::Peer> CreatePeer() override;

 private:
  void UserChangedText(const std::string& text);
  std::string text_;
  ui::Font font_;
  bool readOnly_ = false;
};

namespace backend {
std::unique_ptr<Edit::Peer> MakePeer(Edit& edit);
}

inline const bool kEditKind = RegisterKind<Edit>("edit");

}  // namespace ui
