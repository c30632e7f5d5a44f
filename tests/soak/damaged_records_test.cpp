// Records whose files were damaged at random are loaded or refused, and either way the game plays on.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/sdl/disk_store.h"
#include "platform/sdl/record_json.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "sl/saved_games.h"
#include "sl/sl.h"
#include "soak/monkey.h"
#include "support/base/folders.h"

namespace merrowin {
namespace {

// Each of the four parameters gives its own seed, so a failing case can be run again alone. The
// helpers here damage a sound record in two ways: in its bytes, where the JSON may no longer
// parse, or in one value, where it still parses but says something odd.
class DamagedRecords : public testing::TestWithParam<int> {
 protected:
  std::size_t below(std::size_t end) { return chance_() % end; }

  /// Changes, drops, doubles or cuts off bytes.
  std::string withDamagedBytes(std::string text) {
    // Characters that carry meaning in JSON, and the byte FF, which never occurs in valid UTF-8.
    constexpr std::string_view kTelling = "0123456789-.e,[]{}\":\xFF";
    const std::size_t at = below(text.size());
    // Rolls 3 and 4 both reach the default, so replacing a byte is twice as likely as any of the
    // other three.
    switch (below(5)) {
      case 0: return text.erase(at, 1 + below(8));
      case 1: return text.insert(at, text.substr(at, 1 + below(8)));
      case 2: return text.erase(at);
      default: return text.replace(at, 1, 1, kTelling[below(kTelling.size())]);
    }
  }

  /// Replaces one value, at any depth, in a file that stays well-formed.
  std::string withDamagedValue(Record record) {
    const Value::List poisons{Value(), true, -1,  0,          1,      2,  3,     7,
                              23,      0.5,  209, 2147483647, -1e300, "", "<b>", Value::emptyList()};
    Value* place = &record.at(record.entries()[below(record.entries().size())].first);
    while (place->size() > 0 && below(8) > 0) place = &place->editList()[below(place->list().size())];
    *place = poisons[below(poisons.size())];
    return sdl::toJson(record);
  }

  // A damaged file gets broken bytes one time in three and a changed value otherwise.
  void write(const TemporaryFolder& folder, const std::string& name, const Record& record, bool damaged) {
    std::ofstream(folder.path() + "/" + name + ".json", std::ios::binary)
        << (!damaged        ? sdl::toJson(record)
            : below(3) == 0 ? withDamagedBytes(sdl::toJson(record))
                            : withDamagedValue(record));
  }

  const testing::ScopedTrace trace{__FILE__, __LINE__, "MERROWIN_SOAK_SEED=" + std::to_string(soakSeed())};
  const unsigned seed = soakSeed() * 1000 + static_cast<unsigned>(GetParam());

 private:
  // Declared after seed, since members are initialised in the order of their declaration and this
  // one reads it.
  std::mt19937 chance_{seed};
};

TEST_P(DamagedRecords, AreLoadedOrRefused) {
  const std::string slot = SL::slotName(2);
  std::map<std::string, Record> sound;
  {
    // This player ends with the block; only the copied records outlive it.
    Player player({.seed = seed});
    player.explore({.route = 3, .room = 201, .items = {155, 158}});
    ASSERT_TRUE(saved_games::saveNow(slot));
    player.waitFrames(1);
    sound = player.platform.store.disk;
  }

  int loaded = 0;
  int refused = 0;
  for (int round = 0; round < 30 * soakFactor(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const TemporaryFolder folder;
    // Rounds 0, 3, 6 and so on damage the settings, the others the save: 10 and 20 of the shortest
    // 30 rounds.
    const std::string victim = round % 3 == 0 ? SL::settingsName() : slot;
    for (const std::string& name : {SL::settingsName(), slot}) write(folder, name, sound.at(name), name == victim);

    // Declared before the player, which holds a pointer to it, so that it is destroyed after the
    // player.
    sdl::DiskStore store(folder.path());
    Player player({.seed = seed, .store = &store});
    player.reachMenu();
    if (saved_games::survey({slot}).front()) {
      ++loaded;
      saved_games::load(slot);
    } else {
      ++refused;
      player.startGame();
    }
    player.waitUntil([] { return Game::zt == Game::Playing && Main::begin; });
    Monkey(player, seed + static_cast<unsigned>(round)).play(60);
  }
  // Both counts must rise, or one of the two ways into play would have gone untried.
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamagedRecords, testing::Range(0, 4), testing::PrintToStringParamName());

}  // namespace
}  // namespace merrowin
