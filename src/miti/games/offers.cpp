/*
 * Picks cards that bring a hand to a wanted total, out of those still in the shoe. Most makers
 * list candidate pairs with `pairsMaking`, and `findOffer` takes a random one that passes `holds`
 * and the maker's own test; empty `Cards` mean that there is none. `takeOffer` chooses between the
 * offers of two makers and hands the choice to the shoe.
 */
#include "miti/games/offers.h"

#include "miti/games/blackjack.h"
#include "miti/greeter.h"

namespace merrowin::blackjack {
namespace {

constexpr int kLeastStiff = 12;
constexpr int kMostStiff = 16;

/// The pairs [h, total - h] for h from `highest` down to `lowest`; with a ten among them, each face card for it too.
std::vector<Cards> pairsMaking(int total, int highest, int lowest, bool highCardLast = false) {
  std::vector<Cards> pairs;
  for (int high = highest; high >= lowest; --high) {
    pairs.push_back(highCardLast ? Cards{total - high, high} : Cards{high, total - high});
    for (int face = kTen + 1; high == kTen && face <= kKing; ++face) pairs.push_back({face, total - kTen});
  }
  return pairs;
}

bool holds(Counts counts, const Cards& cards) {
  // `counts` is a copy, and counting it down lets [8, 8] pass only while two 8s are left. The
  // range test comes first because it guards the index.
  return std::ranges::all_of(cards, [&](int rank) { return rank >= kAce && rank <= kKing && counts[rank]-- > 0; });
}

/// `lead`, followed by a random pair for a random one of the totals, that the shoe holds and that is acceptable.
Cards findOffer(const Counts& counts, const Cards& lead, int leastTotal, int mostTotal,
                const std::function<std::vector<Cards>(int total)>& pairsFor,
                const std::function<bool(const Cards&)>& acceptable = {}) {
  for (const int total : Greeter::generatePermutation(leastTotal, mostTotal + 1)) {
    for (const Cards& pair : Greeter::rndOrder(pairsFor(total))) {
      Cards offer = lead;
      offer.insert(offer.end(), pair.begin(), pair.end());
      if (holds(counts, offer) && (!acceptable || acceptable(offer))) return offer;
    }
  }
  return {};
}

std::vector<Cards> anyPairs(int total) { return pairsMaking(total, kTen, total - kTen); }

int anyHeld(const Counts& counts, int low, int high) {
  for (const int rank : Greeter::generatePermutation(low, high + 1)) {
    if (holds(counts, {rank})) return rank;
  }
  return kNoCard;
}

/// Whether the dealer is still below 17 before the offer's last card.
auto mustDrawLast(const Need& need) {
  // The up card stands in for the last card: with a 10 up, [6, 5] is tested as 16 and passes,
  // while [7, 4] is tested as 17 and fails.
  return [upCard = need.upCard](Cards offer) {
    offer.back() = upCard;
    return points(offer) < kDealerStands;
  };
}

}  // namespace

Cards takeOffer(Shoe& shoe, double chanceOfFirst, const Offer& first, const Offer& second) {
  const auto choose = [&] {
    const Counts counts = shoe.fetchRemainCardsCount();
    const Cards one = first(counts);
    const Cards other = second(counts);
    // The chance counts only when both makers have an offer; otherwise the one that has any is
    // taken.
    return other.empty() || (!one.empty() && Greeter::randomReal() < chanceOfFirst) ? one : other;
  };
  Cards chosen = choose();
  if (chosen.empty()) {
    // The deck is built anew only when neither maker finds an offer. The second try may come out
    // empty too, and is passed on as it is.
    shoe.buildDeck();
    chosen = choose();
  }
  shoe.acceptOffers(chosen);
  return chosen;
}

// From 12 up neither card of a pair can be below 2, as the other is ten at most, so no ace comes
// in.
Cards stiffPair(const Counts& counts) { return findOffer(counts, {}, kLeastStiff, kMostStiff, anyPairs); }

Cards stiffTriple(const Counts& counts) {
  const int lead = anyHeld(counts, 2, kKing);
  // The lead is taken off the totals: after a 5 the pairs make 7 to 11, and the three cards 12 to
  // 16.
  return findOffer(counts, {lead}, kLeastStiff - lead, kMostStiff - lead,
                   [](int total) { return pairsMaking(total, std::min(total - 1, kTen), std::max(total - kTen, 2)); });
}

Cards takeSingle(Shoe& shoe, const Need& need) {
  if (need.least > kTen || Greeter::randomReal() >= 0.6) return {};
  const int card = shoe.fetchRangedCard(need.least, need.most >= kTen ? kKing : need.most - 1);
  return card == kNoCard ? Cards() : Cards{card};
}

Cards dealerPair(const Counts& counts, const Need& need) {
  return findOffer(counts, {}, need.least, need.most, anyPairs, mustDrawLast(need));
}

Cards dealerTriple(const Counts& counts, const Need& need) {
  // A low lead leaves room below 17 for the second card: with a 9 up, [3, 2, 6] stands at 14
  // before the 6 and ends at 20.
  const int lead = anyHeld(counts, 2, 4);
  const auto pairsFor = [](int total) {
    return pairsMaking(total, std::min(total - 1, kTen), std::max(total - kTen, kAce), true);
  };
  return findOffer(counts, {lead}, need.least - lead, need.most - lead - 1, pairsFor, mustDrawLast(need));
}

}  // namespace merrowin::blackjack
