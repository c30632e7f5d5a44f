#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/player.h"

namespace merrowin {

inline std::string numbered(std::string_view path, int number) { return std::string(path) + std::to_string(number); }

/// Gets about the rooms by clicks, and sits through whatever scene or crossing a click sets off.
class Walker {
 public:
  /// A click here does nothing but start or step a scene.
  static constexpr Point kMessageBar{300, 490};

  /// `afterScene` runs whenever a scene has ended and the player is free again.
  explicit Walker(Player& player, std::function<void()> afterScene = {})
      : player_(player), afterScene_(std::move(afterScene)) {}

  /// The cameras of this room that arrows and hotspots lead to from the present one.
  static std::vector<int> cameras();

  void settle(bool sceneRan = false);
  void act(std::string_view part);
  void nudge();
  void use(int item, std::string_view part);
  /// Walks by arrows and hotspots to that camera of the room.
  void face(int cam);
  /// Whatever waits to be said on the other side is heard before going on.
  void cross(int cam, int door);

 protected:
  Player& player_;

 private:
  std::function<void()> afterScene_;
};

}  // namespace merrowin
