#pragma once

#include "miti/miti.h"

namespace merrowin {

/// No puzzle, but the keeper of scenery that follows the state of the game or answers a click with a line.
class _60_CommonTips final : public Miti {
 public:
  _60_CommonTips() : Miti(60) {}

  SavedShape savedShape() const override { return {}; }
  void showMiti() override;
  void solve(Point at) override;
};

}  // namespace merrowin
