/*
 * Runs a digit puzzle in which `zt` is both the stage and, in the first three stages, the index of
 * the target row. A click in solve() either turns a digit, which also refreshes the results in row
 * 0, or submits the grid. A submission must satisfy ff_re() and passes() before f_ok() advances
 * the stage and prepares the next one. The last target is drawn at random, but checked against the
 * row 2 that the player left behind.
 */
#include "miti/games/adder.h"

#include <numeric>

#include "juqing/movie/change.h"
#include "juqing/plot.h"
#include "miti/greeter.h"
#include "shell/main_screen.h"
#include "world/door.h"

namespace merrowin {
namespace {

using Row = _78_4L::Row;

constexpr int kRows = 4;
constexpr int kColumns = 6;
constexpr int kResults = 0;

/// The base row, which is also the constant term of every column, and the targets of the stages 1 and 2.
const std::array<Row, 3> da{Row{7, 2, 0, 1, 3, 1}, Row{3, 6, 8, 5, 4, 7}, Row{5, 9, 2, 6, 4, 8}};

constexpr int kHint = 26;
constexpr int kPhone = 81;
constexpr int kDistressSignal = 83;
constexpr int kTelevision = 86;
constexpr int kDoor = 23;

bool isDigit(int number) { return number >= 0 && number <= 9; }

Row anyDigits() { return Greeter::rndArray(Greeter::range(), kColumns); }

}  // namespace

_78_4L::_78_4L() : Miti(kIndex) {
  re = Value::listOf(anyDigits());
  re_arr = Value::filled(kRows, Value::filled(kColumns, 0));
}

// Row 0 holds computed numbers, so it needs a wider range than the digits: a column can fall to 0
// + 0 + 0 - 9 = -9, and the first stage can sum to 5 * 9 = 45.
SavedShape _78_4L::savedShape() const {
  const Shape digits = Shape::list(kColumns, Shape::integer(0, 9));
  return {Shape::integer(Summing, Solved), digits,
          Shape::tuple({Shape::list(kColumns, Shape::integer(-9, 99)), digits, digits, digits})};
}

bool _78_4L::editable(int row, int column) const {
  switch (zt) {
    case Summing: return row == kResults && column > 0;
    case FirstRow: return row == 1;
    case SecondRow: return row == 2 || row == 3;
    case ThirdRow: return row == 1 || row == 3;
    default: return false;
  }
}

// The first stage asks for the base row itself, whose first number is the sum of the others: 2 + 0
// + 1 + 3 + 1 = 7.
Row _78_4L::target() const { return zt == ThirdRow ? re.integers() : da.at(zt); }

void _78_4L::showMiti() {
  for (const Clip& grid : faces()) {
    for (int i = 0; i < kRows * kColumns; ++i) {
      const int number = cell(i / kColumns, i % kColumns);
      const TextField digit = grid.part("b", i).field("t");
      digit.setText(std::to_string(number));
      // Green can be turned, white is a plain digit, and red is a result outside 0 to 9, which
      // passes() refuses after the first stage.
      digit.setColor(editable(i / kColumns, i % kColumns) ? 0x00FF00 : isDigit(number) ? 0xFFFFFF : 0xFF0000);
    }
  }
  label().findField("t").setText(Value::listOf(da[SecondRow]).join());
}

void _78_4L::solve(Point at) {
  if (zt == Solved || !area().visibleAndHit(at)) return;
  if (const auto hit = firstHit(area(), "b", kRows * kColumns, at)) {
    turn(*hit / kColumns, *hit % kColumns);
  } else if (const Clip ok = area()["ok"]; ok.hit(at)) {
    ok.gotoAndPlay(2);
    // Correct digits still get the wrong-code message while ff_re() does not hold.
    if (ff_re() && passes()) {
      f_ok();
    } else {
      say(kWrongCode, "lock");
    }
  }
  showMiti();
}

void _78_4L::turn(int row, int column) {
  if (!editable(row, column)) return say("这个按钮按不动……", "lock");
  re_arr.at(row).at(column) = (cell(row, column) + 1) % 10;
  play("btn1");
  if (zt == Summing) {
    const Row top = re_arr[kResults].integers();
    // The sum starts at the second column, since the first one receives it.
    re_arr.at(kResults).at(0) = std::accumulate(top.begin() + 1, top.end(), 0);
  } else {
    // Columns do not affect one another, so refreshing the turned one is enough.
    re_arr.at(kResults).at(column) = da[0][column] + cell(1, column) + cell(2, column) - cell(3, column);
  }
}

// After the first stage the row must differ from the target by one constant. For target 3 6 8 5 4
// 7, row 1 may be 2 5 7 4 3 6: each difference is 1, and the results 9 7 7 5 6 7 are all digits.
bool _78_4L::passes() const {
  const Row wanted = target();
  if (zt == Summing) return re_arr[kResults].integers() == wanted;
  return std::ranges::all_of(Greeter::range(kColumns), [&](int column) {
    return isDigit(cell(kResults, column)) && wanted[column] - cell(zt, column) == wanted[0] - cell(zt, 0);
  });
}

bool _78_4L::ff_re() {
  if (zt == Summing) return Main::plot(Plot::kHints).seen(kHint);
  return zt != ThirdRow || Main::miti(kDistressSignal).zt != 0;
}

void _78_4L::f_ok() {
  if (zt == Solved) return;
  say("密码正确。", "on");
  Main::miti(kPhone).re.at(1) = 0;
  ++zt;
  if (zt == FirstRow) {
    Main::miti(kTelevision).zt = 1;
    re_arr = Value::filled(kRows, Value::filled(kColumns, 0));
    // With rows 1 to 3 at zero, the base row is exactly what the column formula gives. The step to
    // SecondRow clears nothing, so row 1 keeps its digits.
    re_arr.at(kResults) = Value::listOf(da[0]);
  } else if (zt == ThirdRow) {
    drawLastTarget();
  } else if (zt == Solved) {
    Main::door().openPassage(kDoor);
    Change::start(index);
  }
}

// Tries each constant that two digits can differ by. With base 7, row 2 at 5 and row 3 at 3, the
// column gives 9 and passes with 0 in row 1; with row 2 at 6 it gives 10, which row 1 cannot
// lower.
bool _78_4L::canBeMatched(const Row& target, const Row& secondRow) {
  return std::ranges::any_of(Greeter::range(-9, 10), [&](int constant) {
    return std::ranges::all_of(Greeter::range(kColumns), [&](int column) {
      const int third = target[column] - constant;
      // Row 1 can add up to 9, and nothing can take any more away.
      return isDigit(third) && std::abs(da[0][column] + secondRow[column] - third) <= 9;
    });
  });
}

// The draws are bounded, and the fallback of nines can always be met with 9 throughout row 3: the
// columns then lie between 0 + 0 - 9 = -9 and 7 + 9 - 9 = 7, within reach of row 1.
void _78_4L::drawLastTarget() {
  constexpr int kMostDraws = 1000;
  for (int draws = 0; draws < kMostDraws; ++draws) {
    re = Value::listOf(anyDigits());
    if (canBeMatched(re.integers(), re_arr[SecondRow].integers())) return;
  }
  // Taking nine from every column always leaves something that row 1 can make a digit.
  re = Value::filled(kColumns, 9);
}

}  // namespace merrowin
