/*
 * Shows the balance of the bank card digit by digit and moves the card between the machine and the
 * player. `re` decides both what a click on the card does and whether the balance or zeros appear.
 */
#include "miti/scenery/card_reader.h"

#include "item/item.h"
#include "item/wpl.h"
#include "shell/main_screen.h"

namespace merrowin {
namespace {

constexpr int kDigits = 5;
/// Its answer is the card's number.
constexpr int kMaskKeypad = 31;

}  // namespace

void _28_Money::showMiti() {
  for (const Clip& reader : faces()) {
    draw(reader);
    showItem();
  }
}

void _28_Money::draw(const Clip& reader) const {
  reader.gotoAndStop(zt + 1);
  reader["card"].setAlpha(re == In ? 1 : 0);
  reader.field("card.t").setText(Main::miti(kMaskKeypad).re.join(" "));
  int balance = re == In ? Main::item(items::kBankCard).re.integer() : 0;
  // Place 1 takes the lowest digit: 305 gives 5, 0, 3, 0, 0 for places 1 to 5.
  for (int place = 1; place <= kDigits; ++place, balance /= 10) {
    reader.field("t", place).setText(std::to_string(balance % 10));
  }
}

void _28_Money::solve(Point at) {
  if (!area().visibleAndHit(at)) return;
  say("金额不足。");
  if (!area()["card"].hit(at)) return;
  if (re == In && !heldItem()) {
    // `re` changes only if the card could be taken.
    if (Main::item(items::kBankCard).gt()) re = Out;
  } else if (re == Out && holding(items::kBankCard)) {
    re = In;
    Wpl::subItem(items::kBankCard);
    say("插入卡片。", "on");
  }
  showMiti();
}

}  // namespace merrowin
