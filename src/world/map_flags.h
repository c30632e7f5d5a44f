#pragma once

#include <optional>
#include <vector>

#include "world/map.h"

namespace merrowin {

/// The palette of the big map, and the flags that the player plants with it.
class MapFlags {
 public:
  MapFlags(std::vector<Map::Flag>& flags, Clip panel) : flags_(flags), panel_(std::move(panel)) {}

  /// Puts up the flags of one floor in place of those shown.
  void show(int floor);
  void deselect() { selected_.reset(); }
  /// Plants or pulls a flag on the floor shown, or picks a colour.
  void takeRelease(Point at, int floor);

 private:
  void plantOrPull(Point at, int floor);
  void pickColour(Point at);
  void putUp(Map::Flag& flag) const;

  std::vector<Map::Flag>& flags_;
  Clip panel_;
  /// A position in the palette.
  std::optional<int> selected_;
};

}  // namespace merrowin
