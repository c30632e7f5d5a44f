#pragma once

#include <string_view>
#include <vector>

#include "stage/actor.h"

namespace merrowin {

/// An automatic journey to a room picked on the big map: walked door by door, or skipped behind a black fade.
class Move_Ai final : public Actor {
 public:
  enum class State { Idle, Running };

  static inline State zt = State::Idle;
  /// Milliseconds between the steps of a walked journey; twice as many follow a crossing.
  static constexpr int delay = 500;

  /// Whether the story forbids any journey now.
  static bool refused();
  /// Sets out from the current room, or says that there is no way and answers false.
  static bool start(int destination);

  /// For `start`: the doors to cross, at least one.
  explicit Move_Ai(std::vector<int> path);

 private:
  void step();
  void cross();
  void followFade();
  void jump() const;
  void arrive(std::string_view message);

  std::vector<int> path_;
  /// The position in `path_` of the door to cross next.
  std::size_t next_ = 0;
  /// The view has turned to that door.
  bool facingDoor_ = false;
  Timer* steps_ = nullptr;
};

}  // namespace merrowin
