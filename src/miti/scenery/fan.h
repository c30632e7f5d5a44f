#pragma once

#include "miti/miti.h"

namespace merrowin {

/// The fan that closes the air duct. `re_arr` tells which of its four screws are out.
class _112_Fan final : public Miti {
 public:
  enum State { InPlace = 0, TakenOff = 2 };

  _112_Fan();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  void f_ok() override;
};

}  // namespace merrowin
