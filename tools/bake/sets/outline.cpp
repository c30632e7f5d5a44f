/*
 * Reads path text into closed loops of points, gives such loops thickness, and rounds the corners
 * of polylines. The reader eats its text from the front while a pen position carries over from
 * command to command, and curves become short straight lines. Extrusion takes its sides from band
 * and fills its faces in horizontal strips between neighbouring corner heights.
 */
#include <cctype>
#include <charconv>

#include "mesh.h"

namespace sets::mesh {
namespace {

class PathReader {
 public:
  explicit PathReader(std::string_view data) : data_(data) {}

  Outline read() {
    char command = 0;
    while (skipSeparators()) {
      if (std::isalpha(static_cast<unsigned char>(data_.front()))) {
        command = data_.front();
        data_.remove_prefix(1);
      }
      // Without a new letter the last command repeats. Numbers before the first letter arrive with
      // command 0 and fail in `follow`.
      command = follow(command);
    }
    for (auto& loop : outline_)
      if (loop.size() > 1 && length(loop.back() - loop.front()) < 1e-3f) loop.pop_back();
    return outline_;
  }

 private:
  static constexpr int kCurveSteps = 8;

  /// Returns the command that further numbers would repeat.
  char follow(char command) {
    const bool relative = std::islower(static_cast<unsigned char>(command));
    // Taken once per command, so all points of a relative curve count from its start and not from
    // each other.
    const Vec2 base = relative ? pen_ : Vec2{};
    // Braces guarantee that x is read before y; the same holds for the points in the curve lists
    // below.
    const auto point = [&] { return base + Vec2{number(), number()}; };
    const int kind = std::toupper(static_cast<unsigned char>(command));
    if (kind == 'M') outline_.emplace_back();
    if (outline_.empty()) throw Error("a path starts with M");
    switch (kind) {
      // Further pairs after a move are lines, so `M0 0 10 0` draws an edge.
      case 'M': lineTo(point()); return relative ? 'l' : 'L';
      case 'L': lineTo(point()); break;
      case 'H': lineTo({base.x + number(), pen_.y}); break;
      case 'V': lineTo({pen_.x, base.y + number()}); break;
      case 'Q': curveThrough({pen_, point(), point()}); break;
      case 'C': curveThrough({pen_, point(), point(), point()}); break;
      // Z reads nothing, so repeating it for a stray number would never end. Returning 0 turns
      // that number into an error.
      case 'Z': pen_ = outline_.back().front(); return 0;
      default: throw Error("a shape's path knows M, L, H, V, Q, C and Z only");
    }
    return command;
  }

  void lineTo(Vec2 point) { outline_.back().push_back(pen_ = point); }

  void curveThrough(const std::vector<Vec2>& controls) {
    for (int step = 1; step <= kCurveSteps; ++step) {
      // Repeated mixing of neighbours leaves the curve's point in p[0]. Halfway from (0, 0) by
      // (10, 0) to (10, 10) it goes through (5, 0) and (10, 5) to (7.5, 2.5). Step 0 is left out
      // because the pen is already there.
      auto p = controls;
      for (std::size_t n = p.size() - 1; n > 0; --n)
        for (std::size_t i = 0; i < n; ++i) p[i] = mix(p[i], p[i + 1], 1.f * step / kCurveSteps);
      lineTo(p[0]);
    }
  }

  bool skipSeparators() {
    // If only separators remain the search finds nothing, and the minimum then empties the view.
    data_.remove_prefix(std::min(data_.find_first_not_of(" ,"), data_.size()));
    return !data_.empty();
  }

  float number() {
    skipSeparators();
    float value = 0;
    // Reading stops at the first character that cannot continue the number, so `10-5` gives 10 and
    // then -5. A leading plus is refused.
    const auto read = std::from_chars(data_.data(), data_.data() + data_.size(), value);
    if (read.ec != std::errc()) throw Error("a number is missing in the path");
    data_.remove_prefix(read.ptr - data_.data());
    return value;
  }

  std::string_view data_;
  Vec2 pen_;
  Outline outline_;
};

/// Where the outline's edges cross the two heights, from left to right.
std::vector<Vec2> crossings(const Outline& outline, float low, float high) {
  std::vector<Vec2> found;
  const float middle = (low + high) / 2;
  for (const auto& loop : outline) {
    for (std::size_t k = 0; k < loop.size(); ++k) {
      const Vec2 a = loop[k], b = loop[(k + 1) % loop.size()];
      const auto x = [&](float y) { return mix(a.x, b.x, (y - a.y) / (b.y - a.y)); };
      // Level edges never pass this test, which keeps the division in `x` away from zero. A closed
      // loop passes an even number of times.
      if ((a.y < middle) != (b.y < middle)) found.push_back({x(low), x(high)});
    }
  }
  std::ranges::sort(found, {}, [](Vec2 v) { return v.x + v.y; });
  return found;
}

}  // namespace

Outline parsePath(std::string_view data) { return PathReader(data).read(); }

Mesh extrusion(const Outline& outline, float depth) {
  Mesh mesh;
  std::set<float> heights;
  for (const auto& loop : outline) {
    append(mesh, band(loop, -depth / 2, depth / 2));
    for (const Vec2 p : loop) heights.insert(p.y);
  }
  const auto addFaces = [&](Vec2 a, Vec2 b, Vec2 c) {
    constexpr Vec3 kFront{0, -1, 0};
    if (std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) < 1e-5f) return;
    for (const float y : {-depth / 2, depth / 2})
      mesh.push_back({{{a.x, y, a.y}, {b.x, y, b.y}, {c.x, y, c.y}}, {kFront, kFront, kFront}, {a, b, c}, {}});
  };
  // No corner lies between two neighbouring levels, so each strip is cut by whole edges into
  // trapezoids.
  const std::vector<float> levels(heights.begin(), heights.end());
  for (std::size_t k = 0; k + 1 < levels.size(); ++k) {
    const float low = levels[k], high = levels[k + 1];
    const auto edges = crossings(outline, low, high);
    // Filling every other gap leaves holes open: edges at 0, 3, 7 and 10 fill 0 to 3 and 7 to 10.
    for (std::size_t i = 0; i + 1 < edges.size(); i += 2) {
      addFaces({edges[i].x, low}, {edges[i + 1].x, low}, {edges[i + 1].y, high});
      addFaces({edges[i].x, low}, {edges[i + 1].y, high}, {edges[i].y, high});
    }
  }
  return mesh;
}

std::vector<Vec3> bend(const std::vector<Vec3>& points, float radius) {
  constexpr int kSteps = 6;
  if (radius <= 0) return points;
  std::vector<Vec3> bent{points.front()};
  for (std::size_t k = 1; k + 1 < points.size(); ++k) {
    const Vec3 corner = points[k];
    const auto towards = [&](Vec3 p) {
      // Stopping short of half the segment keeps bends at its two ends apart: radius 10 on a
      // length of 12 uses 5.88.
      return corner + unit(p - corner) * std::min(radius, length(p - corner) * .49f);
    };
    const Vec3 from = towards(points[k - 1]), to = towards(points[k + 1]);
    for (int step = 0; step <= kSteps; ++step) {
      const float t = 1.f * step / kSteps;
      bent.push_back(mix(mix(from, corner, t), mix(corner, to, t), t));
    }
  }
  bent.push_back(points.back());
  return bent;
}

}  // namespace sets::mesh
