#pragma once

#include "platform/renderer.h"
#include "platform/sdl/painter.h"

namespace merrowin::sdl {

/// Shows the stage in the middle of a renderer's output, as large as fits, and repaints only what has changed.
class Screen final : public Renderer {
 public:
  /// Given the window that a software renderer draws into, only the pixels that were painted are sent to the display.
  Screen(SDL_Renderer* renderer, std::string dataFolder, SDL_Window* window = nullptr);

  void present(const DisplayList& frame) override;
  Bytes capture(const DisplayList& frame, const Rect& area, int quality) override;

  /// Uses the time between frames for what the first frames need not wait on.
  void idle();

  /// The next frame is painted whole.
  void invalidate() { stale_ = kStageArea; }
  /// The same, for a renderer that has lost its textures.
  void reset();
  /// From the stage to the output's pixels.
  Matrix toPixels() const;

 private:
  /// Only what changed goes to the display.
  void show(std::span<const SDL_Rect> painted, bool whole);

  SDL_Renderer* renderer_;
  SDL_Window* window_;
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
