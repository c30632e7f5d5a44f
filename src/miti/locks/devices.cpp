/*
 * Finds the lowest-numbered part whose bounds contain the point, so where bounds overlap the lower
 * number wins.
 */
#include "miti/locks/devices.h"

namespace merrowin {

std::optional<int> firstHitBox(const Clip& holder, std::string_view prefix, int count, Point at) {
  for (int number = 0; number < count; ++number) {
    if (holder.find(prefix, number).hitBox(at)) return number;
  }
  return std::nullopt;
}

}  // namespace merrowin
