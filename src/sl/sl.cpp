#include "sl/sl.h"

#include <utility>
#include <vector>

#include "core/diagnostic.h"
#include "core/shape.h"
#include "juqing/plot.h"
#include "miti/greeter.h"
#include "miti/latin_squares.h"
#include "platform/platform.h"
#include "shell/game.h"
#include "shell/main_screen.h"

namespace merrowin {
namespace {

/// Leaves room to add up fifty of them.
constexpr int kLargestCount = 40'000'000;
constexpr int kSheetSide = 6;

struct Key {
  const char* name;
  Value initial;
  Shape shape;
};

Shape count() { return Shape::integer(0, kLargestCount); }

/// A list that is only as long as its last entry needs.
Shape sparse(Shape entry, int longest = Settings::kRows) {
  return Shape::list(0, longest, Shape::none() | std::move(entry));
}

/// The keys that a reset stores, in its order.
std::vector<Key> resetKeys() {
  const Value zeroRows = Value::filled(Settings::kRows, 0);
  const Value firstOutfits = Value::filled(Settings::kCharacters, 1);
  const Shape rows = Shape::list(Settings::kRows, count());
  const Shape outfits = Shape::list(Settings::kCharacters, Shape::integer(1, 99));
  const Shape name = Shape::text(Settings::kLongestName);
  const Shape sum = Shape::integer(0, kLargestCount * Settings::kRows);
  const Shape sheet = Shape::digits(kSheetSide * kSheetSide).where([](const Value& digits) {
    return digits.text().find_first_not_of("123456") == std::string::npos;
  });
  return {
      {"跳过片头", false, Shape::boolean()},
      {"mode", Game::kNormal, Shape::integer(Game::kEasy, Game::kNormal)},
      {"showPath", false, Shape::boolean()},
      {"showTipsBox", true, Shape::boolean()},
      {"huimu", 1, count()},
      {"password36", LatinSquares(kSheetSide).toString(), sheet},
      {"passwordN", Greeter::random(Settings::kCodeSlices), Shape::integer(0, Settings::kCodeSlices - 1)},
      {"miti91re", Greeter::random(27), Shape::integer(0, 26)},
      {"time", Value::emptyList(), sparse(Shape::text())},
      {"time_s", zeroRows, rows},
      {"autoMove", Value::emptyList(), sparse(count())},
      {"player", Value::emptyList(), sparse(name)},
      {"level", Value::emptyList(), sparse(Shape::text(3))},
      {"total", 0, sum},
      {"totalTime", 0, sum},
      {"firstTime", true, Shape::boolean()},
      {"ID", Settings::kDefaultName, name},
      {"knowName", Value::filled(Settings::kCharacters, 0), Shape::list(Settings::kCharacters, Shape::integer(0, 1))},
      {"now_dress", firstOutfits, outfits},
      {"dress", firstOutfits, outfits},
      {"win", false, Shape::boolean()},
      {"endingGot", zeroRows, rows},
      {"collectionGot", zeroRows, rows},
      {"collectionGot_ID", Value::emptyList(), sparse(name)},
      {"score", zeroRows, rows},
  };
}

/// The keys that a reset leaves alone. They may be absent, and that is their default.
std::vector<Key> keptKeys() {
  constexpr int kMostScenes = 100;
  return {
      {"plot_done", {}, Shape::none() | sparse(sparse(sparse(count(), Settings::kRoutes), kMostScenes), Plot::kCount)},
      {"showTips", {}, Shape::none() | Shape::number(0, 2)},
  };
}

void storeDefaults() {
  for (const Key& key : resetKeys()) SL::editS0().set(key.name, key.initial);
}

void clearSavedGames() {
  Store& store = platform().store;
  const auto clear = [&store](const std::string& name) {
    if (!store.read(name).empty() || store.damaged(name)) store.edit(name).clear();
  };
  for (int slot = 1; slot <= SL::kSlots; ++slot) clear(SL::slotName(slot));
  for (int index = 0; index < SL::kChapterStarts; ++index) clear(SL::chapterStartName(index));
}

/// Gives each key that makes no sense its default, and keeps the file as it was found.
void repair(const std::vector<Key>& keys) {
  for (const Key& key : keys) {
    if (key.shape.fits(SL::s0()[key.name])) continue;
    warning(std::string("the setting ") + key.name + " is damaged and falls back to its default");
    platform().store.markDamaged(SL::settingsName());
    if (key.initial.isNone()) {
      SL::editS0().erase(key.name);
    } else {
      SL::editS0().set(key.name, key.initial);
    }
  }
}

void stampVersion() { SL::editS0().set("verson", Game::verson); }

}  // namespace

const Record& SL::s0() { return platform().store.read(settingsName()); }

Record& SL::editS0() { return platform().store.edit(settingsName()); }

bool SL::versionStamped() { return s0()["verson"] == Value(Game::verson); }

void SL::s0_init() {
  // Damage is not another version. Stamping it keeps a later start from taking it for one and clearing the saves.
  if (s0().empty() && platform().store.damaged(settingsName())) {
    warning("the settings could not be read; going on with the defaults");
    storeDefaults();
    stampVersion();
    return;
  }
  if (s0().has("verson")) repair({{"verson", Game::verson, Shape::number(0, kLargestCount)}});
  repair(keptKeys());
  if (versionStamped()) {
    repair(resetKeys());
  } else {
    storeDefaults();
    clearSavedGames();
  }
}

void SL::s0_init_2() {
  if (!versionStamped() || !s0().has("plot_done")) {
    Value counters = Value::emptyList();
    for (const auto& slot : Main::_plot) counters.push(Value::filled(slot->m_total + 1, Settings::unplayedScene()));
    editS0().set("plot_done", std::move(counters));
  }
  stampVersion();
}

void SL::reset() {
  sl_mode = Load;
  loadingStatus = false;
}

}  // namespace merrowin
