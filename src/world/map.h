#pragma once

#include <array>
#include <memory>
#include <vector>

#include "stage/clip.h"
#include "world/aim.h"
#include "world/room.h"

namespace merrowin {

class BigMap;
class MapPan;

/// What the player has learnt of the world's layout, shown in the minimap and the big map.
class Map {
 public:
  /// 0 or 1 by room number; entry 0 is unused.
  using Marks = std::array<int, Room::total + 1>;

  struct Flag {
    /// In the floor art's coordinates.
    Point at;
    /// The frame of its clip.
    int colour = 1;
    int floor = 0;
    /// Its clip, while its floor is shown.
    Clip mc{};
  };
  static constexpr int kMaxFlags = 10;

  /// Marks the current room visited. `Main::MC` must be the play screen.
  Map();
  Map(const Map&) = delete;
  Map& operator=(const Map&) = delete;
  ~Map();

  /// The automatic journeys of this game.
  static inline int autoMove = 0;
  /// A pan has moved the floor art since the press.
  static inline bool drag = false;
  /// The big map is zoomed in.
  static inline bool bigger = false;
  static void reset();

  /// The rooms that were visited.
  Marks room{};
  /// The rooms that the story bars to automatic travel.
  Marks plot{};
  /// The whole of the upper floors, and of the lower ones, is revealed.
  bool canshow1 = false;
  bool canshow2 = false;
  /// In the order in which they were placed.
  std::vector<Flag> flags;
  Aim aim;

  bool visited(int k) const { return room.at(k) == 1; }
  bool revealed(int floor) const { return floor > 0 ? canshow1 : canshow2; }

  /// Redraws the minimap `Main::MC.s_map`.
  void mapShow() const;
  /// Hides the minimap's floor art, or shows it again.
  static void setMinimapShown(bool shown);
  /// Opens the big map in free exploration, and closes it when it is open.
  void f_map();
  /// Takes every release of the play screen.
  void mouseUp(const MouseEvent& event);

 private:
  std::unique_ptr<BigMap> big_;
  std::unique_ptr<MapPan> pan_;
};

}  // namespace merrowin
