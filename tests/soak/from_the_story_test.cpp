/*
 * A walkthrough saves at every stage it reports, and a copy of each save is kept in order. Each
 * copy is then put into the store of a new player, loaded, and played on from at random, once with
 * the phone option and once without.
 */
#include <gtest/gtest.h>

#include "playthrough/warehouse.h"
#include "sl/saved_games.h"
#include "sl/sl.h"
#include "soak/monkey.h"

namespace merrowin {
namespace {

class FromEveryStageOfTheStory : public testing::TestWithParam<bool> {};

TEST_P(FromEveryStageOfTheStory, RandomPlayHolds) {
  SCOPED_TRACE("MERROWIN_SOAK_SEED=" + std::to_string(soakSeed()));
  const std::string slot = SL::slotName(SL::kSlots);
  std::vector<Record> stages;
  {
    Player player({.seed = soakSeed()});
    Walkthrough(player, [&] {
      saved_games::saveNow(slot);
      stages.push_back(player.platform.store.disk.at(slot));
    }).playToTheEscape();
  }
  // With no stages the loop below would pass without playing.
  ASSERT_FALSE(stages.empty());

  for (unsigned stage = 0; stage < stages.size(); ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    Player player({.seed = soakSeed(), .phone = GetParam()});
    player.reachMenu();
    player.platform.store.replace(slot, stages[stage]);
    ASSERT_TRUE(saved_games::survey({slot}).front());
    saved_games::load(slot);
    // With soak seed 1, stage 4 plays from seed 1004.
    Monkey(player, soakSeed() * 1000 + stage).play(200 * soakFactor());
  }
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, FromEveryStageOfTheStory, testing::Bool(), testing::PrintToStringParamName());

}  // namespace
}  // namespace merrowin
