// Text painted over the form's background.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/component.h"
#include "platform/ui/kinds.h"

namespace ui {

// Auto-sized labels take the size of their text (keeping the width when word-wrapped, and the
// right edge when right-aligned).
//
// Layout: label  caption font px pt bold italic underline color fixed wordwrap
//                align=left|right|center opaque bgcolor
class Label : public GraphicControl {
 public:
  Label(Form& owner, std::string name);
  const char* ClassName() const override { return "TLabel"; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& text);
  const ui::Font& GetFont() const { return font_; }
  void SetFont(const ui::Font& font);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  Color Background() const { return background_; }
  void SetBackground(Color c);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment a);

  // Takes the size of the text now (auto-sized labels only).
  void AdjustSize();

  bool GetTextProperty(const std::string& property, std::string& value) const override;
  bool SetTextProperty(const std::string& property, const std::string& value) override;

 protected:
  void ReadLayout(LayoutSettings& settings) override;
  std::unique_ptr<Peer> CreatePeer() override;

 private:
  std::string caption_;
  ui::Font font_;
  bool transparent_ = true;
  Color background_ = kFaceColor;
  bool wordWrap_ = false;
  bool autoSize_ = true;
  Alignment alignment_ = Alignment::Left;
};

namespace backend {
std::unique_ptr<Peer> MakePeer(Label& label);
}

inline const bool kLabelKind = RegisterKind<Label>("label");

}  // namespace ui
