#pragma once

#include <algorithm>
#include <cstdlib>
#include <span>

namespace merrowin {

/// A cell of a board.
struct Square {
  int row = 0;
  int column = 0;

  bool operator==(const Square&) const = default;
};

/// Whether a queen on this square shares a row, a column or a diagonal with another of the queens.
inline bool isAttacked(Square queen, std::span<const Square> queens) {
  return std::ranges::any_of(queens, [queen](Square other) {
    const int down = std::abs(other.row - queen.row);
    const int across = std::abs(other.column - queen.column);
    return other != queen && (down == 0 || across == 0 || down == across);
  });
}

inline bool allAtPeace(std::span<const Square> queens) {
  return std::ranges::none_of(queens, [queens](Square queen) { return isAttacked(queen, queens); });
}

}  // namespace merrowin
