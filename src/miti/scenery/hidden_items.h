#pragma once

#include "miti/miti.h"

namespace merrowin {

/// All the drawers, cabinets and corners that hide an item. `re_arr` has an entry for each.
class _56_HiddenItem final : public Miti {
 public:
  static constexpr int kIndex = 56;
  enum Place { Locked = -1, Full, Emptied };

  _56_HiddenItem();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;

 private:
  Place state(int row) const { return static_cast<Place>(re_arr[row].integer()); }
  void open(int row);
};

/// The balcony's curtain. `re` counts its pulls in this visit, and the fifth shakes a badge loose.
class _109_Curtain final : public Miti {
 public:
  enum State { Hiding, Fallen };

  _109_Curtain() : Miti(109) { re = 0; }

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
};

}  // namespace merrowin
