#pragma once

#include <functional>

#include "miti/games/shoe.h"

/// An offer is the cards that a cheating dealer would like next, in dealing order. It is empty when the shoe holds
/// none that fit.
namespace merrowin::blackjack {

using Offer = std::function<Cards(const Counts&)>;

/// Takes the cards of one of two offers out of the shoe, the first with the given chance when both fit. When neither
/// fits even a rebuilt shoe, it takes none.
Cards takeOffer(Shoe& shoe, double chanceOfFirst, const Offer& first, const Offer& second);

/// Cards that leave the player on 12 to 16.
Cards stiffPair(const Counts& counts);
Cards stiffTriple(const Counts& counts);

/// What the dealer's further cards must add to his up card.
struct Need {
  int upCard;
  int least;
  int most;
};

/// Now and then, a hole card that is enough by itself.
Cards takeSingle(Shoe& shoe, const Need& need);
/// A hole card and draws, each of which the house rule would make him take.
Cards dealerPair(const Counts& counts, const Need& need);
Cards dealerTriple(const Counts& counts, const Need& need);

}  // namespace merrowin::blackjack
