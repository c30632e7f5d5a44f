/*
 * Runs the rules of the miti games without their screens. The blackjack tests share a fixture with
 * one shoe: its helper deals and plays each hand, then passes the finished hand to the test's own
 * check. The remaining tests need no stage and call the rule functions and small machines
 * directly, mostly with values on both sides of a limit.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "miti/games/adder.h"
#include "miti/games/blackjack.h"
#include "miti/games/block_board.h"
#include "miti/games/interpreter.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "support/base/fake_platform.h"

namespace merrowin {
namespace {

using namespace blackjack;

class Dealer : public testing::Test {
 protected:
  /// Plays thousands of hands, standing on every total from 12 to 21 in turn.
  void playHands(Strategy strategy, const std::function<void(const Hand&)>& check) {
    // The loop ends at the first failure, so a broken rule reports one hand instead of thousands.
    // Round 3 aims for 15: a 14 is hit and may bust, and five cards end the drawing even below the
    // aim.
    for (int round = 0; round < 4000 && !HasFailure(); ++round) {
      Hand hand(shoe, strategy);
      if (isBlackjack(hand.player())) {
        hand.turnHoleCard();
      } else {
        while (points(hand.player()) < 12 + round % 10 && hand.player().size() < 5) hand.hit();
        // A busted player does not stand; the outcome is read straight after the last hit.
        if (points(hand.player()) <= kBest) hand.stand();
      }
      SCOPED_TRACE(testing::PrintToString(hand.player()) + " against " + testing::PrintToString(hand.dealer()));
      // After a bust or a blackjack the dealer has no need to draw up to his limit, so his total
      // proves nothing then.
      if (points(hand.player()) <= kBest && !isBlackjack(hand.player())) expectHouseRule(hand.dealer());
      check(hand);
    }
  }

  static void expectHouseRule(const Cards& dealer) {
    EXPECT_GE(points(dealer), kDealerStands);
    // The total before the last card must be below the limit: 10, 6, 5 passes with 16, while 10,
    // 7, 4 fails because 17 was already enough. Two cards involve no draw to judge.
    if (dealer.size() > 2) {
      EXPECT_LT(points(std::span(dealer).first(dealer.size() - 1)), kDealerStands);
    }
  }

  FakePlatform platform;
  Library library;
  Stage stage{platform, library};
  Shoe shoe;
};

TEST_F(Dealer, HonestPlayLetsThePlayerWinOften) {
  int wins = 0;
  playHands(Strategy::NORMAL, [&](const Hand& hand) { wins += payout(hand.outcome()) > MINBET ? 1 : 0; });
  // Of 4000 hands this is 30% to 50%, wide enough for the luck of a random shoe.
  EXPECT_THAT(wins, testing::AllOf(testing::Gt(1200), testing::Lt(2000)));
}

TEST_F(Dealer, BurstAlwaysWinsAndBustsEveryCardDrawnOnAStiffHand) {
  playHands(Strategy::BURST, [](const Hand& hand) {
    EXPECT_EQ(hand.outcome(), Outcome::Loss);
    // A total of 17 to 21 fails whether it was dealt or drawn. A 13 passes in round 0, where the
    // aim is 12 and the player stands at once.
    EXPECT_THAT(points(hand.player()), testing::AnyOf(testing::Le(16), testing::Gt(kBest)));
  });
}

TEST_F(Dealer, AiWinBeatsAllBut21AndThenPlaysHonestly) {
  int unbeatable = 0;
  playHands(Strategy::AI_WIN, [&](const Hand& hand) {
    EXPECT_FALSE(isBlackjack(hand.player()));
    if (points(hand.player()) != kBest) {
      EXPECT_EQ(hand.outcome(), Outcome::Loss);
      return;
    }
    // Nothing can beat 21: he looks once more in a fresh shoe, and then draws from its top like an honest dealer.
    ++unbeatable;
    const Counts left = shoe.fetchRemainCardsCount();
    // One dealer card predates the fresh shoe of 312, so a dealer with three cards must leave 310.
    EXPECT_EQ(std::accumulate(left.begin(), left.end(), 0) + std::ssize(hand.dealer()) - 1, 6 * 52);
  });
  // Without a single 21 the count above would never have been checked, and the test would pass for
  // nothing.
  EXPECT_GT(unbeatable, 0);
}

TEST_F(Dealer, TieMeetsThePlayerFrom17AndBeatsHimBelow) {
  playHands(Strategy::TIE, [](const Hand& hand) {
    const int mine = points(hand.player());
    if (mine >= kDealerStands && mine <= kBest) {
      // Only points are compared, so a three-card 21 against a blackjack also passes.
      EXPECT_EQ(points(hand.dealer()), mine);
    } else {
      EXPECT_EQ(hand.outcome(), Outcome::Loss);
    }
  });
}

TEST_F(Dealer, AiBjHoldsABlackjack) {
  playHands(Strategy::AI_BJ, [](const Hand& hand) {
    EXPECT_TRUE(isBlackjack(hand.dealer()));
    EXPECT_EQ(hand.outcome(), isBlackjack(hand.player()) ? Outcome::Push : Outcome::Loss);
  });
}

TEST_F(Dealer, TheShoeLosesExactlyTheCardsOnTheTable) {
  for (const Strategy strategy : {Strategy::NORMAL, Strategy::BURST, Strategy::AI_BJ}) {
    // Each strategy starts from a full shoe, or the cards of the previous hand would be missing
    // from the sum.
    shoe.buildDeck();
    Hand hand(shoe, strategy);
    hand.stand();
    Counts counts = shoe.fetchRemainCardsCount();
    for (const Cards& side : {hand.player(), hand.dealer()}) {
      for (const int rank : side) ++counts[rank];
    }
    // Six decks hold 6 * 4 = 24 of each rank. Index 0 is skipped because ranks count from 1.
    EXPECT_THAT(std::span(counts).subspan(1), testing::Each(24));
  }
}

TEST_F(Dealer, TheTenthCardPutBackIsReplacedFromTheRebuiltShoe) {
  // A player on 11 whom the shoe can offer nothing but tens: every one goes back, and the tenth time the shoe is
  // built afresh before the next card is drawn.
  Shoe small(1);
  Counts left = small.fetchRemainCardsCount();
  for (int card = std::accumulate(left.begin(), left.end(), 0); card > 0; --card) small.dealCard();
  small.pushCards({5, 6, 7});
  small.pushCards(Cards(40, kTen));
  Hand hand(small, Strategy::AI_WIN);
  ASSERT_EQ(hand.player(), (Cards{5, 6}));
  // A ten on 11 makes 21, the one total this strategy cannot beat, which is why the tens are
  // refused.
  hand.hit();
  left = small.fetchRemainCardsCount();
  // Only a rebuilt deck can leave 51 cards, since just 43 were pushed.
  EXPECT_EQ(std::accumulate(left.begin(), left.end(), 0) + 1, 52) << "the card drawn is no longer in the shoe";
}

TEST(Activation, FollowsTheMoneyAtItsLimits) {
  EXPECT_EQ(afterHand(Honest, Outcome::Win, 14999), Honest);
  EXPECT_EQ(afterHand(Honest, Outcome::Win, 15000), Activated);
  // Money alone is not enough: the same 15000 after a push changes nothing.
  EXPECT_EQ(afterHand(Honest, Outcome::Push, 15000), Honest);
  EXPECT_EQ(afterHand(Active, Outcome::Loss, 6001), Active);
  EXPECT_EQ(afterHand(Active, Outcome::Loss, 6000), Honest);
}

TEST(TapeMachine, KeepsItsRules) {
  // 65 is the code of A, so one cell raised this often prints it.
  const std::string a(65, '+');
  // The first program makes 8 * 8 + 1 = 65 and then 66. A cell below zero wraps, so its countdown
  // ends. The two long programs have exactly 10,000 and 10,001 symbols, the last that finishes and
  // the first that does not.
  const std::pair<std::string, std::string> cases[] = {
      {"++++++++[>++++++++<-]>+.+.", "AB"},
      {"<" + a + ".>-.+.+.", "A"},
      {"-[-]" + a + ".", "A"},
      {"[.+]" + a + ".", "A"},
      {"+[]", "======TLE======"},
      {a + "." + std::string(10'000 - 66, '>'), "A"},
      {a + "." + std::string(10'001 - 66, '>'), "======TLE======"},
      {"[", "=====ERROR====="},
      {"][", "=====ERROR====="},
      {"+,", "=====ERROR====="},
  };
  _77s_BF machine;
  for (const auto& [program, output] : cases) {
    machine.runProgram(program);
    EXPECT_EQ(machine.output(), output) << program.substr(0, 80);
    // One machine runs all the programs, so cells left by one would spoil the next.
    machine.resetMemory();
  }
}

TEST(BlockBoard, RefusesCellsThatNoBlocksCouldMake) {
  BlockBoard::Cells cells = BlockBoard::atStart().cells();
  // The start must pass first, so that the refusal below can only come from the swap.
  EXPECT_TRUE(BlockBoard(cells).isSound());
  std::swap(cells[0][0], cells[0][5]);
  EXPECT_FALSE(BlockBoard(cells).isSound());
}

TEST(Adder, ATargetThatLeavesAColumnAboveNineCannotBeMatched) {
  // The first column holds 7 + 9 and must lose at least 7, but a target that spans 0 to 9 fixes row 3.
  EXPECT_FALSE(_78_4L::canBeMatched({0, 9, 5, 5, 5, 5}, {9, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(_78_4L::canBeMatched({0, 2, 1, 1, 1, 1}, {9, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace merrowin
