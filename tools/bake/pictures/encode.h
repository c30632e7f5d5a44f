#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "pixels.h"

namespace bake {

/// Red, green, blue and alpha, the colours not multiplied by alpha.
using Rgba = std::array<std::uint8_t, 4>;
Rgba straightened(std::uint32_t argb);

/// With full colour resolution, so that thin coloured lines stay sharp.
std::string encodeJpeg(const Pixels& pixels);

/// Clear pixels take their neighbours' colour, so that scaling mixes no black into the edges.
std::string encodePng(const Pixels& pixels);
/// The pixels of a PNG file from `encodePng`, at the origin. Throws on a file that is not one.
Pixels decodePng(std::string_view file);

}  // namespace bake
