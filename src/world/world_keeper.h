#pragma once

#include <initializer_list>

#include "miti/miti.h"
#include "world/door_record.h"

namespace merrowin {

/// The world keeper, which is no puzzle but sits among them so that every redraw reaches it. On the first redraw in
/// another world it applies that world's doors and items, and keeps what they replace until the normal world returns.
class _57_World final : public Miti {
 public:
  static constexpr int kIndex = 57;

  _57_World();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point /*at*/) override {}

 private:
  /// The entries of `re_arr`; `re` is the name of the world applied last.
  enum Kept { KeptBag, KeptDoors, KeptMarks };

  void enterNormal();
  void enterPast();
  void enterNightmare();
  void enterDark();

  void keepBag();
  void keepDoor(int n);
  void overrideDoors(std::initializer_list<int> doors, DoorState state);
  void keepMarks();
  void restoreBag();
  void restoreDoors();
  void restoreMarks();
};

}  // namespace merrowin
