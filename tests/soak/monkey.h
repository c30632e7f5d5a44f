#pragma once

#include <random>

#include "support/player.h"

namespace merrowin {

/// Plays at random from wherever the game stands. The same seed plays the same way again.
class Monkey {
 public:
  Monkey(Player& player, unsigned seed) : player_(player), chance_(seed) {}

  /// Throws when the input stays locked for far longer than any scene or journey takes.
  void play(int events);

 private:
  void act();
  void click();
  void wander();
  void leaveAndReturn();
  void saveOrLoad();
  void findSomething();

  int below(int end) { return static_cast<int>(chance_() % static_cast<unsigned>(end)); }
  Point within(const Rect& box);
  /// Mostly on some part that is shown, since points spread evenly would seldom meet a key or a button.
  Point somewhere();

  Player& player_;
  std::mt19937 chance_;
  int eventsSinceFree_ = 0;
};

/// How long a round lasts: 1, or MERROWIN_SOAK, times the short round that every test run plays.
int soakFactor();
/// 1, or MERROWIN_SOAK_SEED.
unsigned soakSeed();

}  // namespace merrowin
