/*
 * Plays single puzzles with clicks, drags and hovers, and checks their messages, the money and
 * items they give and the doors they open. `standBefore` chooses the puzzle, and the helpers for
 * clicking, reading and the final check then work on that one. Where a puzzle draws its values at
 * random, the test reads them from the screen or the puzzle's state and works out the answer.
 * Several tests also compare the close-up with the small copy of it in the room view.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "item/ids.h"
#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "miti/games/adder.h"
#include "miti/games/blackjack.h"
#include "miti/games/queens.h"
#include "support/puzzle_test.h"
#include "world/room.h"

namespace merrowin {
namespace {

class Games : public PuzzleTest {
 protected:
  /// Reads the fixed bars off the screen, and pushes the others to the one solution.
  void solveQueens(int size, int fixed) {
    std::vector<int> rows(size);
    std::iota(rows.begin(), rows.end(), 0);
    // Each arrangement uses every row once and every bar once, so two queens can clash only on a
    // diagonal. Frames count from 1: a fixed bar in row 2 shows frame 3.
    do {
      std::vector<Square> queens;
      bool fits = true;
      for (int bar = 0; bar < size; ++bar) {
        queens.push_back({rows[bar], bar});
        fits &= bar >= fixed || player.find(path("bar", bar)).frame() == rows[bar] + 1;
      }
      // Leaving the loop here keeps the solution in `rows`, which the clicks below use.
      if (fits && allAtPeace(queens)) break;
    } while (std::next_permutation(rows.begin(), rows.end()));
    snapshot();
    // A bar that can be pushed starts in row 0 and moves one row with each click, so row 3 takes
    // three clicks.
    for (int bar = fixed; bar < size; ++bar) click("bar", bar, rows[bar]);
  }

  /// The copy in the room view shows these parts as the close-up does; `placed` where it lays them out alike too.
  void expectTheSpotMirrors(const std::string& prefix, int first, int last, bool placed = true) const {
    for (int number = first; number <= last; ++number) {
      const std::string part = path(prefix, number);
      const Clip shown = player.find(part);
      // The copy has the same path with `s_` before the puzzle's name: `mc.r.m37.bar1` becomes
      // `mc.r.s_m37.bar1`.
      const Clip copy = player.find("mc.r.s_" + part.substr(std::string_view("mc.r.").size()));
      ASSERT_TRUE(shown && copy) << part;
      EXPECT_EQ(copy.visible(), shown.visible()) << part;
      EXPECT_EQ(copy.frame(), shown.frame()) << part;
      if (!placed) continue;
      EXPECT_EQ(copy.position(), shown.position()) << part;
      EXPECT_EQ(copy.rotation(), shown.rotation()) << part;
    }
  }

  static int money() { return Main::item(items::kBankCard).re.integer(); }
  void clickCell(int row, int column) {
    // Cells are 30 wide and high, and 15 more reaches the middle: row 4, column 0 is the point
    // (15, 135) inside the map, which is then turned into a point of the stage.
    player.clickAt(player.find(path("map")).toStage({column * 30 + 15.0, row * 30 + 15.0}));
  }
  int digit(int row, int column) { return Value(player.read(path("b", row * 6 + column) + ".t")).integer(); }
  void setDigit(int row, int column, int value) {
    // A click adds one and 9 goes round to 0, so the way is always upwards: from 8 to 3 takes (3 -
    // 8 + 10) % 10 = 5 clicks, and a digit that is already right takes none.
    click("b", row * 6 + column, (value - digit(row, column) + 10) % 10);
  }
};

TEST_F(Games, QueensSwitchTheirConsolesOn) {
  standBefore(37, 24, 3);
  open();
  // The first two bars are fixed, which is why `solveQueens` is told to read two and push the
  // rest.
  click("bar1");
  EXPECT_EQ(player.message(), "这排按钮按不动……");
  solveQueens(4, 2);
  EXPECT_EQ(player.find(path("seg2.C1")).flatTint(), 0x00FF00);
  EXPECT_EQ(Main::miti(40).zt, 1);
  expectSolved(1);

  standBefore(38, 23, 3);
  open();
  solveQueens(6, 1);
  EXPECT_EQ(Main::miti(27).zt, 0);
  expectSolved(1);
}

TEST_F(Games, XiangqiNeedsTheSixQueensAndAllSixPieces) {
  standBefore(39, 27, 1);
  // Squares are named by row and column and clicked in pairs, the piece and then its target, so
  // the twelve names below make six moves.
  const auto play = [this](std::initializer_list<const char*> squares) {
    for (const char* square : squares) click(std::string("q") + square);
  };
  const auto arrange = [&] { play({"02", "23", "04", "35", "68", "47", "62", "52", "95", "64", "98", "76"}); };
  open();
  // Taking a piece spoils the position; closing and opening the board again sets it up anew for
  // `arrange`.
  play({"98", "04"});
  EXPECT_EQ(player.message(), "'炮' 吃掉了 '将'");
  close();
  open();
  arrange();
  snapshot();
  // The right position alone does not count while puzzle 38 is unsolved. The same moves succeed
  // once its `zt` is 1.
  EXPECT_EQ(puzzle().zt, 0);
  close();
  Main::miti(38).zt = 1;
  open();
  arrange();
  expectSolved(1);
  for (int row = 0; row < 10; ++row) expectTheSpotMirrors("q" + std::to_string(row), 0, 8);
  EXPECT_EQ(Main::miti(56).re_arr[0], 0);
}

TEST_F(Games, BlackjackTakesTheStakeAndPaysWhatItAnnounces) {
  standBefore(26, 52, 4);
  int expected = money();
  // Up to forty hands, as long as the stake of 2000 can be paid.
  for (int hand = 0; hand < 40 && expected >= 2000; ++hand) {
    click("b_newGame");
    // Either button ends the wait: `b_end` if the player is to move, `b_newGame` if the deal has
    // settled the hand.
    player.waitUntil([&] { return player.sees(path("b_end")) || player.sees(path("b_newGame")); });
    if (player.sees(path("b_end"))) click("b_end");
    player.waitUntil([&] { return player.sees(path("b_newGame")); });
    const std::string result = player.read(path("t_pl_win"));
    // The net change over a whole hand: a win adds 2000, a draw gives the stake back, and any
    // other result costs 2000.
    expected += result == "您赢了" ? 2000 : result == "平局" ? 0 : -2000;
    ASSERT_EQ(player.read(path("t_money")), "￥" + std::to_string(expected));
  }
  snapshot();
  // The table seen from the door is the same table.
  player.standIn(52, 1);
  EXPECT_EQ(player.read("mc.r.s_m26.t_money"), "￥" + std::to_string(expected));
  EXPECT_TRUE(player.sees("mc.r.s_m26.b_newGame"));
  EXPECT_FALSE(player.sees("mc.r.s_m26.m1"));
  player.standIn(52, 4);

  // One short of the stake, to show that the hand is refused and nothing is taken.
  Main::item(items::kBankCard).re = 1999;
  click("b_newGame");
  EXPECT_TRUE(player.sees(path("t_moneyNotEnough")));
  EXPECT_EQ(money(), 1999);
}

TEST_F(Games, FiveCardsShownLeaveOnlyTheStand) {
  standBefore(26, 52, 4);
  const auto shown = [this] {
    // Counts up to six, one more than the limit, so that a sixth card would be noticed.
    int cards = 0;
    while (cards < 6 && player.sees(path("p", cards + 1))) ++cards;
    return cards;
  };
  bool sawFive = false;
  for (int hand = 0; hand < 400 && !sawFive; ++hand) {
    // Filled up before each hand, so that the money cannot run out in up to 400 of them.
    Main::item(items::kBankCard).re = 10'000;
    puzzle().re = blackjack::Honest;
    click("b_newGame");
    for (;;) {
      player.waitUntil([&] { return player.sees(path("b_end")) || player.sees(path("b_newGame")); });
      if (!player.sees(path("b_end"))) break;
      // The player may still stand but no longer draw; this has to mean five cards on the table.
      if (!player.sees(path("b_add"))) {
        ASSERT_EQ(shown(), 5);
        sawFive = true;
        click("b_end");
        break;
      }
      click("b_add");
    }
    player.waitUntil([&] { return player.sees(path("b_newGame")); });
  }
  // Without this the test would also pass if no hand had ever reached five cards.
  EXPECT_TRUE(sawFive);
}

TEST_F(Games, AHandGoesOnThroughARedrawAndItsStakeIsLostWhenLeft) {
  standBefore(26, 52, 4);
  // Answers whether the player is to move; false means that the deal itself has ended the hand.
  const auto dealtAndWaiting = [this] {
    click("b_newGame");
    player.waitUntil([&] { return player.sees(path("b_end")) || player.sees(path("b_newGame")); });
    return player.sees(path("b_end"));
  };
  const auto resultOfStanding = [this] {
    click("b_end");
    player.waitUntil([&] { return player.sees(path("b_newGame")); });
    const std::string result = player.read(path("t_pl_win"));
    // What is paid out after the stake has already gone: 4000 for a win, 2000 for a draw. From
    // 7000 a win therefore leads to 11000, which is 2000 more than before the deal.
    return result == "您赢了" ? 4000 : result == "平局" ? 2000 : 0;
  };

  // The stake goes at the deal. Halfway through the deal the big map is opened and closed, the view is redrawn as a
  // pick-up redraws it, and the options panel opens and closes over it.
  click("b_newGame");
  EXPECT_EQ(money(), 7000);
  EXPECT_EQ(player.read(path("t_money")), "￥7000");
  player.wait(1300);
  player.doubleClick("s_map");
  ASSERT_EQ(Main::zt, Main::BigMap);
  player.click("map.back");
  Main::room().turn();
  player.click("b_option");
  player.click("options.t_back");
  player.waitUntil([&] { return player.sees(path("b_end")) || player.sees(path("b_newGame")); });
  snapshot();
  for (const char* card : {"p1", "p2", "m1", "m2"}) EXPECT_TRUE(player.sees(path(card))) << card;
  // If the hand was over at the deal there is no standing left to check.
  if (player.sees(path("b_end"))) {
    EXPECT_EQ(money(), 7000 + resultOfStanding());
  }

  // A hand left for the other side of the room is over, and its stake is lost: also in the half second after a bust,
  // before the table says so.
  const auto playerPoints = [this] {
    // `size` counts the bytes of the label, and so does `substr`, so the cut falls exactly before
    // the number.
    return std::stoi(player.read(path("t_pl_num")).substr(std::string_view("玩家：").size()));
  };
  int busts = 0;
  for (int hand = 0; hand < 12; ++hand) {
    if (money() < 2000) Main::item(items::kBankCard).re = 9000;
    const int before = money();
    // A hand that the deal has settled cannot be left halfway, so it is passed over.
    if (!dealtAndWaiting()) continue;
    while (player.sees(path("b_add"))) {
      click("b_add");
      // The count goes up only on a bust and is then above zero, so the loop ends at once, without
      // waiting, and the player leaves before the table announces the result.
      if (playerPoints() > 21 && ++busts) break;
      player.waitUntil([&] { return player.sees(path("b_end")) || player.sees(path("b_newGame")); });
    }
    player.click("fx.f1");
    // Long enough for a payment or a dealer's card still under way to show up, if leaving had not
    // ended the hand.
    player.wait(3000);
    EXPECT_EQ(money(), before - 2000);
    EXPECT_EQ(player.read("mc.r.s_m26.t_money"), "￥" + std::to_string(before - 2000));
    EXPECT_FALSE(player.sees("mc.r.s_m26.m1"));
    player.standIn(52, 4);
    EXPECT_TRUE(player.sees(path("b_newGame")));
    EXPECT_FALSE(player.sees(path("m1")) || player.sees(path("b_end")));
  }
  // Makes sure that leaving after a bust was tried at least once.
  EXPECT_GT(busts, 0);

  // A save in the middle of a hand holds the money after the stake, and the hand does not come back with it.
  int before = money();
  while (!dealtAndWaiting()) before = money();
  // `before` was read ahead of the deal that is now waiting, so the loaded game must hold 2000
  // less.
  player.saveRestartAndLoad();
  EXPECT_EQ(money(), before - 2000);

  // The next hand is dealt alone: two cards each, and nothing from the hand before.
  player.standIn(52, 4);
  dealtAndWaiting();
  player.wait(1500);
  for (const char* side : {"p", "m"}) {
    EXPECT_TRUE(player.sees(path(side, 2)));
    EXPECT_FALSE(player.sees(path(side, 3)));
  }
  // The three texts are joined, so the check passes only if all of them are empty.
  EXPECT_THAT(player.read(path("t_mc_win")) + player.read(path("t_nextCard")) + player.read(path("t_aiStrategy")),
              testing::IsEmpty());
}

TEST_F(Games, TheTerminalRunsWhatIsTypedAndKeepsItsLog) {
  standBefore(77, 43, 3);
  // Thirty-three increments bring the value to 33, which is '!' in ASCII, and the log ends with
  // that sign as output. `bBACKSPACE` takes back the `bIN` typed before it, so the typed line ends
  // in a full stop.
  for (int i = 0; i < 33; ++i) click("bINC");
  for (const char* key : {"bIN", "bBACKSPACE", "bOUT", "bEXECUTE", "bOPEN"}) click(key);
  expectSolved(0);
  snapshot();
  EXPECT_THAT(player.read(path("terminalText")),
              testing::AllOf(testing::StartsWith("SAMPLE\n>>> +"), testing::EndsWith(".\n!\n>>> [_")));
}

TEST_F(Games, TheClawTakesOnlyADollThatItComesDownOn) {
  standBefore(4, 2, 3);
  const auto dropAfter = [this](int steps) {
    click("btn", 2, steps);
    click("btn3");
    // The machine locks the screen while the claw moves; `settle` waits for it before the dolls
    // are counted.
    EXPECT_EQ(Main::zt, Main::Locked);
    settle();
    return puzzle().re_arr[0].join();
  };
  EXPECT_EQ(dropAfter(5), "1111111");
  EXPECT_EQ(dropAfter(9), "1111111");
  // One digit for each doll, 1 for lying there and 0 for taken. The results hold for this order of
  // drops: four steps take doll 0 the first time and doll 3 the second.
  EXPECT_EQ(dropAfter(4), "0111111");
  EXPECT_EQ(dropAfter(4), "0110111");
  EXPECT_EQ(dropAfter(20), "0100111");
  snapshot();
  expectSolved(0);

  // From across the office the same dolls lie in the same places, and the buttons cannot be reached.
  std::vector<Point> places;
  for (int doll = 0; doll < 7; ++doll) places.push_back(player.find(path("m", doll)).position());
  player.standIn(2, 1);
  for (int doll = 0; doll < 7; ++doll) {
    const std::string copy = "mc.r.s_m4.m" + std::to_string(doll);
    EXPECT_EQ(player.sees(copy), puzzle().re_arr[0][doll].truthy()) << doll;
    EXPECT_EQ(player.find(copy).position(), places[doll]) << doll;
  }
  EXPECT_FALSE(player.sees("mc.r.s_m4.btn3"));
  player.snapshot("m4 from the door");
  // After the photo wall the machine is out of play, and its copy goes with it.
  Main::world = worlds::kPast;
  Main::room().turn();
  EXPECT_FALSE(player.sees("mc.r.s_m4"));
}

TEST_F(Games, ThreeCandleHuntsGiveThreeCoinsAndChangeThePicture) {
  standBefore(88, 52, 1);
  // Half a hunt is forgotten once the player has left.
  Main::world = worlds::kGe;
  player.standIn(52, 1);
  // Candles go out from the highest number down: 6, 5 and 4 leave `re` at 3. Coming back into the
  // view sets it to 6 again.
  for (int candle = 6; candle > 3; --candle) player.hover(path("t", candle));
  EXPECT_EQ(puzzle().re, 3);
  player.standIn(52, 2);
  player.standIn(52, 1);
  EXPECT_TRUE(player.sees(path("t6")));
  EXPECT_EQ(puzzle().re, 6);

  for (const auto& [room, cam, world] :
       {std::tuple{52, 1, worlds::kGe}, {51, 1, worlds::kCai}, {54, 2, worlds::kSheng}}) {
    Main::world = world;
    player.standIn(room, cam);
    // Puts out 6 to 2 by hovering; the last candle is clicked instead, and that gives the coin.
    for (int candle = 6; candle > 1; --candle) player.hover(path("t", candle));
    snapshot();
    click("t1");
    EXPECT_TRUE(Wpl::f_get(items::kGlowingCoin));
  }
  expectSolved(3);
  EXPECT_EQ(Main::miti(89).zt, 1);
}

TEST_F(Games, TheBlocksSlideOntoTheirRoomsAndThenAskWhichWereVisited) {
  standBefore(35, 25, 3, {items::kWoodenChip});
  visit({21, 22, 24, 26});
  open();
  const struct {
    int block, row, column;
  } moves[] = {{0, 4, 0}, {3, 4, 4}, {4, 7, 4}, {3, 5, 4}, {6, 3, 4}, {0, 3, 3},
               {7, 1, 5}, {7, 2, 5}, {7, 3, 5}, {2, 0, 5}, {1, 0, 3}};
  // Each block needs a free way to its cell, and earlier moves make room for later ones, so the
  // order matters.
  for (const auto& [block, row, column] : moves) {
    click("map.m", block);
    clickCell(row, column);
  }
  snapshot();
  expectTheSpotMirrors("map.m", 0, 9);
  // The blocks are in place, but the puzzle stays unsolved until the wooden chip is laid into the
  // cell at row 2, column 3.
  EXPECT_EQ(puzzle().zt, 0);
  player.select(items::kWoodenChip);
  clickCell(2, 3);
  expectSolved(1, 57);

  open();
  // The second stage asks for five blocks in order. A wrong last one refuses the entry, and it has
  // to be given again from the start.
  for (const int block : {1, 2, 3, 5, 4}) click("map.m", block);
  EXPECT_EQ(player.message(), "密码错误。");
  for (const int block : {1, 2, 3, 5, 9}) click("map.m", block);
  keepsItsValues = false;
  expectSolved(2, 215);
}

TEST_F(Games, BlocksSolvedForThePlayerBeforeTheyAreSlidOpenBothPassages) {
  standBefore(35, 25, 3, {items::kWoodenChip});
  visit({21, 22, 23, 24, 25});
  open();
  player.select(items::kWoodenChip);
  clickCell(4, 0);
  ASSERT_EQ(player.message(), "放入木片。");
  ASSERT_TRUE(puzzle().ff_re());
  // Called directly, with no block slid into place. One call has to carry the puzzle through both
  // stages, so that 57 and 215 are both open.
  puzzle().f_ok();
  keepsItsValues = false;
  expectSolved(2, 57);
  EXPECT_TRUE(Main::door().isOpen(215));
}

TEST_F(Games, TheAdderCanBePassedInAllFourStagesWhateverItDraws) {
  // The targets are drawn anew in each game, so several games are played.
  for (int game = 0; game < 5; ++game) {
    standBefore(78, 54, 4);
    clickEach("b", "020131");
    click("ok");
    EXPECT_EQ(player.message(), "密码错误。");
    // The digits on row 0 stay as they are: the same entry that was refused is accepted once the
    // hint has been seen and puzzle 83 is solved.
    Main::plot(Plot::kHints).done[26] = 1;
    Main::miti(83).zt = 1;
    click("ok");
    for (int column = 0; column < 6; ++column) setDigit(1, column, "035214"[column] - '0');
    click("ok");
    const std::string second = player.read("mc.r.t_m78.t");
    for (int column = 0; column < 6; ++column) {
      for (const int row : {2, 3}) setDigit(row, column, second.at(column) - '0');
    }
    snapshot();
    click("ok");
    ASSERT_EQ(puzzle().zt, 3);

    // The more row 3 takes away, the more room row 1 has.
    const std::vector<int> last = puzzle().re.integers();
    for (int column = 0; column < 6; ++column) {
      // Raises all targets by the same amount until the largest is 9: targets 2, 7 and 4 would be
      // set as 4, 9 and 6.
      setDigit(3, column, last[column] + 9 - std::ranges::max(last));
      // Row 1 is turned until the result in row 0 is a single digit from 0 to 9. Ten turns are a
      // full round, so the loop ends even if no position fits.
      for (int turns = 0; turns < 10 && (digit(0, column) < 0 || digit(0, column) > 9); ++turns) click("b", 6 + column);
    }
    click("ok");
    expectSolved(4, 23);

    // The machine seen from the doorway shows the same digits.
    player.standIn(54, 1);
    for (int cell = 0; cell < 24; ++cell) {
      EXPECT_EQ(player.read("mc.r.s_m78.b" + std::to_string(cell) + ".t"),
                std::to_string(puzzle().re_arr[cell / 6][cell % 6].integer()));
    }
  }
}

TEST_F(Games, TheLastTargetCanAlwaysBeMatched) {
  standBefore(78, 54, 4);
  // Row 2 as high as stage 2 lets it be leaves the first column the least room.
  const std::vector<int> second{5, 9, 2, 6, 4, 8};
  // Puts the puzzle back before the draw each time, so one test sees 300 third targets without
  // playing the earlier stages.
  for (int draw = 0; draw < 300; ++draw) {
    puzzle().zt = _78_4L::SecondRow;
    puzzle().re_arr.at(2) = Value::listOf(second);
    puzzle().f_ok();
    ASSERT_EQ(puzzle().zt, _78_4L::ThirdRow);
    ASSERT_TRUE(_78_4L::canBeMatched(puzzle().re.integers(), second)) << puzzle().re.join();
  }
}

TEST_F(Games, TheLatinGridFollowsFromWhatItShows) {
  standBefore(76, 138, 2);
  open();
  std::vector<int> cells;
  for (int cell = 0; cell < 36; ++cell) {
    const std::string sign = player.read(path("mc.b", cell) + ".t") + player.read(path("mc.b", cell) + ".scratch");
    // The place of a sign in the string, counted from 1, is its number: '#' is 3. An empty cell
    // becomes 0.
    cells.push_back(sign.empty() ? 0 : static_cast<int>(std::string_view("!@#$%^").find(sign)) + 1);
  }
  // Goes over the grid 36 times. A round that fills nothing means that no further cell follows,
  // and there are at most 36 to fill, so more rounds would not help.
  for (int pass = 0; pass < 36 * 36; ++pass) {
    const int cell = pass % 36;
    std::set left{1, 2, 3, 4, 5, 6};
    for (int k = 0; k < 6; ++k) {
      // Empty cells hold 0, which is not in the set, so erasing them changes nothing.
      left.erase(cells[cell / 6 * 6 + k]);
      left.erase(cells[k * 6 + cell % 6]);
    }
    // Fills a cell only when its row and column leave one number; the grid must be solvable
    // without guessing.
    if (cells[cell] == 0 && left.size() == 1) cells[cell] = *left.begin();
  }
  for (int cell = 0; cell < 30; ++cell) {
    if (cell == 20) snapshot();
    click("mc.b", cell, cells[cell]);
  }
  expectSolved(1, 113);
  expectTheSpotMirrors("mc.b", 0, 35);
}

TEST_F(Games, TheChartsPiecesGoWhereTheScreenHasItsPoints) {
  standBefore(29, 46, 8);
  std::vector<Point> points;
  // Taken before leaving room 46, since the marks can be seen only there. They are positions
  // within the chart, and `toStage` turns them into screen points for the drags in room 47.
  for (int mark = 1; mark <= 7; ++mark) points.push_back(player.find("mc.r.t_m29.f" + std::to_string(mark)).position());
  Main::miti(7).zt = 1;
  player.standIn(47, 1);
  open();
  const Value start = puzzle().re_arr;
  player.drag(path("mc.b1"), path("mc.b0"));
  player.drag(player.aim(path("mc.b2")), {110, 200});
  // Neither a piece dropped on `b0` nor one dropped away from its point may change the record.
  EXPECT_EQ(puzzle().re_arr, start);
  for (int piece = 1; piece <= 7; ++piece)
    player.drag(player.aim(path("mc.b", piece)), player.find(path("mc")).toStage(points[piece - 1]));
  snapshot();
  expectTheSpotMirrors("mc.b", 1, 7);
  EXPECT_EQ(player.message(), "挂画松动了……");
  player.clickAt({300, 250});
  click("mc1");
  EXPECT_TRUE(Main::item(49).taken());
  expectSolved(2);
}

TEST_F(Games, TheHexagonReturnsItsTilesUntilItIsSolved) {
  standBefore(104, 162, 4, {146, 147, 148, 149});
  const auto fill = [this] {
    open();
    for (const auto& [tile, cell] : {std::pair{147, 0}, {148, 6}, {146, 9}, {149, 12}}) {
      player.select(tile);
      click("b", cell);
    }
  };
  fill();
  close();
  // Closing the unsolved hexagon has put the tiles back into the bag, so the second `fill` can lay
  // them again.
  EXPECT_TRUE(Wpl::f_get(146) && Wpl::f_get(149));
  player.click("mc.r.c_m104");
  EXPECT_EQ(player.message(), "锁住了。");
  fill();
  // Each click turns a cell one step; rotation 0 is the solved position for all nineteen.
  for (int cell = 0; cell < 19; ++cell) {
    while (player.find(path("b", cell)).rotation() != 0) click("b", cell);
  }
  snapshot();
  close();
  expectTheSpotMirrors("b", 0, 18);
  player.click("mc.r.c_m104");
  expectSolved(2, 279);
}

TEST_F(Games, Route2NeedsOneTileAndEightCells) {
  standBefore(104, 162, 4, {146});
  Line::index = 2;
  open();
  player.select(146);
  // This click lays the tile. The cell is left one turn short, so that the puzzle is still
  // unsolved when the other seven are right and the last click alone solves it.
  click("b9");
  for (const int cell : {10, 13, 14, 15, 16, 17, 18}) {
    while (player.find(path("b", cell)).rotation() != 0) click("b", cell);
  }
  EXPECT_EQ(puzzle().zt, 0);
  click("b9");
  EXPECT_EQ(puzzle().zt, 1);
}

TEST_F(Games, TheShelfIsSlidIntoItsPhotograph) {
  standBefore(63, 72, 3, {118, 120, 121});
  for (const int plate : {118, 120, 121})
    Main::item(plate).zt = plate == 120 ? items::metal::Back : items::metal::Front;
  player.standIn(61, 2);
  open();
  clickPlace("mc.b", 8);
  click("btn");
  EXPECT_TRUE(Wpl::f_get(119));
  // Plate 119 is found only by pressing the button behind the shelf, so its side cannot be set
  // with the others.
  Main::item(119).zt = items::metal::Back;
  // A slide needs a free place beside it, which the slide before has made, so this list works only
  // in this order.
  for (const int place : {3, 2, 1, 4, 5, 9, 8, 10, 9, 15, 14, 21, 20, 19, 22, 21, 20, 23, 22}) click("mc.b", place);
  for (const auto& [plate, place] : {std::pair{118, 2}, {119, 6}, {120, 14}, {121, 23}}) {
    snapshot();
    player.select(plate);
    clickPlace("mc.b", place);
  }
  expectSolved(1, 217);
  expectTheSpotMirrors("mc.b", 0, 23);
}

TEST_F(Games, ThreeCardsAlikeOpenTheGymnasiumAndAreRecorded) {
  standBefore(90, 57, 2);
  const std::vector<int> faces = puzzle().re.integers();
  std::vector<int> alike;
  int other = 0;
  // Cards count from 1 and faces from 0. The cast to void gives both branches the same type;
  // `other` ends as the last card with a different face.
  for (int card = 1; card <= 9; ++card) faces[card - 1] == 2 ? alike.push_back(card) : void(other = card);
  open();
  click("b", alike[0]);
  snapshot();
  click("b", other);
  EXPECT_EQ(player.message(), "密码错误。");
  for (const int card : alike) click("b", card);
  expectSolved(1, 27);
  // The record keeps the cards in the order in which they were clicked.
  EXPECT_EQ(Main::miti(91).re.integers(), alike);
  expectTheSpotMirrors("b", 1, 9);
}

TEST_F(Games, TheBoxTurnsOverAtAWrongAnswerAndOpensToEitherFace) {
  standBefore(102, 113, 1, {138, 139});
  open();
  click("yyy.mc");
  settle();
  click("t", 1, 12);
  clickEach("t", "0012");
  click("yyy.mc");
  settle();
  // Two wrong answers have turned the box over and back; the blocks then go into the face it
  // started with.
  EXPECT_EQ(puzzle().zt, 0);
  for (const auto& [block, slot] : {std::pair{138, 3}, {139, 2}}) {
    player.select(block);
    clickPlace("b", slot);
  }
  click("yyy.mc");
  snapshot();
  click("mc1");
  EXPECT_TRUE(Main::item(142).taken());
  expectSolved(1);

  standBefore(102, 113, 1);
  // Starts from the other face with its answer already entered, so one click opens it, and the
  // state is 2 instead of 1.
  puzzle().re = 1;
  puzzle().re_arr = {{11, 12, 0, 0}, {11, 12, 2, 1}, 1};
  open();
  click("yyy.mc");
  expectSolved(2);
}

TEST_F(Games, TheGlyphsShowANumberAfterARefusalAndOpenUntilTheNextRedraw) {
  standBefore(96, 25, 3, {}, worlds::kNightmare);
  open();
  click("ok");
  snapshot();
  EXPECT_EQ(player.message(), "密码错误。");
  // The copy shows the same glyphs but arranges them differently, so positions and rotations are
  // not compared.
  expectTheSpotMirrors("b", 0, 11, false);
  click("ok");
  EXPECT_TRUE(Main::door().isOpen(209));
  // The passage lasts only until the room is drawn again, which this turn brings about.
  Main::room().turn();
  EXPECT_FALSE(Main::door().isOpen(209));
}

}  // namespace
}  // namespace merrowin
