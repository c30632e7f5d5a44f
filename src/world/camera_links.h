#pragma once

#include <vector>

#include "stage/symbol.h"

namespace merrowin {

/// One camera arrow or hotspot, and where it leads.
struct CameraLink {
  /// Arrow 1 points back, 2 forward, 3 left and 4 right.
  static constexpr int kArrows = 4;
  /// `s_cam` in the art: back to the camera that the player came from.
  static constexpr int kPrevious = -1;
  /// `val` in the art: a camera that depends on the room and the world.
  static constexpr int kByWorld = -2;

  /// The number in the clip's name, `f<n>` or `h<n>`.
  int n = 0;
  /// A camera of the same room, or one of the two above.
  int target = 0;

  bool operator==(const CameraLink&) const = default;
};

/// What one camera offers.
struct CameraLinks {
  /// The arrows.
  std::vector<CameraLink> f;
  /// The hotspots.
  std::vector<CameraLink> h;
};

/// Reads a room's `data-arrows` and `data-to`, one entry for each camera from the first. Whatever is malformed or
/// leads to no camera is a diagnostic and is left out.
std::vector<CameraLinks> readCameraLinks(const art::Symbol& room);

}  // namespace merrowin
