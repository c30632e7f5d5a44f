#pragma once

#include "miti/miti.h"

namespace merrowin {

/// Nineteen tiles that turn, four of which must be found first. Their pipes, joined up, unlock a cabinet.
/// `re_arr` is each cell's turn in sixths, or -1 for an empty slot; `re` is the picture that each cell shows.
class _104_6B final : public Miti {
 public:
  enum State { TilesMissing = -1, Turning, Solved, CabinetOpen };

  _104_6B();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  bool ff_re() override;
  void f_ok() override;

 private:
  int turnOf(int cell) const { return re_arr[cell].integer(); }
  void touch(int cell);
  void insertTile(int cell);
  void returnTiles();
  void tryCabinet();
};

}  // namespace merrowin
