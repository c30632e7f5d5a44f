#include <exception>
#include <optional>

#include "platform/sdl/desktop.h"
#include "platform/sdl/refusal.h"
#include "shell/program.h"

// What cannot start or go on throws a line for the player, which is told here; the program then exits with 1.
int main() {
  std::optional<merrowin::sdl::Desktop> desktop;
  try {
    desktop.emplace("Merrowin篇");
    merrowin::Program program(desktop->platform(), desktop->library());
    desktop->run(program.stage());
    return 0;
  } catch (const std::exception& error) {
    return desktop ? desktop->refuse(error.what()) : merrowin::sdl::refuse(error.what());
  }
}
