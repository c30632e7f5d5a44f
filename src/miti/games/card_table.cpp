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

std::string_view resultLine(Outcome outcome) {
  return outcome == Outcome::Loss ? "您输了" : outcome == Outcome::Push ? "平局" : "您赢了";
}

}  // namespace

_26_Poker::_26_Poker() : Miti(26) { re = Honest; }

SavedShape _26_Poker::savedShape() const { return {.re = Shape::integer(Honest, Active)}; }

int _26_Poker::money() { return Main::item(items::kBankCard).re.integer(); }

void _26_Poker::showMiti() {
  // Leaving the view takes its table off the stage, and so does a load, which builds the room afresh.
  if (hand_ && !table_.onStage()) endHand();
  // Between hands a redraw clears the table; a look at it on the map does not.
  if (outcome_ && !Room::previewing()) endHand();
  drawTables();
}

void _26_Poker::endHand() {
  step_.stop();
  hand_.reset();
  outcome_.reset();
  table_ = {};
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
  endHand();
  // The stake is the dealer's from the deal on: a hand that is left unfinished, or saved, does not give it back.
  Main::item(items::kBankCard).re = money() - MINBET;
  hand_.emplace(shoe_, chooseStrategy(activation(), money()));
  table_ = area();
  if (activation() == Activated) re = Active;
  playerShown_ = dealerShown_ = 0;
  holeHidden_ = true;
  mayHit_ = mayStand_ = false;
  drawTables();
  next(&_26_Poker::dealNext);
}

void _26_Poker::dealNext() {
  ++(dealerShown_ < 2 ? dealerShown_ : playerShown_);
  drawTables();
  play("扑克");
  next(playerShown_ < 2 ? &_26_Poker::dealNext : &_26_Poker::checkBlackjack);
}

void _26_Poker::checkBlackjack() {
  if (!isBlackjack(hand_->player())) return offerChoice();
  hand_->turnHoleCard();
  revealHoleCard();
}

void _26_Poker::hit() {
  mayHit_ = mayStand_ = false;
  hand_->hit();
  ++playerShown_;
  drawTables();
  play("扑克");
  next(points(hand_->player()) > kBest ? &_26_Poker::settle : &_26_Poker::offerChoice);
}

void _26_Poker::offerChoice() {
  mayHit_ = playerShown_ < kMostPlayerCards;
  mayStand_ = true;
  drawTables();
}

void _26_Poker::stand() {
  mayHit_ = mayStand_ = false;
  hand_->stand();
  revealHoleCard();
}

void _26_Poker::revealHoleCard() {
  holeHidden_ = false;
  drawTables();
  next(&_26_Poker::showDealersNext);
}

void _26_Poker::showDealersNext() {
  if (dealerShown_ == hand_->dealer().size()) return settle();
  ++dealerShown_;
  drawTables();
  play("扑克");
  next(&_26_Poker::showDealersNext);
}

void _26_Poker::settle() {
  outcome_ = hand_->outcome();
  Main::item(items::kBankCard).re = money() + payout(*outcome_);
  re = afterHand(activation(), *outcome_, money());
  drawTables();
}

void _26_Poker::next(Step step) {
  step_ = Timer::once(kStepMs, [this, step] {
    // Whatever took the table off the stage without a redraw has ended the hand all the same.
    if (!table_.onStage()) return endHand();
    (this->*step)();
  });
}

void _26_Poker::drawTables() const {
  for (const Clip& table : faces()) draw(table);
}

void _26_Poker::draw(const Clip& table) const {
  table.field("t_money").setText("￥" + std::to_string(money()));
  table["b_newGame"].setVisible(!playing());
  table["b_add"].setVisible(playing() && mayHit_);
  table["b_end"].setVisible(playing() && mayStand_);
  table["t_moneyNotEnough"].hide();
  table["t_WWCD"].setVisible(outcome_ == Outcome::BlackjackWin);
  table["t_aiStrategy"].hide();
  // The dealer's result, his next card and his plan stay blank: the player is not to know that he cheats.
  for (const auto* line : {"t_mc_win", "t_nextCard", "t_aiStrategy"}) table.field(line).clear();
  table.field("t_pl_win").setText(outcome_ ? resultLine(*outcome_) : "");
  showCards(table);
}

void _26_Poker::showCards(const Clip& table) const {
  const auto mine = hand_ ? std::span(hand_->player()).first(playerShown_) : std::span<const int>();
  const auto his = hand_ ? std::span(hand_->dealer()).first(dealerShown_) : std::span<const int>();
  Cards frames(his.begin(), his.end());
  if (holeHidden_ && !frames.empty()) frames.front() = kBackFrame;
  lay(table, "p", mine);
  lay(table, "m", frames);
  if (his.empty()) {
    table.field("t_pl_num").clear();
    table.field("t_mc_num").clear();
    return;
  }
  table.field("t_pl_num").setText("玩家：" + std::to_string(points(mine)) + "点");
  const std::string total = holeHidden_ ? std::to_string(points(his.subspan(1))) + " + ?" : std::to_string(points(his));
  table.field("t_mc_num").setText("电脑：" + total + "点");
}

}  // namespace merrowin
