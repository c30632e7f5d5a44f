#pragma once

#include "platform/renderer.h"
#include "platform/sdl/painter.h"

namespace merrowin::sdl {

/// Shows the stage in the middle of a renderer's output, as large as fits, and repaints only what has changed.
class Screen final : public Renderer {
 public:
  Screen(SDL_Renderer* renderer, std::string dataFolder);

  void present(const DisplayList& frame) override;
  Bytes capture(const DisplayList& frame, const Rect& area, int quality) override;

  /// The next frame is painted whole.
  void invalidate() { stale_ = kStageArea; }
  /// The same, for a renderer that has lost its textures.
  void reset();
  /// From the stage to the output's pixels.
  Matrix toPixels() const;

 private:
  SDL_Renderer* renderer_;
  std::string dataFolder_;
  Fonts fonts_;
  Painter painter_;
  /// A GPU does not keep the last frame, and has no need to.
  bool keepsFrame_ = false;
  DisplayList shown_;
  Matrix shownWith_;
  Rect stale_ = kStageArea;
};

}  // namespace merrowin::sdl
