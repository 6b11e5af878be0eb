// A progress bar (a native child control).
#pragma once
#include <memory>
#include <string>

#include "platform/ui/component.h"
#include "platform/ui/kinds.h"

namespace ui {

// Layout: progressbar  min max position smooth
class ProgressBar : public WindowedControl {
 public:
  ProgressBar(Form& owner, std::string name);
  const char* ClassName() const override { return "TProgressBar"; }

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetRange(int min, int max);
  void SetPosition(int position);  // kept within the range
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool v);

 protected:
  void ReadLayout(LayoutSettings& settings) override;
  std::unique_ptr<Peer> CreatePeer() override;

 private:
  int min_ = 0, max_ = 100, position_ = 0;
  bool smooth_ = false;
};

namespace backend {
std::unique_ptr<Peer> MakePeer(ProgressBar& bar);
}

inline const bool kProgressBarKind = RegisterKind<ProgressBar>("progressbar");

}  // namespace ui
