#pragma once

#include <string>

#include "platform/sdl/screen.h"

namespace merrowin {
class Stage;
}

namespace merrowin::sdl {

/// The window, and the loop that runs a stage in it.
class Window {
 public:
  /// Throws when there is no display.
  Window(const std::string& title, const std::string& dataFolder);

  Renderer& renderer() { return screen_; }
  SDL_Window* sdlWindow() const { return window_.get(); }
  /// Until the window is closed or the process is asked to end. It sleeps until the next frame, tick or event.
  void run(Stage& stage);

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };

  void handle(const SDL_Event& event, Stage& stage);
  void show(const DisplayList& frame);
  void followTyping(const DisplayList& frame);
  /// From the stage to the window's own coordinates, which on a dense display are not its pixels.
  Matrix toWindow() const;

  Video video_;
  Owned<SDL_Window> window_;
  Owned<SDL_Renderer> renderer_;
  Screen screen_;
  Rect typingArea_;
  bool inForeground_ = true;
};

}  // namespace merrowin::sdl
