/*
 * Reads and writes single settings by their keys in the one record that `SL` keeps in the store.
 * Reads go through `get` and changes through `edit`, so nothing is cached here and a change shows
 * in the next read. Values that belong to an ending, an achievement or a character sit in parallel
 * lists under separate keys, joined by the same index. The totals are stored too, and stay as they
 * were until `updateTotals` is called.
 */
#include "sl/settings.h"

#include <numeric>

#include "core/text.h"
#include "sl/sl.h"

namespace merrowin {
namespace {

const Value& get(std::string_view key) { return SL::s0()[key]; }

Value& edit(std::string_view key) { return SL::editS0().at(key); }

void increment(Value& counter) { counter = counter.integer() + 1; }

// With 50 entries of at most 40,000,000, the limits that `SL` checks at the start, the sum is at
// most 2,000,000,000 and still fits a 32-bit int.
int sum(std::string_view key) {
  const std::vector<int> entries = get(key).integers();
  return std::accumulate(entries.begin(), entries.end(), 0);
}

}  // namespace

// A name written before its marks of direction were dropped at typing would still turn the sentences round it.
std::string Settings::playerName() { return text::withoutControls(get("ID").text()); }
void Settings::setPlayerName(const std::string& name) { edit("ID") = text::withoutControls(name); }

bool Settings::openingSeen() { return get("跳过片头").truthy(); }
void Settings::setOpeningSeen() { edit("跳过片头") = true; }

int Settings::mode() { return get("mode").integer(); }

bool Settings::showPath() { return get("showPath").truthy(); }
void Settings::setShowPath(bool show) { edit("showPath") = show; }

bool Settings::showTipsBox() { return get("showTipsBox").truthy(); }
void Settings::setShowTipsBox(bool show) { edit("showTipsBox") = show; }

double Settings::showTips() { return get("showTips").number(); }
void Settings::setShowTips(double answer) { edit("showTips") = answer; }

bool Settings::creditsSeen() { return get("win").truthy(); }
void Settings::setCreditsSeen() { edit("win") = true; }

std::string Settings::password36() { return get("password36").text(); }
int Settings::passwordN() { return get("passwordN").integer(); }

void Settings::noteNewGame() {
  edit("firstTime") = false;
  // Wraps within 0 to `kCodeSlices` - 1: after 10 comes 11, and after 11 comes 0.
  edit("passwordN") = (passwordN() + 1) % kCodeSlices;
}

bool Settings::knowName(int character) { return get("knowName")[character].integer() == 1; }
void Settings::setKnowName(int character) { edit("knowName").at(character) = 1; }

int Settings::dress(int character) { return get("dress")[character].integer(); }
void Settings::setDress(int character, int outfits) { edit("dress").at(character) = outfits; }

int Settings::now_dress(int character) { return get("now_dress")[character].integer(); }
void Settings::setNowDress(int character, int outfit) { edit("now_dress").at(character) = outfit; }

int Settings::plotDone(int slot, int scene, int route) { return get("plot_done")[slot][scene][route].integer(); }

void Settings::countPlotDone(int slot, int scene, int route) {
  Value& counters = edit("plot_done").at(slot).at(scene);
  // A scene's row may be absent until its first finish, and it needs all its route counters before
  // one of them can be raised.
  if (counters.isNone()) counters = unplayedScene();
  increment(counters.at(route));
}

// One entry for each of the `kRoutes` routes. Route 0 starts with no value, the other six with
// zero.
Value Settings::unplayedScene() { return {Value(), 0, 0, 0, 0, 0, 0}; }

bool Settings::collectionGot(int achievement) { return get("collectionGot")[achievement].integer() > 0; }
std::string Settings::collector(int achievement) { return get("collectionGot_ID")[achievement].text(); }

void Settings::countCollection(int achievement) {
  increment(edit("collectionGot").at(achievement));
  // Overwritten on each count, so the name is that of the latest player, under the name set at
  // that moment.
  edit("collectionGot_ID").at(achievement) = playerName();
}

bool Settings::endingGot(int ending) { return get("endingGot")[ending].integer() > 0; }

void Settings::countEnding(int ending) {
  increment(edit("endingGot").at(ending));
  increment(edit("huimu"));
  // `huimu` starts at 1 after a reset, so the first ending makes it 2. Testing for exactly 2 lets
  // a player turn the tips on again and keep them through later endings.
  if (get("huimu").integer() == 2) setShowTipsBox(false);
}

std::optional<Settings::Best> Settings::best(int ending) {
  // The name decides, not the score, so a best game with a score of 0 still counts.
  if (!get("player")[ending].truthy()) return std::nullopt;
  return Best{.score = get("score")[ending].integer(),
              .player = get("player")[ending].text(),
              .level = get("level")[ending].text(),
              .autoMove = get("autoMove")[ending].integer(),
              .time = get("time")[ending].text(),
              .time_s = get("time_s")[ending].integer()};
}

// Writes all six lists at the same index, because `best` puts them together again. The totals do
// not follow by themselves.
void Settings::setBest(int ending, const Best& best) {
  edit("score").at(ending) = best.score;
  setBestPlayer(ending, best.player);
  edit("level").at(ending) = best.level;
  edit("autoMove").at(ending) = best.autoMove;
  edit("time").at(ending) = best.time;
  edit("time_s").at(ending) = best.time_s;
}

// Leaves the other five lists alone, so `best` then answers with whatever they hold for this
// ending.
void Settings::setBestPlayer(int ending, const std::string& name) { edit("player").at(ending) = name; }

int Settings::total() { return get("total").integer(); }

// Needed after a change to the scores or times, since `total` only reads the stored number.
void Settings::updateTotals() {
  edit("total") = sum("score");
  edit("totalTime") = sum("time_s");
}

}  // namespace merrowin
