#pragma once

#include "miti/miti.h"

namespace merrowin {

/// The coffin that blocks a door of each route until a doll part loosens it. `re_arr` lists the parts inside, 1 to 6.
class _16_Coffin final : public Miti {
 public:
  enum State { Closed, Loosened, Moved };

  _16_Coffin() : Miti(16) {}

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;

 private:
  void putIn(int item);
  void moveAside();
  void giveBack();
};

}  // namespace merrowin
