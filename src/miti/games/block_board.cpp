/*
 * Keeps a sliding-block board as a grid of numbers, from which the position of each block is read
 * back when needed. A block is its marked top left cell plus the cells it covers, with sizes taken
 * from a fixed table. movesOf() finds the free single steps, and move() carries one out by lifting
 * the block and placing it again.
 */
#include "miti/games/block_board.h"

namespace merrowin {
namespace {

BlockBoard::Area areaOf(int block, Square origin) {
  // Each pair is width, then height, in order of block number.
  constexpr std::array<std::pair<int, int>, BlockBoard::kBlocks> kSizes{
      {{3, 2}, {3, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 3}, {1, 1}, {1, 1}, {2, 3}, {6, 1}}};
  return {origin, kSizes[block].first, kSizes[block].second};
}

}  // namespace

bool BlockBoard::Area::contains(Square square) const {
  return square.row >= origin.row && square.row < origin.row + height && square.column >= origin.column &&
         square.column < origin.column + width;
}

BlockBoard BlockBoard::atStart() {
  return BlockBoard(Cells{{
      {11, 1, 1, 12, 1, 17},
      {1, 1, 1, 1, 1, 0},
      {10, 1, 1, 0, 13, 1},
      {1, 1, 1, 16, 1, 1},
      {0, 0, 0, 0, 0, 0},
      {15, 1, 18, 1, 14, 1},
      {1, 1, 1, 1, 1, 1},
      {1, 1, 1, 1, 0, 0},
  }});
}

// Rebuilds the board from the origins found and compares the two. Overlaps and blocks over the
// edge fail in place(); stray covered cells or a second copy of an origin show up in the
// comparison. Only the strip may be missing.
bool BlockBoard::isSound() const {
  BlockBoard rebuilt(Cells{});
  for (int block = 0; block < kBlocks; ++block) {
    const auto origin = originOf(block);
    if (origin ? !rebuilt.place(block, *origin) : block != kStrip) return false;
  }
  return rebuilt.cells_ == cells_;
}

std::optional<Square> BlockBoard::originOf(int block) const {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (cells_[row][column] == kOrigin + block) return Square{row, column};
    }
  }
  return std::nullopt;
}

std::vector<BlockBoard::Move> BlockBoard::movesOf(int block) const {
  const auto origin = originOf(block);
  if (!origin) return {};
  const auto [row, column] = *origin;
  const Area own = areaOf(block, *origin);
  // Only the newly entered cells are tested, because the block's own cells count as filled. A 2 by
  // 2 block at row 0, column 0 that steps right enters column 2 in rows 0 and 1.
  std::vector<Move> moves{{{0, -1}, {{row, column - 1}, 1, own.height}},
                          {{0, 1}, {{row, column + own.width}, 1, own.height}},
                          {{-1, 0}, {{row - 1, column}, own.width, 1}},
                          {{1, 0}, {{row + own.height, column}, own.width, 1}}};
  std::erase_if(moves, [this](const Move& move) { return !isFree(move.entered); });
  return moves;
}

// The block must be on the board and the step one that movesOf() offers, as the answer of place()
// is not checked. Lifting comes first, since the old and new areas can overlap.
void BlockBoard::move(int block, Square step) {
  const Square origin = originOf(block).value();
  lift(block);
  place(block, {origin.row + step.row, origin.column + step.column});
}

bool BlockBoard::place(int block, Square origin) {
  const Area area = areaOf(block, origin);
  if (!isFree(area)) return false;
  // The origin is marked after the fill, which would otherwise overwrite it with kCovered.
  fill(area, kCovered);
  cells_[origin.row][origin.column] = kOrigin + block;
  return true;
}

void BlockBoard::lift(int block) {
  if (const auto origin = originOf(block)) fill(areaOf(block, *origin), kEmpty);
}

bool BlockBoard::isFree(const Area& area) const {
  const auto [top, left] = area.origin;
  // The bounds are checked before any row is touched, so movesOf() may ask about areas beyond the
  // edge.
  if (top < 0 || left < 0 || top + area.height > kRows || left + area.width > kColumns) return false;
  return std::all_of(cells_.begin() + top, cells_.begin() + top + area.height, [&](const auto& row) {
    return std::count(row.begin() + area.origin.column, row.begin() + area.origin.column + area.width, kEmpty) ==
           area.width;
  });
}

// Does not check the bounds itself: the area must lie wholly on the board.
void BlockBoard::fill(const Area& area, int value) {
  for (int row = 0; row < area.height; ++row) {
    std::fill_n(cells_[area.origin.row + row].begin() + area.origin.column, area.width, value);
  }
}

}  // namespace merrowin
