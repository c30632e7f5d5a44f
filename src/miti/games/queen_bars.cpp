/*
 * Each bar is one column of an n-queens board, and `re` holds the row of the queen in it. A click
 * passes from `solve` to `push`, which moves one bar on, tests the whole board and perhaps calls
 * `switchOn`, which sets the state of another puzzle, the console. `showMiti` draws everything
 * from `re` and `zt`, so both must be up to date before it runs.
 */
#include "miti/games/queen_bars.h"

#include "miti/games/sev_seg_led.h"
#include "miti/greeter.h"
#include "shell/main_screen.h"

namespace merrowin {
namespace {

constexpr int kDoorConsole = 27;
constexpr int kTelevision = 40;
constexpr std::string_view kSwitchedOn = "密码正确，电视机被打开了……";

/// The first two columns of one of the two solutions.
std::vector<int> openingOfFour() { return Greeter::random(2) == 0 ? std::vector{1, 3} : std::vector{2, 0}; }

}  // namespace

_37_FourQueens::_37_FourQueens() : QueenBars(37, 4, openingOfFour(), {kTelevision, 1}) {}

// Each of the rows 1 to 4 begins exactly one solution.
_38_SixQueens::_38_SixQueens() : QueenBars(kIndex, 6, {Greeter::random(4) + 1}, {kDoorConsole, 0}) {}

QueenBars::QueenBars(int index, int bars, std::vector<int> fixedRows, Console console)
    : Miti(index), bars_(bars), fixedBars_(static_cast<int>(fixedRows.size())), console_(console) {
  // The count of fixed bars was taken in the initializer list, before this pads the list with row
  // 0 for the bars that can move.
  fixedRows.resize(static_cast<std::size_t>(bars));
  re = Value::listOf(fixedRows);
}

SavedShape QueenBars::savedShape() const {
  return {.zt = Shape::integer(Unsolved, Solved), .re = Shape::list(bars_, Shape::integer(0, bars_ - 1))};
}

std::vector<Square> QueenBars::queens() const {
  std::vector<Square> squares;
  squares.reserve(static_cast<std::size_t>(bars_));
  for (int bar = 0; bar < bars_; ++bar) squares.push_back({re[bar].integer(), bar});
  return squares;
}

void QueenBars::showMiti() {
  const Clip box = area();
  if (!box) return;
  const std::string_view word = zt == Solved ? " ON" : "OFF";
  // `set_char` looks at the start of what is left of the word. The space in " ON" matches no
  // letter, so that digit stays dark.
  for (int place = 0; place < 3; ++place) {
    sev_seg_led digit;
    digit.set_char(word.substr(place));
    digit.display(box.part("seg", place), zt);
  }
  const std::vector<Square> all = queens();
  for (const Square queen : all) {
    const Clip bar = box.part("bar", queen.column);
    // Rows count from 0 but frames from 1, so a queen in row 3 shows frame 4.
    bar.gotoAndStop(queen.row + 1);
    bar["mc"].gotoAndStop(isAttacked(queen, all) ? 2 : 1);
  }
}

void QueenBars::solve(Point at) {
  if (closeUp(at) != Click::Inside) return;
  if (zt == Solved) return say(kSwitchedOn);
  say("");
  for (int bar = 0; bar < bars_; ++bar) {
    if (area().part("bar", bar).hitBox(at)) return push(bar);
  }
}

void QueenBars::push(int bar) {
  if (bar < fixedBars_) return say("这排按钮按不动……", "lock");
  // The row wraps round: with four bars, a queen in row 3 goes back to row 0.
  re.at(bar) = (re[bar].integer() + 1) % bars_;
  if (allAtPeace(queens())) {
    switchOn();
  } else {
    play("select");
  }
  showMiti();
}

void QueenBars::f_ok() {
  if (console_.index != kTelevision) switchOn();
}

void QueenBars::switchOn() {
  zt = Solved;
  // The console gets its state before it is drawn, or it would still show the old one.
  Miti& console = Main::miti(console_.index);
  console.zt = console_.zt;
  console.showMiti();
  say(kSwitchedOn, "unlock");
}

}  // namespace merrowin
