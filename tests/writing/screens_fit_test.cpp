// The screens before and after a game and the panels during one, filled with the widest name that a player can type
// and with the largest counts, times and dates, laid out by the real text layout.

#include <gmock/gmock.h>

#include "item/item.h"
#include "juqing/line.h"
#include "juqing/plot.h"
#include "miti/miti.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/play_time.h"
#include "sl/auto_save.h"
#include "sl/saved_games.h"
#include "sl/settings.h"
#include "sl/sl.h"
#include "stage/stage.h"
#include "world/map.h"
#include "world/room.h"
#include "writing/fit.h"

namespace merrowin {
namespace {

using writing::Fit;
using writing::kWidestNames;

constexpr Point kAnywhere{425, 250};
/// Followed by the credits, and reached straight at the score screen.
constexpr int kEscape = 2;
// Unlike kEscape, this ending leads to the score screen. It is also the one ending whose page in
// the gallery is pictured.
constexpr int kCaged = 14;
/// The most that the play clock shows.
constexpr int kLongestPlay = 99 * 3600 + 59 * 60 + 59;
/// Journeys, rests and loads: more than the longest play would hold.
constexpr int kMostCounted = 999;
constexpr int kBestScore = 1028;
// Compared with ==, so a page counts as centred only while its clip stands at exactly 200.
constexpr double kCreditsMiddle = 200;

/// For the names of snapshots.
std::string picture(std::string_view name) {
  // Names are compared by their content. Whatever is neither of the first two counts as emoji, so
  // a further name in kWidestNames needs a word of its own here, or its snapshots share the third
  // one's names.
  return name == kWidestNames[0] ? "chinese" : name == kWidestNames[1] ? "latin" : "emoji";
}

/// Watches a text field that changes while the screen plays, and lays out each text that it shows.
class Watch {
 public:
  // The path is kept, not the field, and is looked up anew on each call, so a watch can be made
  // before its field is on the stage.
  explicit Watch(std::string path) : path_(std::move(path)) {}
  /// The text field's new text, once.
  std::optional<std::string> next() {
    const TextField field = Main::MC.findField(path_);
    if (!field || field.html() == last_) return std::nullopt;
    // Only the last text is remembered: A, B, A is handed out three times, while an empty first
    // text equals the initial last_ and is not handed out.
    return last_ = field.html();
  }
  TextField field() const { return Main::MC.findField(path_); }

 private:
  std::string path_;
  std::string last_;
};

TEST_F(Fit, TheNoticeTheMonologueAndTheMenuStayInTheirBoxes) {
  checkShown(stage().document(), "the title");
  // With writes refused, the first click on ok leaves the notice standing with its refusal, which
  // is what gets measured. The second ok, after writes are allowed again, lets the game go on.
  player.platform.store.refusesWrites = true;
  player.click("/mc.t_chinese");
  player.clickAt(kAnywhere);
  player.waitUntil([&] { return player.sees("ok"); });
  player.click("ok");
  checkShown(Main::MC["tips"], "the notice, refused");
  player.snapshot("fit-notice");
  player.platform.store.refusesWrites = false;
  player.click("ok");

  Watch page("monologue.t");
  // The condition doubles as a hook: while the wait for the menu runs, it lays out each new page
  // of the monologue as it turns up.
  player.waitUntil([&] {
    if (const auto typed = page.next()) check(page.field(), *typed, "the monologue");
    return Game::zt == Game::Menu;
  });
  checkShown(stage().document(), "the menu");
}

TEST_F(Fit, TheWidestNameStaysInTheNameEntry) {
  player.reachMenu();
  for (const char* name : kWidestNames) {
    player.click("t_newGame");
    player.click("/mc.nameEntry.t");
    stage().typeText(name);
    checkShown(player.find("/mc.nameEntry"), std::string("the name entry with ") + name);
    player.snapshot("fit-name-" + picture(name));
    player.click("/mc.nameEntry.back");
  }
}

class ResultsFit : public Fit {
 protected:
  /// Ends a game on the route with the ending, after the longest play, with every ending and achievement on record.
  void finish(int route, int ending, const char* name) {
    // The game is started first and the records, counts and clock are set over it afterwards, so
    // nothing that the start sets can replace them.
    player.explore({.route = route});
    Settings::setPlayerName(name);
    for (int row = 0; row < Line::kEndingCount; ++row) {
      Settings::countEnding(row);
      Settings::setBest(row, {.score = kBestScore, .player = name, .level = "SSS", .time = "99：59：59"});
    }
    for (std::size_t achievement = 0; achievement < Line::collection.size(); ++achievement)
      Settings::countCollection(static_cast<int>(achievement));
    // The clock is stopped before it is set, so that it does not run on past 99 * 3600 + 59 * 60 +
    // 59 = 359999 seconds.
    Time::stopTime();
    Time::s = kLongestPlay;
    Map::autoMove = Plot::rest = Main::loadTime = kMostCounted;
    Line::now_ending = ending;
    Main::ending = "游戏结束";
    Main::begin = false;
    // One frame passes before the wait, since Main::waiting may still be false from before the
    // ending, and the wait would then be over at once.
    player.waitFrames(1);
    player.waitUntil([] { return !Main::waiting; });
  }

  // Expects the gallery to be open and finish() to have filled the records. Endings and
  // achievements share the one panel info_mc, so each click is followed at once by its check,
  // before the next click refills the panel.
  void checkGallery(const std::string& name) {
    checkShown(Main::MC, "the gallery");
    const Clip list = Main::MC["results_list"];
    for (int row = 0; row < Line::kEndingCount; ++row) {
      // A row that has no badge in the list is passed over. An achievement's icon must also be
      // visible to be clicked.
      if (const Clip badge = list.find("m", row)) {
        player.clickAt(badge.stageBounds().centre());
        checkShown(Main::MC["info_mc"], "the gallery's ending " + std::to_string(row) + " for " + name);
        if (row == kCaged) player.snapshot("fit-gallery-" + picture(name));
      }
    }
    for (std::size_t achievement = 0; achievement < Line::collection.size(); ++achievement) {
      if (const Clip icon = list.find("obj", static_cast<int>(achievement)); Player::shown(icon)) {
        player.clickAt(icon.stageBounds().centre());
        checkShown(Main::MC["info_mc"], "the gallery's achievement " + std::to_string(achievement) + " for " + name);
      }
    }
  }
};

TEST_F(ResultsFit, TheCreditsOfEveryRouteHoldTheWidestName) {
  for (int route = Line::kPrologue; route <= 6; ++route) {
    // Each route gets one name, in turn, instead of every name on every route: with three names,
    // routes 3, 4 and 5 take the names at 0, 1 and 2.
    const char* name = kWidestNames.at(route % kWidestNames.size());
    finish(route, kEscape, name);
    ASSERT_EQ(Game::zt, Game::Credits);
    const std::string where = "the credits of route " + std::to_string(route) + " for " + name;
    Watch roll("mc.t");
    bool pictured = false;
    player.waitUntil(
        [&] {
          if (const auto page = roll.next()) check(roll.field(), *page, where);
          // Only the first page to reach the middle is pictured, which makes one snapshot for each
          // route.
          if (!pictured && roll.field().parent().y() == kCreditsMiddle) {
            player.snapshot("fit-credits-" + std::to_string(route));
            pictured = true;
          }
          // The last page rests in the middle.
          return roll.field().text() == "敬请待续。" && roll.field().parent().y() == kCreditsMiddle;
        },
        300'000);
    checkShown(Main::MC, where);
  }
}

TEST_F(ResultsFit, TheScoreScreenAndTheGalleryHoldTheWidestNameAndTheLargestNumbers) {
  for (const char* name : kWidestNames) {
    // Each name gets a game of its own, because the test leaves the score screen for the gallery
    // at the end of a turn.
    finish(Line::kWarehouseRoute, kCaged, name);
    ASSERT_EQ(Game::zt, Game::Score);
    checkShown(Main::MC, std::string("the score screen for ") + name);
    player.snapshot("fit-score-" + picture(name));
    player.click("back");
    checkGallery(name);
  }
}

class SavesFit : public Fit {
 protected:
  SavesFit() {
    // Every test of this fixture begins in a running game that has come to rest, so the buttons of
    // the play screen can be clicked straight away.
    player.explore({.route = 3, .room = 201});
    player.settle();
  }

  // A reference, not a copy, so that a flag set here reaches the store that the running game uses.
  FakeStore& store = player.platform.store;
};

TEST_F(SavesFit, TheSaveScreenHoldsEveryRoomTheLatestDateAndEveryRefusal) {
  // Set before the saves are made, so that they carry this date. Month, day, hour, minute and
  // second all take two digits.
  player.platform.system.time = {2026, 12, 31, 23, 59, 59};
  for (int slot = 2; slot <= SL::kSlots; ++slot) ASSERT_TRUE(saved_games::saveNow(SL::slotName(slot)));
  player.openOption("t_save");
  player.click("sl.b18");
  checkShown(Main::MC["sl"], "the save question");
  player.click("sl.tips.no");
  player.click("sl.back_btn");
  player.click("options.t_back");
  // Refused before the autosave starts, so that its write runs into the refusal. The wait gives
  // the message time to appear.
  store.refusesWrites = true;
  AutoSave::start();
  player.wait(100);
  // Makes sure that the text measured next is the refusal about the disk and not some other
  // message.
  ASSERT_THAT(Main::messageLine().text(), testing::HasSubstr("磁盘"));
  check(Main::messageLine(), Main::messageLine().html(), "a refused autosave");
  player.snapshot("fit-autosave-refused");
  store.refusesWrites = false;

  player.restart();
  // The slot next to the last loses its file, is listed as damaged and gets one kept record, all
  // before the load page opens, so that the page finds it in that state.
  store.disk.erase(SL::slotName(SL::kSlots - 1));
  store.damagedFiles.insert(SL::slotName(SL::kSlots - 1));
  store.kept[SL::slotName(SL::kSlots - 1)].push_back(Record());
  player.reachMenu();
  player.click("t_loadGame");
  checkShown(Main::MC["sl"], "the load page");
  const TextField title = Main::MC.field("sl.b18.m");
  // Every room's name is laid out in the title of one slot, which spares a saved game in each
  // room. Rooms without a name are skipped.
  for (std::size_t room = 0; room < Room::tt.size(); ++room) {
    if (!Room::tt[room].empty()) checkPlain(title, std::string(Room::tt[room]), "room " + std::to_string(room));
  }
  // This button belongs to the slot that was damaged above.
  player.click("sl.b17");
  checkShown(Main::MC["sl"], "a damaged slot picked");
  player.snapshot("fit-load-damaged");
  player.click("sl.b18");
  checkShown(Main::MC["sl"], "the load question");
  // Refused only once the question is up, so that it is the answer yes that meets the refusal.
  store.refusesWrites = true;
  player.click("sl.tips.yes");
  checkShown(Main::MC["sl"], "a refused load");
  player.snapshot("fit-load-refused");
}

TEST_F(SavesFit, ThePanelsOfThePlayScreenStayInTheirBoxes) {
  player.click("b_option");
  player.click("options.b_proMode");
  checkShown(Main::MC["options"], "the options in expert mode");
  player.snapshot("fit-options");
  player.click("options.t_exit");
  checkShown(player.find("/exitGame"), "the question before leaving the game");
  player.click("/exitGame.t_back");
  player.waitFrames(1);
  player.click("b_takePic");
  player.waitFrames(1);
  checkShown(Main::MC["shutter"], "the camera");
  // The camera's clip goes away by itself, and the next button is clicked only after that.
  player.waitUntil([] { return !Main::MC.find("shutter"); });
  player.click("b_ckgl");
  checkShown(Main::MC["info"], "the information panel");
  player.click("info.t_copy");
  checkShown(Main::MC["info"], "the information panel, copied");
  player.snapshot("fit-info");
}

/// The album's strip stands over the play screen's buttons, where the version line runs along the bottom of the window.
TEST_F(SavesFit, TheAlbumKeepsClearOfTheVersionLine) {
  player.click("b_takePic");
  player.waitUntil([] { return !Main::MC.find("shutter"); });
  player.click("b_showPic");
  const Clip album = Main::MC["album"];
  checkShown(album, "the album");
  const Clip version = stage().document().field("t_ver");
  // Without a visible version line, the comparisons below would prove nothing.
  ASSERT_TRUE(Player::shown(version));
  // The parts are compared one by one, because the box around the whole album also takes in the
  // gaps between them. Hidden parts cover nothing and are skipped.
  for (const Clip& part : album.children()) {
    if (!Player::shown(part)) continue;
    EXPECT_FALSE(part.boxOverlaps(version)) << part.path() << " reaches down to " << part.stageBounds().bottom();
  }
  player.snapshot("fit-album");
}

/// The documents that one reads for clues, each opened where it hangs, and what a click on it says.
TEST_F(Fit, EveryClueDocumentStaysInItsBox) {
  struct Document {
    // The index for Main::miti, then the room and the view in which the document can be reached.
    int puzzle, room, cam;
  };
  constexpr Point kOutside{12, 440};
  for (const Document& d : {Document{100, 112, 1}, {93, 53, 3}, {64, 62, 1}, {94, 115, 2}, {11, 126, 2}}) {
    player.explore({.room = d.room, .cam = d.cam});
    const Miti& document = Main::miti(d.puzzle);
    const std::string where = "document " + std::to_string(d.puzzle);
    // Opens the document through one opener, checks the message line and the close-up, whichever
    // of them shows, and then clicks outside so that the next opener starts from a closed
    // document.
    const auto read = [&](const Clip& opener) {
      player.click(opener);
      // An opened close-up says what it shows when it is clicked.
      if (document.spot().contains(opener) && Player::shown(document.area())) player.click(document.area());
      player.waitFrames(30);
      if (!Main::messageLine().empty()) check(Main::messageLine(), Main::messageLine().html(), where);
      if (Player::shown(document.area())) checkShown(document.area(), where);
      player.clickAt(kOutside);
    };
    std::vector<Clip> openers;
    // The portraits p0, p1 and so on are taken until a number is missing. A document without
    // portraits opens by its spot, failing that by the clip t_m94, and failing that by its own
    // area, so the list is never empty.
    for (int portrait = 0; const Clip each = document.spot().find("p", portrait); ++portrait) openers.push_back(each);
    if (openers.empty()) openers.push_back(document.spot() ? document.spot() : Main::MC.find("mc.r.t_m94"));
    if (!openers.front()) openers.front() = document.area();
    for (const Clip& opener : openers) read(opener);
  }
}

TEST_F(Fit, TheCardTableHoldsTheLargestBalance) {
  // The card reader beside the table shows five digits, so no game lets the balance grow past them.
  constexpr int kLargestBalance = 99'999;
  player.explore({.room = 52, .cam = 4});
  Main::item(items::kBankCard).re = kLargestBalance;
  // The balance was written straight into the card, so the room is turned to have the table drawn
  // with it.
  Main::room().turn();
  checkShown(Main::miti(26).area(), "the card table");
  const Clip table = Main::miti(26).area();
  player.click(table["b_newGame"]);
  // A hand comes to rest either with b_end to click or with b_newGame back already. The wait
  // accepts both, and b_end is clicked only if it shows.
  player.waitUntil([&] { return Player::shown(table["b_end"]) || Player::shown(table["b_newGame"]); });
  checkShown(table, "the card table during a hand");
  if (Player::shown(table["b_end"])) player.click(table["b_end"]);
  player.waitUntil([&] { return Player::shown(table["b_newGame"]); });
  checkShown(table, "the card table after a hand");
}

}  // namespace
}  // namespace merrowin
