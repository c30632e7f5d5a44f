/*
 * Finds where a ray meets a scene's triangles. The trace method walks the tree with its own stack,
 * tests the four boxes of a node together and hands leaves to intersect. Both work on one nearest
 * hit, whose distance shrinks with every find and so rules out boxes and triangles further on. The
 * caller's accept test can turn a triangle down, and the search then goes on as if it had been
 * missed.
 */
#pragma once

#include <span>
#include <vector>

#include "scene.h"

namespace sets {

struct Hit {
  int triangle = -1;
  float distance = kFar;
  explicit operator bool() const { return triangle >= 0; }
};

/// A tree of boxes over a scene's triangles, four wide so that a ray tests four things at once.
class Bvh {
 public:
  explicit Bvh(const std::vector<Triangle>& triangles);

  /// The nearest hit within `limit` that `accept(triangle, distance)` agrees to; with `kAny`, the first one found.
  template <bool kAny, class Accept>
  Hit trace(const Ray& ray, float limit, const Accept& accept) const;

 private:
  using Four = float __attribute__((vector_size(16)));
  struct Node {
    Four side[2][3];  ///< Low and high, by axis.
    int child[4];     ///< A node, or the complement of a leaf.
  };
  struct Leaf {
    Four corner[3], first[3], second[3];
    int triangle[4];
  };
  struct Item {
    Bounds bounds;
    int triangle;
  };

  int grow(std::span<Item> items, const std::vector<Triangle>& triangles, int depth);
  static std::size_t split(std::span<Item> items, int depth);
  template <class Accept>
  static void intersect(const Leaf& leaf, const Ray& ray, Hit& nearest, const Accept& accept);

  static Four least(Four a, Four b) { return a < b ? a : b; }
  static Four most(Four a, Four b) { return a > b ? a : b; }
  // Packs four comparison results into bits 0 to 3. A true lane has all its bits set, so its sign
  // bit will do for SSE, and '& 4' leaves exactly 4 for lane 2.
  template <class Truths>
  static unsigned lanes(Truths truths) {
#ifdef __SSE__
    return __builtin_ia32_movmskps(reinterpret_cast<Four>(truths));
#else
    return (truths[0] & 1) | (truths[1] & 2) | (truths[2] & 4) | (truths[3] & 8);
#endif
  }

  std::vector<Node> nodes_;
  std::vector<Leaf> leaves_;
  int root_;
};

template <class Accept>
inline void Bvh::intersect(const Leaf& leaf, const Ray& ray, Hit& nearest, const Accept& accept) {
  // Lets a triangle reach a hair past its edges, so that a ray along a shared edge does not slip
  // between two neighbours.
  constexpr float kSlack = 2e-5f;
  const Four *a = leaf.first, *b = leaf.second;
  const Vec3 d = ray.along;
  const Four px = d.y * b[2] - d.z * b[1], py = d.z * b[0] - d.x * b[2], pz = d.x * b[1] - d.y * b[0];
  // The sign is not tested, so triangles are hit from both sides. For a ray parallel to the plane
  // this is infinite, and the comparisons below fail.
  const Four scale = 1 / (a[0] * px + a[1] * py + a[2] * pz);
  const Four sx = ray.from.x - leaf.corner[0], sy = ray.from.y - leaf.corner[1], sz = ray.from.z - leaf.corner[2];
  const Four qx = sy * a[2] - sz * a[1], qy = sz * a[0] - sx * a[2], qz = sx * a[1] - sy * a[0];
  const Four u = (sx * px + sy * py + sz * pz) * scale, v = (d.x * qx + d.y * qy + d.z * qz) * scale;
  const Four t = (b[0] * qx + b[1] * qy + b[2] * qz) * scale;
  unsigned hits =
      lanes((u >= -kSlack) & (v >= -kSlack) & (u + v <= 1 + kSlack) & (t > 0) & (t < nearest.distance + .01f));
  for (; hits; hits &= hits - 1) {
    const int i = __builtin_ctz(hits);
    // Of two faces in one plane the later wins, so that flush details never shimmer.
    const bool tie = nearest && std::abs(t[i] - nearest.distance) < .01f;
    // With triangle 7 found at 100, triangle 3 at 99.995 is a tie and loses by its lower index.
    // The accept test comes last and is asked only about triangles that would win.
    if ((tie ? leaf.triangle[i] > nearest.triangle : t[i] < nearest.distance) && accept(leaf.triangle[i], t[i]))
      nearest = {leaf.triangle[i], t[i]};
  }
}

template <bool kAny, class Accept>
Hit Bvh::trace(const Ray& ray, float limit, const Accept& accept) const {
  // Keeps the reciprocal finite; a zero direction would otherwise give NaN for an origin right on
  // a box's side.
  const auto reciprocal = [](float x) { return 1 / (std::abs(x) < 1e-9f ? 1e-9f : x); };
  const Vec3 inverse{reciprocal(ray.along.x), reciprocal(ray.along.y), reciprocal(ray.along.z)};
  const int nx = inverse.x < 0, ny = inverse.y < 0, nz = inverse.z < 0;
  struct Waiting {
    int child;
    // Visiting a node removes one entry and adds at most four, so the stack grows by three a level
    // and 192 entries last for 63 levels.
    float distance;
  } stack[192];
  int top = 0;
  stack[top++] = {root_, 0};
  // Starts without a triangle but with the limit as its distance, so nothing beyond the limit is
  // ever considered.
  Hit nearest{-1, limit};
  while (top > 0) {
    const Waiting next = stack[--top];
    // A nearer hit may have turned up since this entry was pushed.
    if (next.distance > nearest.distance) continue;
    if (next.child < 0) {
      intersect(leaves_[~next.child], ray, nearest, accept);
      if (kAny && nearest) break;
      continue;
    }
    const Node& node = nodes_[next.child];
    const auto cross = [&](int side, int axis) { return (node.side[side][axis] - ray.from[axis]) * inverse[axis]; };
    // Boxes count as entered .02 early, which is more than the .01 that makes a tie, so a flush
    // triangle in another box is still reached.
    const Four enter = most(most(cross(nx, 0), cross(ny, 1)), most(cross(nz, 2), Four{})) - .02f;
    const Four leave =
        least(least(cross(1 - nx, 0), cross(1 - ny, 1)), least(cross(1 - nz, 2), Four{} + nearest.distance));
    const int first = top;
    for (unsigned hits = lanes(enter <= leave); hits; hits &= hits - 1) {
      const int i = __builtin_ctz(hits);
      int at = top++;
      // Moves nearer children above farther ones, so the nearest is visited first and its hits
      // prune the rest. When any hit will do, the order is not worth its cost.
      for (; !kAny && at > first && stack[at - 1].distance < enter[i]; --at) stack[at] = stack[at - 1];
      stack[at] = {node.child[i], enter[i]};
    }
  }
  return nearest ? nearest : Hit{};
}

}  // namespace sets
