#pragma once

#include "stage/actor.h"

namespace merrowin {

/// The curtain between two screens. Nothing takes input while it runs; a game goes on when it ends.
class Waiting final : public Actor {
 public:
  Waiting();

  static void start();
  /// Stops the music, except after the one ending whose song plays on into the credits.
  static void clearMusic();

 private:
  void finish();

  Clip clip_;
};

}  // namespace merrowin
