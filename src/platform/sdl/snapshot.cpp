/*
 * Paints one area of a frame into an in-memory image through a software renderer, optionally
 * saving it as PNG.
 */
#include "platform/sdl/snapshot.h"

#include "platform/sdl/painter.h"

namespace merrowin::sdl {

Image drawToImage(const DisplayList& frame, const Rect& area, double scale, const std::string& dataFolder,
                  Fonts& fonts) {
  // Moves the area's corner to pixel 0: at scale 2, x = 100 gives 100 * 2 - 200 = 0.
  const Matrix toPixels = Matrix::placing({-area.x * scale, -area.y * scale}, 0, scale, scale);
  const SDL_Rect pixels = snapped(toPixels(area));
  Image image(pixels.w, pixels.h);
  const auto renderer = own(SDL_CreateSoftwareRenderer(image.surface()), "a renderer");
  Painter painter(renderer.get(), dataFolder, fonts);
  painter.paint(frame, toPixels, std::span(&pixels, 1));
  // SDL batches draw calls, so they must run before the image is handed back.
  SDL_RenderFlush(renderer.get());
  return image;
}

void saveSnapshot(const DisplayList& frame, const Rect& area, double scale, const std::string& dataFolder,
                  const std::string& path) {
  Fonts fonts;
  drawToImage(frame, area, scale, dataFolder, fonts).savePng(path);
}

}  // namespace merrowin::sdl
