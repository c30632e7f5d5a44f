#pragma once

#include "core/shape.h"
#include "stage/clip.h"

namespace merrowin {

/// The hint icon, which offers to replay a hint that the log holds for what the player has just looked at.
class GetTips {
 public:
  /// Near the end of every release: removes the previous icon, and shows a new one if a record matches.
  static void show(Point at);

  /// The hint log, which the hint slot writes and a saved game keeps. A record is [item, state, scene] or
  /// [room, camera, puzzle, state, scene].
  static inline Value arr = Value::emptyList();
  static Shape logShape();

  /// The icon on screen, or a missing clip.
  static inline Clip mitiTips;
  /// The button for assisted solving, which is removed likewise. Nothing in this chapter makes one.
  static inline Clip djTips;
  /// The scene that goes with the icon.
  static inline int index = -1;

  /// For every new game, too.
  static void reset();
};

}  // namespace merrowin
