#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "world/door.h"
#include "world/map.h"

namespace merrowin {

/// What a journey may use.
struct PathRules {
  const Map::Marks& visited;
  const Map::Marks& barred;
  /// Whether the party can open an identity door with this key.
  std::function<bool(const DoorKey&)> passes;
};

/// The fewest doors to cross from one room to another, in order, or nothing when there is no way. Every room after
/// the first must be visited, and none barred. Of equal paths, the one found first from the destination's side wins.
std::optional<std::vector<int>> findPath(const Door& doors, const PathRules& rules, int from, int to);

}  // namespace merrowin
