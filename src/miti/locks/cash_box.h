#pragma once

#include "miti/locks/dial_lock.h"

namespace merrowin {

/// The guards' cash box, whose four compass needles follow the route drawn on their wall.
class _115_PasswordBox final : public DialLock {
 public:
  static constexpr int kUnlocked = 1;

  _115_PasswordBox();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  void f_ok() override;
};

}  // namespace merrowin
