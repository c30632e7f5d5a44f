#pragma once

#include <array>
#include <optional>
#include <vector>

#include "miti/games/queens.h"

namespace merrowin {

/// Blocks that slide on a board of 8 rows by 6 columns.
class BlockBoard {
 public:
  static constexpr int kRows = 8;
  static constexpr int kColumns = 6;
  static constexpr int kBlocks = 10;
  /// The wooden strip, a whole row wide. It is the one block that can be off the board.
  static constexpr int kStrip = 9;

  /// A cell is empty, covered, or `kOrigin + k`: the top left cell of block k.
  static constexpr int kEmpty = 0;
  static constexpr int kCovered = 1;
  static constexpr int kOrigin = 10;
  using Cells = std::array<std::array<int, kColumns>, kRows>;

  struct Area {
    Square origin;
    int width;
    int height;

    bool contains(Square square) const;
  };
  struct Move {
    Square step;
    /// The cells that the block moves into.
    Area entered;
  };

  static BlockBoard atStart();
  explicit BlockBoard(const Cells& cells) : cells_(cells) {}

  const Cells& cells() const { return cells_; }
  /// Whether the cells are what whole blocks, each once and none on another, would make them.
  bool isSound() const;
  std::optional<Square> originOf(int block) const;
  bool holdsOrigin(Square square) const { return cells_[square.row][square.column] >= kOrigin; }

  std::vector<Move> movesOf(int block) const;
  void move(int block, Square step);
  /// Answers false, and does nothing, when the block does not fit there.
  bool place(int block, Square origin);
  void lift(int block);

 private:
  bool isFree(const Area& area) const;
  void fill(const Area& area, int value);

  Cells cells_;
};

}  // namespace merrowin
