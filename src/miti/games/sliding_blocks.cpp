/*
 * The puzzle runs in two stages on one board. While `zt` is `Sliding`, clicks select and move
 * blocks or handle the strip, and every change goes through `store`, which keeps `re_arr` and `re`
 * in step. Once every target holds a block's origin, `finishSliding` moves on to `Picking`, where
 * `pick` gathers room numbers and compares them with the rooms visited. The picks and the list of
 * visited rooms are renewed by `showMiti`, so a redraw also starts the picking afresh.
 */
#include "miti/games/sliding_blocks.h"

#include <cmath>

#include "item/ids.h"
#include "item/item.h"
#include "item/wpl.h"
#include "juqing/movie/change.h"
#include "miti/greeter.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/map.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr double kCell = 30;
// These two lists follow the board's rows in `re_arr`, at indices 8 and 9.
constexpr int kVisited = BlockBoard::kRows;
constexpr int kPicked = BlockBoard::kRows + 1;
constexpr int kFewestRooms = 5;
constexpr int kFirstRoom = 21;
constexpr int kLastRoom = 29;
constexpr int kSuiteDoor = 57;
constexpr int kMirrorDoor = 215;
constexpr int kMirror = 42;

struct Target {
  Square square;
  int room;
  std::string_view caption;
};
// The room that a block stands for comes from the target it lies on, not from the block itself.
// Room 0 marks a target that matches no visited room, as those start at 21.
constexpr std::array<Target, BlockBoard::kBlocks> yxi{{
    {{0, 1}, 21, "601卧"},
    {{0, 4}, 22, "602卧"},
    {{2, 0}, 25, "走廊"},
    {{3, 1}, 23, "601"},
    {{3, 4}, 28, "1号梯"},
    {{3, 5}, 29, "2号梯"},
    {{4, 4}, 24, "602"},
    {{5, 0}, 26, "603"},
    {{5, 2}, 27, "604"},
    {{6, 4}, 0, "天井"},
}};

Point cornerOf(Square square) { return {square.column * kCell, square.row * kCell}; }

BlockBoard boardIn(const Value& rows) {
  BlockBoard::Cells cells{};
  for (int row = 0; row < BlockBoard::kRows; ++row) {
    for (int column = 0; column < BlockBoard::kColumns; ++column) cells[row][column] = rows[row][column].integer();
  }
  return BlockBoard(cells);
}

void markTargets(const Clip& plan) {
  for (int number = 0; number < std::ssize(yxi); ++number) {
    const Clip mark = plan.find("goal", number);
    mark.moveTo(cornerOf(yxi[number].square));
    mark.field("t").setText(yxi[number].caption);
  }
}

}  // namespace

_35_HuaRongDao::_35_HuaRongDao() : Miti(35) {
  // All entries must exist before `store` and `showMiti` write to them by index.
  re_arr = Value::filled(kPicked + 1, Value::emptyList());
  store(BlockBoard::atStart());
}

SavedShape _35_HuaRongDao::savedShape() const {
  std::vector entries(BlockBoard::kRows, Shape::list(BlockBoard::kColumns, Shape::integer(0, 19)));
  // The resize leaves the board rows as they are and appends the shapes of the two room lists,
  // which may be empty.
  entries.resize(kPicked + 1, Shape::list(0, 100, Shape::integer(0, kLastRoom)));
  return {Shape::integer(Sliding, Solved), Shape::boolean(),
          Shape::tuple(entries).where([](const Value& rows) { return boardIn(rows).isSound(); })};
}

BlockBoard _35_HuaRongDao::board() const { return boardIn(re_arr); }

void _35_HuaRongDao::store(const BlockBoard& board) {
  for (int row = 0; row < BlockBoard::kRows; ++row) re_arr.at(row) = Value::listOf(board.cells()[row]);
  // Derived from the board, so that `ff_re` can't disagree with where the strip is.
  re = board.originOf(BlockBoard::kStrip).has_value();
}

void _35_HuaRongDao::showMiti() {
  if (faces().empty()) return;
  for (const Clip& face : faces()) {
    markTargets(face.find("map"));
    markTargets(face.find("plan"));
    for (int block = 0; block < BlockBoard::kBlocks; ++block) {
      const auto origin = board().originOf(block);
      const Clip piece = face.find("map.m", block);
      piece.setVisible(origin.has_value());
      // A strip that is out has no origin. Its hidden clip is parked in the top left corner.
      piece.moveTo(cornerOf(origin.value_or(Square())));
      // Undoes the fading by which `pick` marks a block as pressed.
      piece.setAlpha(1);
    }
  }
  // The rooms are in ascending order, which `pick` relies on when it compares them with its sorted
  // picks.
  std::vector<int> visited = Greeter::range(kFirstRoom, kLastRoom + 1);
  std::erase_if(visited, [](int room) { return !Main::map().visited(room); });
  re_arr.at(kVisited) = Value::listOf(visited);
  // Picks don't outlast a redraw, so `pick` must not call `showMiti` while a code is still being
  // entered.
  re_arr.at(kPicked) = Value::emptyList();
  spot().setVisible(Main::world == worlds::kNormal);
}

void _35_HuaRongDao::solve(Point at) {
  const Click click = closeUp(at, {.refusal = zt == Solved ? std::optional("机关已破解。") : std::nullopt});
  if (click == Click::Opened || click == Click::Closed) {
    // Opening or closing drops the selection and, through the redraw, a half-entered code.
    select(std::nullopt);
    showMiti();
  }
  if (click != Click::Inside) return;
  say("");
  if (zt == Sliding) return slide(at);
  if (zt == Picking) pick(at);
}

std::optional<int> _35_HuaRongDao::blockAt(Point at) const {
  for (int block = 0; block < BlockBoard::kBlocks; ++block) {
    if (map().part("m", block).visibleAndHit(at)) return block;
  }
  return std::nullopt;
}

void _35_HuaRongDao::slide(Point at) {
  if (!map().hit(at)) return select(std::nullopt);
  const Point local = map().toLocal(at);
  // Rows come from y and columns from x: a click at x 40, y 95 falls in row 3, column 1.
  const Square square{static_cast<int>(std::floor(local.y / kCell)), static_cast<int>(std::floor(local.x / kCell))};
  const auto block = blockAt(at);

  // The order of the cases matters. A chip that doesn't fit falls through to the cases below, but
  // `insertStrip` has by then cleared the selection, so `moveTowards` would do nothing.
  if (holding(items::kWoodenChip) && insertStrip(square.row)) {
    say("放入木片。", "on");
  } else if (block == BlockBoard::kStrip && !heldItem()) {
    takeStrip();
  } else if (block) {
    select(block);
  } else {
    moveTowards(square);
  }
  showMiti();
  // Tested on the stored board after each click on it, whichever block lies on which target.
  if (std::ranges::all_of(yxi, [this](const Target& target) { return board().holdsOrigin(target.square); }))
    finishSliding();
}

bool _35_HuaRongDao::insertStrip(int row) {
  select(std::nullopt);
  BlockBoard changed = board();
  // The strip goes in from column 0 of the clicked row. `changed` is a copy, so a refusal leaves
  // the stored board alone, and the chip is used up after the board is stored.
  if (changed.originOf(BlockBoard::kStrip) || !changed.place(BlockBoard::kStrip, {row, 0})) return false;
  store(changed);
  Wpl::subItem(items::kWoodenChip);
  return true;
}

void _35_HuaRongDao::takeStrip() {
  select(std::nullopt);
  // The strip stays on the board unless the item is obtained, so it can't be lost.
  if (!Main::item(items::kWoodenChip).gt()) return;
  BlockBoard changed = board();
  changed.lift(BlockBoard::kStrip);
  store(changed);
}

void _35_HuaRongDao::moveTowards(Square square) {
  if (!selected_) return;
  BlockBoard changed = board();
  for (const BlockBoard::Move& move : changed.movesOf(*selected_)) {
    // A move is chosen by a click on a cell that the block would newly enter, which are the cells
    // that `select` highlights.
    if (!move.entered.contains(square)) continue;
    changed.move(*selected_, move.step);
    store(changed);
    play("lock");
    // Selecting the same block again replaces the highlights, since its possible moves have
    // changed with its place.
    return select(selected_);
  }
}

void _35_HuaRongDao::select(std::optional<int> block) {
  selected_ = block;
  const Clip marks = map()["marks"];
  for (const Clip& mark : marks.children()) mark.remove();
  if (!block) return;
  for (const auto& [step, entered] : board().movesOf(*block)) {
    const Point corner = cornerOf(entered.origin);
    // A move entering two cells side by side from row 2, column 1 is drawn at x 30, y 60, 60 wide
    // and 30 high.
    marks.addRect({corner.x, corner.y, entered.width * kCell, entered.height * kCell}, 0xFFFFFF).setAlpha(0.3);
  }
}

void _35_HuaRongDao::finishSliding() {
  zt = Picking;
  Main::door().openPassage(kSuiteDoor);
  say("密码正确，门锁解除。", "unlock");
  select(std::nullopt);
  closeCloseUp();
}

void _35_HuaRongDao::pick(Point at) {
  const auto block = blockAt(at);
  const Clip piece = block ? map().part("m", *block) : Clip();
  // Skips a block already pressed, whose alpha is 0.8. It must also catch a click that hit no
  // block, as `*block` is read below: that rests on an empty clip having an alpha below 1.
  if (piece.alpha() < 1) return;
  const auto target = std::ranges::find(yxi, board().originOf(*block), &Target::square);
  re_arr.at(kPicked).push(target != yxi.end() ? target->room : 0);

  // The code is judged once as many blocks are pressed as rooms were visited, but not before the
  // fifth. With seven rooms visited, that is at the seventh press; with three, at the fifth, and
  // then `ff_re` fails it.
  if (re_arr[kPicked].size() < std::max(re_arr[kVisited].size(), kFewestRooms)) {
    piece.setAlpha(0.8);
    // The picks are sorted first, so the order of pressing doesn't matter.
    play("select");
  } else if (ff_re() && Greeter::arrSort(re_arr[kPicked].integers()) == re_arr[kVisited].integers()) {
    f_ok();
  } else {
    // The redraw empties the picks and restores the faded blocks for another try.
    showMiti();
    say(kWrongCode, "lock");
  }
}

bool _35_HuaRongDao::ff_re() { return re.truthy() && re_arr[kVisited].size() >= kFewestRooms; }

void _35_HuaRongDao::f_ok() {
  // Solved for the player before the blocks were slid home, it opens what sliding them would have opened too.
  if (zt == Sliding) Main::door().openPassage(kSuiteDoor);
  zt = Solved;
  closeCloseUp();
  say("密码正确。", "on");
  // The mirror's state is set before the scene starts.
  Main::miti(kMirror).zt = 1;
  Main::door().openPassage(kMirrorDoor);
  Change::start(kMirror);
}

}  // namespace merrowin
