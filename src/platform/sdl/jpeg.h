#pragma once

#include <cstdint>
#include <span>

#include "platform/sdl/image.h"

namespace merrowin::sdl {

/// Decodes a JPEG straight into the pixels of an image, without a copy in another format on the way. A missing image
/// when the data is not a whole JPEG: one cut short or damaged inside would otherwise show grey or garbled.
Image decodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace merrowin::sdl
