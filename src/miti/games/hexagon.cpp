/*
 * Runs a wall of 19 turning tiles and the cabinet that it unlocks. A click in the close-up goes to
 * `touch`, which lays a held tile in an empty slot or turns a laid one, and then tests `ff_re`;
 * with the close-up hidden, a click on the cabinet goes to `tryCabinet`. `zt` sets what a click
 * may do, and its order matters, as states are compared by size. `Line::index` picks the route,
 * and with it the label, the tiles needed and the test.
 */
#include "miti/games/hexagon.h"

#include <array>

#include "item/ids.h"
#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "miti/greeter.h"
#include "shell/main_screen.h"

namespace merrowin {
namespace {

constexpr int kCells = 19;
constexpr int kTurns = 6;
constexpr int kEmpty = -1;
constexpr int kDoor = 279;
constexpr std::string_view kCabinetUnlocked = "密码正确！柜门解锁了。";

/// The slots, each with the tile that has its picture.
struct Slot {
  int cell;
  int item;
};
constexpr std::array<Slot, 4> item_index{{{0, 147}, {6, 148}, {9, 146}, {12, 149}}};

/// Route 2 has one tile. An odd turn of it in the middle leads the pipe from A into the one to M.
constexpr int kShortRoute = 2;
constexpr int kMiddle = 9;
constexpr std::array kUnturned{10, 14, 15, 16, 17, 18};
/// Its pipe is straight, so it fits both ways round.
constexpr int kStraight = 13;

bool shortVariant() { return Line::index == kShortRoute; }

Clip cabinet() { return Main::view().find("c_m104"); }

}  // namespace

_104_6B::_104_6B() : Miti(104) {
  zt = TilesMissing;
  re = Value::listOf(Greeter::range(kCells));
  re_arr = Value::listOf(Greeter::rndArray(Greeter::range(kTurns), kCells));
  for (const Slot& slot : item_index) re.at(slot.cell) = re_arr.at(slot.cell) = kEmpty;
}

SavedShape _104_6B::savedShape() const {
  return {Shape::integer(TilesMissing, CabinetOpen), Shape::list(kCells, Shape::integer(kEmpty, kCells - 1)),
          Shape::list(kCells, Shape::integer(kEmpty, kTurns - 1))};
}

void _104_6B::showMiti() {
  for (const Clip& wall : faces()) {
    for (int cell = 0; cell < kCells; ++cell) {
      const Clip tile = wall.find("b", cell);
      // Frame 1 is the empty slot, so picture 0 is on frame 2. An empty slot's turn of -1 is
      // raised to 0 for the rotation; a turn of 2 gives 120 degrees.
      tile.gotoAndStop(turnOf(cell) == kEmpty ? 1 : re[cell].integer() + 2);
      tile.setRotation(std::max(turnOf(cell), 0) * 360.0 / kTurns);
    }
  }
  // TilesMissing and Turning share frame 1; Solved shows frame 2 and CabinetOpen frame 3.
  cabinet().gotoAndStop(std::max<int>(zt, Turning) + 1);
  cabinet().findField("t").setText(shortVariant() ? "A~M" : "S~A\nM~E\nP~L");
  label().setVisible(shortVariant());
}

void _104_6B::solve(Point at) {
  const Click click = closeUp(at);
  if (click == Click::Closed && zt == Turning) returnTiles();
  if (click == Click::Inside) {
    say("");
    if (const auto cell = firstHit(area(), "b", kCells, at)) touch(*cell);
  } else if (!area().visible() && cabinet().visibleAndHit(at)) {
    tryCabinet();
  } else if (click == Click::Elsewhere) {
    return;
  }
  showMiti();
}

void _104_6B::touch(int cell) {
  if (zt >= Solved) return say(kCabinetUnlocked);
  if (turnOf(cell) == kEmpty) {
    insertTile(cell);
  } else if (zt == Turning) {
    re_arr.at(cell) = (turnOf(cell) + 1) % kTurns;
    play("lock");
  }
  // A tile is laid at turn 0, so laying the last one can solve the wall by itself.
  if (zt == Turning && ff_re()) f_ok();
}

void _104_6B::insertTile(int cell) {
  const Item* tile = heldItem();
  if (!tile || tile->link != items::kind::kHexTile) return;
  re.at(cell) = tile->m_index;
  re_arr.at(cell) = 0;
  Wpl::subItem(tile->index);
  if (shortVariant() || !re_arr.contains(kEmpty)) zt = Turning;
  play("lock");
  say("放入了瓷砖。", "on");
}

void _104_6B::returnTiles() {
  for (const Slot& slot : item_index) {
    // A tile may lie in a slot other than its own, so it is looked up by its picture: 9 is item
    // 146 wherever it lies. If `gt` answers false, the tile stays in the wall.
    const auto tile = std::ranges::find(item_index, re[slot.cell].integer(), &Slot::cell);
    if (tile == item_index.end() || !Main::item(tile->item).gt()) continue;
    re.at(slot.cell) = re_arr.at(slot.cell) = kEmpty;
    zt = TilesMissing;
  }
}

bool _104_6B::ff_re() {
  if (!shortVariant()) return re_arr == Value::filled(kCells, 0);
  // An empty middle needs no test of its own: -1 % 2 is -1, not 1. Turns 1, 3 and 5 pass there,
  // and 0 and 3 for the straight pipe.
  return turnOf(kMiddle) % 2 == 1 && turnOf(kStraight) % 3 == 0 &&
         std::ranges::all_of(kUnturned, [this](int cell) { return turnOf(cell) == 0; });
}

void _104_6B::f_ok() {
  zt = Solved;
  say(kCabinetUnlocked, "unlock");
}

void _104_6B::tryCabinet() {
  if (zt < Solved) return say("锁住了。", "lock");
  if (zt == CabinetOpen) return;
  zt = CabinetOpen;
  play("on");
  openPassage(kDoor);
}

}  // namespace merrowin
