#pragma once

#include <string>

#include "platform/display_list.h"

namespace merrowin::sdl {

class Fonts;
class Image;

/// Draws one area of a frame without a window, at `scale` pixels to the unit.
Image drawToImage(const DisplayList& frame, const Rect& area, double scale, const std::string& dataFolder,
                  Fonts& fonts);
/// The same into a PNG file.
void saveSnapshot(const DisplayList& frame, const Rect& area, double scale, const std::string& dataFolder,
                  const std::string& path);

}  // namespace merrowin::sdl
