/*
 * Reads twelve stroke cells as a two-digit number: six cells for the tens, then six for the units.
 * `solve` steps a cell or, on the ok button, hands over to `judge`, which accepts the strokes of
 * any number from 1 to 64. The door is locked again when the close-up opens and on each redraw of
 * the panel outside a preview.
 */
#include "miti/games/number_glyphs.h"

#include <algorithm>
#include <array>

#include "miti/scenery/documents.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kCells = 12;
constexpr int kStrokes = 8;
constexpr int kHexagrams = 64;
constexpr int kDoor = 209;

/// Each digit's six cells, two to a row. The strokes 0 to 7 are: none ─ │ ┌ ┐ └ ┘ ┼
constexpr std::array<std::string_view, 10> num{"342256", "020202", "143651", "141716", "225702",
                                               "315416", "317456", "140202", "347756", "345716"};

// A number below ten gets a leading 0: 7 is `num[0]` and then `num[7]`, which makes 342256140202.
std::string strokesOf(int number) { return std::string(num[number / 10]) + std::string(num[number % 10]); }

void lockDoor() { Main::door().setPassage(kDoor, DoorState::Locked); }

}  // namespace

_96_NumberPazzle::_96_NumberPazzle() : Miti(96) { re_arr = Value::filled(kCells, 0); }

SavedShape _96_NumberPazzle::savedShape() const {
  return {.re_arr = Shape::list(kCells, Shape::integer(0, kStrokes - 1))};
}

void _96_NumberPazzle::showMiti() {
  // A redraw without a panel must not reach `lockDoor`, so the door keeps its state there.
  if (faces().empty()) return;
  showStrokes();
  if (!Room::previewing()) lockDoor();
  spot().setVisible(Main::world == worlds::kNightmare);
}

void _96_NumberPazzle::showStrokes() const {
  for (const Clip& panel : faces()) {
    for (int cell = 0; cell < kCells; ++cell) panel.find("b", cell).gotoAndStop(re_arr[cell].integer() + 1);
  }
}

void _96_NumberPazzle::solve(Point at) {
  const Click click = closeUp(at);
  if (click == Click::Opened) lockDoor();
  if (click != Click::Inside) return;
  if (const auto cell = firstHit(area(), "b", kCells, at)) {
    re_arr.at(*cell) = (re_arr[*cell].integer() + 1) % kStrokes;
    showStrokes();
    play("btn1");
  } else if (const Clip ok = area()["ok"]; ok.hit(at)) {
    ok.gotoAndPlay(2);
    judge();
  }
}

void _96_NumberPazzle::judge() {
  for (int number = 1; number <= kHexagrams; ++number) {
    if (re_arr.join() != strokesOf(number)) continue;
    Main::door().openPassage(kDoor);
    say(kUnlocked, "unlock");
    return closeCloseUp();
  }
  // A wrong entry is overwritten with the strokes of the number after the current one, itself a
  // code that `judge` accepts: 5 gives 6, and 64 wraps round to 1.
  const std::string example = strokesOf(Main::miti<_94_64Gua>(_94_64Gua::kIndex).current() % kHexagrams + 1);
  for (int cell = 0; cell < kCells; ++cell) re_arr.at(cell) = example[cell] - '0';
  showMiti();
  say(kWrongCode, "lock");
}

}  // namespace merrowin
