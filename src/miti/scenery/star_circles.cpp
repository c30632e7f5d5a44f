/*
 * Six circles are drawn and operated from one shared list of states, whichever room shows them. In
 * the normal world and the past, a circle is activated by a burnt note or by turning flames where
 * it starts inactive, and then one doll part fills them all. In the nightmare each circle takes
 * its own part, checked against the order in `xr`, and the sixth right part opens the coffin. The
 * parts held there are kept in another object's `re_arr`, so both objects depend on that list's
 * layout. `zt` records how far the ordinary route has come.
 */
#include "miti/scenery/star_circles.h"

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/movie/change.h"
#include "miti/scenery/books.h"
#include "miti/scenery/coffin.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kCircles = 6;
constexpr int kFlames = 6;
constexpr int kLeanings = 4;
// One past the leanings 0 to 3, so it cannot be mistaken for one; it shows as frame 5.
constexpr int kNoMark = 4;

/// A circle's far end lies in the room of this much higher number.
constexpr int kFarEnd = 100;
// Pairs of near room and circle. Rooms 22 and 24 share circle 1, and so do their far ends 122 and
// 124.
constexpr std::pair<int, int> kRoomCircles[] = {{17, 0}, {22, 1}, {24, 1}, {35, 2}, {44, 3}, {54, 4}, {62, 5}};

constexpr int kApartmentRoute = 1;
constexpr int kMansionRoute = 5;
constexpr int kMansionRoom = 54;
/// Where the star drawn on the wall shows the candle's figure.
constexpr int kCandleRoom = 55;
constexpr int kHospitalRoute = 6;
constexpr int kHospitalRoom = 62;

constexpr int kMusicBox = 48;
constexpr int kTrialLog = 49;
constexpr int kCoffin = 16;
constexpr int kNoPart = -1;
/// The nightmare's coffin stands before this door of the sewer hall.
constexpr int kNightmareCoffinDoor = 117;
// One less than the head's index, so that subtracting it numbers the doll parts from 1, as `xr`
// does.
constexpr int kFirstDollItem = items::kDollHead - 1;
constexpr int kBooks = 64;
constexpr int kRoomOfTheFlameBook = 72;

// Gives the circle for either end, so rooms 54 and 154 both give 4. A room without a circle gives
// no value, and callers must test for that.
std::optional<int> circleHere() {
  for (const auto& [room, circle] : kRoomCircles) {
    if (Room::room == room || Room::room == room + kFarEnd) return circle;
  }
  return std::nullopt;
}

bool flameBookRead() { return Main::miti<_64_Book>(kBooks).wasRead(kRoomOfTheFlameBook); }

void turnToCircle() {
  // The camera is set before the turn. Room 124 keeps the one it has.
  if (Room::room != 124) Room::cam = Room::room == 22 ? 6 : 3;
  Main::room().turn({.sound = true});
}

}  // namespace

_1_Tunnel::_1_Tunnel() : Miti(kIndex) {
  // The last two circles start inactive because `offerNote` and `turnFlame` are there to activate
  // them; the first four can take a doll part at once.
  re = -1;
  re_arr = {{Active, Active, Active, Active, Inactive, Inactive}, Value::filled(kFlames, kNoMark)};
}

SavedShape _1_Tunnel::savedShape() const {
  return {.zt = Shape::integer(Untouched, Fed),
          .re = Shape::integer(-1, kCircles - 1),
          .re_arr = Shape::tuple({Shape::list(kCircles, Shape::integer(Inactive, Filled)),
                                  Shape::list(kFlames, Shape::integer(0, kNoMark))})};
}

void _1_Tunnel::showMiti() {
  if (Room::room == kCandleRoom) label().gotoAndStop(Game::AND ? 2 : 1);
  if (!area()) return;
  area().setVisible(Main::world == worlds::kNormal || Main::world == worlds::kNightmare ||
                    (Main::world == worlds::kPast && Line::index == kApartmentRoute));
  // The starting marks are set only while the first mark is still `kNoMark`, so a redraw does not
  // undo the player's turns. After activation the marks are `kNoMark` again, but `zt` is no longer
  // `Untouched`.
  if (Line::index == kHospitalRoute && Line::part == 0 && zt == Untouched && marks()[0] == kNoMark) {
    marks() = {3, 1, 3, 1, 3, 1};
  }
  if (const auto circle = circleHere()) showCircle(*circle);
}

void _1_Tunnel::showCircle(int circle) {
  const Clip ring = area();
  const int state = circles()[circle].integer();
  // A filled circle is a door, and the door's clip lies beneath it.
  ring.setTakesMouse(state != Filled || Main::world == worlds::kNightmare);
  ring.gotoAndStop(state + 1);
  // The far ends use frames 1 to 6 and the near ends 7 to 12: circle 4 shows frame 11 in room 54
  // and frame 5 in room 154.
  ring.find("mc.pic").gotoAndStop(circle + 1 + (Room::room < kFarEnd ? kCircles : 0));
  ring.find("mc.xg").setAlpha(1);
  ring.find("letter").setVisible(Line::index == kMansionRoute && zt == Untouched);

  const Clip fire = ring["star.fire"];
  // On the mansion route the flames appear only once the circle has been activated.
  fire.setVisible(Line::index != kMansionRoute || state != Inactive);
  for (int flame = 0; flame < kFlames; ++flame) fire.part("f", flame).gotoAndStop(marks()[flame].integer() + 1);
}

void _1_Tunnel::solve(Point at) {
  // The order is refreshed on every release, before anything can return, so `trialDollPart` finds
  // it set. Any variant but 1 or 2 leaves `xr` unchanged.
  const Value& variant = Main::miti(kMusicBox).re;
  if (variant == 1) xr = {3, 1, 5, 2, 6, 4};
  if (variant == 2) xr = {4, 6, 2, 5, 1, 3};

  if (Main::zt == Main::Exploring && label() && label().hitBox(at)) touchCandleFigure();
  if (Main::zt != Main::Exploring) return;
  if (spot().hit(at)) return turnToCircle();
  const auto circle = circleHere();
  if (!circle || at.y <= Main::kViewArea.y || !area().hit(at)) return;
  // The nightmare is handled apart from the circles' own states, so even a filled circle takes
  // part in the trial.
  if (Main::world == worlds::kNightmare) return trialDollPart(*circle);
  if (Main::world == worlds::kNormal || Main::world == worlds::kPast) touchCircle(*circle, at);
}

void _1_Tunnel::touchCandleFigure() const {
  say("一个六芒星法阵，似乎在暗示着什么……");
  // A readable note becomes burnt here, and that is the state `offerNote` asks for. The change is
  // made to the held item, which is why the method can be const.
  if (!holding(items::kNote) || heldItem()->zt != items::note::Readable) return;
  heldItem()->zt = items::note::Burnt;
  Wpl::f_ck();
}

void _1_Tunnel::touchCircle(int circle, Point at) {
  if (circles()[circle] == Active) return offerDollPart();
  // Only an inactive circle goes on; a filled one does nothing here.
  if (circles()[circle] != Inactive) return;
  // The two rooms differ, so at most one of these calls runs. Both are near ends, so the far ends
  // offer no way to activate a circle.
  if (Line::index == kMansionRoute && Room::room == kMansionRoom) offerNote(circle);
  if (Line::index == kHospitalRoute && Room::room == kHospitalRoom) turnFlame(circle, at);
}

void _1_Tunnel::offerNote(int circle) {
  if (!holding(items::kNote) || heldItem()->zt != items::note::Burnt) return say("看起来像是一个六芒星法阵……");
  Wpl::subItem(items::kNote);
  activate(circle);
  play("on");
}

void _1_Tunnel::turnFlame(int circle, Point at) {
  const auto flame = firstHit(area()["star.fire"], "f", kFlames, at);
  if (!flame) return;
  // Leanings go round from 3 to 0. From the starting marks 3, 1, 3, 1, 3, 1 the target 0, 2, 1, 3,
  // 2, 0 takes 1, 1, 2, 2, 3 and 3 turns.
  marks().at(*flame) = (marks()[*flame].integer() + 1) % kLeanings;
  play("on");
  // The right pattern has no effect unless the book from room 72 has been read.
  if (marks() != Value::listOf(kFlameTarget) || !flameBookRead()) return showMiti();
  // Cleared before `activate`, whose redraw then shows the flames without marks.
  marks() = Value::filled(kFlames, kNoMark);
  activate(circle);
}

void _1_Tunnel::activate(int circle) {
  circles().at(circle) = Active;
  // `zt` changes before the redraw, which hides the letter once the state is no longer
  // `Untouched`.
  zt = Activated;
  showMiti();
  say("法阵被激活了……");
}

void _1_Tunnel::offerDollPart() {
  const Item* part = heldItem();
  if (!part || part->link != items::kind::kDollPart) return say("无法通过，似乎还缺少点什么……");
  Wpl::subItem(part->index);
  // All six are filled at once, including circles that were never activated.
  circles() = Value::filled(kCircles, Filled);
  zt = Fed;
  showMiti();
  say("放入道具后，法阵中央出现了变化……", "on");
}

void _1_Tunnel::trialDollPart(int circle) {
  Value& held = heldParts();
  if (held[circle] != kNoPart) return say("放入道具后，法阵中央出现了变化……");
  const Item* part = heldItem();
  if (!part || part->link != items::kind::kDollPart) return say("无法通过，似乎还缺少点什么……");
  // With variant 1, circle 2 wants part 5, the item four places after the head.
  const int number = part->index - kFirstDollItem;
  // An order that was never chosen matches nothing.
  if (xr[circle] != number) {
    Wpl::sub_now_item();
    // One wrong part empties the other circles too, so the whole order must be started again.
    returnTrialParts();
    return say("无法通过，似乎还缺少点什么……", "lock");
  }
  Wpl::subItem(part->index);
  held.at(circle) = number;
  re = circle;
  say("放入道具后，法阵中央出现了变化……", "on");
  // The right part is stored first, so the sixth one leaves no `kNoPart` and opens the coffin in
  // the same click.
  if (!held.contains(kNoPart)) openCoffin();
}

Value& _1_Tunnel::heldParts() const {
  Value& log = Main::miti(kTrialLog).re_arr.at(0);
  // A list of any other length is replaced by six empty places, so callers can index it by circle.
  if (log.size() != kCircles) log = Value::filled(kCircles, kNoPart);
  return log;
}

void _1_Tunnel::returnTrialParts() {
  Value& held = heldParts();
  for (int circle = 0; circle < kCircles; ++circle) {
    // A place is cleared only when `gt()` gives the part back; otherwise the circle keeps it.
    if (held[circle] != kNoPart && Main::item(kFirstDollItem + held[circle].integer()).gt()) held.at(circle) = kNoPart;
  }
  re = -1;
}

void _1_Tunnel::openCoffin() {
  Miti& coffin = Main::miti(kCoffin);
  coffin.re_arr = Value::emptyList();
  // The coffin receives the parts 1 to 6 in plain order, whichever order the trial asked for.
  for (int number = 1; number <= kCircles; ++number) coffin.re_arr.push(number);
  coffin.zt = _16_Coffin::Moved;
  // The parts now belong to the coffin, so the circles' record is emptied before the change of
  // scene starts.
  heldParts() = Value::filled(kCircles, kNoPart);
  Main::door().openPassage(kNightmareCoffinDoor);
  Change::start(index);
}

}  // namespace merrowin
