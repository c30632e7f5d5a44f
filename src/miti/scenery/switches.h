#pragma once

#include "miti/miti.h"

namespace merrowin {

/// Scenery that follows the world, the route or a state that others set, and answers no click.
class Backdrop : public Miti {
 public:
  /// `zt` runs from 0 to `lastState`.
  explicit Backdrop(int index, int lastState = 0) : Miti(index), lastState_(lastState) {}

  SavedShape savedShape() const override { return {.zt = Shape::integer(0, lastState_)}; }
  void solve(Point /*at*/) override {}

 private:
  int lastState_;
};

/// The gas that leaks in the laboratory and then spreads into the sewer.
class _13_Gas final : public Backdrop {
 public:
  enum State { Contained, InLaboratory, InSewer };
  _13_Gas() : Backdrop(13, InSewer) {}
  void showMiti() override;
};

/// The passage that the sliding blocks open in the hotel's mirrors.
class _42_Mirror final : public Backdrop {
 public:
  enum State { Glass, Passage };
  _42_Mirror() : Backdrop(42, Passage) {}
  void showMiti() override;
};

/// A sample case that only Annie finds.
class _46_SAMPLE final : public Backdrop {
 public:
  _46_SAMPLE() : Backdrop(46) {}
  void showMiti() override;
};

/// A line of writing that is not there in the waking world.
class _59_DreamText final : public Backdrop {
 public:
  _59_DreamText() : Backdrop(59) {}
  void showMiti() override;
};

/// A fan in the sewer's vent.
class _85_Fan final : public Backdrop {
 public:
  enum State { Absent, Fitted };
  _85_Fan() : Backdrop(85, Fitted) {}
  void showMiti() override;
};

/// The terrace on a clear night of the past.
class _107_NightForCourtyard final : public Backdrop {
 public:
  _107_NightForCourtyard() : Backdrop(107) {}
  void showMiti() override;
};

/// Three shadows in the dissecting room of the past.
class _108_JQK final : public Backdrop {
 public:
  _108_JQK() : Backdrop(108) {}
  void showMiti() override;
};

/// A paper landscape pasted over a bricked-up window. `re_arr` tells which of its pieces still hang.
class _14_Sight final : public Miti {
 public:
  static constexpr int kIndex = 14;

  _14_Sight() : Miti(kIndex) { makeWhole(); }

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  void makeWhole();
};

/// A screensaver, which a click wakes until the next redraw.
class _34_Screen final : public Miti {
 public:
  _34_Screen() : Miti(34) {}

  SavedShape savedShape() const override { return {}; }
  void showMiti() override;
  void solve(Point at) override;
};

/// The coin-operated treadmill, which is always paid for.
class _80_Run final : public Miti {
 public:
  enum State { Unpaid, Paid };

  _80_Run() : Miti(80) { zt = Paid; }

  SavedShape savedShape() const override { return {.zt = Shape::integer(Unpaid, Paid)}; }
  void showMiti() override { zt = Paid; }
  void solve(Point at) override;
};

}  // namespace merrowin
