/*
 * Shows the mark for the current route and room, and lets the marker pen trace it. `Line::index`
 * picks the trail and `Room::room` the place on it. `showMiti` hands that place to `draw`, while
 * `solve` records a tracing in `re_arr`, recounts `re` and shows the result.
 */
#include "miti/scenery/wall_marks.h"

#include <algorithm>
#include <array>

#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/plot.h"
#include "shell/main_screen.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

struct Trail {
  int route;
  std::array<int, _72_Mark::kPlaces> rooms;
};
constexpr Trail kTrails[] = {
    {1, {114, 115, 11, 14}}, {2, {114, 115, 22, 24}}, {3, {114, 115, 38, 37}}, {6, {114, 115, 74, 95}}};

constexpr int kApartmentRoute = 1;
constexpr int kSufferer = 6;
constexpr double kUnbearable = 100;

const Trail* trailOfRoute() {
  const auto* trail = std::ranges::find(kTrails, Line::index, &Trail::route);
  return trail == std::end(kTrails) ? nullptr : trail;
}

// On route 2, room 22 gives place 2, while room 38 gives nothing.
std::optional<int> placeHere() {
  const Trail* trail = trailOfRoute();
  for (int place = 0; trail && place < _72_Mark::kPlaces; ++place) {
    if (trail->rooms[place] == Room::room) return place;
  }
  return std::nullopt;
}

}  // namespace

_72_Mark::_72_Mark() : Miti(kIndex) {
  // The first mark starts out traced, so `re` already counts one and three are left for the pen.
  re_arr = {1, 0, 0, 0};
  re = {1, 1};
}

SavedShape _72_Mark::savedShape() const {
  return {.re = Shape::tuple({Shape::integer(1, kPlaces), Shape::exactly(1)}),
          .re_arr = Shape::list(kPlaces, Shape::integer(0, 1))};
}

void _72_Mark::showMiti() {
  if (trailOfRoute()) draw(placeHere());
  area().setVisible(Main::world == worlds::kNormal);
}

void _72_Mark::draw(std::optional<int> place) const {
  const Clip wall = area();
  if (place) wall.gotoAndStop(*place + 1);
  const Clip mark = wall.part("mc", Line::index);
  if (place) mark.gotoAndStop(*place + 1);
  // An untraced mark is made transparent, not hidden, as `solve` tests the click against this same
  // part.
  mark.setAlpha(place && traced(*place) ? 1 : 0);
  wall.findField("t").setText(Line::index == kApartmentRoute && Plot::pain[kSufferer] >= kUnbearable ? "-" : "");
  spot().gotoAndStop(Line::index);
}

void _72_Mark::solve(Point at) {
  if (!area().visible() || !holding(items::kMarker)) return;
  const auto place = placeHere();
  // A mark already traced ends here, before `sub_now_item` is reached.
  if (!place || traced(*place) || !area().part("mc", Line::index).hit(at)) return;
  re_arr.at(*place) = 1;
  // {1, 0, 1, 0} gives 2; `allTraced` needs 4.
  re.at(0) = std::ranges::count(re_arr.list(), Value(1));
  Wpl::sub_now_item();
  showMiti();
  say("发现了什么……", "on");
}

}  // namespace merrowin
