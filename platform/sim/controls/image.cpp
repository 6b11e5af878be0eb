// Images on the simulated window system: what they show is taken when their window paints.
#include "platform/controls/image.h"
#include "platform/sim/ui_sim_peers.h"

namespace ui {
namespace {

class SimImage : public Peer, public sim::detail::PaintedPeer {
 public:
  explicit SimImage(Image& image) : PaintedPeer(image), image_(image) {}
  void Update(Change, const Rect&) override { NeedsPaint(); }
  void Invalidate() override { NeedsPaint(); }
  void Paint() override {
    shown.visible = image_.Visible();
    shown.enabled = image_.Enabled();
    shown.bounds = image_.Bounds();
    shown.picture = image_.SharedPicture();
    shown.styles["stretch"] = image_.Stretch();
    shown.styles["transparent"] = image_.Transparent();
    Count("paint");
  }

 private:
  Image& image_;
};

}  // namespace

std::unique_ptr<Peer> backend::MakePeer(Image& image) { return std::make_unique<SimImage>(image); }

}  // namespace ui
