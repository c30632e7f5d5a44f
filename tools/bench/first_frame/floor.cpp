// The floor of a start: a bare SDL program that opens a window of the game's size with the game's renderer settings
// and draws one JPEG. Usage: bench_floor JPEG WIDTH HEIGHT
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "report.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const bool gpu = std::filesystem::exists("/dev/dri") || std::filesystem::exists("/dev/nvidia0");
  if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::stoi(argv[2]),
                                        std::stoi(argv[3]), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = gpu ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_Surface* picture = IMG_Load(argv[1]);
  if (!window || !renderer || !picture) return 1;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  reportFirstFrame(width, height);
  SDL_Quit();
  return 0;
}
