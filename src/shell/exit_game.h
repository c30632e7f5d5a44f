#pragma once

#include <optional>

#include "shell/game.h"
#include "stage/actor.h"

namespace merrowin {

/// Asks before the player leaves. It lies above everything else.
class ExitGame final : public Actor {
 public:
  /// Also the frames of its clip.
  enum Kind { LeaveGame = 1, QuitProgram = 2 };

  explicit ExitGame(Kind kind);

  const Kind kind;

  /// Closes it and puts back what it interrupted.
  void f_back();

 private:
  void confirm();

  Clip clip_;
  /// The front end's state, when the dialog took its place.
  std::optional<Game::State> _zt;
};

}  // namespace merrowin
