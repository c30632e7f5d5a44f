/*
 * Drives the game from its title to the start of play through a simulated player who clicks, types
 * and waits, then checks the shown text, the sound and the static state of Game, Main, Settings
 * and Plot. The screens have to be passed in order, so reachMonologue builds on reachNotice, and
 * both wait for a control to appear instead of a fixed time. What the game has stored outlives a
 * restart of the player, and the tests of the monologue and of loaded names rely on that.
 */
#include <gmock/gmock.h>

#include "juqing/plot.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/play_time.h"
#include "sl/saved_games.h"
#include "sl/settings.h"
#include "sl/sl.h"
#include "support/player.h"

namespace merrowin {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr Point kAnywhere{425, 250};

// Needs a player still on the title. One click on the button is not enough: a second click, at any
// place, has to follow before the notice with its ok button comes up.
void reachNotice(Player& player) {
  player.click("/mc.t_chinese");
  player.clickAt(kAnywhere);
  player.waitUntil([&] { return player.sees("ok"); });
}

void reachMonologue(Player& player) {
  reachNotice(player);
  player.click("ok");
  player.waitUntil([&] { return player.sees("monologue"); });
}

TEST(Title, ShowsTheVersionAndOpensOnlyByItsButton) {
  Player player;
  EXPECT_EQ(player.read("/mc.t_ver"), "版本号：ver 0.511");
  // A click beside the button must leave the title on its first frame.
  player.clickAt({20, 20});
  EXPECT_EQ(Game::MC.frame(), 1);

  reachNotice(player);
  EXPECT_EQ(player.read("tips.title"), "友情提示");
  EXPECT_THAT(player.read("tips.note"), HasSubstr("色盲助手"));
  EXPECT_EQ(player.read("/t_ver"), "Quorvel3：Merrowin篇测试版  版本号v0.511");
}

TEST(Notice, StaysUntilTheSettingsAreOnDisk) {
  Player player;
  // With writes refused, ok must not close the notice, even after two seconds; the reason appears
  // in the notice instead. Once the store accepts writes, the same button closes it, clears the
  // error text and leaves the file on the disk.
  player.platform.store.refusesWrites = true;
  reachNotice(player);
  player.click("ok");
  player.wait(2000);
  EXPECT_TRUE(player.sees("ok"));
  EXPECT_THAT(player.read("tips.tt"), HasSubstr("磁盘已满，或存档文件夹只读"));
  player.snapshot("notice-refused");

  player.platform.store.refusesWrites = false;
  player.click("ok");
  EXPECT_FALSE(player.sees("ok"));
  EXPECT_EQ(TextField(player.find("tips.tt")).text(), "");
  EXPECT_TRUE(player.platform.store.disk.contains("qvl3_0"));
}

TEST(Monologue, TypesByCharactersAndCanBeSkippedOnlyAfterAFirstGame) {
  Player player;
  reachMonologue(player);
  player.wait(1400);
  EXPECT_EQ(player.read("monologue.t"), "");
  // Together with the 1400 ms before, this makes 1700 ms: typing begins at 1500 ms and each
  // further character takes 95 ms, so the third is due at 1690 ms and the last 10 ms are a margin.
  player.wait(100 + 2 * 95 + 10);
  EXPECT_EQ(player.read("monologue.t"), "我在车");
  // On a first run this click must change nothing, so the monologue is still running three seconds
  // later, in the Notice state that it shares with the notice.
  player.clickAt(kAnywhere);
  player.wait(3000);
  EXPECT_EQ(Game::zt, Game::Notice);
  player.waitUntil([] { return Game::zt == Game::Menu; });
  EXPECT_TRUE(player.platform.audio.isPlaying("music/menu"));

  // Starting a game and then restarting makes the monologue skippable. The menu music answers the
  // click at once, while the change of state may take up to 60 frames.
  player.startGame();
  player.restart();
  reachMonologue(player);
  player.clickAt(kAnywhere);
  EXPECT_TRUE(player.platform.audio.isPlaying("music/menu"));
  player.waitFrames(60);
  EXPECT_EQ(Game::zt, Game::Menu);
}

// Typing replaces the stored name without any erasing, and typing nothing keeps it. Erasing both
// characters of a two-character name leaves an empty field, which gives the anonymous name. Eleven
// typed characters are cut to ten.
TEST(NameEntry, StoresWhatWasTyped) {
  struct Case {
    const char* stored;
    int erased;
    const char* typed;
    const char* expected;
  };
  for (const Case& c :
       {Case{"佚名玩家", 0, "", "佚名玩家"}, Case{"佚名玩家", 0, "阿青", "阿青"}, Case{"阿青", 0, "", "阿青"},
        Case{"阿青", 2, "", "匿名玩家"}, Case{"佚名玩家", 0, "一二三四五六七八九十百", "一二三四五六七八九十"}}) {
    SCOPED_TRACE(c.expected);
    Player player;
    player.reachMenu();
    Settings::setPlayerName(c.stored);
    player.click("t_newGame");
    player.click("/mc.nameEntry.t");
    // Backspace erases from the caret, so the caret must first stand behind the last character.
    stage().pressKey(Key::End);
    for (int i = 0; i < c.erased; ++i) stage().pressKey(Key::Backspace);
    stage().typeText(c.typed);
    player.click("/mc.nameEntry.ok");
    EXPECT_EQ(Settings::playerName(), c.expected);
    EXPECT_EQ(Plot::name.at(0), c.expected);
  }
}

// The limit must never cut through a visible character: eleven flags of two code points each
// become ten whole flags. Marks that only steer the direction of the text are dropped and take up
// no room, so a name wrapped in them keeps just its letters.
TEST(NameEntry, KeepsEveryCharacterThatPlayersTypeThroughASaveAndALoad) {
  // Ten characters as a reader counts them, though each may take several code points.
  const struct {
    const char* what;
    std::string typed;
    const char* kept;
  } cases[] = {
      {"flags", "🇨🇳🇯🇵🇧🇷🇨🇳🇯🇵🇧🇷🇨🇳🇯🇵🇧🇷🇨🇳🇯🇵", "🇨🇳🇯🇵🇧🇷🇨🇳🇯🇵🇧🇷🇨🇳🇯🇵🇧🇷🇨🇳"},
      {"joined emoji and skin tones", "👨‍👩‍👧👋🏽阿青👨‍👩‍👧👋🏿一二三四五",
       "👨‍👩‍👧👋🏽阿青👨‍👩‍👧👋🏿一二三四"},
      {"combining marks", "Zoë Ñandú é̃", "Zoë Ñandú "},
      {"Hebrew and Arabic", "שָׁרָה \u0633\u064E\u0644\u0627\u0645 \u0639\u0644\u064A\u0643\u0645",
       "שָׁרָה \u0633\u064E\u0644\u0627\u0645 \u0639"},
      {"marks that turn the text round", "\u202EAnna\u202C\u2067岚\u2069\u200F", "Anna岚"},
      {"a paste of thousands", std::string(3000, 'x'), "xxxxxxxxxx"},
  };
  for (const auto& [what, typed, kept] : cases) {
    SCOPED_TRACE(what);
    Player player;
    player.reachMenu();
    player.click("t_newGame");
    player.click("/mc.nameEntry.t");
    // The name comes in through the clipboard, so the limit is checked on one large insertion as
    // well as on short ones.
    player.platform.system.clipboardText = typed;
    stage().pressKey(Key::Paste);
    player.click("/mc.nameEntry.ok");
    EXPECT_EQ(Settings::playerName(), kept);
    EXPECT_EQ(Plot::name.at(0), kept);

    player.waitUntil([] { return Main::begin; });
    saved_games::saveNow(SL::slotName(SL::kSlots));
    player.restart();
    player.reachMenu();
    // Puts another name into the settings before loading, so that the expected name can only come
    // from the saved game.
    Settings::setPlayerName("阿青");
    player.click("t_loadGame");
    player.confirmSlot(SL::kSlots);
    player.waitUntil([] { return Main::begin; });
    EXPECT_EQ(Settings::playerName(), kept);
    EXPECT_EQ(Plot::name.at(0), kept);
  }
}

TEST(NameEntry, BackLeadsToTheMenuAndOkToTheOpening) {
  Player player;
  player.reachMenu();
  // A value other than zero shows the difference between the two ways out: going back leaves it at
  // 11, and a game that really starts resets it to 0.
  SL::editS0().set("passwordN", 11);
  player.click("t_newGame");
  EXPECT_EQ(player.read("/mc.nameEntry.t"), "请输入玩家名称");
  player.click("/mc.nameEntry.back");
  EXPECT_EQ(Game::zt, Game::Menu);
  EXPECT_EQ(Game::status, Game::kNoNewGame);
  EXPECT_EQ(Settings::passwordN(), 11);

  player.startGame();
  EXPECT_EQ(Settings::passwordN(), 0);
  EXPECT_EQ(Game::mode, Game::kNormal);
  EXPECT_EQ(Plot::now_plot, Plot::kOpening);
  EXPECT_EQ(Main::zt, Main::Locked);
  EXPECT_FALSE(player.platform.audio.isPlaying("music/menu"));
  EXPECT_FALSE(player.platform.audio.isPlaying("music/explore"));
}

TEST(Menu, WaitsForTheInformationPanel) {
  Player player;
  player.reachMenu();
  // The point is taken while the button can still be reached. The later click lands on the same
  // place with the panel open and must not start a game.
  const Point newGame = player.aim("t_newGame");
  player.click("t_hrt");
  EXPECT_EQ(Game::zt, Game::Menu);

  player.click("t_lxzz");
  player.clickAt(newGame);
  EXPECT_EQ(Game::zt, Game::Information);
  player.click("info.t_copy");
  EXPECT_THAT(player.platform.system.clipboardText, HasSubstr("0.511"));
  EXPECT_EQ(player.read("info.t_copy"), "复制成功");
  player.click("info.t_back");
  EXPECT_EQ(Game::zt, Game::Menu);
  EXPECT_FALSE(player.sees("info"));
}

TEST(Phone, BackKeyOpensAndClosesTheExitDialog) {
  Player player({.phone = true});
  reachNotice(player);
  // The default player's notice does contain this text, as the title test checks.
  EXPECT_THAT(player.read("tips.note"), Not(HasSubstr("色盲助手")));
  stage().send(SystemEvent::BackKey);
  EXPECT_EQ(Game::zt, Game::Overlay);
  stage().send(SystemEvent::BackKey);
  EXPECT_EQ(Game::zt, Game::Notice);
  EXPECT_FALSE(player.sees("/exitGame"));

  player.explore({});
  stage().send(SystemEvent::BackKey);
  // During play the dialog leaves the state at Playing, whereas over the notice it changes it to
  // Overlay.
  EXPECT_EQ(Game::zt, Game::Playing);
  player.click("/exitGame.t_exit");
  EXPECT_TRUE(player.platform.system.exited);
}

TEST(Phone, BackKeyIsIgnoredWhileACurtainRuns) {
  Player player({.phone = true});
  player.reachMenu();
  player.click("t_newGame");
  player.click("/mc.nameEntry.ok");
  // Guards the premise of the test: the key has to be pressed while the curtain is still running.
  // The game must then start as if nothing had been pressed.
  ASSERT_TRUE(Main::waiting);
  stage().send(SystemEvent::BackKey);
  EXPECT_FALSE(player.sees("/exitGame"));
  player.wait(3000);
  EXPECT_EQ(Game::zt, Game::Playing);
  EXPECT_TRUE(Main::begin);
}

TEST(Phone, PausesInTheBackgroundWhereADesktopPlaysOn) {
  for (const bool phone : {true, false}) {
    Player player({.phone = phone});
    player.explore({});
    const int seconds = Time::s;
    stage().send(SystemEvent::Deactivated);
    player.wait(5000);
    // In the five seconds spent in the background a phone's clock stands still and a desktop's
    // gains five.
    EXPECT_EQ(Time::s - seconds, phone ? 0 : 5);
    EXPECT_EQ(player.platform.audio.isPlaying("music/explore"), !phone);

    stage().send(SystemEvent::Activated);
    EXPECT_TRUE(Time::running());
    // The phone stopped its music and has to start it a second time; on a desktop the first start
    // still lasts.
    EXPECT_EQ(player.platform.audio.timesStarted("music/explore"), phone ? 2 : 1);
  }
}

TEST(Phone, MarksATapOnTheViewForAMoment) {
  Player player({.phone = true});
  player.explore({});
  player.clickAt({300, 80});
  EXPECT_EQ(player.find("/mc.tap").position(), (Point{300, 80}));
  player.wait(1000);
  EXPECT_FALSE(player.find("/mc.tap"));
}

}  // namespace
}  // namespace merrowin
