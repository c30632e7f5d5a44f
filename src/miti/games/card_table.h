#pragma once

#include "miti/games/blackjack.h"
#include "miti/miti.h"

namespace merrowin {

/// The blackjack table, played for the money on the bank card. `re` is the dealer's `Activation`.
class _26_Poker final : public Miti {
 public:
  _26_Poker();

  SavedShape savedShape() const override;
  /// Clears the table. A hand in progress is over, and its stake lost.
  void showMiti() override;
  void solve(Point at) override;

 private:
  using Step = void (_26_Poker::*)();

  blackjack::Activation activation() const { return static_cast<blackjack::Activation>(re.integer()); }
  static int money();
  void pay(int amount);

  void startHand();
  void dealNext();
  void checkBlackjack();
  void hit();
  void offerChoice();
  void stand();
  void revealHoleCard();
  void showDealersNext();
  void settle();

  /// At most one step is pending.
  void next(Step step);
  void showButtons(bool hit, bool stand) const;
  void showCards() const;

  blackjack::Shoe shoe_;
  std::optional<blackjack::Hand> hand_;
  std::size_t playerShown_ = 0;
  std::size_t dealerShown_ = 0;
  bool holeHidden_ = true;
  Timer step_;
};

}  // namespace merrowin
