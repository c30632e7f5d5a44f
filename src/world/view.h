#pragma once

#include <vector>

#include "core/geometry.h"

namespace merrowin {

/// The room view in the scene clip's own coordinates.
inline constexpr Rect kSceneBox{0, 0, 600, 400};

/// Where the player stands and looks.
struct View {
  int floor = 0;
  int room = 0;
  int cam = 0;

  bool operator==(const View&) const = default;
};

/// The floor that a room lies on; 0 for a number that is not in use.
int floorOf(int room);
/// In ascending order.
std::vector<int> roomsInUse();

}  // namespace merrowin
