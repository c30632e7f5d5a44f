#pragma once

#include "stage/actor.h"

namespace merrowin {

/// The curtain between two screens. Nothing takes input while it runs; a game goes on when it ends.
class Waiting final : public Actor {
 public:
  Waiting();

  static void start();

 private:
  void finish();

  Clip clip_;
};

}  // namespace merrowin
