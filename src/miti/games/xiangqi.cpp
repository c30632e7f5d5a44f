/*
 * Runs a board puzzle in which one click selects a piece and the next moves it to another square.
 * solve() turns the point into a square, touch() chooses between selecting and moving, and move()
 * rewrites the board and then tests for the solution. The board is kept in `re_arr` as rows of
 * piece numbers; the selection is held apart and is not part of the saved shape. State changes
 * come first, and showMiti() then draws them.
 */
#include "miti/games/xiangqi.h"

#include <array>
#include <utility>

#include "juqing/movie/change.h"
#include "miti/games/queen_bars.h"
#include "miti/scenery/hidden_items.h"
#include "shell/main_screen.h"

namespace merrowin {
namespace {

constexpr int kRows = 10;
constexpr int kColumns = 9;
constexpr int kLockedCabinet = 0;

/// A piece is 1 to 7 for red and 11 to 17 for black.
constexpr int kEmpty = 0;
constexpr int kEmptyFrame = 41;
// Piece numbers double as frame numbers: piece 13 shows frame 13, or frame 33 while selected. The
// highest selected frame is 37, so the empty frame 41 stays clear of them.
constexpr int kSelectedFrames = 20;
// Each entry is {{row, column}, piece}. standAsQueens() takes the number of pieces it requires
// from the length of this list.
constexpr std::pair<Square, int> kStart[] = {{{0, 2}, 13}, {{0, 4}, 11}, {{6, 2}, 7},
                                             {{6, 8}, 17}, {{9, 5}, 1},  {{9, 8}, 6}};

// 7 / 10 gives 0 for red and 17 / 10 gives 1 for black. An empty square also gives 0, so test for
// kEmpty first.
int sideOf(int piece) { return piece / 10; }

// Needs a real piece: 13 picks list 1, entry 2, which is 象, while kEmpty would ask for entry -1
// and make at() throw.
std::string quotedName(int piece) {
  constexpr std::array<std::array<std::string_view, 7>, 2> kNames{
      {{"帅", "仕", "相", "马", "车", "炮", "兵"}, {"将", "士", "象", "马", "车", "炮", "卒"}}};
  return "'" + std::string(kNames.at(sideOf(piece)).at(piece % 10 - 1)) + "'";
}

std::vector<Square> allSquares() {
  std::vector<Square> squares;
  squares.reserve(std::size_t{kRows} * kColumns);
  for (int i = 0; i < kRows * kColumns; ++i) squares.push_back({i / kColumns, i % kColumns});
  return squares;
}

Clip cell(const Clip& board, Square square) { return board.find("q" + std::to_string(square.row), square.column); }

// Both coordinates must lie in 2 to 7, a field of 6 by 6: {6, 2} is inside and {9, 5} is not.
bool inTheMiddle(Square square) {
  return std::min(square.row, square.column) >= 2 && std::max(square.row, square.column) <= 7;
}

}  // namespace

_39_Xiangqi::_39_Xiangqi() : Miti(39) { setUp(); }

SavedShape _39_Xiangqi::savedShape() const {
  const Shape piece = Shape::integer(kEmpty, 7) | Shape::integer(11, 17);
  return {.zt = Shape::integer(Unsolved, Solved), .re_arr = Shape::list(kRows, Shape::list(kColumns, piece))};
}

void _39_Xiangqi::setUp() {
  re_arr = Value::filled(kRows, Value::filled(kColumns, kEmpty));
  for (const auto& [square, piece] : kStart) put(square, piece);
  selected_.reset();
}

void _39_Xiangqi::showMiti() {
  for (const Clip& board : faces()) {
    for (const Square square : allSquares()) {
      const int piece = pieceOn(square);
      cell(board, square)
          .gotoAndStop(piece == kEmpty ? kEmptyFrame : piece + (square == selected_ ? kSelectedFrames : 0));
    }
  }
}

void _39_Xiangqi::solve(Point at) {
  const Click click = closeUp(at);
  // Opening an unsolved board puts the pieces back at the start, which also undoes captures. A
  // solved board keeps its final position.
  if (click == Click::Opened && zt == Unsolved) {
    setUp();
    showMiti();
  }
  if (click != Click::Inside) return;
  if (zt == Solved) return say("已解开谜题。");
  say("");
  touch(squareAt(at));
  showMiti();
}

std::optional<Square> _39_Xiangqi::squareAt(Point at) const {
  const Clip board = area();
  for (const Square square : allSquares()) {
    if (cell(board, square).hit(at)) return square;
  }
  return std::nullopt;
}

void _39_Xiangqi::touch(std::optional<Square> square) {
  // The selection is taken off before anything is decided, so a click on the same square or
  // between squares simply deselects.
  const std::optional<Square> from = std::exchange(selected_, std::nullopt);
  if (!square || square == from) return;
  const int piece = pieceOn(*square);
  // With 13 selected, a click on 11 selects that instead, as both are black, while a click on 7
  // falls through to a capture.
  if (piece != kEmpty && (!from || sideOf(piece) == sideOf(pieceOn(*from)))) {
    selected_ = square;
    play("select");
  } else if (from) {
    move(*from, *square);
  }
}

void _39_Xiangqi::move(Square from, Square to) {
  const int mover = pieceOn(from);
  // Both squares are read before either is written, or the captured piece would be lost.
  const int captured = pieceOn(to);
  put(from, kEmpty);
  put(to, mover);
  // A capture cannot solve the puzzle, since standAsQueens() wants all six pieces; only reopening
  // the board brings the lost one back.
  if (captured != kEmpty) return say(quotedName(mover) + " 吃掉了 " + quotedName(captured), "on");
  // The position is tested only as a move ends. If the other puzzle is still unsolved then, a
  // right position has no effect until a later move ends in one.
  if (standAsQueens() && ff_re()) return f_ok();
  play("lock");
}

bool _39_Xiangqi::standAsQueens() const {
  std::vector<Square> pieces = allSquares();
  std::erase_if(pieces, [this](Square square) { return pieceOn(square) == kEmpty; });
  return pieces.size() == std::size(kStart) && std::ranges::all_of(pieces, inTheMiddle) && allAtPeace(pieces);
}

bool _39_Xiangqi::ff_re() { return Main::miti(_38_SixQueens::kIndex).zt == QueenBars::Solved; }

void _39_Xiangqi::f_ok() {
  zt = Solved;
  Main::miti(_56_HiddenItem::kIndex).re_arr.at(kLockedCabinet) = _56_HiddenItem::Full;
  say("谜题已解开。", "on");
  // The cut-away ends in free exploration, which a close-up left open would block.
  closeCloseUp();
  Change::start(index);
}

}  // namespace merrowin
