/*
 * Measures, cuts and shrinks rendered pixels; windows keep the drawing's coordinates, so a cropped
 * piece still knows its place.
 */
#include "pixels.h"

namespace bake {

Window Pixels::inked(unsigned leastAlpha) const {
  // Starts inside out, so that the first inked pixel sets all four sides and a window without ink
  // stays empty.
  Window ink{window.right, window.bottom, window.left, window.top};
  for (int y = window.top; y < window.bottom; ++y) {
    for (int x = window.left; x < window.right; ++x) {
      if (alphaOf(at(x, y)) < leastAlpha) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
    }
  }
  return ink.empty() ? Window{} : ink;
}

Pixels Pixels::cropped(const Window& to) const {
  // Limited to what exists, since at() does not check its arguments.
  Pixels part{to.within(window), {}};
  if (part.window.empty()) return {};
  part.argb.reserve(static_cast<size_t>(part.window.width() * part.window.height()));
  for (int y = part.window.top; y < part.window.bottom; ++y) {
    for (int x = part.window.left; x < part.window.right; ++x) part.argb.push_back(at(x, y));
  }
  return part;
}

Pixels Pixels::halved() const {
  const Window half{window.left / 2, window.top / 2, (window.right + 1) / 2, (window.bottom + 1) / 2};
  Pixels smaller{half, {}};
  smaller.argb.reserve(static_cast<size_t>(half.width() * half.height()));
  for (int y = half.top; y < half.bottom; ++y) {
    const int upper = std::max(2 * y, window.top);
    const int lower = std::min(2 * y + 1, window.bottom - 1);
    for (int x = half.left; x < half.right; ++x) {
      // Pixel x stands for columns 2x and 2x + 1, and one outside the window is replaced by its
      // neighbour. In a window from 1 to 4, pixel 0 counts column 1 twice and pixel 1 takes
      // columns 2 and 3.
      const int left = std::max(2 * x, window.left);
      const int right = std::min(2 * x + 1, window.right - 1);
      std::uint32_t mean = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [shift](std::uint32_t pixel) { return pixel >> shift & 255U; };
        const unsigned sum =
            channel(at(left, upper)) + channel(at(right, upper)) + channel(at(left, lower)) + channel(at(right, lower));
        // Adding 2 rounds to the nearest: a sum of 42 gives 11. Colours are already multiplied by
        // alpha, so clear pixels do not tint the mean.
        mean |= (sum + 2) / 4 << shift;
      }
      smaller.argb.push_back(mean);
    }
  }
  return smaller;
}

bool Pixels::opaque() const {
  // Blurs and stacked layers round an opaque pixel down by a step or two.
  constexpr unsigned kOpaqueEnough = 250;
  return std::ranges::all_of(argb, [](std::uint32_t pixel) { return alphaOf(pixel) >= kOpaqueEnough; });
}

// True without any pixels, as is opaque(); front() is then never called.
bool Pixels::uniform() const {
  return std::ranges::all_of(argb, [this](std::uint32_t pixel) { return pixel == argb.front(); });
}

}  // namespace bake
