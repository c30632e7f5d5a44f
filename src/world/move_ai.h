#pragma once

namespace merrowin {

/// An automatic journey to a room picked on the big map.
class Move_Ai {
 public:
  enum class State { Idle, Running };

  static inline State zt = State::Idle;
};

}  // namespace merrowin
