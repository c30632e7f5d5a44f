#pragma once

#include "miti/games/queens.h"
#include "miti/miti.h"

namespace merrowin {

/// A set-top box with a row of push-bars, each holding one queen. It switches a console on when no two queens attack.
class QueenBars : public Miti {
 public:
  enum State { Unsolved, Solved };

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  /// Solving for the player works on the door console's bars only.
  void f_ok() override;

 protected:
  struct Console {
    int index;
    /// The state that it is switched to.
    int zt;
  };

  /// The bars that do not move start in `fixedRows`, and all others in row 0.
  QueenBars(int index, int bars, std::vector<int> fixedRows, Console console);

 private:
  std::vector<Square> queens() const;
  void push(int bar);
  void switchOn();

  int bars_;
  int fixedBars_;
  Console console_;
};

class _37_FourQueens final : public QueenBars {
 public:
  _37_FourQueens();
};

class _38_SixQueens final : public QueenBars {
 public:
  static constexpr int kIndex = 38;

  _38_SixQueens();
};

}  // namespace merrowin
