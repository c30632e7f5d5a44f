#pragma once

#include "juqing/plot.h"

namespace merrowin {

/// The tutorial: five short scenes that lead from the code box to the door of the prologue's first room.
class _9_BeginTips final : public Plot {
 public:
  enum Scene { kNoScene = 0, kFindBox, kBoxTaken, kCalendar, kToothFound, kDoorLocked };

  _9_BeginTips();

 private:
  void trigger(Point at) override;
  void build(int scene) override;
  Scene sceneDue() const;

  void module_1();
  void module_2();
  void module_3();
  void module_4();
  void module_5();
};

}  // namespace merrowin
