#pragma once

#include "miti/games/block_board.h"
#include "miti/miti.h"

namespace merrowin {

/// The board in the hotel's corridor. First its blocks are slid onto ten marked cells, then those are pressed whose
/// cells name the rooms that the player has been in.
///
/// `re` tells whether the strip is in. `re_arr` is the board's eight rows, the rooms visited and the rooms picked.
class _35_HuaRongDao final : public Miti {
 public:
  enum State { Sliding, Picking, Solved };

  _35_HuaRongDao();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  bool ff_re() override;
  void f_ok() override;

 private:
  BlockBoard board() const;
  void store(const BlockBoard& board);
  Clip map() const { return area()["map"]; }
  std::optional<int> blockAt(Point at) const;

  void slide(Point at);
  bool insertStrip(int row);
  void takeStrip();
  void moveTowards(Square square);
  void select(std::optional<int> block);
  void finishSliding();
  void pick(Point at);

  std::optional<int> selected_;
};

}  // namespace merrowin
