/*
 * Takes the running game as a record, changes the game, loads the record and takes it again, so
 * that a round trip is judged by the keys that differ. The other half spoils sound records and
 * asks the check for a fault before any load. Both halves meet in the last test, where each spoilt
 * record that the check lets through must load and run. The game state is static, so a load has to
 * replace whatever the previous test step left there.
 */
#include <gmock/gmock.h>

#include <set>

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/plot.h"
#include "miti/miti.h"
#include "shell/camera/album.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/play_time.h"
#include "sl/saved_games.h"
#include "sl/sl.h"
#include "sl/sl_data.h"
#include "support/player.h"
#include "world/door.h"
#include "world/map.h"

namespace merrowin {
namespace {

using testing::IsEmpty;

Record currentGame() {
  Record record;
  SL_data().save(record);
  return record;
}

// Returns the keys of the first record whose value differs in the second, so a failure names what
// was lost. The load count is left out because each load raises it.
std::vector<std::string> differences(const Record& a, const Record& b) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : a.entries()) {
    if (key != "loadTime" && b[key] != value) keys.push_back(key);
  }
  return keys;
}

Bytes photo(std::uint8_t seed) { return std::make_shared<const std::vector<std::uint8_t>>(100, seed); }

/// Moves every kind of saved state away from where a game starts.
void playOn(int amount) {
  Settings::setPlayerName("<b>" + std::to_string(amount));
  Time::s += amount;
  Room::s_cam = Map::autoMove = Plot::rest = Plot::dj = Plot::susu_room = amount;
  Main::map().aim.aim = Main::map().aim.s_aim = amount;
  // The offsets keep calls with different amounts on different entries, so playOn(1) followed by
  // playOn(2) marks rooms 11 and 12 instead of writing one entry twice.
  Main::map().room.at(10 + amount) = Main::map().plot.at(20 + amount) = 1;
  Main::map().canshow1 = !Main::map().canshow1;
  Main::map().flags.push_back({.at = {1.5 * amount, -7}, .colour = amount, .floor = amount});
  Main::door().markCrossed(2 * amount + 1);
  Main::door().addPlotControl(amount);
  Main::item(155 + amount).gt(-1, false);
  Main::miti(amount).canShow = !Main::miti(amount).canShow;
  ++Main::plot(Plot::kWarehouse).done.at(amount);
  Plot::f_change();
  Album::p.push_back(photo(static_cast<std::uint8_t>(amount)));
  Main::room().turn();
}

/// Visits copies of the value with `poison` in one place: the whole, or within the first, middle or last of a list.
void forEachSpoilt(const Value& value, const Value& poison, const std::function<void(const Value&)>& visit) {
  // The whole value goes first, so even a number or an empty list gets one visit before the
  // recursion ends.
  visit(poison);
  if (value.size() == 0) return;
  // The set drops repeated positions: a list of one gives only 0, a list of two gives 0 and 1, a
  // list of five gives 0, 2 and 4.
  for (const int index : std::set{0, value.size() / 2, value.size() - 1}) {
    forEachSpoilt(value[index], poison, [&](const Value& entry) {
      // Each level puts the spoilt entry back into a fresh copy of its own list, so the visitor
      // gets a complete value that is wrong in one place, however deep that is.
      Value copy = value;
      copy.at(index) = entry;
      visit(copy);
    });
  }
}

class SaveRecord : public testing::Test {
 protected:
  SaveRecord() { player.explore({.route = 3, .room = 201}); }

  Player player;
};

TEST_F(SaveRecord, HasItsKeysInTheStoredOrder) {
  saved_games::saveNow("game");
  std::string keys;
  // Each key is followed by a space, the last one too, which is why the expected text ends with
  // one.
  for (const auto& entry : player.platform.store.disk["game"].entries()) keys += entry.first + " ";
  EXPECT_EQ(keys,
            "saved ID mode loadTime world room floor cam s_cam time_s autoMove aim s_aim w_total rw_get top bottom "
            "i_get i_owner i_hide i_zt i_link i_chance i_path i_name i_info i_mix i_getNeedOther i_re i_re_arr "
            "i_zuheArr m_zt m_re m_re_arr m_canShow d d_zt plotControl r_room r_plot plot_done plot_arr plot_re "
            "plot_re_arr MitiPlotArr rest dj power pain plot_ranks plot_now_ranks dress now_dress susu_room canshow1 "
            "canshow2 flag_x flag_y flag_c flag_f flag_lg plot_knowName now_js line_index line_part plot_line letter p "
            "b_d ");
}

TEST_F(SaveRecord, GivesTheSameGameAfterARestartOnEveryRoute) {
  // Route 0 is included as well as the numbered ones, and the last route is reached because the
  // bound is inclusive.
  for (int route = 0; route <= Line::kRouteCount; ++route) {
    player.explore({.route = route, .room = 201});
    playOn(1);
    playOn(2);
    const Record before = currentGame();
    player.saveRestartAndLoad();
    Time::s = before["time_s"].integer();  // The clock ran behind the curtain.
    EXPECT_THAT(differences(before, currentGame()), IsEmpty()) << "route " << route;
    EXPECT_EQ(Plot::name[0], "<b>2");
    EXPECT_EQ(Main::zt, Main::Exploring);
  }
}

// All the saves are taken first and then loaded one after another into the same running game. Each
// load must therefore undo both the progress of playOn(3) and the room loaded just before.
TEST_F(SaveRecord, GivesTheSameGameInEveryRoomOfAnotherGameThatHasMovedOn) {
  std::vector<Record> saves;
  for (const int room : roomsInUse()) {
    player.standIn(room, 1);
    saves.push_back(currentGame());
  }
  player.explore({.route = 1, .room = 11});
  playOn(3);
  const SL_data data;
  // Not const, because a load writes its raised count back into the record.
  for (Record& save : saves) {
    ASSERT_EQ(data.fault(save), std::nullopt);
    data.load(save);
    EXPECT_THAT(differences(save, currentGame()), IsEmpty()) << "room " << save["room"];
  }
}

TEST_F(SaveRecord, ALoadSendsAwayWhoeverJoinedSinceAndEmptiesTheHands) {
  // The item is taken before the save and the companion joins after it, so the load must keep the
  // one and undo the other. The selection is no part of what is restored.
  Main::item(156).gt(-1, false);
  Record save = currentGame();
  const std::vector<int> party = Plot::getRanks();
  Plot::f_addMan({cast::Weichen});
  player.select(156);
  ASSERT_EQ(Wpl::now_item, 156);

  SL_data().load(save);
  EXPECT_FALSE(Plot::inParty(cast::Weichen));
  EXPECT_EQ(Plot::getRanks(), party);
  EXPECT_EQ(Wpl::now_item, items::kNone);
}

TEST_F(SaveRecord, EachLoadCountsForGood) {
  Record save = currentGame();
  // The same record is loaded twice; it reaches 2 only because the first load stored 1 in it.
  for (const int loads : {1, 2}) {
    SL_data().load(save);
    EXPECT_EQ(Main::loadTime, loads);
    EXPECT_EQ(save["loadTime"], Value(loads));
  }
}

TEST_F(SaveRecord, IsRefusedWithAnyKeyMissingOrOfAnotherKindOrNestedDeeper) {
  playOn(1);
  const Record sound = currentGame();
  const SL_data data;
  for (const auto& [key, value] : sound.entries()) {
    Record record = sound;
    // The wrong values are an empty one, a number in place of text or text in place of anything
    // else, and the sound value wrapped more deeply.
    for (const Value& wrong : {Value(), Value(value.isText() ? Value(1) : Value("1")), Value{Value{Value{value}}}}) {
      record.set(key, wrong);
      // An accepted record yields an empty text here, which starts with no key and so fails the
      // test.
      EXPECT_THAT(data.fault(record).value_or(""), testing::StartsWith(key)) << wrong;
    }
    record.erase(key);
    EXPECT_EQ(data.fault(record), key + " is missing");
  }
}

TEST_F(SaveRecord, IsRefusedWithANumberThatNamesNothing) {
  struct Case {
    const char* key;
    // Indexes leading into the value: {"d", {1, 3}, 200} replaces d[1][3] only, and an empty path
    // replaces the value under the key as a whole.
    std::vector<int> path;
    Value value;
  };
  const Case cases[] = {
      {"room", {}, 3},
      {"room", {}, 201.5},
      {"cam", {}, 0},
      {"cam", {}, 100},
      {"floor", {}, 7},
      {"aim", {}, Aim::kCount},
      {"world", {}, "别处"},
      {"rw_get", {9, 0}, Item::kCount},
      {"top", {}, 45},
      {"i_zt", {156}, 99},
      {"m_zt", {111}, 99},
      {"d", {1, 3}, 200},
      {"now_js", {}, 24},
      {"plot_now_ranks", {0}, 23},
      {"power", {10}, 100},
      {"line_index", {}, 7},
      {"line_part", {}, 5},
      {"flag_lg", {}, 1},
      {"plot_done", {36, 99}, 0},
      {"p", {24}, photo(1)},
  };
  const Record sound = currentGame();
  const SL_data data;
  for (const auto& [key, path, value] : cases) {
    Record record = sound;
    // The pointer walks down inside the copy, so the assignment after the loop changes that record
    // and leaves the sound one intact.
    Value* place = &record.at(key);
    for (const int index : path) place = &place->at(index);
    *place = value;
    EXPECT_THAT(data.fault(record).value_or(""), testing::HasSubstr(key)) << value;
  }
}

TEST_F(SaveRecord, WhateverPassesTheCheckCanBeLoadedAndPlayed) {
  playOn(1);
  const Record sound = currentGame();
  const SL_data data;
  int loads = 0;
  for (const SaveKey& key : saveKeys()) {
    for (const Value& poison : {Value(-1), Value(23), Value(1e7), Value::emptyList()}) {
      forEachSpoilt(sound[key.name], poison, [&](const Value& spoilt) {
        // Unchanged values prove nothing, and those of the wrong shape are left out before a
        // record is built. What remains has the right shape but a doubtful number, which only the
        // full check can judge.
        if (spoilt == sound[key.name] || !key.shape.fits(spoilt)) return;
        Record record = sound;
        record.set(key.name, spoilt);
        if (data.fault(record)) return;
        EXPECT_NO_THROW({
          data.load(record);
          player.waitFrames(1);
        }) << key.name
           << " with " << poison;
        ++loads;
      });
    }
  }
  // Without this count the test would also pass if the check refused every spoilt record and
  // nothing was ever loaded.
  EXPECT_GT(loads, 0);
}

}  // namespace
}  // namespace merrowin
