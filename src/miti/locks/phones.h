#pragma once

#include <string>

#include "miti/miti.h"

namespace merrowin {

/// Dials, and reaches nobody. `re_arr` is the keys dialled; `re` is the room of the last redraw and a count of the
/// changes of room.
class _81_Phone final : public Miti {
 public:
  _81_Phone();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  void mouseDown(Point at) override;
};

/// For each coin it shows a number and takes one call. `zt` counts the calls made, `re_arr` holds their numbers and
/// `re` says whether a coin is in.
class _87_CoinPhone final : public Miti {
 public:
  static constexpr int kCalls = 3;
  enum Coin { NoCoin, CoinIn };

  _87_CoinPhone();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  void mouseDown(Point at) override;
  void duringCutAway() override { da.clear(); }

 private:
  void takeCoin(Point at);
  void dial(Point at);
  void connect();

  std::string da;
};

}  // namespace merrowin
