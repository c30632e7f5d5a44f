// The game's own start, as the program makes it, up to its first frame.
#include <SDL.h>

#include "platform/sdl/desktop.h"
#include "report.h"
#include "shell/program.h"

int main() {
  merrowin::sdl::Desktop desktop("Merrowin篇");
  merrowin::Program program(desktop.platform(), desktop.library());
  // The window's loop shows a frame before it looks at the events, and this one ends it.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  desktop.run(program.stage());
  int width = 0;
  int height = 0;
  // The only window there is.
  SDL_GetWindowSize(SDL_GetWindowFromID(1), &width, &height);
  reportFirstFrame(width, height);
  return 0;
}
