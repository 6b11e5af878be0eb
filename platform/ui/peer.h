// The realisation of a component in the linked backend: what every peer is told. Kinds with more
// to say (a list view's rows, a timer's start and stop) derive their own peer interface from this
// one, in their header. For the backends and the kinds' model code; windows never see a peer.
#pragma once
#include "platform/ui/component.h"

namespace ui {

class Peer {
 public:
  Peer() = default;
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  // The realisation goes with its peer (a native child is destroyed, a painted area repainted).
  virtual ~Peer();
  // The model changed `what`; `before` is the component's bounds before the change.
  virtual void Update(Change what, const Rect& before) = 0;
  // The component is to be painted again (Component::Repaint, before the form paints at once).
  virtual void Invalidate() {}
};

}  // namespace ui
