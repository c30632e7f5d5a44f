#pragma once

#include "stage/clip.h"

namespace merrowin {

/// Lets the player drag the floor art of the minimap and of the zoomed big map.
class MapPan {
 public:
  explicit MapPan(Clip playScreen);
  MapPan(const MapPan&) = delete;
  MapPan& operator=(const MapPan&) = delete;

 private:
  /// The floor art that a press here takes hold of, if any.
  Clip artAt(Point at) const;
  void start(Point at);
  void follow(Point at) const;
  void end();

  Clip screen_;
  Clip art_;
  Point pressedAt_;
  Point artAtPress_;
  Listener presses_;
  Listener moves_;
  Listener releases_;
};

}  // namespace merrowin
