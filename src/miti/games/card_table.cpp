#include "miti/games/card_table.h"

#include "item/ids.h"
#include "item/item.h"
#include "shell/main_screen.h"
#include "world/room.h"

namespace merrowin {

using namespace blackjack;

namespace {

constexpr int kStepMs = 500;
constexpr int kSlots = 6;
constexpr int kBackFrame = 14;
constexpr std::size_t kMostPlayerCards = 5;

void lay(const Clip& table, std::string_view side, std::span<const int> frames) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const Clip card = table.part(side, slot + 1);
    card.setVisible(slot < std::ssize(frames));
    if (card.visible()) card.gotoAndStop(frames[slot]);
  }
}

}  // namespace

_26_Poker::_26_Poker() : Miti(26) { re = Honest; }

SavedShape _26_Poker::savedShape() const { return {.re = Shape::integer(Honest, Active)}; }

int _26_Poker::money() { return Main::item(items::kBankCard).re.integer(); }

void _26_Poker::pay(int amount) {
  Main::item(items::kBankCard).re = money() + amount;
  area().field("t_money").setText("￥" + std::to_string(money()));
}

void _26_Poker::showMiti() {
  // Looking at the table on the map gives up no hand in play.
  if (!Room::previewing()) {
    step_.stop();
    hand_.reset();
  }
  for (const Clip& table : faces()) {
    table.field("t_money").setText("￥" + std::to_string(money()));
    table["b_newGame"].show();
    for (const auto* part : {"b_add", "b_end", "t_moneyNotEnough", "t_WWCD", "t_aiStrategy"}) table[part].hide();
    // The dealer's result, his next card and his plan stay blank: the player is not to know that he cheats.
    for (const auto* line : {"t_pl_num", "t_mc_num", "t_pl_win", "t_mc_win", "t_nextCard", "t_aiStrategy"})
      table.field(line).clear();
    lay(table, "p", {});
    lay(table, "m", {});
  }
}

void _26_Poker::solve(Point at) {
  const Clip table = area();
  if (!table.visibleAndHit(at)) return;
  if (table["b_newGame"].visibleAndHit(at)) return startHand();
  if (table["b_add"].visibleAndHit(at)) return hit();
  if (table["b_end"].visibleAndHit(at)) return stand();
}

void _26_Poker::startHand() {
  if (money() - MINBET < DOWNLIMIT) return area()["t_moneyNotEnough"].show();
  showMiti();
  pay(-MINBET);
  area()["b_newGame"].hide();
  hand_.emplace(shoe_, chooseStrategy(activation(), money()));
  if (activation() == Activated) re = Active;
  playerShown_ = dealerShown_ = 0;
  holeHidden_ = true;
  next(&_26_Poker::dealNext);
}

void _26_Poker::dealNext() {
  ++(dealerShown_ < 2 ? dealerShown_ : playerShown_);
  showCards();
  play("扑克");
  next(playerShown_ < 2 ? &_26_Poker::dealNext : &_26_Poker::checkBlackjack);
}

void _26_Poker::checkBlackjack() {
  if (!isBlackjack(hand_->player())) return offerChoice();
  hand_->turnHoleCard();
  revealHoleCard();
}

void _26_Poker::hit() {
  showButtons(false, false);
  hand_->hit();
  ++playerShown_;
  showCards();
  play("扑克");
  next(points(hand_->player()) > kBest ? &_26_Poker::settle : &_26_Poker::offerChoice);
}

void _26_Poker::offerChoice() { showButtons(playerShown_ < kMostPlayerCards, true); }

void _26_Poker::stand() {
  showButtons(false, false);
  hand_->stand();
  revealHoleCard();
}

void _26_Poker::revealHoleCard() {
  holeHidden_ = false;
  showCards();
  next(&_26_Poker::showDealersNext);
}

void _26_Poker::showDealersNext() {
  if (dealerShown_ == hand_->dealer().size()) return settle();
  ++dealerShown_;
  showCards();
  play("扑克");
  next(&_26_Poker::showDealersNext);
}

void _26_Poker::settle() {
  const Outcome outcome = hand_->outcome();
  pay(payout(outcome));
  re = afterHand(activation(), outcome, money());
  const Clip table = area();
  table.field("t_pl_win").setText(outcome == Outcome::Loss ? "您输了" : outcome == Outcome::Push ? "平局" : "您赢了");
  table["t_WWCD"].setVisible(outcome == Outcome::BlackjackWin);
  table["b_newGame"].show();
  table.field("t_nextCard").clear();
}

void _26_Poker::next(Step step) {
  step_ = Timer::once(kStepMs, [this, step] { (this->*step)(); });
}

void _26_Poker::showButtons(bool hit, bool stand) const {
  area()["b_add"].setVisible(hit);
  area()["b_end"].setVisible(stand);
}

void _26_Poker::showCards() const {
  const Clip table = area();
  const auto mine = std::span(hand_->player()).first(playerShown_);
  lay(table, "p", mine);
  table.field("t_pl_num").setText("玩家：" + std::to_string(points(mine)) + "点");

  const auto his = std::span(hand_->dealer()).first(dealerShown_);
  Cards frames(his.begin(), his.end());
  if (holeHidden_) frames.front() = kBackFrame;
  lay(table, "m", frames);
  const std::string total = holeHidden_ ? std::to_string(points(his.subspan(1))) + " + ?" : std::to_string(points(his));
  table.field("t_mc_num").setText("电脑：" + total + "点");
}

}  // namespace merrowin
