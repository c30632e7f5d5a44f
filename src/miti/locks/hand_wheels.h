#pragma once

#include "miti/miti.h"

namespace merrowin {

/// Nine hand wheels that open and close the sewer's water valve in turn. `re_arr` is their angles, the angles that
/// open it and the angles that close it; `re` is 1 after an odd number of openings.
class _111_Handwheel final : public Miti {
 public:
  static constexpr int kIndex = 111;
  enum Valve { Closed, Open };

  _111_Handwheel();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  bool ff_re() override;
  void f_ok() override;

 private:
  const Value& angles() const { return re_arr[0]; }
  /// What moves the valve out of that state.
  const Value& target(int valve) const { return re_arr[1 + valve]; }
  int turn(int wheel);
  void showClue() const;
  int frameOfWell() const;
};

}  // namespace merrowin
