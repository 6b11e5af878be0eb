// What every component of a form has: a name, a position, visibility, a tag, a cursor, pointer
// events, the texts a form translator may replace, and a realisation in the linked backend.
//
// Each kind of component is one unit (platform/controls/<kind>.h and .cpp, one peer per backend in
// platform/win32/controls and platform/sim/controls): its model class derived from Component (or
// GraphicControl / WindowedControl), the settings its layout line takes (ReadLayout), and the
// peer each backend makes for it (CreatePeer). A kind registers the word layouts name it by with
// one line in its header (platform/ui/kinds.h).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/region.h"

namespace ui {

using Color = std::uint32_t;  // 0x00BBGGRR, the layout of a Windows colour reference
constexpr Color RgbColor(int r, int g, int b) {
  return static_cast<Color>(r & 0xFF) | (static_cast<Color>(g & 0xFF) << 8) | (static_cast<Color>(b & 0xFF) << 16);
}
constexpr Color kBlack = RgbColor(0, 0, 0);
constexpr Color kNavy = RgbColor(0, 0, 128);
constexpr Color kWhite = RgbColor(255, 255, 255);
constexpr Color kGray = RgbColor(128, 128, 128);
constexpr Color kFaceColor = RgbColor(212, 208, 200);

struct Font {
  std::string face = "MS Sans Serif";
  int height = 11;  // character height in pixels, as shown
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Color color = kBlack;
  bool operator==(const Font& o) const {
    return face == o.face && height == o.height && bold == o.bold && italic == o.italic &&
           underline == o.underline && color == o.color;
  }
  bool operator!=(const Font& o) const { return !(*this == o); }
};

enum class MouseButton { Left, Right, Middle };
enum class CursorShape { Default, Hand, Hourglass };
enum class Alignment { Left, Right, Center };

// A damaged layout (a programming error in compiled-in data) or a missing component name.
struct LayoutError : std::logic_error {
  using std::logic_error::logic_error;
};
// A window that cannot be built; what() tells why (the application words it for the user).
struct CreateError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A picture compiled into the program that a window's layout names is not there.
struct MissingPictureError : CreateError {
  explicit MissingPictureError(const std::string& name)
      : CreateError("the program has no picture " + name), picture(name) {}
  std::string picture;
};

enum class LoadError { None, Missing, Damaged };

// What changed in a component, for its realisation. Kinds with more to tell (a list view's rows)
// tell it through their own peer interface.
enum class Change { Bounds, Visible, Enabled, Text, Font, Picture, Checked, Position, Timer, Style };

class Form;
class Peer;
class LayoutSettings;

class Component {
 public:
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  const std::string& Name() const { return name_; }
  // The class name the form designer gives the kind ("TLabel"), as form translators filter by.
  virtual const char* ClassName() const = 0;
  Form& Owner() const { return *owner_; }
  virtual bool IsWindowed() const { return false; }  // a native child control
  virtual bool IsGraphic() const { return false; }   // painted by the form

  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }
  const Rect& Bounds() const { return bounds_; }
  void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
  void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
  void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
  void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
  void SetBounds(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  int Tag() const { return tag_; }
  void SetTag(int v) { tag_ = v; }
  CursorShape Cursor() const { return cursor_; }
  void SetCursor(CursorShape c) { cursor_ = c; }

  // Paints the component at once (labels updated during a long operation on the GUI thread).
  void Repaint();

  std::function<void(Component& sender)> OnClick;
  std::function<void(Component& sender, MouseButton button, int x, int y)> OnMouseDown;
  std::function<void(Component& sender, int x, int y)> OnMouseMove;
  std::function<void(Component& sender, MouseButton button, int x, int y)> OnMouseUp;

  // Published texts, by the property names of the form designer: single texts ("Caption", "Text")
  // and lists of lines ("Lines"). They are what a form translator reads and replaces; false when
  // the kind has no such property.
  virtual bool GetTextProperty(const std::string& property, std::string& value) const;
  virtual bool SetTextProperty(const std::string& property, const std::string& value);
  virtual bool GetLinesProperty(const std::string& property, std::vector<std::string>& lines) const;
  virtual bool SetLinesProperty(const std::string& property, const std::vector<std::string>& lines);

  // The realisation in the linked backend while the component is on its form; nullptr before it
  // joins the form, after it leaves it, and for kinds with nothing to realise.
  Peer* GetPeer() const { return peer_.get(); }

 protected:
  Component(Form& owner, std::string name);
  // Tells the realisation (and the form) that `what` changed.
  void Changed(Change what);
  void SetBoundsQuiet(const Rect& r) { bounds_ = r; }

  // The settings of the kind's layout line beyond the common ones (position, size, tag, hidden,
  // disabled, cursor), taken from `settings`; a setting left untaken is an error of the layout.
  virtual void ReadLayout(LayoutSettings& settings) = 0;
  // The kind's realisation, made by the linked backend (the MakePeer overload of the kind).
  virtual std::unique_ptr<Peer> CreatePeer() = 0;
  // The user clicked the native control; calls OnClick.
  virtual void UserClicked();

 private:
  friend class Form;
  friend class FormBackend;
  Form* owner_;
  std::string name_;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  int tag_ = 0;
  CursorShape cursor_ = CursorShape::Default;
  std::unique_ptr<Peer> peer_;
};

// A control without a window of its own, painted by the form over its background (labels, images).
class GraphicControl : public Component {
 public:
  bool IsGraphic() const override { return true; }

 protected:
  using Component::Component;
};

// A native child control (edit box, radio button, list view, progress bar, memo).
class WindowedControl : public Component {
 public:
  bool IsWindowed() const override { return true; }

 protected:
  using Component::Component;
};

}  // namespace ui
