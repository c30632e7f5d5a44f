#pragma once

#include <array>
#include <vector>

namespace merrowin::blackjack {

/// Ranks: 1 is the ace, 11 to 13 are the face cards. Suits play no part.
using Cards = std::vector<int>;
/// How many cards there are of each rank; entry 0 is unused.
using Counts = std::array<int, 14>;

constexpr int kAce = 1;
constexpr int kTen = 10;
constexpr int kKing = 13;
constexpr int kNoCard = -1;

/// The shoe that the cards are dealt from.
class _26s_BlackjackDispatcher {
 public:
  /// A hand starts on a rebuilt shoe once less than `percent` of it is left.
  explicit _26s_BlackjackDispatcher(int decks = 6, int percent = 60);

  void buildDeck();
  void initGame();
  void shuffle();
  int dealCard();
  Counts fetchRemainCardsCount() const;

  /// These two take out a card that the dealer wants, or answer `kNoCard`.
  int fetchSpecificCard(int rank, bool keepOrder = false);
  int fetchRangedCard(int low, int high);
  /// Takes out one card of each of these ranks.
  void acceptOffers(const Cards& ranks);
  /// Puts cards back, at the bottom.
  void pushCards(const Cards& ranks);

 private:
  int decks_;
  std::size_t reshufflePoint_;
  /// The top card first.
  Cards cards_;
};

using Shoe = _26s_BlackjackDispatcher;

}  // namespace merrowin::blackjack
