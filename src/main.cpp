#include <exception>
#include <iostream>

#include "platform/sdl/desktop.h"
#include "shell/program.h"

int main() {
  try {
    merrowin::sdl::Desktop desktop("Merrowin篇");
    merrowin::Program program(desktop.platform(), desktop.library());
    desktop.run(program.stage());
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "merrowin: " << error.what() << '\n';
    return 1;
  }
}
