// The toolkit's model: components, forms, event routing and window disposal. Portable; the backend
// realises what changes here (platform/ui_backend.h).
#include "platform/ui.h"

#include <algorithm>
#include <cctype>

#include "platform/ui_backend.h"

namespace ui {

namespace {

// The forms that exist, in the order they were constructed. The constructor adds each one, and
// both the destructor and a failed constructor remove it. AllForms hands out a copy, so callers
// can delete forms while they walk it.
std::vector<Form*>& FormList() {
  static std::vector<Form*> forms;
  return forms;
}
// Set by SetMainForm and cleared by the main form's destructor; g_mainClosed is the main loop's
// stop condition, set when the main form closes or is destroyed and cleared again by SetMainForm.
Form* g_mainForm = nullptr;
bool g_mainClosed = false;

// A release waiting for ProcessReleases. `alive` is a weak copy of the form's token: if the form
// was destroyed in the meantime, the entry is skipped rather than deleted a second time.
struct PendingRelease {
  Form* form;
  std::weak_ptr<int> alive;
};
std::vector<PendingRelease>& PendingReleases() {
  static std::vector<PendingRelease> pending;
  return pending;
}

// Compares component names ignoring case, byte by byte: "Edit1" matches "EDIT1". The cast to
// unsigned char keeps negative chars away from tolower. Strings of different lengths never match.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

// Counts the events a form is handling; removed components and released windows are freed once
// the outermost one has returned.
struct Form::Dispatch {
  explicit Dispatch(Form& f) : form(f) { ++form.dispatchDepth_; }
  // Only the outermost guard frees anything. A component removed inside a nested handler, such as
  // an event raised by another event or a modal loop run from a handler, stays alive until every
  // handler on the stack has returned.
  ~Dispatch() {
    if (--form.dispatchDepth_ == 0) form.FinishDispatch();
  }
  Dispatch(const Dispatch&) = delete;
  Dispatch& operator=(const Dispatch&) = delete;
  Form& form;
};

// ---- Component ------------------------------------------------------------------------------------

Component::Component(Form& owner, ComponentKind kind, std::string name)
    : owner_(&owner), kind_(kind), name_(std::move(name)) {}

Component::~Component() = default;

// These kinds are realised as native controls. They, and timers, get the backend's ComponentAdded,
// Changed and Removed calls; graphic kinds are only invalidated and painted.
bool Component::IsWindowed() const {
  switch (kind_) {
    case ComponentKind::Edit:
    case ComponentKind::RadioButton:
    case ComponentKind::ListView:
    case ComponentKind::ProgressBar:
    case ComponentKind::Memo:
      return true;
    default:
      return false;
  }
}

// Only labels and images count as graphic. An image list or a timer is neither windowed nor
// graphic, so it is never hit-tested or painted.
bool Component::IsGraphic() const { return kind_ == ComponentKind::Label || kind_ == ComponentKind::Image; }

// A negative size is clamped to 0: SetBounds(10, 20, -5, 30) gives {10, 20, 10, 50}. An unchanged
// rectangle returns without a notification. The old rectangle is passed on so that a graphic
// component's former area gets repainted as well.
void Component::SetBounds(int left, int top, int width, int height) {
  const Rect r{left, top, left + std::max(width, 0), top + std::max(height, 0)};
  if (r == bounds_) return;
  const Rect old = bounds_;
  bounds_ = r;
  owner_->ComponentChanged(*this, Change::Bounds, old);
}

// Like most setters here, this does nothing for a value it already holds, so a repeated call
// causes no repaint and no backend call.
void Component::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Changed(Change::Visible);
}

void Component::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Changed(Change::Enabled);
}

void Component::Changed(Change what) { owner_->ComponentChanged(*this, what, bounds_); }

// A graphic component has no window of its own, so its area is invalidated first. UpdateNow then
// paints the owner at once.
void Component::Repaint() {
  if (IsGraphic()) backend::Invalidate(*owner_, bounds_);
  backend::UpdateNow(*owner_);
}

// ---- Label ----------------------------------------------------------------------------------------

Label::Label(Form& owner, std::string name) : Component(owner, ComponentKind::Label, std::move(name)) {
  // A label starts with the form's font; SetFont replaces it.
  font_ = owner.GetFont();
}

void Label::SetCaption(const std::string& text) {
  if (text == caption_) return;
  caption_ = text;
  // AdjustSize may resize through SetBounds, which reports a Bounds change of its own; the Text
  // change that follows then repaints the new area.
  AdjustSize();
  Changed(Change::Text);
}

void Label::SetFont(const ui::Font& font) {
  if (font == font_) return;
  font_ = font;
  AdjustSize();
  Changed(Change::Font);
}

void Label::SetTransparent(bool v) {
  if (v == transparent_) return;
  transparent_ = v;
  Changed(Change::Style);
}

void Label::SetBackground(Color c) {
  if (c == background_) return;
  background_ = c;
  Changed(Change::Style);
}

void Label::SetWordWrap(bool v) {
  if (v == wordWrap_) return;
  wordWrap_ = v;
  AdjustSize();
  Changed(Change::Style);
}

// This makes no Changed call. Turning the setting on resizes through AdjustSize, and turning it
// off leaves the bounds as they are.
void Label::SetAutoSize(bool v) {
  if (v == autoSize_) return;
  autoSize_ = v;
  AdjustSize();
}

void Label::SetAlignment(Alignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  Changed(Change::Style);
}

// With word wrap, the width stays and only the height follows the text wrapped at that width.
// Without it, the label takes the measured width, and a right-aligned label keeps its right edge:
// Left 100 and Width 50 measured to 80 give left 70, with the right edge still at 150.
void Label::AdjustSize() {
  if (!autoSize_) return;
  const backend::TextSize size = backend::MeasureText(font_, caption_, wordWrap_ ? Width() : 0);
  const int width = wordWrap_ ? Width() : size.width;
  const int left = alignment_ == Alignment::Right && !wordWrap_ ? Left() + Width() - width : Left();
  SetBounds(left, Top(), width, size.height);
}

// ---- Image, ImageList, Timer ----------------------------------------------------------------------

Image::Image(Form& owner, std::string name) : Component(owner, ComponentKind::Image, std::move(name)) {}

// Setting a picture directly forgets any image-list origin, so a later SetListPicture with the
// same list and index is not skipped. It notifies even when the pointer is the same.
void Image::SetPicture(std::shared_ptr<const Bitmap> picture) {
  picture_ = std::move(picture);
  listName_.clear();
  listIndex_ = -1;
  Changed(Change::Picture);
}

// When loading fails, the current picture is kept and false is returned.
bool Image::LoadFromFile(const std::string& path, LoadError* why) {
  Bitmap bitmap;
  if (!LoadBitmapFile(path, bitmap, why)) return false;
  SetPicture(std::make_shared<const Bitmap>(std::move(bitmap)));
  return true;
}

void Image::SetPictureFromList(const ImageList& list, int index) { SetListPicture(list.Get(index), list.Name(), index); }

// A null picture, which is what Get gives for an index outside the list, clears the image. The
// list name and index are stored after SetPicture, because SetPicture clears them.
void Image::SetListPicture(std::shared_ptr<const Bitmap> picture, const std::string& listName, int index) {
  if (!picture) {
    ClearPicture();
    return;
  }
  if (picture == picture_ && listName == listName_ && index == listIndex_) return;
  SetPicture(std::move(picture));
  listName_ = listName;
  listIndex_ = index;
}

void Image::SetStretch(bool v) {
  if (v == stretch_) return;
  stretch_ = v;
  Changed(Change::Style);
}

void Image::SetTransparent(bool v) {
  if (v == transparent_) return;
  transparent_ = v;
  Changed(Change::Style);
}

// The Changed call made by SetVisible returns early in ComponentChanged, because the component is
// not in the form's list yet.
ImageList::ImageList(Form& owner, std::string name) : Component(owner, ComponentKind::ImageList, std::move(name)) {
  SetVisible(false);
}

// Cuts images of imageWidth_ by imageHeight_ from the left edge at y 0. When count is not
// positive, it takes as many whole images as fit: a strip 100 wide with images 32 wide gives 3,
// and the remaining 4 pixels are dropped. Without an image size, the list stays empty.
void ImageList::SetStrip(const Bitmap& strip, int count) {
  images_.clear();
  if (imageWidth_ <= 0 || imageHeight_ <= 0) return;
  const int n = count > 0 ? count : strip.Width() / imageWidth_;
  for (int i = 0; i < n; ++i)
    images_.push_back(std::make_shared<const Bitmap>(CropBitmap(strip, i * imageWidth_, 0, imageWidth_, imageHeight_)));
}

std::shared_ptr<const Bitmap> ImageList::Get(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return images_[static_cast<std::size_t>(index)];
}

Timer::Timer(Form& owner, std::string name) : Component(owner, ComponentKind::Timer, std::move(name)) {
  SetVisible(false);
}

// A negative interval is stored as 0.
void Timer::SetInterval(int ms) {
  if (ms == interval_) return;
  interval_ = std::max(ms, 0);
  Changed(Change::Timer);
}

// ---- Windowed controls ----------------------------------------------------------------------------

Edit::Edit(Form& owner, std::string name) : Component(owner, ComponentKind::Edit, std::move(name)) {
  font_ = owner.GetFont();
}

// A change made by the program is sent to the backend and then raised through OnChange. The
// Dispatch keeps components that the handler removes alive until it returns.
void Edit::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Changed(Change::Text);
  if (OnChange) {
    Form::Dispatch d(Owner());
    OnChange(*this);
  }
}

// The user's typing is already on the screen, so there is no Changed call back to the backend;
// only the model and OnChange are updated.
void Edit::UserChangedText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  if (OnChange) {
    Form::Dispatch d(Owner());
    OnChange(*this);
  }
}

void Edit::SetFont(const ui::Font& font) {
  if (font == font_) return;
  font_ = font;
  Changed(Change::Font);
}

void Edit::SetReadOnly(bool v) {
  if (v == readOnly_) return;
  readOnly_ = v;
  Changed(Change::Style);
}

RadioButton::RadioButton(Form& owner, std::string name)
    : Component(owner, ComponentKind::RadioButton, std::move(name)) {
  font_ = owner.GetFont();
}

void RadioButton::SetCaption(const std::string& text) {
  if (text == caption_) return;
  caption_ = text;
  Changed(Change::Text);
}

void RadioButton::SetFont(const ui::Font& font) {
  if (font == font_) return;
  font_ = font;
  Changed(Change::Font);
}

// Checking a button unchecks every other button of the same group_ on the form. Unchecking checks
// nothing else. The others are changed directly rather than through SetChecked, so there is no
// recursion.
void RadioButton::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  Changed(Change::Checked);
  if (!v) return;
  for (Component* c : Owner().Components()) {
    auto* other = dynamic_cast<RadioButton*>(c);
    if (other && other != this && other->group_ == group_ && other->checked_) {
      other->checked_ = false;
      other->Changed(Change::Checked);
    }
  }
}

ListView::ListView(Form& owner, std::string name) : Component(owner, ComponentKind::ListView, std::move(name)) {
  font_ = owner.GetFont();
}

void ListView::SetFont(const ui::Font& font) {
  if (font == font_) return;
  font_ = font;
  Changed(Change::Font);
}

void ListView::SetColumns(std::vector<Column> columns) {
  columns_ = std::move(columns);
  Changed(Change::Items);
}

// Returns the new item's index, which is the item count minus one.
int ListView::AddItem(const std::string& caption, std::vector<std::string> subItems, bool checked) {
  items_.push_back(Item{caption, std::move(subItems), checked});
  Changed(Change::Items);
  return ItemCount() - 1;
}

// Clearing the items also drops the selection, so selected_ never points past the items.
void ListView::Clear() {
  items_.clear();
  selected_ = -1;
  Changed(Change::Items);
}

bool ListView::ItemChecked(int index) const {
  return index >= 0 && index < ItemCount() && items_[static_cast<std::size_t>(index)].checked;
}

void ListView::SetItemChecked(int index, bool checked) {
  if (index < 0 || index >= ItemCount() || items_[static_cast<std::size_t>(index)].checked == checked) return;
  items_[static_cast<std::size_t>(index)].checked = checked;
  Changed(Change::Checked);
}

// Any index outside the items means no selection: SetSelected(7) on 3 items gives -1.
void ListView::SetSelected(int index) {
  if (index < 0 || index >= ItemCount()) index = -1;
  if (index == selected_) return;
  selected_ = index;
  Changed(Change::Selection);
}

void ListView::SetOptions(const Options& o) {
  options_ = o;
  Changed(Change::Style);
}

// Like UserChangedText, this skips Changed because the control already shows the tick.
void ListView::UserCheckedItem(int index, bool checked) {
  if (index < 0 || index >= ItemCount() || items_[static_cast<std::size_t>(index)].checked == checked) return;
  items_[static_cast<std::size_t>(index)].checked = checked;
  if (OnItemChecked) {
    Form::Dispatch d(Owner());
    OnItemChecked(*this, index);
  }
}

// Deselecting an item other than the selected one leaves selected_ alone, but OnSelectItem still
// fires.
void ListView::UserSelectedItem(int index, bool selected) {
  if (index < 0 || index >= ItemCount()) return;
  if (selected)
    selected_ = index;
  else if (selected_ == index)
    selected_ = -1;
  if (OnSelectItem) {
    Form::Dispatch d(Owner());
    OnSelectItem(*this, index, selected);
  }
}

ProgressBar::ProgressBar(Form& owner, std::string name)
    : Component(owner, ComponentKind::ProgressBar, std::move(name)) {}

// A max below min is raised to min, so SetRange(10, 5) gives 10..10. The position is pulled into
// the new range, and a change is reported every time.
void ProgressBar::SetRange(int min, int max) {
  min_ = min;
  max_ = std::max(min, max);
  position_ = std::min(std::max(position_, min_), max_);
  Changed(Change::Position);
}

// The position is clamped before the comparison: with a range of 0..100 at 100, SetPosition(150)
// does nothing.
void ProgressBar::SetPosition(int position) {
  position = std::min(std::max(position, min_), max_);
  if (position == position_) return;
  position_ = position;
  Changed(Change::Position);
}

Memo::Memo(Form& owner, std::string name) : Component(owner, ComponentKind::Memo, std::move(name)) {
  font_ = owner.GetFont();
}

void Memo::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  Changed(Change::Text);
}

void Memo::AddLine(const std::string& line) {
  lines_.push_back(line);
  Changed(Change::Text);
}

// Lines are joined with CR LF and no line end follows the last one: {"a", "b"} gives "a\r\nb", and
// no lines give "".
std::string Memo::Text() const {
  std::string text;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i) text += "\r\n";
    text += lines_[i];
  }
  return text;
}

void Memo::SetFont(const ui::Font& font) {
  if (font == font_) return;
  font_ = font;
  Changed(Change::Font);
}

// ---- Form -----------------------------------------------------------------------------------------

Form::Form(const std::string& layoutText) {
  // The screen DPI is read once, here; Scale compares it with designDpi_. The form is listed
  // before parsing, which is why the catch must remove it again.
  screenDpi_ = ui::ScreenDpi();
  FormList().push_back(this);
  try {
    ParseLayout(layoutText);
  } catch (...) {
    // The destructor does not run for a constructor that throws: undo what was done.
    for (auto it = components_.rbegin(); it != components_.rend(); ++it)
      if (peer && ((*it)->IsWindowed() || (*it)->Kind() == ComponentKind::Timer)) backend::ComponentRemoved(*this, **it);
    components_.clear();
    if (peer) backend::DestroyForm(*this);
    FormList().erase(std::remove(FormList().begin(), FormList().end(), this), FormList().end());
    throw;
  }
}

// Resetting alive_ first makes every weak token taken from it expire: those held by modal loops,
// pending releases, InputBlock and modal owners. Those holders then skip this form. Components are
// then removed newest first, the backend hears of them before the window is destroyed, and only
// after that are they freed.
Form::~Form() {
  alive_.reset();
  if (g_mainForm == this) {
    g_mainForm = nullptr;
    g_mainClosed = true;
  }
  modalDone_ = true;
  for (auto it = components_.rbegin(); it != components_.rend(); ++it)
    if ((*it)->IsWindowed() || (*it)->Kind() == ComponentKind::Timer) backend::ComponentRemoved(*this, **it);
  backend::DestroyForm(*this);
  components_.clear();
  removed_.clear();
  FormList().erase(std::remove(FormList().begin(), FormList().end(), this), FormList().end());
}

void Form::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  backend::FormChanged(*this, backend::FormChange::Caption);
}

std::string Form::Attribute(const std::string& key) const {
  auto it = attributes_.find(key);
  return it == attributes_.end() ? std::string() : it->second;
}

// Moves the form and keeps its width and height.
void Form::SetPosition(int left, int top) {
  if (left == bounds_.left && top == bounds_.top) return;
  bounds_ = Rect{left, top, left + bounds_.Width(), top + bounds_.Height()};
  backend::FormChanged(*this, backend::FormChange::Bounds);
}

// Design 96 and screen 120 turn 10 into 1200, and (1200 + 48) / 96 = 13; -10 gives -13. The value
// is unchanged when the DPIs match or the design DPI is not positive.
int Form::Scale(int designValue) const {
  if (screenDpi_ == designDpi_ || designDpi_ <= 0) return designValue;
  // Rounded like the system's MulDiv: halves away from zero.
  const long long p = static_cast<long long>(designValue) * screenDpi_;
  const long long q = designDpi_;
  return static_cast<int>(p >= 0 ? (p + q / 2) / q : -((-p + q / 2) / q));
}

// AddComponent keeps names unique ignoring case, so at most one component matches.
Component* Form::Find(const std::string& name) const {
  for (const auto& c : components_)
    if (SameName(c->Name(), name)) return c.get();
  return nullptr;
}

std::vector<Component*> Form::Components() const {
  std::vector<Component*> out;
  out.reserve(components_.size());
  for (const auto& c : components_) out.push_back(c.get());
  return out;
}

// A name that is empty or already taken throws LayoutError, and the component is destroyed
// together with its unique_ptr. A visible graphic gets its area painted.
Component& Form::AddComponent(std::unique_ptr<Component> component) {
  if (component->Name().empty() || Find(component->Name()))
    throw LayoutError("form " + name_ + ": component name \"" + component->Name() + "\" empty or taken");
  components_.push_back(std::move(component));
  Component& c = *components_.back();
  if (c.IsWindowed() || c.Kind() == ComponentKind::Timer) backend::ComponentAdded(*this, c);
  if (c.IsGraphic() && c.Visible()) backend::Invalidate(*this, c.Bounds());
  return c;
}

// AdjustSize runs before the label joins the list, so the bounds notification it causes is
// dropped. AddComponent then invalidates the final bounds.
Label& Form::AddLabel(const std::string& name) {
  auto label = std::make_unique<Label>(*this, name);
  label->AdjustSize();
  return static_cast<Label&>(AddComponent(std::move(label)));
}

// Capture and hover on the component are dropped and its area is repainted. While an event is
// being handled, the component is parked in removed_ so that a running handler can still use it;
// otherwise `owned` frees it at the end of this scope. Returns false when no name matches.
bool Form::RemoveComponent(const std::string& name) {
  for (auto it = components_.begin(); it != components_.end(); ++it) {
    if (!SameName((*it)->Name(), name)) continue;
    Component& c = **it;
    if (captured_ == &c) captured_ = nullptr;
    if (hovered_ == &c) hovered_ = nullptr;
    if (c.IsGraphic() && c.Visible()) backend::Invalidate(*this, c.Bounds());
    if (c.IsWindowed() || c.Kind() == ComponentKind::Timer) backend::ComponentRemoved(*this, c);
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    if (dispatchDepth_ > 0) removed_.push_back(std::move(owned));  // its event may still be running
    return true;
  }
  return false;
}

// Components that are still being built, or that were already removed, are ignored. Moving a
// graphic repaints both its old and new areas. Hiding or disabling the captured component ends the
// capture, so its release will not click it.
void Form::ComponentChanged(Component& c, Change what, const Rect& oldBounds) {
  if (std::find_if(components_.begin(), components_.end(), [&](const auto& p) { return p.get() == &c; }) ==
      components_.end())
    return;  // still being built, or removed
  if (c.IsGraphic()) {
    if (what == Change::Bounds) backend::Invalidate(*this, oldBounds);
    backend::Invalidate(*this, c.Bounds());
  } else if (c.IsWindowed() || c.Kind() == ComponentKind::Timer) {
    backend::ComponentChanged(*this, c, what);
  }
  if ((what == Change::Visible || what == Change::Enabled) && (!c.Visible() || !c.Enabled())) {
    if (captured_ == &c) captured_ = nullptr;
  }
}

void Form::SetRegion(const Region& region) {
  region_ = region;
  hasRegion_ = true;
  backend::FormChanged(*this, backend::FormChange::Region);
}

// Alpha is clamped to 0..255: 300 gives 255 and -1 gives 0. It is sent on every call, even when
// unchanged.
void Form::SetAlpha(int alpha) { backend::SetFormAlpha(*this, std::min(std::max(alpha, 0), 255)); }

void Form::SetTopMost(bool v) {
  if (v == topMost_) return;
  topMost_ = v;
  backend::FormChanged(*this, backend::FormChange::TopMost);
}

// OnShow runs before the window becomes visible. If the handler releases the form, it is not
// shown.
void Form::Show() {
  if (visible_ || released_) return;
  {
    Dispatch d(*this);
    if (OnShow) OnShow(*this);
  }
  if (released_) return;
  visible_ = true;
  backend::FormChanged(*this, backend::FormChange::Visible);
}

// Every other enabled form is disabled and remembered with its token; forms that were already
// disabled are left as they are. The loop ends when the form closes or is destroyed. After
// destruction it returns at once without touching members; in both cases the result is 1.
int Form::ShowModal() {
  if (visible_ || modal_) throw std::logic_error("form " + name_ + " is already shown");
  std::weak_ptr<int> alive = alive_;
  modal_ = true;
  modalDone_ = false;
  modalDisabled_.clear();
  for (Form* f : FormList())
    if (f != this && f->enabled_) {
      f->SetEnabledByModal(false);
      modalDisabled_.push_back({f, f->alive_});
    }
  Show();
  backend::RunModalLoop(*this, [this, alive] { return alive.expired() || modalDone_; });
  if (alive.expired()) return 1;
  EnableModalOwners();
  modal_ = false;
  return 1;
}

// Forms destroyed while the modal form was up are skipped.
void Form::EnableModalOwners() {
  for (const ModalOwner& o : modalDisabled_)
    if (!o.alive.expired()) o.form->SetEnabledByModal(true);
  modalDisabled_.clear();
}

// Hiding ends capture and hover, so no later release or move reaches a component.
void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  captured_ = nullptr;
  hovered_ = nullptr;
  backend::FormChanged(*this, backend::FormChange::Visible);
}

void Form::Close() {
  // The other windows come back before this one goes, so that one of them, not another
  // program's window, becomes the active window.
  if (modal_) EnableModalOwners();
  Hide();
  if (modal_) modalDone_ = true;
  // Only closing the main form stops the main loop; any other form is just hidden.
  if (g_mainForm == this) g_mainClosed = true;
}

// Queues the form once; backend::PostRelease asks the loop to run ProcessReleases later. A
// released form can no longer be shown.
void Form::Release() {
  if (released_) return;
  released_ = true;
  PendingReleases().push_back({this, alive_});
  backend::PostRelease();
}

void Form::Repaint() { backend::UpdateNow(*this); }

// This is separate from Component enabling. Disabling drops the capture.
void Form::SetEnabledByModal(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  if (!v) captured_ = nullptr;
  backend::FormChanged(*this, backend::FormChange::Enabled);
}

std::vector<Form*> Form::AllForms() { return FormList(); }
Form* Form::MainForm() { return g_mainForm; }
// Naming a main form reopens the main loop's condition.
void Form::SetMainForm(Form* form) {
  g_mainForm = form;
  g_mainClosed = false;
}

void Form::FinishDispatch() { removed_.clear(); }

// Searches newest first, so the component added last lies on top. Hidden or disabled graphics let
// the pointer through to what lies below them.
Component* Form::GraphicAt(int x, int y) const {
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
    const Component& c = **it;
    if (c.IsGraphic() && c.Visible() && c.Enabled() && c.Bounds().Contains(x, y)) return it->get();
  }
  return nullptr;
}

CursorShape Form::CursorAt(int x, int y) const {
  const Component* c = GraphicAt(x, y);
  return c ? c->Cursor() : CursorShape::Default;
}

// A press captures the graphic under the pointer, or nothing when there is none. Later moves and
// the release go to it, even outside its bounds. Coordinates are passed relative to its top-left
// corner.
void Form::HandleMouseDown(MouseButton button, int x, int y) {
  if (!enabled_ || !visible_) return;
  Dispatch d(*this);
  Component* c = GraphicAt(x, y);
  captured_ = c;
  if (c && c->OnMouseDown) c->OnMouseDown(*c, button, x - c->Left(), y - c->Top());
}

void Form::HandleMouseMove(int x, int y) {
  if (!enabled_ || !visible_) return;
  Dispatch d(*this);
  Component* c = captured_ ? captured_ : GraphicAt(x, y);
  hovered_ = c;
  if (c && c->OnMouseMove) c->OnMouseMove(*c, x - c->Left(), y - c->Top());
}

// On a disabled or hidden form, a release only ends the capture. A release without a press on this
// form gets OnMouseUp but never OnClick. The bounds are copied before OnClick, because the handler
// may move the component.
void Form::HandleMouseUp(MouseButton button, int x, int y) {
  if (!enabled_ || !visible_) {
    captured_ = nullptr;
    return;
  }
  Dispatch d(*this);
  Component* c = captured_ ? captured_ : GraphicAt(x, y);
  const bool pressedHere = captured_ != nullptr;
  captured_ = nullptr;
  if (!c) return;
  // A click is a left press and release on the same control, released inside it.
  const Rect bounds = c->Bounds();
  if (button == MouseButton::Left && pressedHere && bounds.Contains(x, y) && c->Visible() && c->Enabled() &&
      c->OnClick) {
    c->OnClick(*c);
    // c is still alive here because removed_ holds it during the Dispatch. Comparing pointers
    // catches a new component that took the same name.
    if (!Find(c->Name()) || Find(c->Name()) != c) return;  // removed by its own click
  }
  if (c->OnMouseUp) c->OnMouseUp(*c, button, x - bounds.left, y - bounds.top);
}

// Hover is cleared whether or not the form is enabled.
void Form::HandleMouseLeave() {
  hovered_ = nullptr;
  if (OnMouseLeave) {
    Dispatch d(*this);
    OnMouseLeave(*this);
  }
}

// A radio button is checked before OnClick, so the handler sees its new state.
void Form::HandleControlClick(Component& control) {
  if (!enabled_ || !control.Visible() || !control.Enabled()) return;
  Dispatch d(*this);
  if (auto* radio = dynamic_cast<RadioButton*>(&control)) radio->SetChecked(true);
  if (control.OnClick) control.OnClick(control);
}

// Without a handler, the request closes the form.
void Form::HandleCloseRequest() {
  Dispatch d(*this);
  if (OnCloseRequest)
    OnCloseRequest(*this);
  else
    Close();
}

// A disabled timer or one without a handler is ignored.
void Form::HandleTimer(Timer& timer) {
  if (!timer.Enabled() || !timer.OnTimer) return;
  Dispatch d(*this);
  timer.OnTimer(timer);
}

// A null form does nothing. A form that is handling an event is only released; otherwise it is
// deleted at once. In both cases the caller's pointer must not be used again.
void Dispose(Form* form) {
  if (!form) return;
  if (form->dispatchDepth_ > 0) {
    form->Release();  // it is handling an event: free it once that has returned
    return;
  }
  delete form;
}

// The queue is swapped out first, so releases queued by the destructors land in a fresh list.
// Entries still inside a nested loop's event wait for the next call, and expired tokens mean the
// form is already gone.
void ProcessReleases() {
  std::vector<PendingRelease> due;
  due.swap(PendingReleases());
  for (const PendingRelease& r : due) {
    if (r.alive.expired()) continue;
    if (r.form->dispatchDepth_ > 0)
      PendingReleases().push_back(r);  // still inside one of its events (a nested loop)
    else
      delete r.form;
  }
}

// Disables every enabled form for the block's lifetime. The destructor re-enables only those it
// disabled and that still exist.
InputBlock::InputBlock() {
  for (Form* f : FormList())
    if (f->Enabled()) {
      f->SetEnabledByModal(false);
      blocked_.push_back({f, f->AliveToken()});
    }
}

InputBlock::~InputBlock() {
  for (const Blocked& b : blocked_)
    if (!b.alive.expired()) b.form->SetEnabledByModal(true);
}

namespace detail {
bool MainFormClosed() { return g_mainClosed; }
}  // namespace detail

// The loop runs until the main form closes. Leftover forms are then deleted newest first from a
// copy, because each destructor erases itself from FormList. Pending releases are cleared because
// their forms are gone.
void RunApplication(Form& mainForm) {
  Form::SetMainForm(&mainForm);
  mainForm.Show();
  backend::RunMainLoop([] { return g_mainClosed; });
  ProcessReleases();
  std::vector<Form*> left = FormList();
  for (auto it = left.rbegin(); it != left.rend(); ++it) delete *it;
  PendingReleases().clear();
  g_mainForm = nullptr;
}

}  // namespace ui
