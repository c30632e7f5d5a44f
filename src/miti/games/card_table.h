#pragma once

#include "miti/games/blackjack.h"
#include "miti/miti.h"

namespace merrowin {

/// The blackjack table, played for the money on the bank card. `re` is the dealer's `Activation`.
class _26_Poker final : public Miti {
 public:
  _26_Poker();

  SavedShape savedShape() const override;
  /// Draws the hand in progress, or between hands clears the table. A hand lasts as long as the table it is dealt on:
  /// leaving the view, or loading a game, ends it.
  void showMiti() override;
  void solve(Point at) override;

 private:
  using Step = void (_26_Poker::*)();

  blackjack::Activation activation() const { return static_cast<blackjack::Activation>(re.integer()); }
  static int money();
  /// From the deal until the hand is settled.
  bool playing() const { return hand_ && !outcome_; }
  void endHand();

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
  void drawTables() const;
  void draw(const Clip& table) const;
  void showCards(const Clip& table) const;

  blackjack::Shoe shoe_;
  std::optional<blackjack::Hand> hand_;
  /// Where the hand is being dealt.
  Clip table_;
  std::size_t playerShown_ = 0;
  std::size_t dealerShown_ = 0;
  bool holeHidden_ = true;
  bool mayHit_ = false;
  bool mayStand_ = false;
  std::optional<blackjack::Outcome> outcome_;
  Timer step_;
};

}  // namespace merrowin
