#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bake {

/// Whole pixels from `left`, `top` up to, but without, `right`, `bottom`.
struct Window {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  Window grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
  Window within(const Window& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  bool operator==(const Window&) const = default;
};

/// A rendered piece of a drawing. Pixel (0, 0) begins at the drawing's origin.
struct Pixels {
  Window window;
  std::vector<std::uint32_t> argb;  ///< Row by row, the colours multiplied by alpha.

  static unsigned alphaOf(std::uint32_t pixel) { return pixel >> 24; }
  std::uint32_t at(int x, int y) const {
    return argb[static_cast<size_t>((y - window.top) * window.width() + (x - window.left))];
  }

  /// The smallest window around the pixels that have at least this alpha.
  Window inked(unsigned leastAlpha) const;
  Pixels cropped(const Window& to) const;
  /// Half as wide and as high, rounded up, each pixel the mean of the four it stands for.
  Pixels halved() const;
  bool opaque() const;
  bool uniform() const;
};

}  // namespace bake
