#pragma once

#include "miti/miti.h"

namespace merrowin {

/// Sets the day that the past shows. `re` is 20, followed by the six digits of YYMMDD.
class _52_Time final : public Miti {
 public:
  enum State { Closed, Editing };

  _52_Time();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;

 private:
  void pullLever();

  /// The date being edited.
  Value arr;
};

}  // namespace merrowin
