#include "sl/sl.h"

#include <utility>
#include <vector>

#include "core/diagnostic.h"
#include "core/shape.h"
#include "core/text.h"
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

/// The slot and chapter-start records that hold anything, a file that cannot be read included.
std::vector<std::string> recordsOfGames() {
  Store& store = platform().store;
  std::vector<std::string> held;
  const auto note = [&](const std::string& name) {
    if (!store.read(name).empty() || store.damaged(name)) held.push_back(name);
  };
  for (int slot = 1; slot <= SL::kSlots; ++slot) note(SL::slotName(slot));
  for (int index = 0; index < SL::kChapterStarts; ++index) note(SL::chapterStartName(index));
  return held;
}

/// The games of another version are cleared, but no file is lost: each is kept under another name, as a damaged one
/// is, and the store says where.
void putAsideSavedGames() {
  const std::vector<std::string> held = recordsOfGames();
  if (held.empty()) return;
  warning("the settings are of version " + text::number(SL::s0()["verson"].number()) + ", not " +
          text::number(Game::verson) + ": its saved games are cleared, and each file is kept beside the others");
  Store& store = platform().store;
  for (const std::string& name : held) {
    store.markDamaged(name);
    store.edit(name).clear();
  }
}

/// Gives each key that makes no sense its default. Answers the keys that did not fit.
std::vector<std::string> fallBack(const std::vector<Key>& keys) {
  std::vector<std::string> wrong;
  for (const Key& key : keys) {
    if (key.shape.fits(SL::s0()[key.name])) continue;
    wrong.emplace_back(key.name);
    if (key.initial.isNone()) {
      SL::editS0().erase(key.name);
    } else {
      SL::editS0().set(key.name, key.initial);
    }
  }
  return wrong;
}

/// `fallBack`, key by key aloud, and keeps the file as it was found.
void repair(const std::vector<Key>& keys) {
  for (const std::string& key : fallBack(keys)) {
    warning("the setting " + key + " is damaged and falls back to its default");
    platform().store.markDamaged(SL::settingsName());
  }
}

void stampVersion() { SL::editS0().set("verson", Game::verson); }

/// Damage is not another version: what is left of the settings is kept, the rest falls back to its defaults, and no
/// saved game is cleared. Stamping keeps a later start from taking them for another version.
void takeForDamage(bool readable) {
  if (!readable) {
    warning("the settings could not be read; going on with the defaults");
  } else {
    warning(
        "the settings have no version, yet saved games exist; taken for damage, the settings fall back to their "
        "defaults and every saved game is kept");
    if (!SL::s0().empty()) platform().store.markDamaged(SL::settingsName());
  }
  fallBack(keptKeys());
  fallBack(resetKeys());
  stampVersion();
}

}  // namespace

const Record& SL::s0() { return platform().store.read(settingsName()); }

Record& SL::editS0() { return platform().store.edit(settingsName()); }

bool SL::versionStamped() { return s0()["verson"] == Value(Game::verson); }

void SL::s0_init() {
  const bool readable = !s0().empty() || !platform().store.damaged(settingsName());
  if (readable && s0().has("verson")) repair({{"verson", Game::verson, Shape::number(0, kLargestCount)}});
  // Only a first start, or a start before the first game, has neither a version nor a saved game.
  if (!readable || (!s0().has("verson") && !recordsOfGames().empty())) return takeForDamage(readable);
  repair(keptKeys());
  if (versionStamped()) {
    repair(resetKeys());
  } else {
    storeDefaults();
    putAsideSavedGames();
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
