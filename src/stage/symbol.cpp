#include "stage/symbol.h"

#include <algorithm>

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
  return index / 8 < bits.size() && (bits[index / 8] >> (index % 8) & 1) != 0;
}

}  // namespace merrowin::art
