#pragma once

#include "miti/miti.h"

namespace merrowin {

/// The book in the archive of each of the four wards. `re_arr` holds [room, read] for each.
class _64_Book final : public Miti {
 public:
  static constexpr int kIndex = 64;
  enum State { Closed, Opened };

  _64_Book();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;

  /// Whether that room's book has ever lain open.
  bool wasRead(int room) const { return re_arr.contains(Value{room, 1}); }

 private:
  void open();
  void shut();
  void turnForward();
  void turnBack();
  /// Holds the input until the animation is over, and then shows the pages.
  void holdUntil(std::function<bool()> over);
  void flip(const Clip& leaf);

  /// The left page of the spread; 0 is the cover.
  int page = 0;
  Listener watching_;
};

}  // namespace merrowin
