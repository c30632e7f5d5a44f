/*
 * Pixel rectangles and the storage laid over them. A Grid keeps its cells row by row and subtracts
 * its region's corner on access, so that code working on part of a picture can use whole-picture
 * coordinates throughout.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace sets {

/// A rectangle of pixels; `right` and `bottom` lie just outside it.
struct Region {
  int left = 0, top = 0, right = 0, bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  Region grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
  // Multiplies before dividing, and the division cuts towards zero: an edge at 7 scaled by (1, 4)
  // lands on 1.
  Region scaled(int up, int down = 1) const {
    return {left * up / down, top * up / down, right * up / down, bottom * up / down};
  }
  // Regions that do not overlap give edges in the wrong order, which empty() reports and each()
  // passes over.
  Region within(const Region& r) const {
    return {std::max(left, r.left), std::max(top, r.top), std::min(right, r.right), std::min(bottom, r.bottom)};
  }
  void add(int x, int y) {
    *this = empty() ? Region{x, y, x + 1, y + 1}
                    : Region{std::min(left, x), std::min(top, y), std::max(right, x + 1), std::max(bottom, y + 1)};
  }
  template <class Visit>
  void each(const Visit& visit) const {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) visit(x, y);
  }
};

/// A value for each pixel of a region, addressed by the coordinates of the whole picture.
template <class T>
class Grid {
 public:
  Grid() = default;
  explicit Grid(Region region) : region_(region), cells_(region.empty() ? 0 : region.width() * region.height()) {}

  const Region& region() const { return region_; }
  // Unchecked: the pixel must lie in the region. nearest() accepts a pixel outside, but needs a
  // region that is not empty.
  T& operator()(int x, int y) { return cells_[(y - region_.top) * region_.width() + x - region_.left]; }
  const T& operator()(int x, int y) const { return cells_[(y - region_.top) * region_.width() + x - region_.left]; }
  const T& nearest(int x, int y) const {
    return (*this)(std::clamp(x, region_.left, region_.right - 1), std::clamp(y, region_.top, region_.bottom - 1));
  }

 private:
  Region region_;
  std::vector<T> cells_;
};

}  // namespace sets
