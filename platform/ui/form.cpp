// Forms: components, event routing, modal runs and window disposal. Portable; the backend realises
// what changes here (platform/ui_backend.h).
#include "platform/ui/form.h"

#include <algorithm>
#include <cctype>

#include "platform/controls/label.h"
#include "platform/ui/peer.h"
#include "platform/ui_backend.h"

namespace ui {

namespace {

// Every live form in creation order: the constructor adds it, and the destructor or a failing
// constructor removes it; ShowModal, InputBlock and RunApplication walk it.
std::vector<Form*>& FormList() {
  static std::vector<Form*> forms;
  return forms;
}
Form* g_mainForm = nullptr;
// The main loop's done flag: set when the main form closes or is destroyed, cleared by
// SetMainForm.
bool g_mainClosed = false;

// A form awaiting deferred deletion, with its alive token so ProcessReleases skips a form deleted
// some other way meanwhile.
struct PendingRelease {
  Form* form;
  std::weak_ptr<int> alive;
};
std::vector<PendingRelease>& PendingReleases() {
  static std::vector<PendingRelease> pending;
  return pending;
}

// Compares byte by byte ignoring ASCII case, so "Label1" and "LABEL1" name the same component.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

Form::Form(const std::string& layoutText) {
  // Read before ParseLayout, because Scale turns every layout size into screen pixels with it.
  screenDpi_ = ui::ScreenDpi();
  FormList().push_back(this);
  try {
    ParseLayout(layoutText);
  } catch (...) {
    // The destructor does not run for a constructor that throws: undo what was done.
    DestroyPeers();
    components_.clear();
    if (handle_) backend::DestroyForm(*this);
    FormList().erase(std::remove(FormList().begin(), FormList().end(), this), FormList().end());
    throw;
  }
}

Form::~Form() {
  // Expired first, so every FormVar, modal-owner record and pending release sees the form as gone
  // before any teardown runs.
  alive_.reset();
  if (g_mainForm == this) {
    g_mainForm = nullptr;
    g_mainClosed = true;
  }
  modalDone_ = true;
  // Peers go in reverse layout order, while the components and the native window still exist.
  DestroyPeers();
  backend::DestroyForm(*this);
  components_.clear();
  removed_.clear();
  FormList().erase(std::remove(FormList().begin(), FormList().end(), this), FormList().end());
}

void Form::DestroyPeers() {
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) (*it)->peer_.reset();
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

void Form::SetPosition(int left, int top) {
  if (left == bounds_.left && top == bounds_.top) return;
  bounds_ = Rect{left, top, left + bounds_.Width(), top + bounds_.Height()};
  backend::FormChanged(*this, backend::FormChange::Bounds);
}

int Form::Scale(int designValue) const {
  if (screenDpi_ == designDpi_ || designDpi_ <= 0) return designValue;
  // Rounded like the system's MulDiv: halves away from zero.
  const long long p = static_cast<long long>(designValue) * screenDpi_;
  const long long q = designDpi_;
  return static_cast<int>(p >= 0 ? (p + q / 2) / q : -((-p + q / 2) / q));
}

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

// The peer is made only once the form owns the component, so changes made earlier reach no peer
// (see ComponentChanged).
Component& Form::AddComponent(std::unique_ptr<Component> component) {
  if (component->Name().empty() || Find(component->Name()))
    throw LayoutError("form " + name_ + ": component name \"" + component->Name() + "\" empty or taken");
  components_.push_back(std::move(component));
  Component& c = *components_.back();
  c.peer_ = c.CreatePeer();
  return c;
}

Label& Form::AddLabel(const std::string& name) {
  auto label = std::make_unique<Label>(*this, name);
  // Sized before it joins the form, so its peer is created at the final size.
  label->AdjustSize();
  return static_cast<Label&>(AddComponent(std::move(label)));
}

// Capture and hover are cleared so later input never reaches the removed object; outside any event
// it is freed when owned goes out of scope.
bool Form::RemoveComponent(const std::string& name) {
  for (auto it = components_.begin(); it != components_.end(); ++it) {
    if (!SameName((*it)->Name(), name)) continue;
    Component& c = **it;
    if (captured_ == &c) captured_ = nullptr;
    if (hovered_ == &c) hovered_ = nullptr;
    c.peer_.reset();
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    if (dispatchDepth_ > 0) removed_.push_back(std::move(owned));  // its event may still be running
    return true;
  }
  return false;
}

void Form::ComponentChanged(Component& c, Change what, const Rect& before) {
  if (c.peer_) c.peer_->Update(what, before);  // none before it joins the form and after it leaves
  // Hiding or disabling the captured component drops capture, so the following mouse-up does not
  // click it.
  if ((what == Change::Visible || what == Change::Enabled) && (!c.Visible() || !c.Enabled())) {
    if (captured_ == &c) captured_ = nullptr;
  }
}

void Form::SetRegion(const Region& region) {
  region_ = region;
  hasRegion_ = true;
  backend::FormChanged(*this, backend::FormChange::Region);
}

// The opacity is clamped: 300 becomes 255, -4 becomes 0.
void Form::SetAlpha(int alpha) { backend::SetFormAlpha(*this, std::min(std::max(alpha, 0), 255)); }

void Form::SetTopMost(bool v) {
  if (v == topMost_) return;
  topMost_ = v;
  backend::FormChanged(*this, backend::FormChange::TopMost);
}

void Form::Show() {
  // A form already visible or released is not shown again.
  if (visible_ || released_) return;
  {
    Dispatch d(*this);
    if (OnShow) OnShow(*this);
  }
  // OnShow may have released the form; then it is never shown.
  if (released_) return;
  visible_ = true;
  backend::FormChanged(*this, backend::FormChange::Visible);
}

int Form::ShowModal() {
  // Other forms already disabled are not recorded, so the run's end leaves them disabled.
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
  // The predicate checks the token before reading modalDone_ through this, so a form destroyed
  // during its run ends the loop without being touched; 1 is returned either way.
  backend::RunModalLoop(*this, [this, alive] { return alive.expired() || modalDone_; });
  if (alive.expired()) return 1;
  // Close has usually re-enabled them already; the list is empty then and this does nothing.
  EnableModalOwners();
  modal_ = false;
  return 1;
}

void Form::EnableModalOwners() {
  for (const ModalOwner& o : modalDisabled_)
    if (!o.alive.expired()) o.form->SetEnabledByModal(true);
  modalDisabled_.clear();
}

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
  // Set after Hide, so the modal loop stops only once the window is hidden.
  if (modal_) modalDone_ = true;
  if (g_mainForm == this) g_mainClosed = true;
}

// Only the first call queues the form; ProcessReleases deletes it once the backend's loop gets to
// it.
void Form::Release() {
  if (released_) return;
  released_ = true;
  PendingReleases().push_back({this, alive_});
  backend::PostRelease();
}

void Form::Repaint() { backend::UpdateNow(*this); }

void Form::SetEnabledByModal(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  // A disabled form loses its mouse capture.
  if (!v) captured_ = nullptr;
  backend::FormChanged(*this, backend::FormChange::Enabled);
}

// A copy, so callers may delete forms while iterating; RunApplication does.
std::vector<Form*> Form::AllForms() { return FormList(); }
Form* Form::MainForm() { return g_mainForm; }
void Form::SetMainForm(Form* form) {
  g_mainForm = form;
  g_mainClosed = false;
}

// Reached when the outermost Dispatch ends: the components removed during its events are freed
// here.
void Form::FinishDispatch() { removed_.clear(); }

Component* Form::GraphicAt(int x, int y) const {
  // Searched from the last component, which is stacked on top.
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

void Form::HandleMouseDown(MouseButton button, int x, int y) {
  if (!enabled_ || !visible_) return;
  Dispatch d(*this);
  Component* c = GraphicAt(x, y);
  // Capture is set to whatever was hit, null included, and only a captured press can later count
  // as a click.
  captured_ = c;
  if (c && c->OnMouseDown) c->OnMouseDown(*c, button, x - c->Left(), y - c->Top());
}

void Form::HandleMouseMove(int x, int y) {
  if (!enabled_ || !visible_) return;
  Dispatch d(*this);
  // The captured component keeps receiving moves outside its bounds.
  Component* c = captured_ ? captured_ : GraphicAt(x, y);
  hovered_ = c;
  if (c && c->OnMouseMove) c->OnMouseMove(*c, x - c->Left(), y - c->Top());
}

void Form::HandleMouseUp(MouseButton button, int x, int y) {
  if (!enabled_ || !visible_) {
    // Capture is dropped even when the event is ignored, so a stale capture cannot click later.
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
    // A removed component stays alive in removed_ under the Dispatch but is no longer found; a new
    // one with the same name gives a different pointer; either way OnMouseUp is skipped.
    if (!Find(c->Name()) || Find(c->Name()) != c) return;  // removed by its own click
  }
  if (c->OnMouseUp) c->OnMouseUp(*c, button, x - bounds.left, y - bounds.top);
}

void Form::HandleMouseLeave() {
  hovered_ = nullptr;
  if (OnMouseLeave) {
    Dispatch d(*this);
    OnMouseLeave(*this);
  }
}

void Form::HandleControlClick(Component& control) {
  // Windowed controls report their own clicks; only the form's and control's states are checked
  // here.
  if (!enabled_ || !control.Visible() || !control.Enabled()) return;
  Dispatch d(*this);
  control.UserClicked();
}

void Form::HandleCloseRequest() {
  Dispatch d(*this);
  if (OnCloseRequest)
    OnCloseRequest(*this);
  else
    Close();
}

void Dispose(Form* form) {
  if (!form) return;
  // Deleting inside its own event would free objects still on the stack, so deletion waits.
  if (form->dispatchDepth_ > 0) {
    form->Release();  // it is handling an event: free it once that has returned
    return;
  }
  delete form;
}

void ProcessReleases() {
  std::vector<PendingRelease> due;
  // Swapped out, so forms queued while deleting go to the next round.
  due.swap(PendingReleases());
  for (const PendingRelease& r : due) {
    if (r.alive.expired()) continue;
    if (r.form->dispatchDepth_ > 0)
      PendingReleases().push_back(r);  // still inside one of its events (a nested loop)
    else
      delete r.form;
  }
}

void RunApplication(Form& mainForm) {
  Form::SetMainForm(&mainForm);
  mainForm.Show();
  backend::RunMainLoop([] { return g_mainClosed; });
  ProcessReleases();
  // Copied because each destructor erases its form from FormList; deleted newest first.
  std::vector<Form*> left = FormList();
  for (auto it = left.rbegin(); it != left.rend(); ++it) delete *it;
  // Whatever is still queued refers to forms already deleted.
  PendingReleases().clear();
  g_mainForm = nullptr;
}

InputBlock::InputBlock() {
  // Only forms existing now are disabled; the destructor re-enables just these, and only those
  // still alive.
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

}  // namespace ui
