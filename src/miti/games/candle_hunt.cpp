/*
 * Runs three hunts one after another, with `zt` as the row of `kHunts` and the source of the clip
 * frame. `showMiti` lights one of the six candles where the current hunt belongs; `mouseMove` then
 * passes the flame down from 6 to 1, and `solve` takes a click at 1 alone. Both handlers change
 * the state first and then redraw from it.
 */
#include "miti/games/candle_hunt.h"

#include <array>

#include "item/ids.h"
#include "item/item.h"
#include "juqing/movie/change.h"
#include "juqing/plot.h"
#include "shell/main_screen.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

struct Hunt {
  int room;
  std::string_view world;
};
constexpr std::array<Hunt, 3> kHunts{{{52, worlds::kGe}, {51, worlds::kCai}, {54, worlds::kSheng}}};
constexpr int kAllDone = kHunts.size();

constexpr int kCandles = 6;
constexpr int kLastCandle = 1;
constexpr int kPicture = 89;
constexpr int kMansionStory = 56;
constexpr int kCandlesScene = 7;

}  // namespace

_88_FindCoin::_88_FindCoin() : Miti(88) { re = kCandles; }

SavedShape _88_FindCoin::savedShape() const {
  return {.zt = Shape::integer(0, kAllDone), .re = Shape::integer(kLastCandle, kCandles)};
}

bool _88_FindCoin::huntsHere() const {
  // The bound is tested first: after the last hunt `zt` is 3, one past the end of `kHunts`.
  return zt < kAllDone && Room::room == kHunts[zt].room && Main::world == kHunts[zt].world &&
         !Main::plot(kMansionStory).unseen(kCandlesScene);
}

void _88_FindCoin::showMiti() {
  const Clip candles = area();
  // With no candle clip at hand the chase starts over, so a flame driven down to 3 goes back to 6.
  if (!candles) re = kCandles;
  candles.setVisible(huntsHere());
  if (!candles.visible()) return;
  candles.gotoAndStop(zt + 1);
  for (int candle = 1; candle <= kCandles; ++candle) candles.part("t", candle).setVisible(candle == lit());
  candles.part("t", kLastCandle).gotoAndStop(zt + 1);
}

void _88_FindCoin::mouseMove(Point at) {
  if (Main::zt != Main::Exploring || lit() == kLastCandle || !onLitCandle(at)) return;
  re = lit() - 1;
  say("熄灭了什么……", "熄灭");
  showMiti();
}

void _88_FindCoin::solve(Point at) {
  // `gt` is asked last, only for a true hit; if it answers false, the hunt stays open with its
  // flame at 1.
  if (lit() != kLastCandle || !onLitCandle(at) || !Main::item(items::kGlowingCoin).gt()) return;
  re = kCandles;
  if (++zt == kAllDone) {
    Main::miti(kPicture).zt = 1;
    Change::start(index);
  }
  showMiti();
}

}  // namespace merrowin
