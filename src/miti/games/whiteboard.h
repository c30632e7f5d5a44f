#pragma once

#include "miti/miti.h"

namespace merrowin {

/// A whiteboard ruled as September, with ten numbered magnets to be set on the right days. `re_arr` is the thirty days,
/// each -1 or a card [label, class].
class _113_September final : public Miti {
 public:
  static constexpr int kIndex = 113;
  enum State { Fixed, Loosened, TurnedOver };
  /// The value of `re` once the well has shown the calendar.
  static constexpr int kClueSeen = 1;

  _113_September();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  bool ff_re() override;
  void f_ok() override;

 private:
  bool holdsCard(int day) const { return re_arr[day].isList(); }
  void showFromAfar() const;
  void touch(int day);
  bool matchesPattern() const;

  /// The day whose card is selected.
  std::optional<int> xz;
};

}  // namespace merrowin
