#pragma once

#include "miti/miti.h"

namespace merrowin {

/// A grid that adds by columns, played in four stages. `re_arr` is its four rows, and `re` the last stage's target.
class _78_4L final : public Miti {
 public:
  static constexpr int kIndex = 78;
  /// In the stages 1 to 3, the row of that number must match the stage's target but for a constant.
  enum State { Summing, FirstRow, SecondRow, ThirdRow, Solved };
  using Row = std::vector<int>;

  _78_4L();

  /// Whether some digits in rows 1 and 3 pass the last stage for this target, with row 2 as it was left.
  static bool canBeMatched(const Row& target, const Row& secondRow);

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  bool ff_re() override;
  void f_ok() override;

 private:
  int cell(int row, int column) const { return re_arr[row][column].integer(); }
  bool editable(int row, int column) const;
  Row target() const;
  void turn(int row, int column);
  bool passes() const;
  void drawLastTarget();
};

}  // namespace merrowin
