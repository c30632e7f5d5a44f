#pragma once

#include "miti/miti.h"

namespace merrowin {

/// A flame that flees from the pointer, candle to candle, and at the last one leaves a coin. `zt` counts the three
/// hunts that are done, and `re` is the lit candle.
class _88_FindCoin final : public Miti {
 public:
  _88_FindCoin();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  void mouseMove(Point at) override;

 private:
  int lit() const { return re.integer(); }
  bool onLitCandle(Point at) const { return area().visible() && area().part("t", lit()).hit(at); }
  bool huntsHere() const;
};

}  // namespace merrowin
