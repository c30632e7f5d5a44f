/*
 * Hands out items from hiding places, each found by room, camera and world, and drops a badge from
 * a curtain. A click on the spot opens the close-up unless the place is locked, and a click inside
 * takes the item and marks the place as emptied. The table `wz` holds what is fixed and `re_arr`
 * what changes, row by row. The curtain works apart from them and counts its pulls in `re`.
 */
#include "miti/scenery/hidden_items.h"

#include <algorithm>
#include <limits>

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/movie/change.h"
#include "juqing/scripts/nest.h"
#include "shell/main_screen.h"
#include "world/dates.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

using worlds::kNormal;
using worlds::kPast;

// The world is part of the key: room 12, camera 2 holds item 140 in the normal world and 77 in the
// past.
struct HidingPlace {
  int room;
  int cam;
  std::string_view world;
  int item;
  bool startsLocked = false;
};

// A row's position is also its index in the saved `re_arr`, so inserting or reordering rows would
// give existing saves the states of other places.
constexpr HidingPlace wz[] = {
    {23, 2, kNormal, 103, true}, {24, 2, kNormal, 103},  {12, 2, kNormal, 140, true}, {14, 3, kNormal, 81},
    {17, 1, kNormal, 116},       {17, 1, kPast, 153},    {12, 2, kPast, 77},          {13, 2, kNormal, 150},
    {14, 3, kPast, 152},         {162, 1, kNormal, 123}, {73, 1, kNormal, 124},       {95, 2, kNormal, 122},
    {62, 4, kNormal, 63},        {46, 1, kNormal, 77},   {133, 2, kNormal, 144},      {205, 5, kPast, 159},
    {203, 1, kPast, 161},
};
constexpr int kPlaces = std::size(wz);

constexpr int kLivingRoom = 14;
constexpr int kGirlsCell = 203;
constexpr int kBalcony = 13;
constexpr int kBadgeInCurtain = 44;
constexpr int kPullsToShakeLoose = 5;

std::optional<int> rowHere() {
  for (int row = 0; row < kPlaces; ++row) {
    if (Room::at(wz[row].room, wz[row].cam) && Main::world == wz[row].world) return row;
  }
  return std::nullopt;
}

bool spotShows() {
  // Only the past hides spots: in the living room until a fitting date is dialled, and in the
  // girl's cell until she has spoken. Its other rooms show theirs at once.
  if (Main::world != kPast) return true;
  if (Room::room == kLivingRoom) return std::ranges::count(dates::kVariants, dates::dialled()) > 0;
  return Room::room != kGirlsCell || Main::plot(Plot::kWarehouse).seen(_36_Nest::kGirlSpeaks);
}

}  // namespace

_56_HiddenItem::_56_HiddenItem() : Miti(kIndex) {
  for (const HidingPlace& place : wz) re_arr.push(place.startsLocked ? Locked : Full);
}

SavedShape _56_HiddenItem::savedShape() const {
  return {.re_arr = Shape::list(kPlaces, Shape::integer(Locked, Emptied))};
}

void _56_HiddenItem::showMiti() {
  if (const Clip picture = area()["obj"]) {
    // Cleared first, so that a locked or emptied place, or a view without one, does not keep the
    // last item's picture.
    picture.gotoAndStop(1);
    if (const auto row = rowHere(); row && state(*row) == Full) Main::item(wz[*row].item).draw(picture);
  }
  if (!spot()) return;
  spot().setVisible(spotShows());
  // A hiding place that shows a corner of what it holds shows its second frame, bare, once that is taken.
  const auto row = rowHere();
  spot().gotoAndStop(row && state(*row) == Emptied ? 2 : 1);
}

void _56_HiddenItem::solve(Point at) {
  const auto row = rowHere();
  if (exploring() && spot().visibleAndHit(at)) {
    if (row) open(*row);
    // A click on the spot ends here even without a row, so it never counts as a click in the
    // close-up.
    return;
  }
  if (closeUp(at, {.edge = CloseUp::Edge::Face, .closesFromAnywhere = true}) != Click::Inside) return;
  // The place is marked as emptied only after the item has been taken; if that fails, it stays
  // full and can be tried again.
  if (!row || state(*row) != Full || !Main::item(wz[*row].item).gt()) return;
  re_arr.at(*row) = Emptied;
  showMiti();
  Wpl::sub_now_item();
}

void _56_HiddenItem::open(int row) {
  if (state(row) == Locked) return say("柜子锁住了。", "lock");
  // Puts the right item into the picture before the close-up appears.
  showMiti();
  openCloseUp();
  say(state(row) == Full ? "发现了什么……" : "没有其它东西了……", "确定");
}

SavedShape _109_Curtain::savedShape() const {
  // The upper bound leaves room to add the next pull to a loaded count.
  return {Shape::integer(Hiding, Fallen), Shape::integer(0, std::numeric_limits<int>::max() - 1)};
}

void _109_Curtain::showMiti() {
  // Drawing any other room forgets the count, so the five pulls have to fall within one stay on
  // the balcony.
  if (Room::room != kBalcony) re = 0;
}

void _109_Curtain::solve(Point at) {
  if (Room::room != kBalcony || !area().visibleAndHit(at)) return;
  re = re.number() + 1;
  // Each pull swaps cameras 1 and 2, and turn() comes after it so that it works with the new one.
  Room::cam = Room::cam == 1 ? 2 : 1;
  play("lift");
  Main::room().turn();
  // The fifth pull sets Fallen, so later pulls only turn the view and the badge drops once.
  if (zt != Hiding || re != kPullsToShakeLoose) return;
  zt = Fallen;
  Main::item(kBadgeInCurtain).hide = false;
  Change::start(index);
}

}  // namespace merrowin
