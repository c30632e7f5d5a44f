#pragma once

#include "stage/actor.h"

namespace merrowin {

/// The character card: portrait, profile and biography, in a game or over the gallery.
///
/// Spawning it opens it and locks the input below. It closes itself on a click beside the portrait, and over the
/// gallery on a click anywhere; whoever closes it from outside finds it in the cast, dismisses it and sets the input
/// state.
class RenWuJianJie final : public Actor {
 public:
  explicit RenWuJianJie(int character);

  const int index;

 private:
  void onRelease(Point at);
  void wear(int outfit);

  bool inGame_;
  Clip clip_;
  int outfit_ = 1;
};

}  // namespace merrowin
