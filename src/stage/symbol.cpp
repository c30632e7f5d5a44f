/*
 * Looks up what baked art holds at a given frame or grid cell, from frame ranges, packed bits and
 * sorted tween keys.
 */
#include "stage/symbol.h"

#include <algorithm>
#include <cmath>

namespace merrowin::art {

bool FrameSet::contains(int frame) const {
  return ranges.empty() || std::ranges::any_of(ranges, [frame](const auto& range) {
           return frame >= range.first && frame <= range.second;
         });
}

bool HitMask::at(int column, int row) const {
  if (column < 0 || column >= columns || row < 0 || row >= rows) return false;
  const auto index =
      static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
  // With 10 columns, cell (3, 1) has index 13, so bit 5 of byte 1. Cells past the end of a short
  // mask count as empty.
  return index / 8 < bits.size() && (bits[index / 8] >> (index % 8) & 1) != 0;
}

double Tween::valueAt(Track track, int frame, double withoutKeys) const {
  const std::vector<Key>& keys = tracks[track];
  if (keys.empty()) return withoutKeys;
  // A key exactly on the frame counts as `last`, giving t = 0. With ease, t = 0.25 becomes about
  // 0.156.
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  const double t = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
  return std::lerp(last.value, next->value, next->ease ? t * t * (3 - 2 * t) : t);
}

}  // namespace merrowin::art
