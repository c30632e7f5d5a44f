#pragma once

#include "miti/games/queens.h"
#include "miti/miti.h"

namespace merrowin {

/// A xiangqi board whose six pieces move anywhere, and must come to stand as six queens in its middle.
class _39_Xiangqi final : public Miti {
 public:
  enum State { Unsolved, Solved };

  _39_Xiangqi();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  bool ff_re() override;
  void f_ok() override;

 private:
  int pieceOn(Square square) const { return re_arr[square.row][square.column].integer(); }
  void put(Square square, int piece) { re_arr.at(square.row).at(square.column) = piece; }
  void setUp();
  std::optional<Square> squareAt(Point at) const;
  void touch(std::optional<Square> square);
  void move(Square from, Square to);
  bool standAsQueens() const;

  std::optional<Square> selected_;
};

}  // namespace merrowin
