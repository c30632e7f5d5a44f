// Seeded random play. A crash, an exception, a diagnostic or input that stays locked fails it, and running the same
// case again with the same MERROWIN_SOAK_SEED replays the failure.

#include <gtest/gtest.h>

#include "shell/main_screen.h"
#include "soak/monkey.h"
#include "world/view.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

class RandomPlay : public testing::TestWithParam<int> {
 protected:
  const testing::ScopedTrace trace{__FILE__, __LINE__, "MERROWIN_SOAK_SEED=" + std::to_string(soakSeed())};
  const unsigned seed = soakSeed() * 1000 + static_cast<unsigned>(GetParam());
  Player player{{.seed = seed, .phone = (soakSeed() + static_cast<unsigned>(GetParam())) % 2 == 0}};
  Monkey monkey{player, seed};
};

using FromTheTitle = RandomPlay;

TEST_P(FromTheTitle, Holds) { monkey.play(4000 * soakFactor()); }

INSTANTIATE_TEST_SUITE_P(BothBuilds, FromTheTitle, testing::Range(0, 2), testing::PrintToStringParamName());

using FromEveryRoom = RandomPlay;

TEST_P(FromEveryRoom, Holds) {
  constexpr int kFirstWarehouseRoom = 201;
  const int room = GetParam();
  // Short rounds that each start in the room again, since play soon drifts away from it.
  for (int round = 0; round < soakFactor(); ++round) {
    if (room >= kFirstWarehouseRoom) {
      player.explore({.route = 3, .room = room});
    } else {
      const int route = 1 + (room + round) % 6;
      player.explore({.route = route, .room = room, .world = round % 2 == 0 ? worlds::kNormal : worlds::kPast});
    }
    monkey.play(400);
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, FromEveryRoom, testing::ValuesIn(roomsInUse()), testing::PrintToStringParamName());

}  // namespace
}  // namespace merrowin
