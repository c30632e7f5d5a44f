/*
 * Plays one hand of blackjack under a strategy that may fix the cards, and decides which strategy
 * the next hand gets. The constructor lets prepare() place the chosen cards first and fills the
 * gaps from the shoe. Hits then follow the strategy, and stand() tries to give the dealer the
 * total he needs, playing honestly if it cannot. outcome() feeds payout(), and afterHand() uses
 * the result and the player's money to switch the cheating on or off.
 */
#include "miti/games/blackjack.h"

#include <utility>

#include "miti/games/offers.h"
#include "miti/greeter.h"

namespace merrowin::blackjack {

// An ace is summed as 1 and one ace may then gain 10. Ace and king make 11, then 21; ace, 6 and
// king make 17 and stay there, as 27 would bust.
int points(std::span<const int> cards) {
  int sum = 0;
  for (const int rank : cards) sum += std::min(rank, kTen);
  const bool hasAce = std::ranges::find(cards, kAce) != cards.end();
  return hasAce && sum + 10 <= kBest ? sum + 10 : sum;
}

bool isBlackjack(const Cards& cards) { return cards.size() == 2 && points(cards) == kBest; }

// prepare() may leave either hand empty, so both are completed afterwards. The dealer's first card
// normally stays undrawn, which lets stand() choose it later.
Hand::Hand(Shoe& shoe, Strategy strategy) : shoe_(shoe), strategy_(strategy) {
  shoe_.initGame();
  prepare();
  while (player_.size() < 2) player_.push_back(shoe_.dealCard());
  if (dealer_.empty()) dealer_ = {kUndrawn, shoe_.dealCard()};
}

void Hand::prepare() {
  switch (strategy_) {
    case Strategy::NORMAL: return;
    case Strategy::BURST: return prepareStiffHand();
    case Strategy::AI_WIN:
    case Strategy::TIE: return prepareNoBlackjack();
    case Strategy::AI_BJ: return prepareDealerBlackjack();
  }
}

void Hand::prepareStiffHand() {
  player_ = takeOffer(shoe_, 0.6, stiffPair, stiffTriple);
  if (player_.size() <= 2) return;
  // The third card of a triple is held back for the first hit, leaving the player with two.
  waiting_ = {player_.back()};
  player_.pop_back();
}

void Hand::prepareNoBlackjack() {
  const int first = shoe_.dealCard();
  // An ace is paired with nothing above 9, and a ten or face card with no ace. A first card from 2
  // to 9 cannot reach 21 with one more card, so it takes a plain draw, as does a range that the
  // shoe cannot supply.
  const int second = first == kAce   ? shoe_.fetchRangedCard(kAce, 9)
                     : first >= kTen ? shoe_.fetchRangedCard(2, kKing)
                                     : kNoCard;
  player_ = {first, second != kNoCard ? second : shoe_.dealCard()};
}

void Hand::prepareDealerBlackjack() {
  const Counts counts = shoe_.fetchRemainCardsCount();
  // The shoe is rebuilt before any card of this hand is dealt, so no card on the table is
  // duplicated.
  if (counts[kAce] == 0 || *std::max_element(counts.begin() + kTen, counts.end()) == 0) shoe_.buildDeck();
  dealer_ = {shoe_.fetchSpecificCard(kAce), shoe_.fetchRangedCard(kTen, kKing)};
  if (Greeter::randomReal() >= 0.5) std::swap(dealer_[0], dealer_[1]);
}

void Hand::turnHoleCard() {
  if (dealer_.front() == kUndrawn) dealer_.front() = shoe_.dealCard();
}

void Hand::hit() {
  if (!waiting_.empty()) {
    player_.push_back(std::exchange(waiting_, {}).front());
  } else if (strategy_ == Strategy::AI_WIN) {
    player_.push_back(drawShortOfBest());
  } else {
    player_.push_back(strategy_ == Strategy::BURST ? drawBusting() : shoe_.dealCard());
  }
}

/// The dealer looks at a card's rank rather than its worth, so a face card or an ace can still slip through.
int Hand::drawShortOfBest() {
  constexpr int kMostRedraws = 25;
  int card = shoe_.dealCard();
  // At 15 points a 6 goes back into the shoe. At 11 a king counts as 13 here, giving 24, and is
  // let through although it makes 21.
  for (int redraws = 1; redraws <= kMostRedraws && points(player_) + card == kBest; ++redraws) {
    shoe_.pushCards({card});
    // A shoe built afresh would hold the card drawn from the old one a second time.
    if (redraws % 10 == 0) shoe_.buildDeck();
    card = shoe_.dealCard();
    if (redraws % 5 == 0) shoe_.shuffle();
  }
  return card;
}

int Hand::drawBusting() {
  // At a hard 14 the lowest rank asked for is 8, as 14 + 8 = 22. If the shoe has none, it is
  // rebuilt and asked once more before a plain draw.
  const int lowest = kBest + 1 - points(player_);
  if (const int card = shoe_.fetchRangedCard(lowest, kKing); card != kNoCard) return card;
  shoe_.buildDeck();
  const int card = shoe_.fetchRangedCard(lowest, kKing);
  return card != kNoCard ? card : shoe_.dealCard();
}

void Hand::stand() {
  // A held-back card that was never hit returns to the shoe before the dealer draws.
  shoe_.pushCards(std::exchange(waiting_, {}));
  if (strategy_ == Strategy::AI_BJ) return;
  const int toMeet = points(player_);
  // A tie is sought only from 17 up, where the dealer may stand. Against 15 he aims for 18 to 21
  // instead, and against 19 for 20 or 21.
  const bool ties = strategy_ == Strategy::TIE && toMeet >= kDealerStands;
  const bool rigged = strategy_ != Strategy::NORMAL &&
                      (ties ? playToReach(toMeet, toMeet) : playToReach(std::max(kDealerStands, toMeet) + 1, kBest));
  if (!rigged) playHonestly();
}

void Hand::playHonestly() {
  // The hole card must come first, because an undrawn card adds 0 to the points.
  turnHoleCard();
  while (points(dealer_) < kDealerStands) dealer_.push_back(shoe_.dealCard());
}

// Works while the hole card is undrawn, so `shown` is the up card alone. Showing a 10 and aiming
// for 19 to 21, he needs 9 to 11 more. The first card found becomes the hole card and the rest his
// draws; on failure his hand is unchanged.
bool Hand::playToReach(int least, int most) {
  const int shown = points(dealer_);
  const Need need{dealer_.back(), least - shown, most - shown};
  Cards cards = takeSingle(shoe_, need);
  if (cards.empty()) {
    cards = takeOffer(
        shoe_, 0.7, [&](const Counts& counts) { return dealerPair(counts, need); },
        [&](const Counts& counts) { return dealerTriple(counts, need); });
  }
  if (cards.empty()) return false;
  dealer_.front() = cards.front();
  dealer_.insert(dealer_.end(), cards.begin() + 1, cards.end());
  return true;
}

Outcome Hand::outcome() const {
  if (isBlackjack(player_)) return isBlackjack(dealer_) ? Outcome::Push : Outcome::BlackjackWin;
  const int mine = points(player_);
  const int his = points(dealer_);
  // A bust player loses before the dealer's total is considered, and a dealer's blackjack beats a
  // 21 of three or more cards.
  if (mine > kBest || isBlackjack(dealer_)) return Outcome::Loss;
  if (his > kBest || mine > his) return Outcome::Win;
  return mine == his ? Outcome::Push : Outcome::Loss;
}

Strategy chooseStrategy(Activation activation, int money) {
  if (activation != Active) return activation == Honest ? Strategy::NORMAL : Strategy::AI_WIN;
  const double roll = Greeter::randomReal();
  // An honest hand needs money below 16000, since a win adds 4000 and must stay under 20000. Above
  // that, its quarter of the rolls goes to BURST.
  if (roll < 0.25 && money + payout(Outcome::Win) < UPLIMIT) return Strategy::NORMAL;
  if (roll < 0.5) return Strategy::BURST;
  if (roll < 0.9) return Strategy::AI_WIN;
  return roll < 0.95 ? Strategy::AI_BJ : Strategy::TIE;
}

// The stake is included: a push returns 2000, and both kinds of win give 4000.
int payout(Outcome outcome) { return outcome == Outcome::Loss ? 0 : outcome == Outcome::Push ? MINBET : 2 * MINBET; }

// Cheating starts after a win at 15000 or more and ends after a loss at 6000 or less. In between
// the state is kept, so it does not flip from hand to hand.
Activation afterHand(Activation activation, Outcome outcome, int money) {
  if (activation == Honest) return payout(outcome) > MINBET && money >= ACTIVATE_LIMIT ? Activated : Honest;
  return outcome == Outcome::Loss && money <= DEACTIVATE_LIMIT ? Honest : activation;
}

}  // namespace merrowin::blackjack
