/*
 * Plays mechanical locks as a player would: read the clue in one view, go to the lock, turn its
 * parts by what the clue said, then compare the puzzle's state and its door. Readings become
 * strings of digits in which the place is the part and the digit its number of clicks, the form
 * that clickEach takes. Several tests enter the right setting too early, expect no effect, then
 * meet the missing condition and give the lock another chance. Puzzles, items, plots and doors are
 * reached through Main, so tests also write their state directly to set up a situation.
 */
#include <algorithm>
#include <map>
#include <sstream>

#include "item/ids.h"
#include "item/item.h"
#include "item/wpl.h"
#include "juqing/cast.h"
#include "juqing/line.h"
#include "miti/games/whiteboard.h"
#include "miti/locks/clues.h"
#include "miti/locks/keys.h"
#include "miti/locks/picture_story.h"
#include "support/puzzle_test.h"
#include "world/dates.h"
#include "world/room.h"

namespace merrowin {
namespace {

class Devices : public PuzzleTest {
 protected:
  /// The frames, counted from 0, of a row of parts in a clue of the view.
  std::string readClue(const std::string& prefix, int count) {
    // Frame 1 gives 0 and frame 10 gives 9, so each part adds one character; an eleventh frame
    // would add two and shift the parts after it.
    std::string digits;
    for (int number = 0; number < count; ++number)
      digits += std::to_string(player.find("mc.r." + prefix + std::to_string(number)).frame() - 1);
    return digits;
  }

  /// The setting stands but the lock's condition did not hold. Meets it, and turns the first dial once round.
  void meetCondition(const std::function<void()>& meet, int positions, int stateBefore = 0) {
    // The setting itself must survive, so the dial goes through all its positions and ends where
    // it began: 10 for a digit, 3 for a heart, 2 for a chair. stateBefore is above 0 when an
    // earlier stage of the same lock is already solved.
    snapshot();
    EXPECT_EQ(puzzle().zt, stateBefore);
    meet();
    click("b", 0, positions);
  }

  void use(int item, int place) {
    player.select(item);
    clickPlace("b", place);
  }

  // Tops the item up to the number of units and takes none away: with 9 wanted and 9 there, the
  // loop does not run. The loop relies on gt to raise the count that it tests.
  static void grant(int item, int units) {
    Item& counted = Main::item(item);
    while (counted.re.integer() < units) counted.gt();
  }
};

TEST_F(Devices, SlidersOpenToTheirCodesAndThenLiftTheirFlaps) {
  standBefore(18, 153, 1);
  const std::string code = readClue("t_m18.m", 4);
  player.standIn(152, 1);
  open();
  clickEach("b", code);
  player.clickAt({300, 150});
  snapshot();
  click("mc1");
  EXPECT_TRUE(Main::item(69).taken());
  expectSolved(2);

  standBefore(19, 152, 2);
  const std::string onTheBrick = clues::firstText("items/80", [](const std::string& said) {
    return said.size() == 5 && std::ranges::all_of(said, clues::isDigit);
  });
  ASSERT_EQ(onTheBrick.size(), 5U);
  open();
  clickEach("b", onTheBrick);
  meetCondition([] { Main::item(items::kSpareBrick).get = 1; }, 10);
  EXPECT_EQ(puzzle().zt, 1);
  // The flap lifts without a word of its own, so the line still says what the code did.
  click("b0");
  EXPECT_EQ(puzzle().zt, 2);
  EXPECT_EQ(player.message(), "密码正确，门锁解除。");
  expectSolved(2, 119);
}

TEST_F(Devices, TheBrassWheelsOpenTwoDoors) {
  standBefore(82, 157, 2);
  const std::string strip = clues::plainDigits(player.read("mc.r.t_m82.t"));
  open();
  EXPECT_EQ(player.read(path("stamp")), "出厂 " + puzzle().re_arr.join()) << "the wheels start on the stamp";
  // The first door wants the setting that the wheels already show, so nothing has to be set: one
  // wheel goes once round, and its return to the stamp opens door 125.
  click("b", 0, 10);
  expectSolved(1, 125);
  open();
  ASSERT_EQ(strip.size(), 5U);
  clickEach("b", strip);
  meetCondition([] { Main::plot(Plot::kHints).done[27] = 1; }, 10, 1);
  expectSolved(2, 127);
}

TEST_F(Devices, TheSignalBoxShowsTheAddersTarget) {
  standBefore(83, 155, 1);
  // The chalk's rows of five marks, 16 long for a dash and 0 for a dot: Morse digits.
  std::string code;
  for (const std::string& row : clues::repeated("puzzles/t_m83", "r")) {
    const int dashes = static_cast<int>(std::ranges::count(row, '6'));
    // A row that begins with a dash is 6 to 9 or 0, one that begins with a dot is 1 to 5. Two
    // dashes and three dots give 5 + 2 = 7, five dashes 10 % 10 = 0, one dot and four dashes 5 - 4
    // = 1. The dashes are counted by the 6 in each 16.
    code += keys::digit(row.starts_with("16") ? (5 + dashes) % 10 : 5 - dashes);
  }
  open();
  clickEach("b", code);
  open();
  snapshot();
  EXPECT_EQ(player.read(path("t")), Main::miti(78).re.join());
  expectSolved(2);
}

TEST_F(Devices, TheCompassCardsStayShutEvenAtTheirAnswer) {
  standBefore(30, 44, 1);
  const std::map<std::string, int, std::less<>> ranks = {{"I", 1}, {"VII", 7}, {"XI", 11}, {"XII", 12}};
  int answer[4];
  for (int point = 0; point < 4; ++point) answer[point] = ranks.at(player.read("mc.r.t_m30.n" + std::to_string(point)));
  player.standIn(46, 2);
  open();
  // The cards go round in twelve steps. From frame 11 to an answer of 1 it is 1 - 11 + 12 = 2
  // clicks; without the + 12 the remainder could be negative.
  for (int card = 0; card < 4; ++card)
    click("b", card, (answer[card] - player.find(path("b", card)).frame() + 12) % 12);
  snapshot();
  // Shows that the cards do stand on the answer, so the state 0 checked next is the lock's doing
  // and not a wrong click.
  EXPECT_EQ(puzzle().re_arr, Value::listOf(answer));
  expectSolved(0);
}

TEST_F(Devices, TheHeartsNeedTheCardAndFallBackWhenLeft) {
  standBefore(67, 66, 2);
  open();
  // Turns the first heart before the real entry begins. Leaving must drop it again, or the clicks
  // worked out below from the starting position would end one step off.
  click("b0");
  close();
  open();
  // The card's six pips in reading order, by how each heart is turned from its tip pointing down (3) to up (1) or right
  // (2). The tumblers start at 2.
  const std::map<std::string, int, std::less<>> pointing = {{"0", 3}, {"180", 1}, {"-90", 2}};
  std::string turns;
  // Three positions in a ring, starting at 2: to reach 3 takes (3 + 1) % 3 = 1 click, to reach 1
  // takes 2, and to stay at 2 none.
  for (const std::string& angle : clues::repeated("items/127", "a")) turns += keys::digit((pointing.at(angle) + 1) % 3);
  ASSERT_EQ(turns.size(), 6U);
  clickEach("b", turns);
  meetCondition([] { Main::item(items::kPlayingCard).get = 1; }, 3);
  expectSolved(1, 93);
}

TEST_F(Devices, TheLetterWheelsFollowTheSoakedCard) {
  standBefore(66, 64, 2);
  Item& card = Main::item(items::kPlayingCard);
  card.zt = items::reactant::Soaked;
  open();
  // The wait lets the scroll end, for a click that comes while a wheel is moving turns nothing.
  const auto turn = [this](int wheel) {
    click("b", wheel);
    settle();
  };
  // The wheels take the card back to front and two further on: wheel 1 goes by re[4] and wheel 5
  // by re[0], and a 5 on the card becomes (5 + 2) % 6 = 1. Wheel 0 is left out because it cannot
  // be moved.
  for (int wheel = 1; wheel < 6; ++wheel) {
    while (puzzle().re[wheel] != (card.re[5 - wheel].integer() + 2) % 6) turn(wheel);
  }
  snapshot();
  EXPECT_EQ(puzzle().zt, 0);
  Main::miti(64).re_arr.at(0).at(1) = 1;
  for (int i = 0; i < 6; ++i) turn(1);
  open();
  EXPECT_TRUE(Main::item(41).taken());
  expectSolved(1);
}

TEST_F(Devices, TheLetterWheelsScrollOneAtATimeAndWrapRound) {
  standBefore(66, 64, 2);
  Miti& wheels = puzzle();
  wheels.re = {0, 5, 0, 1, 2, 3};
  wheels.re_arr = {0, 4, 1, 0, 0, 0};
  open();
  wheels.showMiti();
  // Above, in the middle and below.
  const auto letters = [&](int wheel) {
    std::string shown;
    for (int line = 0; line < 3; ++line) shown += player.read(path("b", wheel) + ".t" + std::to_string(line));
    return shown;
  };
  EXPECT_EQ(letters(1), "ЧЬЫ");
  EXPECT_EQ(letters(2), "ЖЁК");

  click("b0");
  EXPECT_EQ(player.message(), "这个拨盘拨不动……");
  EXPECT_EQ(wheels.re[0], 0);

  const int rattles = player.platform.audio.timesStarted("sounds/locked");
  click("b1");
  EXPECT_EQ(Main::zt, Main::Locked);
  click("b2");
  settle();
  EXPECT_EQ(wheels.re, Value({0, 0, 0, 1, 2, 3})) << "the second wheel stood still while the first one moved";
  // Each letter has moved down one line: Ч from the top to the middle, Ь from the middle to the
  // bottom.
  EXPECT_EQ(letters(1), "ШЧЬ");
  EXPECT_EQ(player.find(path("b1.t0")).y(), -50);
  EXPECT_EQ(player.platform.audio.timesStarted("sounds/locked"), rattles + 1);
  EXPECT_EQ(Main::zt, Main::CloseUp);

  wheels.f_ok();
  EXPECT_EQ(Main::zt, Main::CloseUp)
      << "solving by the party's hand leaves the close-up to the turn that ends on the answer";
}

TEST_F(Devices, TheLampsFollowTheirChart) {
  standBefore(95, 112, 2);
  const std::string chart = readClue("t_m95.d", 12);
  player.standIn(115, 1);
  open();
  clickEach("d", chart);
  snapshot();
  expectSolved(1);
}

TEST_F(Devices, TheChairsCountOnlyAfterBothWaitingRooms) {
  standBefore(71, 94, 2);
  // The two rooms' charts turn each chair by its first or its second quarter turn; the lit cells are where they differ.
  std::string differing;
  // Characters 0 and 2 are the chair's entries in the two charts. Equal ones need no click and
  // different ones a single click, so nine chairs give nine digits of 0 or 1.
  for (const std::string& chair : clues::repeated("puzzles/t_m71", "c")) differing += chair[0] == chair[2] ? '0' : '1';
  ASSERT_EQ(differing.size(), 9U);
  clickEach("b", differing);
  meetCondition([] { visit({64, 74}); }, 2);
  expectSolved(1);
}

TEST_F(Devices, TheMirrorDoorsLampsTakeTheWovenPatternOfTheirWorld) {
  standBefore(79, 55, 2, {}, worlds::kGe);
  const std::string pattern = readClue("t_m79.p0.b", 25);
  player.standIn(57, 2);
  open();
  EXPECT_EQ(player.message(), "门锁已解除。");
  Main::door().set(36, DoorState::Locked);
  open();
  click("b0");
  EXPECT_EQ(player.message(), "毫无反应。");
  Main::plot(56).re = {0, 1};
  clickEach("b", pattern);
  snapshot();
  click("b12");
  EXPECT_EQ(puzzle().zt, 1);
}

TEST_F(Devices, SixteenSwitchesSpellTheCardsNumber) {
  standBefore(50, 16, 2);
  const std::string number = player.read("mc.r.t_m50.t");
  player.standIn(16, 1);
  open();
  click("b1");
  EXPECT_EQ(player.message(), "这个按钮按不动。");
  snapshot();
  // Each digit of the number takes four switches, highest bit first: a 6 is 0110, so the middle
  // two of its four are pressed. Switch 6 belongs to digit 6 / 4 = 1 and reads its bit 3 - 2 = 1.
  // The loop starts at 2, past b1, which does not move.
  for (int bit = 2; bit < 16; ++bit) click("b", bit, (number.at(bit / 4) - '0') >> (3 - bit % 4) & 1);
  expectSolved(1, 49);
}

TEST_F(Devices, TheSingersSwitchesMoveOnlyOnTheDayThatHisClueNames) {
  standBefore(48, 16, 2, {}, worlds::kPast);
  Line::part = Line::kChapterPart;
  const auto dial = [](std::string_view date) {
    // Skips the century: from 20450214 the digits 4, 5, 0, 2, 1, 4 go to places 1 to 6, and place
    // 0 keeps what it had.
    for (int digit = 2; digit < 8; ++digit) Main::miti(52).re.at(digit - 1) = date[digit] - '0';
    Main::room().turn();
  };
  dial(dates::kPassage);
  snapshot();
  const int variant = player.find(path("tips")).frame();
  click("b0");
  EXPECT_EQ(player.message(), "毫无反应。");
  // The clue of this variant: a date such as 2045年2月14日, and the number to set.
  const std::string clue = clues::repeated("puzzles/m48", "v").at(variant - 1);
  std::string digits;
  // Whatever is no digit becomes a space, byte by byte, so 2045年2月14日 can be read as three
  // numbers. The sum below then restores the missing zeros: 20450000 + 200 + 14 = 20450214.
  for (const char c : clue.substr(0, clue.find(':'))) digits += clues::isDigit(c) ? c : ' ';
  std::istringstream numbers(digits);
  int year = 0;
  int month = 0;
  int day = 0;
  numbers >> year >> month >> day;
  dial(std::to_string(year * 10'000 + month * 100 + day));
  const int wanted = std::stoi(clue.substr(clue.find(':') + 1));
  // The switches are taken to begin at 45, which is 101101. The exclusive or leaves a 1 where the
  // wanted number differs, and just those are clicked: for 56, 111000, the difference is 010101,
  // hence b1, b3 and b5.
  for (int bit = 0; bit < 6; ++bit) click("b", bit, (wanted ^ 45) >> (5 - bit) & 1);
  settle();
  EXPECT_EQ(Main::miti(54).zt, 1);
  EXPECT_TRUE(Main::door().isOpen(45));
}

TEST_F(Devices, TheIslandButtonsCountPiecesAndOnRoute6NeedTheirPlates) {
  standBefore(73, 112, 2);
  Line::index = 6;
  Main::room().turn();
  open();
  click("b0");
  EXPECT_EQ(player.message(), "这个按钮按不动……");
  Line::index = 0;
  close();
  open();
  snapshot();
  clickEach("b", "3121");
  keepsItsValues = false;
  expectSolved(1, 145);
}

TEST_F(Devices, TheBricksTakeTheCardsOrderOnceItWasSeen) {
  standBefore(84, 155, 2);
  Line::index = 4;
  const auto tap = [this] {
    for (const int brick : {4, 0, 5, 2, 1, 3}) click("b", brick);
  };
  tap();
  snapshot();
  EXPECT_EQ(puzzle().zt, 0);
  player.standIn(156, 2);
  EXPECT_EQ(player.read("mc.r.t_m84.t4"), "1");
  player.standIn(155, 2);
  tap();
  expectSolved(1, 277);
}

TEST_F(Devices, TheClockTakesTheMirrorImagesOfTheScoresHours) {
  standBefore(49, 14, 3, {items::kClockScore});
  open();
  for (const int hour : Main::item(items::kClockScore).re_arr[0].integers()) {
    snapshot();
    // In the mirror 3 becomes 9 and 12 becomes 0. The point (0, -110) is in the part's own
    // coordinates, so toStage has to carry it to where that part lies before it can be clicked.
    player.clickAt(player.find(path("z", 12 - hour)).toStage({0, -110}));
  }
  expectSolved(1, 43);
}

TEST_F(Devices, TheKeyboardTakesItsFourNotesInAnyOrder) {
  standBefore(99, 111, 1, {items::kWastePaper});
  // The notes on the back of the scrap paper, 16 apart from x = -24; a dot above one raises it an octave, to key 1x.
  std::vector<int> notes;
  for (const std::string& note : clues::repeated("items/154", "d")) notes.push_back(std::stoi(note));
  // Turns the dot's x into the index of the note under it: x = 8 gives (8 + 24) / 16 = 2. That
  // note then means a key ten higher, such as 15 for 5.
  const int raised = (std::stoi(clues::between("items/154", "data-repeat=\"d=", "<circle cx=\"", "\"")) + 24) / 16;
  notes.at(raised) += 10;
  open();
  // A wrong key comes first, so the four right ones after it must not count. Leaving and coming
  // back lets the entry start anew.
  for (const int key : {1, notes[3], notes[2], notes[0], notes[1]}) click("n", key);
  EXPECT_EQ(puzzle().zt, 0);
  close();
  open();
  snapshot();
  for (const int key : {notes[3], notes[2], notes[0], notes[1]}) click("n", key);
  expectSolved(1);
  EXPECT_FALSE(Main::item(141).hide);
}

TEST_F(Devices, TheTreeOpensOneCompartmentToTheWordAndAnotherToTheHeel) {
  standBefore(20, 36, 1);
  const auto spell = [this] {
    open();
    for (const int key : {0, 4, 1, 2, 6, 4}) click("b", key);
  };
  spell();
  snapshot();
  EXPECT_EQ(puzzle().zt, 0);
  close();
  visit({37});
  Main::miti(23).re = true;
  spell();
  player.clickAt({300, 400});
  expectSolved(3);

  standBefore(20, 36, 1, {items::kShoe});
  Main::item(items::kShoe).zt = items::shoe::Heel;
  open();
  player.select(items::kShoe);
  click("mc");
  player.clickAt({300, 400});
  expectSolved(2);
}

TEST_F(Devices, TheWallsAreKnockedWithTheStick) {
  standBefore(12, 113, 1);
  const std::string tallies = readClue("t_m12.n", 6);
  player.standIn(113, 2);
  clickEach("t", tallies);
  snapshot();
  EXPECT_EQ(puzzle().zt, 0);
  Main::item(items::kOrangeStick).get = 1;
  clickEach("t", tallies);
  expectSolved(1);

  standBefore(22, 37, 3, {items::kOrangeStick});
  player.standIn(38, 1);
  snapshot();
  clickEach("b", "11001");
  settle();
  EXPECT_FALSE(Main::item(23).hide);
}

TEST_F(Devices, TheCylinderTakesBulletsOneToThreeWhereTheTargetIsHoled) {
  standBefore(21, 134, 1);
  const std::string target = readClue("t_m21.b", 9);
  grant(items::kBullets, 9);
  player.standIn(135, 2);
  open();
  for (int chamber = 0; chamber < 9; ++chamber) use(items::kBullets, chamber);
  snapshot();
  // A bullet taken out gives its number to the next one put in, so each wanted number can be moved to its chamber.
  for (int chamber = 0; chamber < 9; ++chamber) {
    const auto numberIn = [this](int place) { return player.find(path("b", place)).frame() - 1; };
    const int wanted = target[chamber] - '0';
    for (int other = 0; other < 9 && wanted != 0; ++other) {
      if (other == chamber || numberIn(other) != wanted) continue;
      // Swaps the two bullets without knowing which freed number is handed out first. If the first
      // try gives the chamber its old number back, both come out again and go in the other way
      // round.
      for (const int place : {chamber, other}) click("b", place);
      for (const int place : {chamber, other}) use(items::kBullets, place);
      if (numberIn(chamber) == wanted) break;
      for (const int place : {chamber, other}) click("b", place);
      for (const int place : {other, chamber}) use(items::kBullets, place);
    }
  }
  // The chambers that the target marks with 0 are emptied last, as the swaps above work with a
  // bullet in each chamber.
  for (int chamber = 0; chamber < 9; ++chamber) click("b", chamber, target[chamber] == '0' ? 1 : 0);
  expectSolved(1, 115);
}

/// The holes of throws noted as a room's initials and a ring, "KT2", on the board whose sectors its art names.
std::vector<int> holesNoted(std::string_view throws) {
  const std::map<std::string, std::string, std::less<>> initials = {{"女卧", "NW"}, {"父卧", "FW"}, {"阳台", "YT"},
                                                                    {"客厅", "KT"}, {"饭厅", "FT"}, {"走廊", "ZL"}};
  const std::vector<std::string> sectors = clues::repeated("puzzles/m106", "s");
  std::vector<int> holes;
  std::istringstream words{std::string(throws)};
  for (std::string dart; words >> dart;) {
    const auto sector =
        std::ranges::find_if(sectors, [&](const auto& room) { return initials.at(room) == dart.substr(0, 2); });
    EXPECT_NE(sector, sectors.end()) << dart;
    // Four rings to a sector: with KT as sector 3, KT2 is 3 * 4 + 1 = hole 13.
    holes.push_back(static_cast<int>(sector - sectors.begin()) * 4 + dart.at(2) - '1');
  }
  // Sorted because the darts test passes the result to set_difference and binary_search, which
  // need it so.
  std::ranges::sort(holes);
  return holes;
}

TEST_F(Devices, TheDartsOpenTheBalconyAndAfterAllTheFruitTheCabinet) {
  standBefore(106, 12, 2, {items::kWastePaper});
  grant(items::kDarts, 6);
  open();
  EXPECT_EQ(player.read(path("slate.t")), "") << "the hatch opens with the balcony";
  std::string scrapPaper;
  for (const std::string& dart : clues::repeated("items/154", "w")) scrapPaper += dart + " ";
  const std::vector<int> firstRound = holesNoted(scrapPaper);
  ASSERT_EQ(firstRound.size(), 6U);
  for (const int hole : firstRound) use(items::kDarts, hole);
  expectSolved(1, 39);

  const auto throwAgain = [this] {
    player.standIn(12, 2);
    open();
    clickPlace("b", 0);
    use(items::kDarts, 0);
  };
  throwAgain();
  EXPECT_EQ(puzzle().zt, 1);
  const std::vector<int> secondRound = holesNoted(player.read(path("slate.t")));
  snapshot();
  close();
  // Eight visits, the four views of room 15 in each world. The normal world comes last and so is
  // the one in which the board is opened again.
  for (const auto world : {worlds::kPast, worlds::kNormal}) {
    Main::world = world;
    for (int cam = 1; cam <= 4; ++cam) player.standIn(15, cam);
  }
  player.standIn(12, 2);
  open();
  std::vector<int> moved;
  std::ranges::set_difference(secondRound, firstRound, std::back_inserter(moved));
  ASSERT_EQ(moved.size(), 2U) << "the second round moves two darts";
  // The six darts granted are in the board, so the two that move have to come out before they can
  // be used again.
  for (const int hole : firstRound) {
    if (!std::ranges::binary_search(secondRound, hole)) clickPlace("b", hole);
  }
  for (const int hole : moved) use(items::kDarts, hole);
  expectSolved(2);
  EXPECT_EQ(Main::miti(56).re_arr[2], 0);
}

TEST_F(Devices, TheEmblemBoardIsOpenExactlyWhileTheWeekStandsInOrder) {
  standBefore(2, 148, 1);
  open();
  int recess = 0;
  // The epitaph's seven lines each name a day: 生于日曜……
  for (const std::string& line : clues::repeated("puzzles/t_m2", "l")) {
    // Such a character is three bytes long in UTF-8, so the day's own sign, 日 in 生于日曜, starts
    // three bytes before 曜.
    const std::string day = line.substr(line.find("曜") - 3, 3);
    const auto badge = std::ranges::find_if(Main::_item, [day](const auto& item) { return item->mark == day; });
    ASSERT_NE(badge, Main::_item.end()) << "no badge of " << day;
    (*badge)->gt();
    use((*badge)->index, recess++);
  }
  snapshot();
  EXPECT_TRUE(player.sees(path("mc1")));
  expectSolved(1);
  open();
  click("b3");
  // Taking out one badge undoes the solution: the state goes back to 0 and does not stay at 1.
  EXPECT_EQ(puzzle().zt, 0);

  // Any badge fits, the last of them too.
  Main::item(items::kLastBadge).gt();
  use(items::kLastBadge, 3);
  EXPECT_TRUE(player.message().starts_with("装入【")) << player.message();
  player.saveRestartAndLoad();
  EXPECT_EQ(puzzle().re_arr[3], items::kLastBadge);
}

TEST_F(Devices, ABadgeGoesInOnlyWhereTheOneItReplacesHasRoomToGoBack) {
  standBefore(2, 148, 1);
  const int viewpoint = Plot::now_js;
  const int other = viewpoint == cast::SuYu ? cast::Annie : cast::SuYu;
  Plot::f_addMan({other});
  const auto setIn = [this](int badge, int receiver) {
    // Notes who received the badge before it lies in the recess, for that character's bag is where
    // it has to go back to.
    Main::item(badge).get_init(receiver);
    puzzle().re_arr.at(0) = badge;
  };
  const auto fill = [](int character) { std::ranges::replace(Wpl::get_rw_wpl(character), items::kNone, items::kDuck); };
  constexpr int kOffered = 22;
  constexpr int kOld = 23;

  // The badge in the recess goes back to whoever had it, and that bag is full.
  setIn(kOld, other);
  fill(other);
  Main::item(kOffered).gt();
  Main::room().turn();
  open();
  use(kOffered, 0);
  EXPECT_EQ(player.message(), "物品栏已满。");
  EXPECT_EQ(puzzle().re_arr[0], kOld);
  EXPECT_TRUE(Wpl::f_get(kOffered));

  // A full bag that the offered badge leaves has room for the old one.
  setIn(kOld, viewpoint);
  // This bag is full, but with the offered badge in it: once that goes into the recess, its slot
  // is free for the old one.
  fill(viewpoint);
  Main::room().turn();
  use(kOffered, 0);
  EXPECT_EQ(puzzle().re_arr[0], kOffered);
  EXPECT_TRUE(Wpl::f_get(kOld));
  EXPECT_FALSE(Wpl::f_get(kOffered));
}

TEST_F(Devices, TheLapBoardTakesTheCodesOfTheMatchedCards) {
  standBefore(91, 56, 1, {}, worlds::kCai);
  Main::miti(90).zt = 1;
  puzzle().re = {1, 5, 9};
  // Three groups of five, 1 for a dash and 0 for a dot: Morse for the 1, 5 and 9 set above.
  for (const char sign : std::string_view("01111"
                                          "00000"
                                          "11110"))
    puzzle().re_arr.at(0).push(sign - '0');
  Main::room().turn();
  open();
  snapshot();
  click("tt");
  expectSolved(1);
}

TEST_F(Devices, ATileKnockedAsTheChambersSayBreaksOnlyForTheDuck) {
  standBefore(22, 38, 1, {items::kOrangeStick});
  // Chambers 1, 4 and 7 hold bullets 2, 3 and 1, so the tiles with those places get one, two and
  // five knocks.
  Main::miti(21).re_arr.at(0) = {0, 2, 0, 0, 3, 0, 0, 1, 0};
  Main::room().turn();
  // Bullets 2, 3 and 1 ask for one, two and five knocks.
  clickEach("b", "010020050");
  EXPECT_EQ(puzzle().zt, 0) << "no duck, no break";
  Main::room().turn();
  Main::item(items::kDuck).get = 1;
  clickEach("b", "010020050");
  EXPECT_EQ(player.message(), "瓷砖被敲破了。");
  snapshot();
  EXPECT_EQ(player.find("mc.r.m22").frame(), 9);
  keepsItsValues = false;
  expectSolved(8);
}

TEST_F(Devices, ThePrintsSeenInTheStorysOrderOpenTheMirror) {
  // How the captions tell the story: she moves in, her reflection smiles first, she reaches out, they change places,
  // and nobody notices.
  const std::vector<std::string> story = {"她住进了六楼。", "镜子里的人先笑了。", "她伸出手。", "她们换了位置。",
                                          "没有人发现。"};
  std::vector<std::string> captions;
  for (const std::string& print : clues::repeated("puzzles/m36", "p"))
    captions.push_back(print.substr(print.rfind(':') + 1));
  ASSERT_EQ(captions.size(), story.size());

  standBefore(36, 24, 2);
  // Where the prints hang, and which of them each shows.
  std::vector<std::pair<std::size_t, std::pair<int, int>>> prints;
  for (const auto& [room, cam] : {std::pair{22, 5}, {24, 1}, {24, 2}, {24, 3}, {25, 4}}) {
    player.standIn(room, cam);
    const std::string& caption = captions.at(player.find("mc.r.m36.mc").frame() - 1);
    const auto told = std::ranges::find(story, caption);
    ASSERT_NE(told, story.end()) << caption;
    prints.emplace_back(told - story.begin(), std::pair{room, cam});
  }
  // Pairs sort by their first member, here the place in the story, and that leaves the views in
  // the order in which to visit them.
  std::ranges::sort(prints);
  EXPECT_EQ(puzzle().re_arr, Value::emptyList()) << "in this chapter the prints are only looked at";
  Main::miti<_36_LianHuanHua>(_36_LianHuanHua::kIndex).click = true;
  // Exchanging the first two makes the order wrong, and exchanging them back further down makes it
  // right. Since the wrong try must leave nothing behind, five more visits are enough.
  std::swap(prints[0], prints[1]);
  for (const auto& [place, view] : prints) player.standIn(view.first, view.second);
  EXPECT_EQ(puzzle().re_arr, Value::emptyList()) << "a wrong order is forgotten";
  EXPECT_EQ(player.platform.audio.timesStarted("sounds/off"), 1);
  std::swap(prints[0], prints[1]);
  for (const auto& [place, view] : prints) player.standIn(view.first, view.second);
  expectSolved(1, 215);
  EXPECT_EQ(Main::miti(42).zt, 1);
}

TEST_F(Devices, ARationIsTuckedBehindThePrintsAndTakenOnce) {
  standBefore(36, 24, 2);
  open();
  click("mc2");
  EXPECT_EQ(Main::item(items::kFood).re, 1);
  EXPECT_EQ(Main::item(items::kFood).re_arr, (Value{0, 1, 0, 0, 0})) << "taken from the prints' own place";
  EXPECT_TRUE(player.sees("mc.r.m36")) << "where it stuck out is still the close-up";
  close();
  player.standIn(25, 4);
  open();
  EXPECT_FALSE(player.sees(path("mc2"))) << "the other prints show it gone";
}

TEST_F(Devices, TheSuitPanelCountsOnceItIsUnderstoodAndOpensTheMainDoorsOneSide) {
  standBefore(114, 205, 4);
  click("b", 0);
  EXPECT_EQ(puzzle().re_arr[0], 0) << "a panel of playing-card suits means nothing yet";
  Main::miti(_113_September::kIndex).zt = _113_September::TurnedOver;
  Main::plot(Plot::kHints).done[33] = 1;
  // Kept for comparison: solving opens 309, while the partner side, 310, has to stay as it was.
  const DoorState partner = Main::door().state(310);
  clickEach("b",
            "1040"
            "0203"
            "3001"
            "0420");
  EXPECT_EQ(puzzle().zt, 0) << "the photograph was not found";
  Main::item(items::kPhoto).get = 1;
  click("b", 0, 5);
  snapshot();
  EXPECT_EQ(puzzle().zt, 1);
  EXPECT_TRUE(Main::door().isOpen(309));
  EXPECT_EQ(Main::door().state(310), partner);
  click("b", 0);
  EXPECT_EQ(player.message(), "门锁已解除。");
}

TEST_F(Devices, TheHiddenPanelsNeverOpen) {
  standBefore(33, 47, 2);
  clickEach("w", "33");
  snapshot();
  expectSolved(0);
}

}  // namespace
}  // namespace merrowin
