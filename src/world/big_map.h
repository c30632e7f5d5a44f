#pragma once

#include "stage/clip.h"
#include "world/floor_art.h"
#include "world/map_flags.h"

namespace merrowin {

/// The panel in which the player browses floors, reads locks, previews rooms, plants flags and starts a journey.
class BigMap {
 public:
  BigMap(Map& map, const Clip& panel) : map_(map), panel_(panel), flags_(map.flags, panel) {}

  bool isOpen() const { return panel_.frame() == kOpen; }
  void open();
  /// Back to free exploration, with the sound of closing.
  void close();
  void takeRelease(const MouseEvent& event);

 private:
  enum Frame { kClosed = 1, kOpen };

  FloorArt art() const { return FloorArt(panel_["mc"]); }
  /// Closes without a sound, as a journey does.
  void putAway();
  void draw();
  void showLine() const;
  void showLegend() const;
  void showFloor(int floor);
  void zoomIn();
  void zoomOut() const;

  /// The information lines and the preview.
  void f_tips(Point at) const;
  void describeRoom(int room) const;
  void describeDoor(int door) const;
  void pickDestination(Point at);
  void go();

  Map& map_;
  Clip panel_;
  MapFlags flags_;
  int floor_ = 0;
  int destination_ = -1;
  Point beforeZoom_;
};

}  // namespace merrowin
