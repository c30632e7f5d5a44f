#pragma once

#include <array>
#include <optional>

#include "miti/miti.h"

namespace merrowin {

/// The six star circles, one for each route, each seen from both its ends. A route activates its circle in its own
/// way, and one doll part then fills all six. `re_arr` is the circles' states and the six flame marks.
class _1_Tunnel final : public Miti {
 public:
  static constexpr int kIndex = 1;
  enum State { Untouched, Activated, Fed };
  enum Circle { Inactive, Active, Filled };
  /// How the hospital's flames must lean, clockwise from the top: 0 up, 1 right, 2 down, 3 left. Its book draws them.
  static constexpr std::array<int, 6> kFlameTarget{0, 2, 1, 3, 2, 0};

  _1_Tunnel();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;

  /// The doll order that the music box has chosen. It is not saved, and empty until a release has followed the choice.
  Value xr = Value::emptyList();

 private:
  Value& circles() { return re_arr.at(0); }
  Value& marks() { return re_arr.at(1); }

  void showCircle(int circle);
  void touchCandleFigure() const;
  void touchCircle(int circle, Point at);
  void offerNote(int circle);
  void turnFlame(int circle, Point at);
  void activate(int circle);
  void offerDollPart();

  // In the nightmare each circle wants the doll part that `xr` gives for it, and the coffin opens once all six hold
  // theirs. The clock's first list keeps what each circle holds, -1 for nothing; `re` is the circle filled last.
  void trialDollPart(int circle);
  Value& heldParts() const;
  void returnTrialParts();
  void openCoffin();
};

}  // namespace merrowin
