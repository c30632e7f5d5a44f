/*
 * Swaps doors, items, bag and map marks when the world changes, and puts back what was kept when
 * the normal world returns. `showMiti` compares the world's name in `re` with `Main::world`; on a
 * difference it runs the matching enter method, records the new name and redraws. The enter
 * methods copy into `re_arr` what has to come back before they replace it, and `enterNormal` reads
 * those copies again.
 */
#include "world/world_keeper.h"

#include <algorithm>
#include <initializer_list>

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/plot.h"
#include "miti/scenery/switches.h"
#include "shell/main_screen.h"
#include "world/dates.h"
#include "world/door.h"
#include "world/map.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

using enum DoorState;
using Numbers = std::initializer_list<int>;

constexpr int kApartmentRoute = 1;
constexpr int kHotelRoute = 2;

constexpr int kStarCircles = 1;
constexpr int kCoffin = 16;
constexpr int kMusicBox = 48;
constexpr int kClock = 49;
constexpr int kGarageLock = 55;
constexpr int kDollLock = 58;
constexpr int kHexagrams = 94;

void showItems(Numbers shown) {
  for (const int item : shown) Main::item(item).hide = false;
}

void hideItems(Numbers hidden) {
  for (const int item : hidden) Main::item(item).hide = true;
}

// Writes the key alone and leaves the door's state as it is. Where the old key has to come back,
// the door must have been kept first.
void setKeys(Numbers doors, DoorKey key) {
  for (const int n : doors) Main::door().d[n].key = key;
}

/// What the date on the time door changes in the apartment house.
void applyDate(std::string_view date) {
  constexpr int kCardScene = 11;
  // Item 13 needs both the date and the scene; with any other date it is hidden again.
  Main::item(13).hide = !(date == dates::kCardKey && Main::plot(15).seen(kCardScene));
  if (date == dates::kKey) setKeys({45}, {81});
  if (date == dates::kPassage && Line::part >= Line::kChapterPart) Main::door().openPassage(49);
  // The range test guards the index: variant 2 reads `kVariants[1]`, and any other value than 1 or
  // 2 stops before the lookup.
  const int variant = Main::miti(kMusicBox).re.integer();
  if ((variant == 1 || variant == 2) && date == dates::kVariants[variant - 1]) setKeys({41, 42, 43, 44, 47, 48}, {});
}

void showDissectingHotspot(const Clip& hotspot) {
  constexpr int kDiscovery = 10;
  const bool past = Main::world == worlds::kPast;
  // In the past the hotspot lasts until scene 10 has been seen; elsewhere it is missing from the
  // normal world alone.
  hotspot.setVisible(past ? Main::plot(16).unseen(kDiscovery) : Main::world != worlds::kNormal);
  if (past) hotspot.gotoAndStop(2);
  if (Main::world == worlds::kNightmare) hotspot.gotoAndStop(1);
}

/// The few things that only some worlds have.
void showByWorld() {
  constexpr int kFathersBedroom = 12;
  constexpr int kHotelRoom603 = 26;
  constexpr int kDissectingRoom = 117;
  constexpr int kStandstill = 12;
  // Checked on each redraw in the nightmare, so the item follows the puzzle as soon as its value
  // becomes or leaves 12.
  if (Main::world == worlds::kNightmare) Main::item(135).hide = Main::miti(kHexagrams).re != Value(kStandstill);
  if (Room::at(kFathersBedroom, 1)) Main::view().find("h1").setVisible(Main::world != worlds::kPast);
  if (Room::room == kDissectingRoom) showDissectingHotspot(Main::view().find("h3"));
  if (Room::room == kHotelRoom603) Main::view().find("h4").setVisible(Main::world != worlds::kNormal);
}

}  // namespace

_57_World::_57_World() : Miti(kIndex) {
  re = "";
  re_arr = Value::filled(KeptMarks + 1, Value::emptyList());
}

SavedShape _57_World::savedShape() const {
  using namespace worlds;
  // A kept bag or set of marks is either empty or of full length. The door list may be shorter,
  // with none for a door that was not kept.
  const Shape bag = Shape::list(Wpl::kCells, Shape::none() | Shape::integer(0, Item::kCount - 1));
  const Shape door = Shape::none() | Shape::tuple({DoorRecord::stateShape(), DoorKey::savedShape()});
  const Shape marks = Shape::list(Room::total + 1, Shape::integer(0, 1));
  return {
      .re = Shape::oneOf({"", kNormal, kPast, kNightmare, kCai, kSheng, kZhe, kGe}),
      .re_arr =
          Shape::tuple({Shape::emptyList() | bag, Shape::list(0, Door::kLast + 1, door), Shape::emptyList() | marks}),
  };
}

void _57_World::showMiti() {
  // A preview must not get past this test, because entering a world changes doors and items for
  // good.
  if (re.text() != Main::world && !Room::previewing()) {
    if (Main::world == worlds::kNormal) enterNormal();
    if (Main::world == worlds::kPast) enterPast();
    if (Main::world == worlds::kNightmare) enterNightmare();
    // Passing from one dark world to another changes just the name. Entering again would keep the
    // doors already altered as if they were the normal ones.
    if (worlds::isDark(Main::world) && re.text() == worlds::kNormal) enterDark();
    // This must follow the enter methods, as `enterNormal` reads the old name, and precede the
    // redraw, which comes back here and would otherwise enter the world again.
    re = Main::world;
    Main::room().turn({.costTeam = false});
  }
  showByWorld();
}

void _57_World::enterNormal() {
  hideItems({13, 43, 68, 87, 106, 135, 151});
  showItems({58, 80, 134});
  Main::item(135).get = 0;
  Main::item(101).zt = 1;

  const std::string left = re.text();
  // The bag comes back just from the worlds whose entry kept it: the nightmare on every route, the
  // past on all but the apartment route.
  if (left == worlds::kNightmare || (left == worlds::kPast && Line::index != kApartmentRoute)) restoreBag();
  restoreDoors();
  // This has to follow `restoreDoors`: `enterDark` keeps door 21, and restoring it afterwards
  // would undo the opening.
  if (left == worlds::kGe) Main::door().openPassage(21);
  restoreMarks();
}

void _57_World::enterPast() {
  if (Line::index != kApartmentRoute) keepBag();
  Main::miti<_14_Sight>(_14_Sight::kIndex).makeWhole();
  Main::miti(kGarageLock).zt = 0;
  showItems({68, 87, 106, 151});

  overrideDoors({39, 40, 41, 42, 45, 46, 47, 48, 49, 50, 51, 52}, Locked);
  overrideDoors({43}, Identity);
  overrideDoors({44}, Bolted);
  overrideDoors({135, 136, 149, 150}, LockFault);
  // Keys change after the overrides, because `keepDoor` stores the key together with the state.
  setKeys({135, 136}, {});
  setKeys({47, 48}, {8});
  // The date comes last since it may undo what stands above: it can give door 45 a key, open door
  // 49 and take the key from 47 and 48.
  applyDate(dates::dialled());
  keepMarks();
}

void _57_World::enterNightmare() {
  keepBag();
  if (Line::index == kHotelRoute) {
    overrideDoors({57, 61, 65, 67, 69}, LockFault);
    overrideDoors({85}, Locked);
    setKeys({57, 61, 65, 67, 69, 85}, {});
    hideItems({134});
  } else if (Line::index == kApartmentRoute) {
    showItems({43});
    hideItems({58, 80});
    Main::item(101).zt = 2;
    keepMarks();
    Main::miti(kStarCircles).re = 0;
    Main::miti(kClock).re_arr.at(0) = Value{1};
    Main::miti(kCoffin).zt = 0;
    Main::miti(kCoffin).re_arr = Value::emptyList();
    Main::miti(kDollLock).zt = 0;
  }
}

void _57_World::enterDark() {
  // These doors keep their state, so no override keeps them; their records are stored here, before
  // the keys below replace theirs.
  for (const int n : {19, 20, 21, 22, 23, 24, 25, 26, 33, 34, 35, 36}) keepDoor(n);
  overrideDoors({17, 18}, Locked);
  setKeys({17, 18, 19, 20, 25, 26}, {27});
  setKeys({21, 22, 23, 24, 36}, {});
}

void _57_World::keepBag() {
  Value cells;
  // An empty cell is stored as none rather than as a number, which is what `savedShape` accepts
  // and `restoreBag` turns back.
  for (const int item : Wpl::rw_get.at(Line::index)) cells.push(item == items::kNone ? Value() : Value(item));
  re_arr.at(KeptBag) = cells;
  Wpl::rw_get[Line::index].fill(items::kNone);
  Wpl::f_load(Line::index);
}

void _57_World::restoreBag() {
  const Value& cells = re_arr[KeptBag];
  // Nothing was kept, so the bag in hand stays.
  if (cells.size() == 0) return;
  std::ranges::transform(cells.list(), Wpl::rw_get.at(Line::index).begin(),
                         [](const Value& cell) { return cell.isNone() ? items::kNone : cell.integer(); });
  Wpl::f_load(Line::index);
}

void _57_World::keepDoor(int n) {
  const DoorRecord& record = Main::door().d[n];
  // The order, state and then key, is the one that `restoreDoors` reads. Keeping a door twice
  // would replace its normal record with the altered one, so a door is named once on entering a
  // world.
  re_arr.at(KeptDoors).at(n) = Value{static_cast<int>(record.state), record.key.saved()};
}

void _57_World::overrideDoors(std::initializer_list<int> doors, DoorState state) {
  for (const int n : doors) {
    keepDoor(n);
    Main::door().set(n, state);
  }
}

void _57_World::restoreDoors() {
  for (int n = 1; n <= Door::kLast; ++n) {
    const Value& kept = re_arr[KeptDoors][n];
    // Doors that were not kept stay as they are, and one that is absent by now is not brought
    // back.
    if (kept.isNone() || Main::door().state(n) == Absent) continue;
    Main::door().set(n, static_cast<DoorState>(kept[0].integer()));
    setKeys({n}, DoorKey::fromSaved(kept[1]));
  }
  // Without this, the next return would also reset doors that the world just left had not touched.
  re_arr.at(KeptDoors) = Value::emptyList();
}

void _57_World::keepMarks() {
  // The copy comes before the clearing, after which the map starts with no room visited.
  re_arr.at(KeptMarks) = Value::listOf(Main::map().room);
  Main::map().room = {};
}

void _57_World::restoreMarks() { std::ranges::copy(re_arr[KeptMarks].integers(), Main::map().room.begin()); }

}  // namespace merrowin
