/*
 * Clicks here move room objects from state to state, mostly when the held item is the right one.
 * Each `solve` first checks that the click lands on the object, then tests the state together with
 * `heldItem()` or `holding`, and finally changes the state, speaks or plays a sound. The states
 * live in `zt`, except that the minibars keep a row for each room in `re_arr` and a tap changes
 * the `zt` of the held container. A state that hands out an item advances only after `gt()` has
 * reported success.
 */
#include "miti/scenery/objects.h"

#include <algorithm>

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/plot.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kHatch = 203;
constexpr int kHotelRoute = 2;
constexpr int kSuite601 = 23;
constexpr int kSuite602 = 24;
constexpr int kOfficeStory = 40;
constexpr int kParcelScene = 5;

struct Tap {
  int room;
  items::beaker::Content liquid;
};
// `solve` takes the first row whose room is the current one, so a second row for the same room
// would have no effect.
constexpr Tap kTaps[] = {{162, items::beaker::Water},
                         {63, items::beaker::Red},
                         {73, items::beaker::Yellow},
                         {83, items::beaker::Blue},
                         {93, items::beaker::White}};

}  // namespace

void StagedObject::showMiti() {
  for (const Clip& face : faces()) face.gotoAndStop(zt + 1);
}

void _9_HandWheel::solve(Point at) {
  static constexpr std::string_view kInfo[] = {"一条水管，上面有个孔洞。", "安装手轮。",
                                               "转动手轮后，似乎把什么关闭了。"};
  if (!area().visible() || !area()["mc"].hit(at)) return;
  // The two branches exclude each other, so the click that fits the wheel does not turn it as
  // well; that takes another click.
  if (zt == Bare && holding(items::kHandWheel)) {
    zt = WheelOn;
    showMiti();
    Wpl::subItem(items::kHandWheel);
    play("on");
  } else if (zt == WheelOn) {
    zt = Turned;
    play("挪动");
  }
  // The text is chosen after the change: fitting the wheel moves `zt` from 0 to 1 and already
  // speaks `kInfo[1]`. The array therefore needs a text for each state, in the order of the enum.
  say(kInfo[zt]);
}

void _25_Box::solve(Point at) {
  if (!area().visibleAndHit(at)) return;
  if (zt == Sealed && holding(items::kKeyOfFright)) {
    Wpl::sub_now_item();
    zt = CutOpen;
    // Taking the content needs a later click with an empty hand, and the office story must be at
    // the parcel scene.
    say("使用钥匙割开了封条。", "on");
  } else if (zt == CutOpen && !heldItem() && Main::plot(kOfficeStory).starts(kParcelScene) == 1) {
    // If `gt()` fails, the box stays `CutOpen` and the next click can try again. `Emptied` is 3,
    // so the box then shows frame 4 and skips frame 3.
    if (Main::item(items::kDollHead).gt()) zt = Emptied;
  }
  showMiti();
}

void _68_CabinetDoor::showMiti() {
  StagedObject::showMiti();
  // The passage is opened on redraw and not in `solve`, so a cabinet restored as `Open` opens it
  // too. A hatch in the state `Held` is left alone.
  if (zt == Open && Main::door().state(kHatch) != DoorState::Held) Main::door().openPassage(kHatch);
}

// Two clicks are needed after the key is in hand: the first goes from `Locked` to `Unlocked`, the
// second to `Open`, for which no item is asked. An open cabinet ignores clicks.
void _68_CabinetDoor::solve(Point at) {
  if (zt == Open || !area().visibleAndHit(at)) return;
  if (zt == Unlocked) {
    zt = Open;
    play("on");
  } else if (holding(items::kRedKey)) {
    Wpl::sub_now_item();
    zt = Unlocked;
    say("柜子解锁了。", "unlock");
  } else {
    say("锁住了。需要<font color='#00ff00'>【诺丝之匙】</font>", "lock");
  }
  showMiti();
}

void _10_Piano::showMiti() {
  // On the hotel route the world decides the state at every redraw and overwrites what was stored.
  // On other routes `zt` stays as the cord or the saved game left it.
  if (area() && Line::index == kHotelRoute) zt = Main::world == worlds::kNormal ? Powered : Dead;
}

void _10_Piano::solve(Point at) {
  if (Main::zt != Main::Exploring || !area().visibleAndHit(at)) return;
  const bool normal = Main::world == worlds::kNormal;
  if (zt == Dead && normal && holding(items::kPowerCord)) {
    zt = Powered;
    Wpl::subItem(items::kPowerCord);
    return say("接上了电源。", "on");
  }
  // A dead piano is called broken in the normal world, and on the hotel route in any world.
  // Elsewhere it gets the plain text: `Dead` in the past on route 1 makes `silent` false.
  const bool silent = zt == Dead && (normal || Line::index == kHotelRoute);
  say(silent ? "一架电钢琴，但无法工作。" : "一架电钢琴。");
}

// The order of the rows matters, since `solve` picks row 0 or 1 by the room and does not look the
// room up in them.
_41_Cabinet::_41_Cabinet() : Miti(41) { re_arr = {Value{Locked, kSuite601}, Value{Locked, kSuite602}}; }

SavedShape _41_Cabinet::savedShape() const {
  // A row is a state from 0 to 3 followed by its own fixed room number, so rows in the wrong order
  // do not fit the shape.
  const auto in = [](int room) { return Shape::tuple({Shape::integer(Locked, OneLeft), Shape::exactly(room)}); };
  return {.re_arr = Shape::tuple({in(kSuite601), in(kSuite602)})};
}

void _41_Cabinet::solve(Point at) {
  if (!area().visibleAndHit(at)) return;
  // A reference into `re_arr`, so assigning to `state` below changes the stored row. Any room but
  // suite 602 uses row 0.
  Value& state = re_arr.at(Room::room == kSuite602 ? 1 : 0).at(0);
  if (state == Locked) return say("柜门锁住了。", "lock");
  if (state == Emptied) return say("柜里没东西了。");
  // Suite 602 yields twice, going from `Stocked` (1) to `OneLeft` (3) to `Emptied` (2), while
  // suite 601 goes from 1 straight to 2. A failed `gt()` leaves the state as it was.
  if (Main::item(items::kDollLeftArm).gt()) state = state == Stocked && Room::room == kSuite602 ? OneLeft : Emptied;
}

void _62_Water::solve(Point at) {
  if (!area().visibleAndHit(at)) return;
  say("水龙头。");
  Item* container = heldItem();
  if (!container || container->link != items::kind::kContainer) return;
  // A beaker is filled only when empty, so one liquid does not replace another.
  if (container->zt != items::beaker::Empty) {
    Wpl::sub_now_item();
    return say("烧杯已盛有药剂。");
  }
  // In a room without a row the beaker stays empty, but the call after this block is still made.
  if (const auto* tap = std::ranges::find(kTaps, Room::room, &Tap::room); tap != std::end(kTaps)) {
    container->zt = tap->liquid;
  }
  Wpl::f_ck();
}

}  // namespace merrowin
