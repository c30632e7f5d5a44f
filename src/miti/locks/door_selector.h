#pragma once

#include "miti/miti.h"

namespace merrowin {

/// A console on a hotel television that opens one of three doors, once. `re` is the chosen button.
class DoorSelector : public Miti {
 public:
  enum State { Off = -1, Choosing, Used };

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;

 protected:
  explicit DoorSelector(int index);
};

class _27_DoorControl final : public DoorSelector {
 public:
  _27_DoorControl() : DoorSelector(27) {}
};

class _40_TV final : public DoorSelector {
 public:
  _40_TV() : DoorSelector(40) {}
};

}  // namespace merrowin
