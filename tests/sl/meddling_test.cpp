#include <gtest/gtest.h>

#include <random>

#include "juqing/plot.h"
#include "miti/miti.h"
#include "shell/main_screen.h"
#include "sl/sl_data.h"
#include "support/player.h"
#include "world/room.h"

namespace merrowin {
namespace {

constexpr int kClicks = 60;
constexpr int kClicksBetweenSaves = 6;
constexpr int kIslandButtons = 73;  // every redraw, a load's too, is meant to zero their counts
constexpr int kRouteCode = 74;      // at zt 0, to let go of the keys pressed so far

/// The first view in which each puzzle stands.
std::map<int, View> findPuzzles(Player& player) {
  std::map<int, View> places;
  player.explore({.route = 1});
  for (const int room : roomsInUse()) {
    for (int cam = 1; cam == 1 || cam <= Main::view().frameCount(); ++cam) {
      player.standIn(room, cam);
      for (const auto& puzzle : Main::_miti) {
        if (puzzle->area()) places.try_emplace(puzzle->index, Room::view());
      }
    }
  }
  return places;
}

/// Clicks somewhere on the puzzle, or on the spot that opens it.
void meddle(Player& player, const Miti& puzzle, std::mt19937& chance) {
  const Rect box = (puzzle.area().visible() ? puzzle.area() : puzzle.spot()).stageBounds();
  std::uniform_real_distribution<double> share;
  player.clickAt({box.x + box.width * share(chance), box.y + box.height * share(chance)});
  player.waitFrames(3);
  player.playScene();
}

// A puzzle whose declared shape is narrower than what play can make of it would turn saves into empty slots.
TEST(SavedPuzzles, EveryStateThatMeddlingReachesCanBeSavedAndLoaded) {
  Player player;
  const std::map<int, View> places = findPuzzles(player);
  EXPECT_FALSE(places.empty());
  for (const auto& [index, view] : places) {
    SCOPED_TRACE("puzzle " + std::to_string(index));
    player.explore({.route = 1, .room = view.room, .cam = view.cam});
    const Miti& puzzle = Main::miti(index);
    const SL_data data;
    std::mt19937 chance(index);
    Record save;
    for (int click = 0; click < kClicks && Room::view() == view && !Plot::showSelect; ++click) {
      meddle(player, puzzle, chance);
      if (click % kClicksBetweenSaves != 0) continue;
      data.save(save);
      EXPECT_EQ(data.fault(save), std::nullopt);
    }
    if (data.fault(save)) continue;
    player.explore({.route = 1});
    SL_data().load(save);
    EXPECT_EQ(Value(Main::miti(index).zt), save["m_zt"][index]);
    if (index == kIslandButtons) continue;
    const bool letsGo = index == kRouteCode && Main::miti(index).zt == 0;
    EXPECT_EQ(Main::miti(index).re_arr, letsGo ? Value::emptyList() : save["m_re_arr"][index]);
  }
}

}  // namespace
}  // namespace merrowin
