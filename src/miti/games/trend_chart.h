#pragma once

#include "miti/miti.h"

namespace merrowin {

/// A painting of a share's price whose seven candles have slid off. Dragged back, they free a compartment behind it.
/// `re_arr[k]` is where piece k lies.
class _29_ZST final : public Miti {
 public:
  enum State { Unsolved, Loosened, Open };

  _29_ZST();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  void mouseDown(Point at) override;
  void mouseMove(Point at) override;
  bool ff_re() override;
  void f_ok() override;

 private:
  Clip piece(int number) const { return area().find("mc.b", number); }
  void drop();
  /// The piece goes to where it is stored as lying.
  void endDrag();
  bool coversAllTargets() const;

  std::optional<int> dragged_;
};

}  // namespace merrowin
