/*
 * Prepares a disk with settings and two saved games, alters the settings record, starts the game
 * again and looks at what survived. The version in that record decides the outcome: a different
 * one resets the settings and empties the saved games, while a missing, unreadable or malformed
 * one costs no saved game. Each case also counts the warnings, and several start twice to show
 * that a repair is not repeated.
 */
#include <gmock/gmock.h>

#include "core/text.h"
#include "juqing/plot.h"
#include "shell/game.h"
#include "sl/sl.h"
#include "support/base/messages.h"
#include "support/player.h"

namespace merrowin {
namespace {

/// An installation with a name, a counted scene, a saved game and a chapter start on its disk.
class StoredSettings : public testing::Test {
 protected:
  // Playing comes first because a version is stamped only by a game. The restart at the end lets
  // each test begin from what is on disk.
  StoredSettings() {
    player.explore({});
    Settings::setPlayerName("阿青");
    Settings::countPlotDone(Plot::kWarehouse, 2, 3);
    store.edit("qvl3_18").set("saved", 1);
    store.edit("qvl3_f29").set("saved", 1);
    player.restart();
  }

  void startAgain() {
    player.restart();
    player.reachMenu();
  }

  // Adds two yes-or-no answers, one for an ordinary slot and one for a chapter start, so 2 means
  // both are there and 0 means both are gone.
  int savedGames() { return store.read("qvl3_18").has("saved") + store.read("qvl3_f29").has("saved"); }
  Record& onDisk() { return store.disk["qvl3_0"]; }

  Player player;
  FakeStore& store = player.platform.store;
};

TEST(Settings, AFirstStartStoresTheDefaultsAndOnlyAGameStampsThem) {
  Player player;
  player.reachMenu();
  EXPECT_EQ(SL::s0().entries().size(), 25U);
  EXPECT_EQ(Settings::playerName(), "佚名玩家");
  EXPECT_FALSE(SL::s0().has("verson"));

  player.startGame();
  EXPECT_EQ(SL::s0()["verson"], Value(0.511));
  EXPECT_EQ(SL::s0()["plot_done"].size(), 71);
  EXPECT_EQ(SL::s0()["plot_done"][Plot::kWarehouse].size(), 36);
  // The last argument picks the counter within the scene's list of seven, so 0 raises the first
  // and leaves the other six at zero.
  Settings::countPlotDone(Plot::kOpening, 7, 0);
  EXPECT_EQ(SL::s0()["plot_done"][Plot::kOpening][7], (Value{1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(StoredSettings, OfThisVersionAreLeftAlone) {
  const CaughtMessages messages;
  const Record before = onDisk();
  startAgain();
  EXPECT_EQ(SL::s0(), before);
  EXPECT_EQ(savedGames(), 2);
  EXPECT_THAT(messages.warnings, testing::IsEmpty());
}

TEST_F(StoredSettings, OfAnotherVersionAreResetWithEverySavedGameWhoseFileIsKept) {
  // Zero is a version like any other here: it differs from 0.511 and causes a reset, unlike a
  // version that is absent.
  for (const double version : {0.0, 0.501}) {
    SCOPED_TRACE(version);
    const CaughtMessages messages;
    player.restart();
    onDisk().set("verson", version);
    startAgain();
    EXPECT_EQ(Settings::playerName(), "佚名玩家");
    EXPECT_EQ(savedGames(), 0);
    // The slot is emptied, not removed, and its former content is found among the kept files.
    EXPECT_EQ(store.disk["qvl3_18"], Record());
    ASSERT_EQ(store.kept["qvl3_18"].size(), 1U);
    EXPECT_TRUE(store.kept["qvl3_18"].front().has("saved"));
    EXPECT_TRUE(store.kept.at("qvl3_f29").front().has("saved"));
    EXPECT_THAT(messages.warnings, testing::ElementsAre(testing::HasSubstr("version " + text::number(version))));
    // The scene counts outlast the reset itself and are cleared only when a new game starts, hence
    // 1 at the menu and 0 further down.
    EXPECT_EQ(Settings::plotDone(Plot::kWarehouse, 2, 3), 1);
    startAgain();
    EXPECT_EQ(store.kept["qvl3_18"].size(), 1U) << "an empty slot is not kept again";
    player.startGame();
    EXPECT_EQ(Settings::plotDone(Plot::kWarehouse, 2, 3), 0);
    // Restores the count, both saves and an empty list of kept files, so the second version meets
    // the same conditions as the first.
    Settings::countPlotDone(Plot::kWarehouse, 2, 3);
    store.edit("qvl3_18").set("saved", 1);
    store.edit("qvl3_f29").set("saved", 1);
    store.kept.clear();
  }
}

// Only a first start has no version and no saved game. Beside saved games, a missing version is damage.
TEST_F(StoredSettings, WithoutAVersionBesideSavedGamesAreDamageAndCostNoGame) {
  const Record sound = onDisk();
  Record misspelt = sound;
  misspelt.erase("verson");
  misspelt.set("versoo", 0.511);
  for (const auto& [what, settings] : std::vector<std::pair<std::string, std::optional<Record>>>{
           {"gone", std::nullopt}, {"empty", Record()}, {"misspelt", misspelt}}) {
    SCOPED_TRACE(what);
    player.restart();
    store.disk.erase("qvl3_0");
    // With no record given, the file stays erased; an empty record is a file that exists with
    // nothing in it.
    if (settings) onDisk() = *settings;
    const CaughtMessages messages;
    startAgain();
    EXPECT_EQ(savedGames(), 2);
    EXPECT_TRUE(SL::versionStamped());
    // The misspelt record has lost only its version, so the name in it survives. The other two
    // have no name left to keep and get the default.
    EXPECT_EQ(Settings::playerName(), what == "misspelt" ? "阿青" : "佚名玩家");
    EXPECT_EQ(SL::s0().has("password36"), true);
    EXPECT_THAT(messages.warnings, testing::ElementsAre(testing::HasSubstr("no version")));
    EXPECT_EQ(store.kept.contains("qvl3_0"), what == "misspelt") << "a file with more than the version in it is kept";
    startAgain();
    // The first start stamped the version again, so the second finds nothing to complain about and
    // the count stays at 1.
    EXPECT_EQ(messages.warnings.size(), 1U);
    EXPECT_EQ(savedGames(), 2);
    store.kept.clear();
  }
}

TEST_F(StoredSettings, ThatCannotBeReadCostNoSavedGameNowOrLater) {
  const CaughtMessages messages;
  store.disk.erase("qvl3_0");
  store.damagedFiles.insert("qvl3_0");
  startAgain();
  EXPECT_EQ(messages.warnings.size(), 1U);
  EXPECT_EQ(Settings::playerName(), "佚名玩家");
  // The second start is the risky one: had the first stored defaults that look like another
  // version, the saved games would be emptied now.
  startAgain();
  EXPECT_EQ(savedGames(), 2);
  player.startGame();
  EXPECT_EQ(SL::s0()["plot_done"].size(), 71);
}

TEST_F(StoredSettings, FallBackKeyByKey) {
  const Record sound = onDisk();
  for (const auto& [key, wrong] : std::vector<std::pair<const char*, Value>>{{"verson", "0.511"},
                                                                             {"password36", "123"},
                                                                             {"dress", Value{1, 1}},
                                                                             {"score", "many"},
                                                                             {"player", Value{7}},
                                                                             {"showTipsBox", Value()}}) {
    SCOPED_TRACE(key);
    const CaughtMessages messages;
    player.restart();
    // Each round begins from the sound record with a single wrong key, so one warning is expected
    // and the name and both games must remain. Even the version given as text is repaired and does
    // not count as another version.
    onDisk() = sound;
    onDisk().set(key, wrong);
    startAgain();
    // The key is a C string, so it is compared through std::string; two plain pointers would
    // compare addresses.
    EXPECT_EQ(SL::s0()[key], key == std::string("showTipsBox") ? Value(true) : sound[key]);
    EXPECT_THAT(messages.warnings, testing::ElementsAre(testing::HasSubstr(key)));
    EXPECT_EQ(Settings::playerName(), "阿青");
    EXPECT_EQ(savedGames(), 2);
  }
}

}  // namespace
}  // namespace merrowin
