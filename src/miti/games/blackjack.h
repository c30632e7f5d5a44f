#pragma once

#include <span>

#include "miti/games/shoe.h"

/// The rules of the card table, and the ways in which its dealer cheats.
namespace merrowin::blackjack {

constexpr int kBest = 21;
constexpr int kDealerStands = 17;
/// The dealer's first card until it is drawn.
constexpr int kUndrawn = 0;

/// One ace counts 11 where that does not bust the hand.
int points(std::span<const int> cards);
bool isBlackjack(const Cards& cards);

enum class Strategy {
  NORMAL,
  /// The player gets 12 to 16, and every card he draws busts him.
  BURST,
  /// The dealer ends above the player.
  AI_WIN,
  /// The dealer has a blackjack.
  AI_BJ,
  /// The dealer ends on the player's points.
  TIE,
};

enum class Outcome { Loss, Push, Win, BlackjackWin };

/// One hand, from the deal to its outcome.
class Hand {
 public:
  Hand(Shoe& shoe, Strategy strategy);

  /// Ends the hand of a player who was dealt a blackjack.
  void turnHoleCard();
  void hit();
  /// The dealer plays his whole turn.
  void stand();
  Outcome outcome() const;

  const Cards& player() const { return player_; }
  /// The hole card, the up card, then his draws.
  const Cards& dealer() const { return dealer_; }

 private:
  void prepare();
  void prepareStiffHand();
  void prepareNoBlackjack();
  void prepareDealerBlackjack();
  int drawShortOfBest();
  int drawBusting();
  void playHonestly();
  /// Answers false when no cards fit.
  bool playToReach(int least, int most);

  Shoe& shoe_;
  Strategy strategy_;
  Cards player_;
  Cards dealer_;
  /// A card chosen for the player's first hit.
  Cards waiting_;
};

/// Whether the dealer cheats. He starts once the player has won too much, and stops when he has it back.
enum Activation { Honest, Activated, Active };

constexpr int MINBET = 2000;
constexpr int DOWNLIMIT = 0;
constexpr int UPLIMIT = 20000;
constexpr int ACTIVATE_LIMIT = 15000;
constexpr int DEACTIVATE_LIMIT = 6000;

/// `money` is what is left after the stake.
Strategy chooseStrategy(Activation activation, int money);
int payout(Outcome outcome);
/// `money` is what the player has after the payout.
Activation afterHand(Activation activation, Outcome outcome, int money);

}  // namespace merrowin::blackjack
