/*
 * Holds a range and a position that is always kept within it, plus a smooth style flag. Each
 * change is reported through Changed.
 */
#include "platform/controls/progress_bar.h"

#include <algorithm>

#include "platform/ui/layout_settings.h"
#include "platform/ui/peer.h"

namespace ui {

ProgressBar::ProgressBar(Form& owner, std::string name) : WindowedControl(owner, std::move(name)) {}

void ProgressBar::SetRange(int min, int max) {
  min_ = min;
  // A max below min collapses the range: SetRange(10, 5) gives 10..10 and moves the position to
  // 10.
  max_ = std::max(min, max);
  position_ = std::min(std::max(position_, min_), max_);
  // Reported even when nothing moved.
  Changed(Change::Position);
}

void ProgressBar::SetPosition(int position) {
  position = std::min(std::max(position, min_), max_);
  if (position == position_) return;
  position_ = position;
  Changed(Change::Position);
}

void ProgressBar::SetSmooth(bool v) {
  if (v == smooth_) return;
  smooth_ = v;
  Changed(Change::Style);
}

void ProgressBar::ReadLayout(LayoutSettings& s) {
  int mn = 0, mx = 100, pos = 0;
  s.TakeInt("min", mn);
  s.TakeInt("max", mx);
  s.TakeInt("position", pos);
  // The range is set before the position so that the layout's position is clamped to the new
  // range.
  SetRange(mn, mx);
  SetPosition(pos);
  SetSmooth(s.TakeFlag("smooth"));
}

std::unique_ptr<Peer> ProgressBar::CreatePeer() { return backend::MakePeer(*this); }

}  // namespace ui
