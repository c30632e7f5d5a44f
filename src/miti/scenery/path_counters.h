#pragma once

#include "miti/miti.h"

namespace merrowin {

/// Keeps a counter for each of twelve rooms, from `re_arr[1]`, and acts when one of them is entered from a room that is
/// not among them. `re` is the room so entered, or -1 outside them.
class _8_Path final : public Miti {
 public:
  _8_Path();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override { closeUp(at); }

 private:
  void enter(Value& counter);

  Timer surge_;
};

}  // namespace merrowin
