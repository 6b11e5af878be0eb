// The component model's common part.
#include "platform/ui/component.h"

#include <algorithm>

#include "platform/ui/form.h"
#include "platform/ui/peer.h"
#include "platform/ui_backend.h"

namespace ui {

Peer::~Peer() = default;

Component::Component(Form& owner, std::string name) : owner_(&owner), name_(std::move(name)) {}

Component::~Component() = default;

void Component::SetBounds(int left, int top, int width, int height) {
  // Negative sizes are clamped to zero, so SetBounds(10, 20, -5, 30) yields the empty-width rect
  // {10, 20, 10, 50}; an unchanged rect returns without telling the form.
  const Rect r{left, top, left + std::max(width, 0), top + std::max(height, 0)};
  if (r == bounds_) return;
  const Rect old = bounds_;
  bounds_ = r;
  // The previous rect is passed so the form knows which area the component covered before it
  // moved.
  owner_->ComponentChanged(*this, Change::Bounds, old);
}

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

// Nothing moved here, so the current bounds serve as the old ones.
void Component::Changed(Change what) { owner_->ComponentChanged(*this, what, bounds_); }

void Component::Repaint() {
  // Components without a realisation skip the invalidation, but the form still paints its pending
  // changes.
  if (peer_) peer_->Invalidate();
  backend::UpdateNow(*owner_);
}

void Component::UserClicked() {
  if (OnClick) OnClick(*this);
}

// Defaults for kinds without published texts; kinds that have them override these.
bool Component::GetTextProperty(const std::string&, std::string&) const { return false; }
bool Component::SetTextProperty(const std::string&, const std::string&) { return false; }
bool Component::GetLinesProperty(const std::string&, std::vector<std::string>&) const { return false; }
bool Component::SetLinesProperty(const std::string&, const std::vector<std::string>&) { return false; }

}  // namespace ui
