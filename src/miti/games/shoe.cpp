/*
 * The shoe is a shuffled vector whose front is the next card. Honest deals take that front card,
 * while the fetching methods first bring a wanted rank to the front and then deal it.
 */
#include "miti/games/shoe.h"

#include "miti/greeter.h"

namespace merrowin::blackjack {
namespace {

constexpr int kDeckSize = 52;
constexpr std::size_t kFewestForAHand = 10;

}  // namespace

Shoe::_26s_BlackjackDispatcher(int decks, int percent) : decks_(decks < 1 ? 6 : decks) {
  if (percent < 0 || percent > 100) percent = 60;
  // Rounded up: 6 decks at 60 percent give 187.2, so 188, and `initGame` rebuilds at 187 cards or
  // fewer.
  reshufflePoint_ = static_cast<std::size_t>((decks_ * kDeckSize * percent + 99) / 100);
  buildDeck();
}

void Shoe::buildDeck() {
  cards_.clear();
  for (int card = 0; card < decks_ * kDeckSize; ++card) cards_.push_back(card % kKing + 1);
  shuffle();
}

void Shoe::initGame() {
  if (cards_.size() < std::max(reshufflePoint_, kFewestForAHand)) buildDeck();
}

void Shoe::shuffle() { cards_ = Greeter::rndOrder(std::move(cards_)); }

int Shoe::dealCard() {
  if (cards_.empty()) buildDeck();
  const int top = cards_.front();
  cards_.erase(cards_.begin());
  return top;
}

Counts Shoe::fetchRemainCardsCount() const {
  Counts counts{};
  for (const int rank : cards_) ++counts[rank];
  return counts;
}

int Shoe::fetchSpecificCard(int rank, bool keepOrder) {
  const auto card = std::ranges::find(cards_, rank);
  if (card == cards_.end()) return kNoCard;
  // The old top card takes the place of the wanted one. As the shoe holds at least this card,
  // `dealCard` can't rebuild it here.
  std::iter_swap(card, cards_.begin());
  dealCard();
  if (!keepOrder) shuffle();
  return rank;
}

int Shoe::fetchRangedCard(int low, int high) {
  if (low < kAce || high > kKing) return kNoCard;
  for (const int rank : Greeter::generatePermutation(low, high + 1)) {
    if (fetchSpecificCard(rank) != kNoCard) return rank;
  }
  return kNoCard;
}

void Shoe::acceptOffers(const Cards& ranks) {
  // Order is kept until all are out, so one shuffle at the end is enough. A rank that has run out
  // is skipped.
  for (const int rank : ranks) fetchSpecificCard(rank, true);
  shuffle();
}

void Shoe::pushCards(const Cards& ranks) { cards_.insert(cards_.end(), ranks.begin(), ranks.end()); }

}  // namespace merrowin::blackjack
