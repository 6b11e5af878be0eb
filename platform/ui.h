// The window toolkit: forms with named components, in the classic "form with components" model.
//
// A Form is a borderless top-level window with a background image, a region, an opacity and named
// components read from a layout (resources/layout_*.cpp). Graphic controls (Label, Image) have no
// window of their own: the form paints them over its background. Windowed controls (Edit,
// RadioButton, ListView, ProgressBar, Memo) are real native child controls. Timer and ImageList are
// non-visual components. Component state lives here, in the model; the linked backend
// (platform/win32 or platform/sim) realises it, and logic and tests read and write the model.
//
// Positions are client pixels of the window as shown, i.e. after scaling the layout from its design
// pixels per inch to the screen's; Form::Scale converts a design distance the same way.
//
// Events are std::function members named like the components' events (OnClick, OnMouseDown,
// OnTimer, OnShow ...). A window class assigns its handlers in its constructor. Everything runs on
// the GUI thread; handlers may open modal windows, remove components or release their own window:
// removals and releases take effect once the event that caused them has returned.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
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

enum class ComponentKind { Label, Image, ImageList, Timer, Edit, RadioButton, ListView, ProgressBar, Memo, Translator };
enum class MouseButton { Left, Right, Middle };
enum class CursorShape { Default, Hand, Hourglass };
enum class Alignment { Left, Right, Center };
enum class FormPosition { Designed, DesktopCenter, ScreenCenter };

// A damaged layout (a programming error in compiled-in data) or a missing component name.
struct LayoutError : std::logic_error {
  using std::logic_error::logic_error;
};
// A window that cannot be built, with the message for the user (for example a missing background).
struct CreateError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Form;
class ImageList;

enum class LoadError { None, Missing, Damaged };

// What changed in a component, for the backend.
enum class Change { Bounds, Visible, Enabled, Text, Font, Picture, Checked, Items, Selection, Position, Timer, Style };

class Component {
 public:
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  const std::string& Name() const { return name_; }
  ComponentKind Kind() const { return kind_; }
  Form& Owner() const { return *owner_; }
  bool IsWindowed() const;  // a native child control
  bool IsGraphic() const;   // painted by the form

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

  // For the backends: opaque per-component data of the realisation.
  void* peer = nullptr;

 protected:
  Component(Form& owner, ComponentKind kind, std::string name);
  void Changed(Change what);
  void SetBoundsQuiet(const Rect& r) { bounds_ = r; }

 private:
  friend class Form;
  Form* owner_;
  ComponentKind kind_;
  std::string name_;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  int tag_ = 0;
  CursorShape cursor_ = CursorShape::Default;
};

// Text painted over the background. Auto-sized labels take the size of their text (keeping the
// width when word-wrapped, and the right edge when right-aligned).
class Label : public Component {
 public:
  Label(Form& owner, std::string name);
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

 private:
  std::string caption_;
  ui::Font font_;
  bool transparent_ = true;
  Color background_ = kFaceColor;
  bool wordWrap_ = false;
  bool autoSize_ = true;
  Alignment alignment_ = Alignment::Left;
};

// A picture painted over the background: stretched to the component or at its natural size from
// the top-left corner; transparent images leave their magenta pixels unpainted.
class Image : public Component {
 public:
  Image(Form& owner, std::string name);
  const Bitmap* Picture() const { return picture_.get(); }
  std::shared_ptr<const Bitmap> SharedPicture() const { return picture_; }
  void SetPicture(std::shared_ptr<const Bitmap> picture);
  void ClearPicture() { SetPicture(nullptr); }
  // Loads a .bmp file; false (picture unchanged) when it is missing or damaged.
  bool LoadFromFile(const std::string& path, LoadError* why = nullptr);
  // Picture `index` of an image list; an index outside the list clears the picture.
  void SetPictureFromList(const ImageList& list, int index);
  // The same for a picture taken from a list kept elsewhere (the shared button strip).
  void SetListPicture(std::shared_ptr<const Bitmap> picture, const std::string& listName, int index);
  // Which list picture is shown: the list's name and index, or "" and -1 for any other picture.
  const std::string& PictureListName() const { return listName_; }
  int PictureIndex() const { return listIndex_; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);

 private:
  std::shared_ptr<const Bitmap> picture_;
  std::string listName_;
  int listIndex_ = -1;
  bool stretch_ = false;
  bool transparent_ = false;
};

// Equal-sized pictures cut left to right from one strip.
class ImageList : public Component {
 public:
  ImageList(Form& owner, std::string name);
  int ImageWidth() const { return imageWidth_; }
  int ImageHeight() const { return imageHeight_; }
  int Count() const { return static_cast<int>(images_.size()); }
  void SetSize(int width, int height) { imageWidth_ = width, imageHeight_ = height; }
  // Cuts the strip into pictures of the list's size (picture i at x = i * width); `count` of
  // them, or as many as the strip holds when count is 0 or less.
  void SetStrip(const Bitmap& strip, int count = 0);
  std::shared_ptr<const Bitmap> Get(int index) const;

 private:
  int imageWidth_ = 16, imageHeight_ = 16;
  std::vector<std::shared_ptr<const Bitmap>> images_;
};

// Calls OnTimer every Interval milliseconds while enabled (Enabled() of the component).
class Timer : public Component {
 public:
  Timer(Form& owner, std::string name);
  int Interval() const { return interval_; }
  void SetInterval(int ms);  // restarts a running timer
  std::function<void(Timer& sender)> OnTimer;

 private:
  int interval_ = 1000;
};

class Edit : public Component {
 public:
  Edit(Form& owner, std::string name);
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);  // calls OnChange when the text differs
  const ui::Font& GetFont() const { return font_; }
  void SetFont(const ui::Font& font);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  std::function<void(Edit& sender)> OnChange;
  // From the backend: the user changed the text.
  void UserChangedText(const std::string& text);

 private:
  std::string text_;
  ui::Font font_;
  bool readOnly_ = false;
};

// Radio buttons of the same group on a form exclude each other.
class RadioButton : public Component {
 public:
  RadioButton(Form& owner, std::string name);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& text);
  const ui::Font& GetFont() const { return font_; }
  void SetFont(const ui::Font& font);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);  // checking one unchecks the others of its group; no event
  int Group() const { return group_; }
  void SetGroup(int g) { group_ = g; }

 private:
  std::string caption_;
  ui::Font font_;
  bool checked_ = false;
  int group_ = 0;
};

// A report-style list: rows of texts (caption and sub-items), optional tick boxes, one selected row.
class ListView : public Component {
 public:
  struct Column {
    std::string caption;
    int width = 50;
  };
  struct Item {
    std::string caption;
    std::vector<std::string> subItems;
    bool checked = false;
  };
  ListView(Form& owner, std::string name);
  const ui::Font& GetFont() const { return font_; }
  void SetFont(const ui::Font& font);
  const std::vector<Column>& Columns() const { return columns_; }
  void SetColumns(std::vector<Column> columns);
  const std::vector<Item>& Items() const { return items_; }
  int ItemCount() const { return static_cast<int>(items_.size()); }
  int AddItem(const std::string& caption, std::vector<std::string> subItems = {}, bool checked = false);
  void Clear();
  bool ItemChecked(int index) const;
  void SetItemChecked(int index, bool checked);  // no event
  int Selected() const { return selected_; }     // -1: none
  void SetSelected(int index);                   // no event

  struct Options {
    bool checkBoxes = false;
    bool gridLines = false;
    bool rowSelect = false;
    bool showColumnHeaders = true;
    bool readOnly = true;
    bool hideSelection = false;
    bool flatScrollBars = false;
  };
  const Options& GetOptions() const { return options_; }
  void SetOptions(const Options& o);

  std::function<void(ListView& sender, int item, bool selected)> OnSelectItem;
  std::function<void(ListView& sender, int item)> OnItemChecked;
  // From the backend: the user (un)ticked or selected a row.
  void UserCheckedItem(int index, bool checked);
  void UserSelectedItem(int index, bool selected);

 private:
  ui::Font font_;
  std::vector<Column> columns_;
  std::vector<Item> items_;
  int selected_ = -1;
  Options options_;
};

class ProgressBar : public Component {
 public:
  ProgressBar(Form& owner, std::string name);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetRange(int min, int max);
  void SetPosition(int position);  // kept within the range
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool v) { smooth_ = v; }

 private:
  int min_ = 0, max_ = 100, position_ = 0;
  bool smooth_ = false;
};

// Multi-line text; the lines are shown as written (no word wrap unless asked for).
class Memo : public Component {
 public:
  Memo(Form& owner, std::string name);
  const std::vector<std::string>& Lines() const { return lines_; }
  void SetLines(std::vector<std::string> lines);
  void AddLine(const std::string& line);
  std::string Text() const;  // the lines joined with CR LF
  const ui::Font& GetFont() const { return font_; }
  void SetFont(const ui::Font& font);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  bool VerticalScrollBar() const { return vscroll_; }
  void SetVerticalScrollBar(bool v) { vscroll_ = v; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { wordWrap_ = v; }
  bool FlatBorder() const { return flatBorder_; }
  void SetFlatBorder(bool v) { flatBorder_ = v; }

 private:
  std::vector<std::string> lines_;
  ui::Font font_;
  bool readOnly_ = false, vscroll_ = false, wordWrap_ = true, flatBorder_ = false;
};

// A component that only carries settings of the layout (for example the form translator).
class Translator : public Component {
 public:
  Translator(Form& owner, std::string name) : Component(owner, ComponentKind::Translator, std::move(name)) {}
  std::map<std::string, std::string> settings;
};

// A borderless top-level window.
class Form {
 public:
  // Builds the window from its layout text (hidden). Throws LayoutError on a damaged layout.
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
  bool Enabled() const { return enabled_; }
  // Disposes of the window once the current event has returned.
  void Release();
  void Repaint();  // paints pending changes at once

  std::function<void(Form& sender)> OnShow;
  // The pointer left the window (or went over one of its windowed controls).
  std::function<void(Form& sender)> OnMouseLeave;
  // A close asked by the system (Alt+F4); by default the window closes.
  std::function<void(Form& sender)> OnCloseRequest;

  // Input from the backend, in client coordinates.
  void HandleMouseDown(MouseButton button, int x, int y);
  void HandleMouseMove(int x, int y);
  void HandleMouseUp(MouseButton button, int x, int y);
  void HandleMouseLeave();
  void HandleControlClick(Component& control);  // a windowed control was clicked (radio button)
  void HandleCloseRequest();
  void HandleTimer(Timer& timer);
  // The graphic component that would receive the pointer at (x, y): visible, enabled, topmost.
  Component* GraphicAt(int x, int y) const;
  // The cursor wanted at (x, y).
  CursorShape CursorAt(int x, int y) const;

  // For the backends and the window variables.
  void* peer = nullptr;
  std::weak_ptr<int> AliveToken() const { return alive_; }
  void SetEnabledByModal(bool v);  // another window's modal run disables this one
  static std::vector<Form*> AllForms();
  // The application's main form: closing it ends the application's message loop.
  static Form* MainForm();
  static void SetMainForm(Form* form);

  // Marks the form as handling an event for the scope's duration: components removed and the
  // window released meanwhile are freed once the outermost event has returned.
  struct Dispatch;

 private:
  friend class Component;
  friend void Dispose(Form* form);
  friend void ProcessReleases();

  void ParseLayout(const std::string& text);
  Component& AddComponent(std::unique_ptr<Component> component);
  void ComponentChanged(Component& c, Change what, const Rect& oldBounds);
  void FinishDispatch();
  void EnableModalOwners();

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::string name_, className_, caption_;
  std::map<std::string, std::string> attributes_;
  Rect bounds_;
  ui::Font font_;
  int designDpi_ = 96, screenDpi_ = 96;
  FormPosition position_ = FormPosition::DesktopCenter;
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
// Disposes of the windows whose release is due (called by the message loops).
void ProcessReleases();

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

// ---- Services of the backend -------------------------------------------------------------------

// Creates the application's hidden window (untitled) and prepares the toolkit; once per run.
void InitApplication();
// The application's title, carried by its hidden window (never by a form).
void SetApplicationTitle(const std::string& title);
// Shows `mainForm` and runs the message loop until it is closed, then disposes of every window.
void RunApplication(Form& mainForm);
// Handles the messages waiting now (none in the simulation, where nothing waits).
void ProcessMessages();

// The GUI thread sleeps; no message is handled meanwhile.
void Sleep(int ms);
// Milliseconds since an arbitrary origin.
std::int64_t Now();
// The whole screen's cursor: Hourglass overrides every window's own cursor until reset.
void SetScreenCursor(CursorShape shape);
CursorShape ScreenCursor();
// The pointer's screen position at the event being handled.
void PointerScreenPosition(int& x, int& y);

// Screen metrics.
int ScreenDpi();
Rect DesktopRect();  // all monitors together
Rect ScreenRect();   // the primary monitor

// Pictures: a .bmp file on a Windows path, or one compiled into the program by resource name
// ("SPLASH", "IL_PULSANTI", "IL_BT_CHIUDI", "IMAGE7", "IMAGE8", "IMAGE9"). false, with the reason
// in `why`, when the file is missing or is not a picture we can read.
bool LoadBitmapFile(const std::string& path, Bitmap& out, LoadError* why = nullptr);
bool LoadResourceBitmap(const std::string& name, Bitmap& out);

// Every top-level window of the desktop, visible or not, ours and other programs'.
using WindowHandle = std::uintptr_t;
// Calls visit for each top-level window in the system's order until it returns false.
void EnumTopLevelWindows(const std::function<bool(WindowHandle)>& visit);
// The window's title / class name copied into buf (at most size - 1 characters and a final 0),
// like GetWindowTextA / GetClassNameA; the number of characters copied.
int GetWindowTitle(WindowHandle window, char* buf, int size);
int GetWindowClassName(WindowHandle window, char* buf, int size);

}  // namespace ui
