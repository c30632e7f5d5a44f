#pragma once

#include "miti/miti.h"

namespace merrowin {

/// The panel at the warehouse's main door. `re_arr` is its sixteen cells, each blank or one of the four suits.
class _114_PokerDecor final : public Miti {
 public:
  static constexpr int kIndex = 114;
  enum State { Locked, Open };

  _114_PokerDecor();

  /// What the scenes show when someone tries a key. Five tries leave it as it was.
  void tryOneKey();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  bool ff_re() override;
  void f_ok() override;

 private:
  void step(int cell);
};

}  // namespace merrowin
