/*
 * Computes with upright rectangles and affine maps. A rectangle without area counts as nothing: an
 * empty intersection collapses to the default rectangle, a union skips an empty operand, and a map
 * answers the default for one. Maps are built from a placement, chained by the product and undone
 * by the inverse.
 */
#include "core/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace merrowin {

Rect Rect::intersection(const Rect& other) const {
  const double left = std::max(x, other.x);
  const double top = std::max(y, other.y);
  // Rectangles that lie apart or merely touch get a width or height of zero or less, which empty()
  // catches: spans 0 to 2 and 5 to 6 give 2 - 5 = -3.
  const Rect shared{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
  return shared.empty() ? Rect{} : shared;
}

Rect Rect::united(const Rect& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  const double left = std::min(x, other.x);
  const double top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::placing(Point position, double rotation, double scaleX, double scaleY) {
  // Quarter turns are made exact, so that a part turned by one stays upright on the pixel grid.
  const auto exact = [](double value) { return std::abs(value) < 1e-12 ? 0 : value; };
  const double sine = exact(std::sin(rotation * std::numbers::pi / 180));
  const double cosine = exact(std::cos(rotation * std::numbers::pi / 180));
  return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, position.x, position.y};
}

Rect Matrix::operator()(const Rect& rect) const {
  if (rect.empty()) return {};
  const Point corner = (*this)(Point{rect.x, rect.y});
  // The sides are mapped as vectors, without the move. Where one points left or up, its negative
  // part shifts the corner: a quarter turn of a 2 by 3 box at the origin gives across (0, 2), down
  // (-3, 0) and the box {-3, 0, 3, 2}.
  const Point across{a * rect.width, b * rect.width};
  const Point down{c * rect.height, d * rect.height};
  return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
          std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
  // The inner move passes through the whole outer map, while the four linear fields depend on
  // neither move.
  const Point origin = (*this)(Point{inner.x, inner.y});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

std::optional<Matrix> Matrix::inverse() const {
  const double determinant = a * d - b * c;
  // For a map from placing, the determinant is scaleX * scaleY up to rounding, so a scale of zero
  // has no inverse.
  if (std::abs(determinant) < 1e-12) return std::nullopt;
  return Matrix{d / determinant,
                -b / determinant,
                -c / determinant,
                a / determinant,
                (c * y - d * x) / determinant,
                (b * x - a * y) / determinant};
}

}  // namespace merrowin
