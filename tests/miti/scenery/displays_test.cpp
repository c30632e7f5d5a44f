/*
 * Drives the scenery puzzles through a simulated player: a test stands before a puzzle, clicks its
 * parts, then reads back frames, messages and the puzzle's own state. State set by hand reaches
 * the screen once the room is turned or showMiti() runs, so that call comes before the check. Two
 * further tests leave the player out and compare tables in the SVG art with the hexagram names in
 * the code and with a Morse table written out here. One test plays without the fixture, carrying
 * signs from one puzzle to another.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <set>

#include "core/text.h"
#include "item/ids.h"
#include "miti/scenery/books.h"
#include "miti/scenery/documents.h"
#include "support/base/folders.h"
#include "support/puzzle_test.h"

namespace merrowin {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class Displays : public PuzzleTest {
 protected:
  // Clicks the puzzle's area as a whole, where click() takes the name of a part inside it.
  void touch() { player.click(puzzle().area()); }
};

TEST_F(Displays, SceneryShowsInItsOwnWorldOrState) {
  using namespace worlds;
  struct Case {
    int puzzle, room, cam;
    std::string_view world;
    int state;
    bool shown;
  };
  // Some rows turn on the world, some on the state, and room 152 needs both: puzzle 13 shows there
  // at state 2 in kNormal, but not at state 1, nor at state 2 in kPast.
  for (const Case& c : {Case{59, 11, 4, kNormal, 0, false},
                        {59, 11, 4, kPast, 0, true},
                        {107, 17, 2, kNormal, 0, false},
                        {107, 17, 2, kPast, 0, true},
                        {108, 117, 1, kNormal, 0, false},
                        {108, 117, 1, kPast, 0, true},
                        {42, 21, 5, kNormal, 0, false},
                        {42, 21, 5, kNormal, 1, true},
                        {13, 118, 1, kNormal, 0, false},
                        {13, 118, 1, kNormal, 1, true},
                        {13, 152, 1, kNormal, 1, false},
                        {13, 152, 1, kNormal, 2, true},
                        {13, 152, 1, kPast, 2, false},
                        {46, 27, 1, kNormal, 0, false},
                        {85, 154, 4, kNormal, 0, false},
                        {89, 52, 2, kNormal, 0, false},
                        {53, 14, 2, kPast, 0, false},
                        {14, 11, 3, kNormal, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.puzzle << " in " << c.room << " of " << c.world << " at " << c.state);
    // A fresh start keeps the state set for one row from leaking into the next.
    player.restart();
    standBefore(c.puzzle, c.room, c.cam, {}, c.world);
    puzzle().zt = c.state;
    Main::room().turn();
    // The area must exist first, or a missing clip could pass for a hidden one.
    ASSERT_TRUE(puzzle().area());
    EXPECT_EQ(Player::shown(puzzle().area()), c.shown);
  }
}

TEST_F(Displays, TornPiecesStayOffButTheScreensaverComesBack) {
  standBefore(14, 11, 3, {}, worlds::kPast);
  click("s4");
  expectSolved(0);
  EXPECT_FALSE(player.sees(path("s4")));
  EXPECT_TRUE(player.sees(path("s5")));

  player.standIn(46, 8);
  player.click("mc.r.m34");
  // Clicking m34 clears the way to t_m29 beneath the pointer; turning the room brings m34 back.
  EXPECT_TRUE(player.pointOn(player.find("mc.r.t_m29")));
  Main::room().turn();
  EXPECT_TRUE(player.sees("mc.r.m34"));
}

TEST_F(Displays, TheTickerIsClickedThroughToItsClose) {
  standBefore(7, 46, 3);
  player.standIn(46, 7);
  touch();
  player.wait(500);
  EXPECT_EQ(player.find(path("mc")).frame(), 1);

  player.standIn(46, 3);
  player.standIn(46, 7);
  std::string quotes;
  for (int quote = 0; quote < 9; ++quote) {
    touch();
    player.wait(500);
    quotes += player.read(path("price")) + " " + player.read(path("bf")) + ", ";
    EXPECT_EQ(player.read(path("tt")), quote < 8 ? "当前价" : "收盘价");
  }
  // The percentages are all measured against 8.00, not against the quote before: 8.32 / 8.00 gives
  // 4.0%, and the 7.92 that follows gives -1.0%.
  EXPECT_EQ(quotes,
            "8.32 4.0%, 7.92 -1.0%, 8.33 4.1%, 7.93 -0.9%, 8.24 3.0%, 8.64 8.0%, 7.32 -8.5%, 7.56 -5.5%, 7.36 -8.0%, ");
  // Green marks a fall, as is usual on Chinese exchanges; the closing 7.36 is 8.0% down.
  EXPECT_EQ(TextField(player.find(path("bf"))).color(), Color{0x00FF00});
  snapshot();
  // Once closed, the next day begins.
  touch();
  player.wait(500);
  EXPECT_EQ(player.read(path("price")) + player.read(path("tt")), "8.32当前价");
  expectSolved(2);
  EXPECT_EQ(player.read(path("price")), "7.36");
}

TEST_F(Displays, AKnockChangesBothTelevisions) {
  standBefore(15, 36, 2);
  std::set<std::string> pairs;
  for (int knock = 0; knock < 200; ++knock) {
    click("mc");
    player.wait(200);
    // The second value of re_arr is the picture on this set; the first belongs to the one in room
    // 34, checked at the end.
    ASSERT_EQ(player.find(path("sight")).frame(), puzzle().re_arr[1].integer());
    pairs.insert(puzzle().re_arr.join());
    // Refilled after every knock, so that whatever a knock costs cannot build up over 200 rounds.
    std::ranges::fill(Plot::power, 100);
    std::ranges::fill(Plot::pain, 0);
  }
  // Five pictures on two sets make 25 pairs; without 11 and 55 there are 23.
  EXPECT_EQ(pairs.size(), 23);
  EXPECT_FALSE(pairs.contains("11") || pairs.contains("55"));
  const Value shown = puzzle().re_arr;
  player.saveRestartAndLoad();
  EXPECT_EQ(puzzle().re_arr, shown);
  player.standIn(34, 2);
  EXPECT_EQ(player.find(path("sight")).frame(), shown[0].integer());
}

TEST_F(Displays, TheSewersTelevisionIsOnForOneStageOfTheGrid) {
  standBefore(86, 156, 1);
  touch();
  EXPECT_EQ(player.message(), "毫无反应，找不到电源。");
  puzzle().zt = 1;
  // With its own state at 1, the set still follows puzzle 78: stage 1 puts it on frame 2, stage 2
  // back on frame 1.
  for (const int stage : {1, 2}) {
    Main::miti(78).zt = stage;
    Main::room().turn();
    EXPECT_EQ(puzzle().area().frame(), stage == 1 ? 2 : 1);
  }
}

TEST_F(Displays, ThePaintingHidesABadge) {
  standBefore(89, 52, 2, {}, worlds::kPast);
  touch();
  EXPECT_EQ(player.message(), "画作《危宿》");
  puzzle().zt = 1;
  Main::room().turn();
  snapshot();
  click("mc1");
  // Matching just the bracket keeps the test free of the badge's name.
  EXPECT_THAT(player.message(), HasSubstr("【"));
  EXPECT_FALSE(player.sees(path("mc1")));
}

TEST_F(Displays, CloseUpsOpenAnswerAndClose) {
  for (const auto& [index, room, cam, answer] : {std::tuple{24, 31, 1, "大明讨厌数学题，已放弃思考……"},
                                                 {93, 53, 3, "摩斯电码表。"},
                                                 {98, 142, 1, ""},
                                                 {8, 115, 2, ""}}) {
    player.restart();
    standBefore(index, room, cam);
    open();
    player.clickAt({300, 300});
    snapshot();
    // A click on the page must not shut it; the mode stays CloseUp until close() returns to
    // Exploring.
    EXPECT_EQ(Main::zt, Main::CloseUp);
    EXPECT_EQ(player.message(), answer);
    close();
    EXPECT_EQ(Main::zt, Main::Exploring);
  }
}

TEST_F(Displays, ABookCountsAsReadOnceItLiesOpen) {
  int volume = 0;
  for (const int room : {62, 72, 82, 92}) {
    player.restart();
    standBefore(64, room, 1);
    // Looks the book up afresh at each call, so it can be used again after the save is loaded.
    const auto read = [](int inRoom) { return Main::miti<_64_Book>(64).wasRead(inRoom); };
    open();
    click("frontPage");
    // Input is locked while the cover turns, and the book must not count as read until settle()
    // has let that finish.
    EXPECT_EQ(Main::zt, Main::Locked);
    EXPECT_FALSE(read(room));
    settle();
    player.snapshot("book-" + std::to_string(room));
    // The volumes follow the order of the rooms, so room 62 shows frame 1 and room 92 frame 4.
    EXPECT_EQ(player.find(path("pic")).frame(), ++volume);
    // Its one spread is all there is: forward nothing turns, and back it closes.
    EXPECT_FALSE(player.sees(path("down")));
    // The button is hidden, so the click goes to the spot where it would be instead of to the
    // clip.
    player.clickAt(player.find(path("down")).stageBounds().centre());
    EXPECT_EQ(Main::zt, Main::CloseUp);
    EXPECT_FALSE(player.find(path("page_down")).playing());
    EXPECT_TRUE(player.sees(path("mc")));

    // Saved while it lies open, it must open again.
    player.saveRestartAndLoad();
    EXPECT_TRUE(read(room));
    // Reading is kept by room: having read the book in 62 must leave the one in 72 unread, and the
    // other rooms are checked against 62.
    EXPECT_FALSE(read(room == 62 ? 72 : 62));
    open();
    click("frontPage");
    settle();
    click("up");
    EXPECT_EQ(puzzle().area().frame(), 1);
  }
}

TEST_F(Displays, TheDiscBlinksAtTheCurrentHexagram) {
  standBefore(94, 115, 2);
  EXPECT_TRUE(player.find(path("b11")).playing());
  EXPECT_FALSE(player.find(path("b12")).playing());
  player.click("mc.r.t_m94");
  snapshot();
  EXPECT_EQ(player.message(), "【泰】");
  // Numbers count from 1, and a name may have two characters: 41 is 损, 42 is 益 and 64 is 未济.
  EXPECT_EQ(_94_64Gua::gua(41) + _94_64Gua::gua(42) + _94_64Gua::gua(64), "损益未济");
}

TEST(Hexagrams, TheDiscAndTheLabelNameThemAsTheCodeDoes) {
  std::ifstream file(sourceFolder() + "/assets/puzzles/parts/hexagram.svg");
  const std::string art{std::istreambuf_iterator<char>(file), {}};
  // 15 is the length of the marker searched for, so start lands on the first character of the
  // list, which runs up to the closing quote.
  const auto start = art.find("data-repeat=\"h=") + 15;
  const std::string list = art.substr(start, art.find('"', start) - start);
  std::string names;
  for (const std::string_view entry : text::split(list, ',')) {
    // The name is what stands before the colon; an entry without one is taken whole.
    names += std::string(entry.substr(0, entry.find(':'))) + " ";
  }
  std::string expected;
  // Built with the same trailing spaces, so a name that is missing, extra or out of order breaks
  // the match.
  for (int number = 1; number <= _94_64Gua::kHexagrams; ++number) expected += _94_64Gua::gua(number) + " ";
  EXPECT_EQ(names, expected);
}

TEST(MorseTable, SpellsEveryLetterAndDigitAsTheCodeDoes) {
  // The table draws each sign from a row of digits, 1 a dot and 2 a dash, so a slip of one digit is easy to miss.
  const std::map<std::string, std::string> morse{
      {"A", ".-"},    {"B", "-..."},  {"C", "-.-."},  {"D", "-.."},   {"E", "."},     {"F", "..-."},
      {"G", "--."},   {"H", "...."},  {"I", ".."},    {"J", ".---"},  {"K", "-.-"},   {"L", ".-.."},
      {"M", "--"},    {"N", "-."},    {"O", "---"},   {"P", ".--."},  {"Q", "--.-"},  {"R", ".-."},
      {"S", "..."},   {"T", "-"},     {"U", "..-"},   {"V", "...-"},  {"W", ".--"},   {"X", "-..-"},
      {"Y", "-.--"},  {"Z", "--.."},  {"1", ".----"}, {"2", "..---"}, {"3", "...--"}, {"4", "....-"},
      {"5", "....."}, {"6", "-...."}, {"7", "--..."}, {"8", "---.."}, {"9", "----."}, {"0", "-----"}};
  std::ifstream file(sourceFolder() + "/assets/puzzles/m93.svg");
  const std::string art{std::istreambuf_iterator<char>(file), {}};
  std::map<std::string, std::string> drawn;
  // The signs may be spread over several lists, so the search resumes one character past the last
  // hit until none is left.
  for (auto start = art.find("data-repeat=\"c="); start != std::string::npos;
       start = art.find("data-repeat=\"c=", start + 1)) {
    const auto from = start + 15;
    const std::string list = art.substr(from, art.find('"', from) - from);
    for (const std::string_view entry : text::split(list, ',')) {
      const auto colon = entry.find(':');
      std::string signs;
      for (const char digit : entry.substr(colon + 1)) {
        // Zeros are padding and draw nothing, so a row such as 12000 reads as a dot and a dash,
        // the letter A.
        if (digit != '0') signs += digit == '1' ? '.' : '-';
      }
      drawn[std::string(entry.substr(0, colon))] = signs;
    }
  }
  // Comparing whole maps also catches a sign that is missing from the drawing or has no place in
  // the code.
  EXPECT_EQ(drawn, morse);
}

TEST_F(Displays, ThePortraitsHangInTheDrawnOrderAndKeepTheirSecret) {
  standBefore(100, 112, 1, {items::kKeyOfPain});
  std::set<std::string> captions;
  for (int place = 0; place < 6; ++place) {
    const Clip portrait = puzzle().spot().part("p", place);
    player.click(portrait);
    EXPECT_EQ(puzzle().area().frame(), portrait.frame());
    touch();
    EXPECT_THAT(player.message(), EndsWith("的画像"));
    captions.insert(player.message());
    player.snapshot("portrait-" + std::to_string(place));
    // The clip t marks the page with the hidden signs; the other portraits skip this block.
    if (const Clip cipher = puzzle().area().find("t")) {
      EXPECT_EQ(player.message(), "爱伦·坡的画像") << "the hint page names the writer of ciphers";
      player.select(items::kKeyOfPain);
      player.clickAt(cipher.stageBounds().centre());
      EXPECT_FALSE(Player::shown(cipher));
      // Setting the state by hand and redrawing must write the text of re into the clip.
      puzzle().zt = _100_Writer::Revealed;
      puzzle().showMiti();
      EXPECT_EQ(player.read(path("t.tt")), puzzle().re.text());
    }
    close();
  }
  // A set drops repeats, so six captions mean six different sitters.
  EXPECT_EQ(captions.size(), 6);
  expectSolved(_100_Writer::Revealed);
}

TEST(Portraits, TheirSignsAreReadOffTheWallAndTypedIntoThePanel) {
  Player player;
  player.explore({.route = 6, .room = 112, .cam = 1, .items = {items::kKeyOfPain}});
  Main::_plot.at(12) = std::make_unique<PlayedStory>(12, 6);
  player.playScene();
  // One of the six hides the signs.
  for (int place = 0; !Main::miti(100).area().find("t"); ++place) {
    player.clickAt({12, 440});
    player.click(Main::miti(100).spot().part("p", place));
  }
  player.select(items::kKeyOfPain);
  player.clickAt(Main::miti(100).area().find("t").stageBounds().centre());
  EXPECT_EQ(player.message(), "发现了什么……");
  const std::string signs = player.read("mc.r.m100.t.tt");
  ASSERT_EQ(signs.size(), 3);
  player.clickAt({12, 440});

  player.standIn(116, 3);
  // find() counts from 0 and the buttons from 1, so # at position 2 presses b3.
  for (const char sign : signs) player.click("mc.r.m75.b" + std::to_string(std::string_view("!@#$%^").find(sign) + 1));
  // The panel gives the room back by itself after the third sign, so the state is read once that
  // has happened.
  player.waitUntil([] { return Main::inRoom(); });
  EXPECT_EQ(Main::miti(75).zt, 1);
}

TEST_F(Displays, ATalismanBearsItsAreasInscription) {
  standBefore(11, 126, 2);
  // Room 126 selects frame 3, and the message must quote the inscription that goes with it.
  EXPECT_EQ(puzzle().area().frame(), 3);
  touch();
  snapshot();
  EXPECT_EQ(player.message(), "门上贴着咒符，咒文写着“桑柘木”的字样。");
}

}  // namespace
}  // namespace merrowin
