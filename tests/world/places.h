#pragma once

#include <string>
#include <vector>

namespace merrowin::places {

/// A named part of a view, as `docs/places/` describes it.
struct Part {
  std::string name;
  std::string description;

  bool says(std::string_view words) const { return description.find(words) != std::string::npos; }
  /// Whether the name is this prefix and a number.
  bool is(std::string_view prefix) const;
};

/// `3→2` or `h1→val`.
struct Link {
  std::string from;
  std::string to;

  auto operator<=>(const Link&) const = default;
};

/// One row of a room's table.
struct Camera {
  int cam = 0;
  std::string facing;
  bool onlyInScenes = false;
  std::vector<Link> arrows;
  /// Also the puzzles' parts that turn the camera.
  std::vector<Link> hotspots;
  std::vector<Part> setParts;
  std::vector<Part> puzzleParts;

  /// Whether the table lets the one part lie over the other.
  bool mayCover(const Part& upper, const Part& lower) const;
};

const std::vector<Camera>& camerasOf(int room);
/// The rooms that have a file in `assets/rooms/`.
std::vector<int> drawnRooms();

}  // namespace merrowin::places
