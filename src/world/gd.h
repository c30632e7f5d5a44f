#pragma once

#include "stage/actor.h"
#include "world/door_record.h"

namespace merrowin {

/// The crossing of a door: a picture of the old view zooms into the door, then the new view zooms out of its partner.
class Gd final : public Actor {
 public:
  /// Starts the crossing, unless one is running.
  static void f_gd(int door);
  static bool running();

  explicit Gd(int door);

 private:
  void coverView(const DoorRecord& crossed);
  void zoomIn();
  void switchViews();
  void zoomOut();
  void end();
  /// Enlarges a picture of the view by so many steps, with `centre_` staying where it is.
  void zoom(const Clip& picture) const;

  int partner_;
  Passage kind_;
  /// In the scene clip's coordinates.
  Point centre_;
  int steps_ = 0;
  Clip backdrop_;
  Clip snapshot_;
  Timer& timer_;
};

}  // namespace merrowin
