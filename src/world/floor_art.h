#pragma once

#include <optional>
#include <vector>

#include "stage/clip.h"

namespace merrowin {

class Door;
class Map;
struct Objective;

/// An instance of `maps/floors`: the plan that the minimap and the big map both show.
class FloorArt {
 public:
  static constexpr Color kInactiveSymbol = 0x990000;
  static constexpr Color kActiveSymbol = 0x006666;

  explicit FloorArt(Clip clip) : clip_(std::move(clip)) {}

  /// Shows a floor with its visited rooms, their doors, the player's place and the objective.
  void draw(const Map& map, const Door& doors, int floor) const;
  /// Puts the player's place at a point of the parent, if it is on the floor shown.
  void centre(Point on, double scale) const;

  /// The rooms under a point, visited or not.
  std::vector<int> roomsAt(Point at) const;
  /// The odd door whose icon is seen under a point.
  std::optional<int> doorAt(Point at) const;
  Clip icon(int door) const { return clip_.find("d", door); }

 private:
  Clip shape(int room) const { return clip_.find("m", room); }
  void drawRooms(const Map& map) const;
  void drawIcons(const Door& doors) const;
  void drawSymbols(const Door& doors) const;
  void drawBackdrop(bool revealed) const;
  void doorShow(const Map& map, const Door& doors, bool revealed) const;
  void highlight(int room, Color color) const;
  void drawObjective(const Objective* objective, int floor) const;

  Clip clip_;
};

}  // namespace merrowin
