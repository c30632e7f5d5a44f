#pragma once

#include "juqing/plot.h"

namespace merrowin {

/// Lets the characters solve the puzzle or item that the player is stuck at, for the price of the game's rating.
/// It opens from the button `GetTips::djTips`, which this chapter offers nowhere.
class _6_DjPlot final : public Plot {
 public:
  enum Scene { kAsk = 1, kWarn, kSolve, kCannot };

  _6_DjPlot() : Plot(kAssist, 5) {}

 private:
  void trigger(Point at) override;
  void build(int scene) override;
  void branch() override;
  void setValue(int argument) override;

  bool itemCanBeSolved() const;
  void forgetTarget() { ck_item = now_miti = -1; }

  int now_miti = -1;
  bool canSolve = false;
};

}  // namespace merrowin
