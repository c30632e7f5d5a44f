#pragma once

#include <string>

struct SDL_Window;

namespace merrowin::sdl {

/// Tells the player why the game cannot start or go on: one line on standard error and, where there is a display, the
/// same line in a message box, over the window when there is one, which waits for the player. Answers the exit
/// status, 1.
int refuse(const std::string& line, SDL_Window* over = nullptr);

}  // namespace merrowin::sdl
