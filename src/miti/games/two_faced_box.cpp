/*
 * The box has two puzzles, one on each face, and `re` says which face is up. That value also
 * indexes `re_arr` and the answers in `da`, so the order of the faces must agree in all three. A
 * click on the disc tests the face that is up: a right answer opens the box through `f_ok`, and a
 * wrong one turns the disc to the other face. Solving either face ends both puzzles.
 */
#include "miti/games/two_faced_box.h"

#include <algorithm>
#include <array>

#include "core/text.h"
#include "item/ids.h"
#include "item/item.h"
#include "juqing/line.h"
#include "juqing/plot.h"
#include "shell/main_screen.h"

namespace merrowin {
namespace {

constexpr int kPlaces = 4;
constexpr int kFixedSlots = 2;
constexpr int kNoBlock = 0;
constexpr int kLargestOnWheel = 12;
constexpr int kScrollRead = 2;
constexpr double kDegreesPerFrame = 4;
constexpr double kUnbearablePain = 100;

/// A block is known by the number of its hexagram.
struct Block {
  int number;
  int item;
};
constexpr std::array<Block, 6> item_index{{{11, 136}, {12, 137}, {41, 138}, {42, 139}, {1, 140}, {2, 141}}};

/// After 泰 and 否, another pair of opposites. By face.
const std::array<Value, 2> da{Value{"11124142", "11124241", "111212"}, Value{"111212", "111221"}};

}  // namespace

_102_YYY::_102_YYY() : Miti(102) {
  re = Blocks;
  // The blocks in the four slots, the numbers on the four wheels, and whether the scroll has been
  // read.
  re_arr = {{11, 12, kNoBlock, kNoBlock}, {11, 0, 0, 0}, 0};
}

SavedShape _102_YYY::savedShape() const {
  Value::List numbers{kNoBlock};
  for (const Block& block : item_index) numbers.emplace_back(block.number);
  return {Shape::integer(Shut, OpenedByWheels), Shape::integer(Blocks, Wheels),
          Shape::tuple({Shape::list(kPlaces, Shape::oneOf(numbers)),
                        Shape::list(kPlaces, Shape::integer(0, kLargestOnWheel)), Shape::integer(0, 1)})};
}

void _102_YYY::showMiti() {
  if (area()) {
    showBox(area());
    showItem();
  }
  const bool seesThings = Line::index == cast::Linglong && Plot::pain[cast::Linglong] >= kUnbearablePain;
  // Once set, this stays set, so the wheels can still be solved after the pain has eased.
  if (seesThings && label()) re_arr.at(kScrollRead) = 1;
  label()["t"].setVisible(seesThings);
}

void _102_YYY::showBox(const Clip& box) const {
  box.gotoAndStop(zt + 1);
  box["yyy.by"].setVisible(zt != OpenedByBlocks);
  box["yyy.hy"].setVisible(zt != OpenedByWheels);
  for (int place = 0; place < kPlaces; ++place) {
    const Clip slot = box.part("b", place);
    const int block = re_arr[Blocks][place].integer();
    slot.setVisible(face() == Blocks);
    // The block's number serves as its frame. An empty slot has no frame of its own and is made
    // transparent instead.
    slot.gotoAndStop(block);
    slot.setAlpha(block == kNoBlock ? 0 : 1);
    const TextField wheel = box.field("t", place);
    wheel.setVisible(face() == Wheels);
    // Padding is for show: a wheel at 1 reads "01", but `ff_re` joins it as "1".
    wheel.setText(text::padded(re_arr[Wheels][place].integer(), 2));
  }
}

void _102_YYY::solve(Point at) {
  if (closeUp(at) != Click::Inside) return;
  if (zt != Shut) {
    // A message that is already showing is left alone.
    if (Main::messageLine().empty()) say("谜题已破解。");
    return;
  }
  say("");
  // Both branches return before the redraw below, as `f_ok` and `turnDisc` each do their own.
  if (area()["yyy.mc"].hit(at)) return ff_re() ? f_ok() : startTurning();
  if (face() == Blocks) {
    // The first two slots hold their blocks for good, so the search covers slots 2 and 3.
    if (const auto slot = firstHit(area(), "b", kPlaces - kFixedSlots, at, kFixedSlots)) touchSlot(*slot);
  } else if (const auto wheel = firstHit(area(), "t", kPlaces, at)) {
    turnWheel(*wheel);
  }
  showMiti();
}

void _102_YYY::startTurning() {
  // Keeps clicks out while the disc turns; `turnDisc` must set the state back at the end.
  Main::zt = Main::Locked;
  play("挪动");
  turning_ = area().onFrame([this] { turnDisc(); });
}

void _102_YYY::turnDisc() {
  const Clip disc = area()["yyy"];
  disc.setRotation(disc.rotation() - kDegreesPerFrame);
  // A full turn takes 90 frames of 4 degrees. The step has to divide 360, or the rotation would
  // miss 0 and the turn would not end here.
  if (disc.rotation() != 0) return;
  turning_.reset();
  Main::zt = Main::CloseUp;
  re = face() == Blocks ? Wheels : Blocks;
  showMiti();
  play("on");
}

void _102_YYY::touchSlot(int slot) {
  const Item* offered = heldItem();
  // An empty hand passes, as that is how a block is taken out.
  if (offered && offered->link != items::kind::kBlock) return;
  const auto old = std::ranges::find(item_index, re_arr[Blocks][slot].integer(), &Block::number);
  // The slot changes after the trade has gone through, so a block is never both in the slot and
  // with the player.
  if (!trade(old == item_index.end() ? items::kNone : old->item)) return;
  re_arr.at(Blocks).at(slot) = offered ? offered->yj_index : kNoBlock;
  if (offered) say("装入方块。", old == item_index.end() ? "lock" : "");
}

void _102_YYY::turnWheel(int wheel) {
  if (wheel == 0) return say("这个按钮按不动……");
  // Thirteen positions: 12 is followed by 0.
  re_arr.at(Wheels).at(wheel) = (re_arr[Wheels][wheel].integer() + 1) % (kLargestOnWheel + 1);
  play("btn1");
}

bool _102_YYY::ff_re() {
  // The numbers are joined without separators: slots 11, 12, 41 and 42 give "11124142". The wheels
  // count for nothing until the scroll has been read.
  return da[face()].contains(re_arr[face()].join()) && (face() == Blocks || re_arr[kScrollRead] == 1);
}

void _102_YYY::f_ok() {
  // Which face was solved decides the frame and which part of the disc `showBox` hides.
  zt = face() == Blocks ? OpenedByBlocks : OpenedByWheels;
  showMiti();
  say("答案正确。", "on");
}

}  // namespace merrowin
