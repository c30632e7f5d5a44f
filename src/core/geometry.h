#pragma once

#include <cstdint>
#include <optional>

namespace merrowin {

struct Point {
  double x = 0;
  double y = 0;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
  Rect intersection(const Rect& other) const;
  /// An empty rectangle adds nothing.
  Rect united(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// An affine map, with the fields of SVG's `matrix(a b c d x y)`.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

  /// Scales, then turns clockwise by degrees, then moves.
  static Matrix placing(Point position, double rotation, double scaleX, double scaleY);

  Point operator()(Point p) const { return {a * p.x + c * p.y + x, b * p.x + d * p.y + y}; }
  /// The upright box around the mapped rectangle.
  Rect operator()(const Rect& rect) const;
  /// The map that applies `inner` first.
  Matrix operator*(const Matrix& inner) const;
  /// Nothing for a map that flattens the plane.
  std::optional<Matrix> inverse() const;
  bool operator==(const Matrix&) const = default;
};

/// 0xRRGGBB.
using Color = std::uint32_t;

}  // namespace merrowin
