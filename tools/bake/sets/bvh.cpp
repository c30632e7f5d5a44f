/*
 * Builds the tree that rays walk. Every triangle becomes an item with a box, and grow parts the
 * items into up to four groups, recursing until a group fits a leaf of four. The groups are spans
 * of one array that split reorders in place, so no items are copied between levels but a span is
 * good only until its part is split again.
 */
#include "bvh.h"

namespace sets {
namespace {

constexpr int kBins = 10;
constexpr int kDeepest = 30;  ///< Below this the items are simply halved, which bounds a ray's stack.

float area(const Bounds& bounds) {
  const Vec3 s = bounds.size();
  return bounds.empty() ? 0 : s.x * s.y + s.y * s.z + s.z * s.x;
}

}  // namespace

Bvh::Bvh(const std::vector<Triangle>& triangles) {
  std::vector<Item> items(triangles.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i].triangle = static_cast<int>(i);
    for (const Vec3 point : triangles[i].point) items[i].bounds.add(point);
  }
  root_ = grow(items, triangles, 0);
}

/// Parts the items where the surface-area cost is least, and returns the size of the first part.
std::size_t Bvh::split(std::span<Item> items, int depth) {
  Bounds centres, whole;
  for (const Item& item : items) centres.add(item.bounds.centre()), whole.add(item.bounds);
  // The fourth "axis" is size: it lifts a room's walls to the top of the tree, away from the small things on them.
  const float wholeArea = std::max(area(whole), 1e-6f);
  // Bins run from 0 to 9. By size, an item with 1% of the whole area falls into bin 2, and from
  // 4.5% up all share bin 9. The small addend avoids dividing by zero when all the centres agree.
  const auto binOf = [&](const Item& item, int axis) {
    const float t = axis == 3 ? area(item.bounds) / wholeArea * 20
                              : (item.bounds.centre()[axis] - centres.low[axis]) / (centres.size()[axis] + 1e-4f);
    return std::min(static_cast<int>(t * kBins), kBins - 1);
  };
  float bestCost = kFar * kFar * kFar;
  int bestAxis = -1, bestBin = 0;
  for (int axis = 0; axis < 4 && depth < kDeepest; ++axis) {
    Bounds bins[kBins], side;
    std::size_t counts[kBins] = {}, count = 0;
    for (const Item& item : items) {
      const int bin = binOf(item, axis);
      bins[bin].add(item.bounds), ++counts[bin];
    }
    float above[kBins];
    for (int bin = kBins - 1; bin > 0; --bin) {
      side.add(bins[bin]), count += counts[bin];
      // Counts are rounded up to fours, because a leaf tests four triangles at once: five cost as
      // much as eight.
      above[bin] = area(side) * static_cast<float>((count + 3) / 4);
    }
    side = {}, count = 0;
    for (int bin = 0; bin + 1 < kBins; ++bin) {
      side.add(bins[bin]), count += counts[bin];
      const float cost = area(side) * static_cast<float>((count + 3) / 4) + above[bin + 1];
      // Neither side may be empty, or grow would recurse on the same items for ever.
      if (count > 0 && count < items.size() && cost < bestCost) bestCost = cost, bestAxis = axis, bestBin = bin;
    }
  }
  // Reached below the depth limit, or when no axis separates the items, as with many equal boxes.
  if (bestAxis < 0) return items.size() / 2;
  return std::partition(items.begin(), items.end(), [&](const Item& i) { return binOf(i, bestAxis) <= bestBin; }) -
         items.begin();
}

int Bvh::grow(std::span<Item> items, const std::vector<Triangle>& triangles, int depth) {
  if (items.size() <= 4) {
    // Lanes left at zero describe a triangle without area. Its test works out to NaN, which fails
    // every comparison, so short leaves and an empty scene need no special case.
    Leaf leaf{};
    for (std::size_t i = 0; i < items.size(); ++i) {
      const Vec3* p = triangles[leaf.triangle[i] = items[i].triangle].point;
      for (int axis = 0; axis < 3; ++axis) {
        leaf.corner[axis][i] = p[0][axis];
        leaf.first[axis][i] = p[1][axis] - p[0][axis];
        leaf.second[axis][i] = p[2][axis] - p[0][axis];
      }
    }
    leaves_.push_back(leaf);
    // The complement is always negative, leaf 0 being -1 and leaf 3 being -4, so it cannot be
    // mistaken for a node.
    return ~static_cast<int>(leaves_.size() - 1);
  }

  std::span<Item> parts[4] = {items};
  for (int count = 1; count < 4; ++count) {
    // Always parts the fullest group, so up to three cuts give four groups within one level of
    // depth.
    auto& largest = *std::ranges::max_element(parts, {}, [](auto part) { return part.size(); });
    if (largest.size() <= 4) break;
    const std::size_t first = split(largest, depth);
    parts[count] = largest.subspan(first);
    largest = largest.first(first);
  }
  Node node{};
  for (int i = 0; i < 4; ++i) {
    Bounds bounds;
    for (const Item& item : parts[i]) bounds.add(item.bounds);
    for (int axis = 0; axis < 3; ++axis)
      node.side[0][axis][i] = bounds.low[axis], node.side[1][axis][i] = bounds.high[axis];
    // An unused part keeps child 0, which is also a real node's index, so an empty box has to be
    // one that no ray enters.
    if (!parts[i].empty()) node.child[i] = grow(parts[i], triangles, depth + 1);
  }
  // Children are stored before their parent, so the root comes last. The node is built as a local
  // because the recursion may reallocate the list.
  nodes_.push_back(node);
  return static_cast<int>(nodes_.size() - 1);
}

}  // namespace sets
