#pragma once

#include <string>

#include "stage/actor.h"

namespace merrowin {

/// The typewriter: types a text into the dialogue line, one character at each tick.
class ShowText final : public Actor {
 public:
  /// A scene's line holds the engine until it is complete; a cut-away's caption does not.
  enum class Kind { SceneLine, Caption };
  static constexpr Color kWhite = 0xFFFFFF;

  /// Starts typing, in place of whatever was being typed.
  static void type(std::string text, Kind kind, Color color = kWhite);
  static void drop();

  ShowText(std::string text, Kind kind, Color color);

 private:
  void tick();

  std::string text_;
  Kind kind_;
  int shown_ = 0;
};

}  // namespace merrowin
