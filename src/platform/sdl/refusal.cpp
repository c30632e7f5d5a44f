#include "platform/sdl/refusal.h"

#include <SDL.h>

#include <iostream>
#include <string_view>

namespace merrowin::sdl {

int refuse(const std::string& line, SDL_Window* over) {
  std::cerr << "merrowin: " << line << std::endl;
  // A game started from a desktop menu has no terminal. Without a display there is nothing to show the box on.
  const auto named = [](const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
  };
  const bool displayed = std::string_view(SDL_GetPlatform()) != "Linux" || named("DISPLAY") || named("WAYLAND_DISPLAY");
  if (displayed) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Merrowin篇", line.c_str(), over);
  return 1;
}

}  // namespace merrowin::sdl
