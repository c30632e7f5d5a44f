/*
 * Vector, box, frame and ray arithmetic, together with two sources of repeatable randomness. A
 * Frame carries points, directions and normals from one space to another, and Bounds grows around
 * what is added to it. Digest changes with every word fed in, so the order of calls counts,
 * whereas scatter depends on its arguments alone.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string_view>
#include <type_traits>

namespace sets {

constexpr float kPi = std::numbers::pi_v<float>;
// Stands in for infinity: an empty box starts from it, so coordinates have to stay well within it.
constexpr float kFar = 1e6f;

struct Vec2 {
  float x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
inline float length(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }

/// A point or a direction in centimetres (x east, y north, z up), or a colour.
struct Vec3 {
  float x = 0, y = 0, z = 0;
  float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
inline Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
inline Vec3 operator/(Vec3 a, float k) { return a * (1 / k); }
inline Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }
inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float length(Vec3 a) { return std::sqrt(dot(a, a)); }
// The floor on the length lets a zero vector come back as zero instead of dividing by zero.
inline Vec3 unit(Vec3 a) { return a / std::max(length(a), 1e-12f); }
inline Vec3 lower(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
inline Vec3 upper(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
// Expects a unit vector. Crossing with z would vanish for a vertical n, so within about 26 degrees
// of vertical the x axis takes over.
inline Vec3 perpendicular(Vec3 n) { return unit(cross(n, std::abs(n.z) < .9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0})); }
constexpr Vec3 grey(float level) { return {level, level, level}; }
// The weights add up to 1, so a grey keeps its own level.
inline float luminance(Vec3 color) { return dot(color, {.27f, .62f, .11f}); }

inline float radians(float degrees) { return degrees * kPi / 180; }
inline float saturate(float x) { return std::min(std::max(x, 0.f), 1.f); }
// The cast cuts towards zero, so a negative value with a fraction needs one less: -1.25 is cut to
// -1 and becomes -2, while -2 stays. The value must fit an int.
inline int floorInt(float x) { return static_cast<int>(x) - (x < static_cast<float>(static_cast<int>(x))); }
inline float fraction(float x) { return x - static_cast<float>(floorInt(x)); }
/// Rises smoothly from 0 at `from` to 1 at `to`, which may lie either way round.
inline float ramp(float from, float to, float x) {
  // With the ends reversed both differences change sign: ramp(10, 0, 2) gives t = -8 / -10 = .8,
  // and so .896. The ends must differ.
  const float t = saturate((x - from) / (to - from));
  return t * t * (3 - 2 * t);
}
template <class T>
T mix(T a, T b, float t) {
  return a + (b - a) * t;
}

struct Bounds {
  // Starts inside out, so that the first point added becomes both corners, and empty() can tell by
  // the order of the corners.
  Vec3 low = grey(kFar), high = grey(-kFar);
  void add(Vec3 p) { low = lower(low, p), high = upper(high, p); }
  void add(const Bounds& b) { low = lower(low, b.low), high = upper(high, b.high); }
  bool empty() const { return low.x > high.x; }
  Vec3 centre() const { return (low + high) * .5f; }
  Vec3 size() const { return high - low; }
  // Bits 0, 1 and 2 of i choose the high side in x, y and z: corner 5 is high in x, low in y and
  // high in z.
  Vec3 corner(int i) const { return {i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z}; }
  // Boxes that merely share a face count as touching.
  bool touches(const Bounds& b) const {
    return low.x <= b.high.x && low.y <= b.high.y && low.z <= b.high.z && b.low.x <= high.x && b.low.y <= high.y &&
           b.low.z <= high.z;
  }
};

/// Local coordinates. The axes may be stretched or mirrored.
struct Frame {
  Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;

  Vec3 direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  Vec3 point(Vec3 p) const { return origin + direction(p); }
  // Cross products of the axes keep a normal square to its surface under stretching, where
  // direction() would not. With x doubled, the normal (1, 1, 0) becomes (1, 2, 0) before unit(),
  // still square to the stretched edge (2, -1, 0). Mirroring flips the sign.
  Vec3 normal(Vec3 n) const { return unit(cross(y, z) * n.x + cross(z, x) * n.y + cross(x, y) * n.z); }
  // The right-hand frame applies first: (a * b).point(p) equals a.point(b.point(p)).
  Frame operator*(const Frame& f) const { return {direction(f.x), direction(f.y), direction(f.z), point(f.origin)}; }
  Frame inverse() const {
    // The volume spanned by the axes; it must not be zero, so a flattened frame has no inverse.
    const float volume = dot(x, cross(y, z));
    const Vec3 a = cross(y, z) / volume, b = cross(z, x) / volume, c = cross(x, y) / volume;
    // a, b and c are the rows of the inverse, so each new axis collects one component from all
    // three.
    Frame back{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    // direction() ignores the origin, so it can be used here before the origin is set.
    back.origin = -back.direction(origin);
    return back;
  }

  static Frame at(Vec3 p) { return {.origin = p}; }
  static Frame scaled(Vec3 k) { return {{k.x, 0, 0}, {0, k.y, 0}, {0, 0, k.z}, {}}; }
  /// Anticlockwise, seen from above.
  static Frame turned(float degrees) {
    const float c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    return {{c, s, 0}, {-s, c, 0}, {0, 0, 1}, {}};
  }
  /// The top tips towards the front.
  static Frame tilted(float degrees) {
    const float c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    return {{1, 0, 0}, {0, c, s}, {0, -s, c}, {}};
  }
  /// The top tips to the right.
  static Frame rolled(float degrees) {
    const float c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    return {{c, 0, -s}, {0, 1, 0}, {s, 0, c}, {}};
  }
};

struct Ray {
  Vec3 from, along;
  Vec3 at(float distance) const { return from + along * distance; }
};

/// A running 64-bit digest: the source of every seed and of every cache key.
struct Digest {
  std::uint64_t value = 0x243f6a8885a308d3;

  // Each step mixes in the value left by the last, so the same words in another order give another
  // digest.
  Digest& word(std::uint64_t w) {
    value = (value ^ w) * 0x9e3779b97f4a7c15;
    value = (value ^ (value >> 29)) * 0xbf58476d1ce4e5b9;
    value ^= value >> 32;
    return *this;
  }
  Digest& text(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size(); at += 8) {
      std::uint64_t w = 0;
      // The last piece may be shorter than eight bytes; the rest of w stays zero.
      std::memcpy(&w, bytes.data() + at, std::min<std::size_t>(8, bytes.size() - at));
      word(w);
    }
    // The length tells apart texts that differ only in trailing zero bytes, which the padding
    // would make equal.
    return word(bytes.size());
  }
  /// For values made of four-byte fields alone, which have no padding.
  template <class T>
  requires std::is_trivially_copyable_v<T> Digest& plain(const T& object) {
    return text({reinterpret_cast<const char*>(&object), sizeof object});
  }
  /// The next number of a fixed sequence in [0, 1).
  float chance() { return static_cast<float>(word(1).value >> 40) / (1 << 24); }
};

/// A fixed scatter in [0, 1) over the whole-number grid.
inline float scatter(int x, int y, std::uint32_t seed = 0) {
  // Unsigned arithmetic wraps, so negative coordinates are fine.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u + static_cast<std::uint32_t>(y) * 0xd8163841u + seed;
  h = (h ^ (h >> 15)) * 0x2c1b3c6du;
  h = (h ^ (h >> 12)) * 0x297a2d39u;
  return static_cast<float>((h ^ (h >> 15)) >> 8) / (1 << 24);
}

}  // namespace sets
