#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/geometry.h"
#include "core/value.h"
#include "platform/sdl/handles.h"

namespace merrowin::sdl {

/// Pixels in memory, 0xAARRGGBB, their colours not multiplied by their alpha. An image may be missing.
class Image {
 public:
  Image() = default;
  /// Transparent.
  Image(int width, int height);

  /// Both answer a missing image for what they cannot read.
  static Image load(const std::string& path);
  static Image fromJpeg(const Bytes& jpeg);
  static Image of(SDL_Surface* made);
  /// The width and height that a PNG file's header gives, without reading its pixels.
  static std::optional<std::pair<int, int>> sizeOfPng(const std::string& path);

  explicit operator bool() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  std::size_t byteSize() const { return surface_ ? static_cast<std::size_t>(surface_->pitch) * surface_->h : 0; }
  SDL_Surface* surface() const { return surface_.get(); }
  std::span<std::uint32_t> row(int y) const;

  /// Averages when it shrinks, so that nothing aliases.
  Image resized(int width, int height) const;
  /// Maps this image's pixels into a new one of the given size.
  Image warped(const Matrix& toTarget, int width, int height) const;
  /// Gives every pixel this colour and leaves it its alpha.
  void flatten(Color color);
  /// A copy whose channels are multiplied by those of `factors`, 0xAARRGGBB, each 255 for one.
  Image modulated(std::uint32_t factors) const;
  /// Lays a colour over one pixel, with an alpha of 0 to 255. Outside the image it does nothing.
  void blend(int x, int y, Color color, unsigned alpha);

  Bytes toJpeg(int quality) const;
  void savePng(const std::string& path) const;

 private:
  Image halved(bool across, bool down) const;

  Owned<SDL_Surface> surface_;
};

}  // namespace merrowin::sdl
