#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace merrowin::picture_levels {

// A baked picture with an alpha channel comes with copies of itself, each half the size of the one before, so that a
// part shown far smaller than it was drawn is read quickly and without aliasing. An opaque picture, a view's backdrop,
// is shown near the size it was drawn and has none.

/// No copy is smaller than this on its longer side.
inline constexpr int kSmallestSide = 48;

/// The size of a side once halved.
constexpr int halved(int side) { return (side + 1) / 2; }

/// How many halved copies a picture of this size has, when it has any.
constexpr int countFor(int width, int height) {
  int count = 0;
  for (int side = std::max(width, height); halved(side) >= kSmallestSide; side = halved(side)) ++count;
  return count;
}

/// Whether the picture in this file comes with copies.
constexpr bool hasCopies(std::string_view file) { return file.ends_with(".png"); }

/// The file of the copy halved `times` times: `pictures/ab.4.png` is a quarter of `pictures/ab.png`.
inline std::string fileOf(std::string_view picture, int times) {
  if (times == 0) return std::string(picture);
  const std::size_t dot = picture.rfind('.');
  return std::string(picture.substr(0, dot)) + "." + std::to_string(1 << times) + std::string(picture.substr(dot));
}

}  // namespace merrowin::picture_levels
