#pragma once

#include "platform/display_list.h"

namespace merrowin {

class Renderer {
 public:
  virtual ~Renderer() = default;

  /// Puts the frame on the screen. It costs next to nothing when the frame is the one already shown.
  virtual void present(const DisplayList& frame) = 0;
  /// A JPEG of one area of the frame, a pixel to a stage unit.
  virtual Bytes capture(const DisplayList& frame, const Rect& area, int quality) = 0;
};

}  // namespace merrowin
