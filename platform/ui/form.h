// A form: a borderless top-level window with named components read from its layout.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/component.h"

namespace ui {

class Label;

// Where a form is placed when built: as its layout says (left, top), or centred on the primary
// monitor's work area (the layout's "desktop" and "screen": with several monitors, a window
// centred on the whole desktop would straddle two of them).
enum class FormPosition { Designed, Centered };

class Form {
 public:
  // Builds the window from its layout text (hidden). Throws LayoutError on a damaged layout and
  // CreateError when a picture it names is missing.
  explicit Form(const std::string& layoutText);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  const std::string& Name() const { return name_; }            // "FinVUVAMain"
  const std::string& ClassName() const { return className_; }  // "TFinVUVAMain"
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // A setting of the layout's form line that the toolkit does not interpret ("" when absent).
  std::string Attribute(const std::string& key) const;

  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }
  void SetPosition(int left, int top);
  const ui::Font& GetFont() const { return font_; }

  int DesignDpi() const { return designDpi_; }
  int ScreenDpi() const { return screenDpi_; }
  int Scale(int designValue) const;  // a design distance in shown pixels

  // Components, in layout order (the order in which they are painted and stacked).
  Component* Find(const std::string& name) const;
  template <class T>
  T& Get(const std::string& name) const {
    T* c = dynamic_cast<T*>(Find(name));
    if (!c) throw LayoutError("form " + name_ + " has no component " + name + " of the expected kind");
    return *c;
  }
  std::vector<Component*> Components() const;
  // A label created at run time, visible, auto-sized, with the form's font.
  Label& AddLabel(const std::string& name);
  // Removes a component; false when there is none of that name.
  bool RemoveComponent(const std::string& name);

  // Shape and opacity.
  void SetRegion(const Region& region);
  const Region* GetRegion() const { return hasRegion_ ? &region_ : nullptr; }
  // Makes the window layered and gives it the constant opacity (0..255) where the system can.
  void SetAlpha(int alpha);
  bool TopMost() const { return topMost_; }
  void SetTopMost(bool v);

  // Showing. Show and ShowModal call OnShow before the window appears.
  void Show();
  // Shows the window and runs a nested message loop, with every other window disabled, until the
  // window is closed. Returns 1.
  int ShowModal();
  void Hide();
  // Hides the window and ends its modal run; closing the application's main form ends the
  // application's message loop.
  void Close();
  bool Visible() const { return visible_; }
  bool Modal() const { return modal_; }
  bool Enabled() const { return enabled_; }  // false while another window's modal run disables it
  // Disposes of the window once the current event has returned.
  void Release();
  void Repaint();  // paints pending changes at once

  std::function<void(Form& sender)> OnShow;
  // The pointer left the window (or went over one of its windowed controls).
  std::function<void(Form& sender)> OnMouseLeave;
  // A close asked by the system (Alt+F4); by default the window closes.
  std::function<void(Form& sender)> OnCloseRequest;

  // The graphic component that would receive the pointer at (x, y): visible, enabled, topmost.
  Component* GraphicAt(int x, int y) const;
  // The cursor wanted at (x, y).
  CursorShape CursorAt(int x, int y) const;

  // A token that expires when the window is disposed of (FormVar).
  std::weak_ptr<int> AliveToken() const { return alive_; }
  static std::vector<Form*> AllForms();
  // The application's main form: closing it ends the application's message loop.
  static Form* MainForm();
  static void SetMainForm(Form* form);

  // Marks the form as handling an event for the scope's duration: components removed and the
  // window released meanwhile are freed once the outermost event has returned. Components raise
  // their events inside one.
  class Dispatch {
   public:
    explicit Dispatch(Form& f) : form_(f) { ++form_.dispatchDepth_; }
    ~Dispatch() {
      if (--form_.dispatchDepth_ == 0) form_.FinishDispatch();
    }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;

   private:
    Form& form_;
  };

 private:
  friend class Component;
  friend class FormBackend;
  friend void Dispose(Form* form);
  friend void ProcessReleases();
  friend class InputBlock;

  void ParseLayout(const std::string& text);
  Component& AddComponent(std::unique_ptr<Component> component);
  void ComponentChanged(Component& c, Change what, const Rect& before);
  void FinishDispatch();
  void EnableModalOwners();
  void SetEnabledByModal(bool v);
  void DestroyPeers();
  // Input from the backend, in client coordinates.
  void HandleMouseDown(MouseButton button, int x, int y);
  void HandleMouseMove(int x, int y);
  void HandleMouseUp(MouseButton button, int x, int y);
  void HandleMouseLeave();
  void HandleControlClick(Component& control);
  void HandleCloseRequest();

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  void* handle_ = nullptr;  // the backend's realisation of the window
  std::string name_, className_, caption_;
  std::map<std::string, std::string> attributes_;
  Rect bounds_;
  ui::Font font_;
  int designDpi_ = 96, screenDpi_ = 96;
  FormPosition position_ = FormPosition::Centered;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Component>> removed_;
  Region region_;
  bool hasRegion_ = false;
  bool topMost_ = false;
  bool visible_ = false;
  bool modal_ = false;
  bool modalDone_ = false;
  bool enabled_ = true;
  bool released_ = false;
  int dispatchDepth_ = 0;
  struct ModalOwner {
    Form* form;
    std::weak_ptr<int> alive;
  };
  std::vector<ModalOwner> modalDisabled_;  // the windows this one's modal run disabled
  Component* captured_ = nullptr;
  Component* hovered_ = nullptr;  // the graphic component last under the pointer
};

// Disposes of a window: at once, or after its current event when it is handling one.
void Dispose(Form* form);

// A variable that holds a window, as the create and free helpers use it. It reads empty once the
// window it held has been disposed of, so a stale window is never used.
template <class T>
class FormVar {
 public:
  T* get() const { return alive_.expired() ? nullptr : form_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void Set(T* form) {
    form_ = form;
    alive_ = form ? form->AliveToken() : std::weak_ptr<int>();
  }
  void Clear() { Set(nullptr); }

 private:
  T* form_ = nullptr;
  std::weak_ptr<int> alive_;
};

// While an InputBlock lives, every window of the program is disabled, as around a modal run: the
// user's clicks and keys reach none of them, while painting, timers and the messages that the
// system or other programs send are still handled (by ProcessMessages, or by the loop of a message
// box or of a modal window). For long work on the GUI thread that lets the message loop run between
// its steps without letting the user act meanwhile. A window created while it lives (a modal
// prompt) takes input as usual. At its end the windows it disabled are enabled again; windows that
// were disabled when it began stay as they are.
class InputBlock {
 public:
  InputBlock();
  ~InputBlock();
  InputBlock(const InputBlock&) = delete;
  InputBlock& operator=(const InputBlock&) = delete;

 private:
  struct Blocked {
    Form* form;
    std::weak_ptr<int> alive;
  };
  std::vector<Blocked> blocked_;
};

}  // namespace ui
