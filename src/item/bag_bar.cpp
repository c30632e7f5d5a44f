// The bag bar: drawing a page, and selecting, dragging and double-clicking in it.

#include <cmath>

#include "item/feedback.h"
#include "item/item.h"
#include "item/item_tips.h"
#include "item/shuang_ji.h"
#include "item/wpl.h"
#include "stage/stage.h"

namespace merrowin {
namespace {

constexpr double kSlotPitch = 60;
constexpr Color kShownTab = 0x333333;
/// A hand that shakes less than this during a click does not start a drag.
constexpr double kDragThreshold = 3;

// Cells count from 0 through all pages and slots from 0 within one page, while pages count from 1.
// Slot 3 of page 2 is therefore cell `gz_total + 3`, and `slotOf` leads back to 3.
int slotOf(int cell) { return cell % Wpl::gz_total; }
int cellAt(int slot) { return (Wpl::page - 1) * Wpl::gz_total + slot; }

bool takesInput() { return Main::inRoom() || Main::zt == Main::Inspecting; }

void setCursor(System::Cursor cursor) { platform().system.setCursor(cursor); }

/// While another item is in hand, a click on the inspected picture tries to combine the two and must not turn either.
void allowTurning(bool allow) {
  Item* shown = Wpl::inspected();
  // `selected()` is used without a null test, so `now_item` must be set before this is called.
  if (shown) shown->check = Wpl::selected()->check = allow;
}

}  // namespace

Clip Wpl::bar() { return Main::MC.find("wpl"); }

Item* Wpl::selected() { return now_item == items::kNone ? nullptr : &Main::item(now_item); }

// There is no separate flag for a drag: it lasts as long as the cast holds an `ItemTips`, so
// removing the ghost ends it.
bool Wpl::dragging() { return Main::cast().find<ItemTips>() != nullptr; }

void Wpl::removeGhost() {
  if (ItemTips* ghost = Main::cast().find<ItemTips>()) ghost->dismiss();
}

// Frame 1 shows no mark and slot 0 has frame 2, so slot 3 is frame 5. The mark knows slots but not
// pages, and has to be cleared or set anew on a page turn.
void Wpl::highlight(std::optional<int> cell) { bar()["xz"].gotoAndStop(cell ? slotOf(*cell) + 2 : 1); }

void Wpl::blink(int cell) { bar().part("x", slotOf(cell)).gotoAndPlay(2); }

void Wpl::stopBlinks() {
  for (int slot = 0; slot < gz_total; ++slot) bar().part("x", slot).gotoAndStop(1);
}

Clip Wpl::slotShowing(int item) {
  for (int slot = 0; slot < gz_total; ++slot) {
    if (get()[cellAt(slot)] == item) return bar().part("mc", slot);
  }
  return {};
}

void Wpl::showItem(int pageToShow) {
  page = pageToShow;
  for (int slot = 0; slot < gz_total; ++slot) drawSlot(bar().part("mc", slot), get()[cellAt(slot)]);
  showPage();
}

void Wpl::drawSlot(const Clip& slot, int content) {
  slot.field("t").clear();
  if (content == items::kNone) {
    slot.gotoAndStop(1);
    return;
  }
  Item& item = Main::item(content);
  item.draw(slot);
  item.special(Item::kNowhere);
  if (item.counted()) slot.field("t").setText("x" + std::to_string(item.f_owner(now_wpl)));
}

void Wpl::showPage() {
  for (int number = 1; number <= t_page; ++number) bar().part("p", number).clearTint();
  bar().part("p", page).setFlatTint(kShownTab);
}

void Wpl::DingWei(const Clip& pointer, int item) {
  const auto cell = cellOf(item);
  if (!cell) return;
  if (pageOf(*cell) != page) {
    showItem(pageOf(*cell));
    sub_now_item();
  }
  if (pointer) {
    const int column = slotOf(*cell) % gz_line;
    const int row = slotOf(*cell) / gz_line;
    pointer.moveTo({column * kSlotPitch, row * kSlotPitch});
  } else {
    blink(*cell);
  }
}

// Empties the hand but leaves `now_item_index` alone, which `f_change` still needs afterwards for
// its swap.
void Wpl::sub_now_item(bool noEffect) {
  highlight(std::nullopt);
  removeGhost();
  setCursor(System::Cursor::Arrow);
  if (noEffect) Main::say("没有效果。");
  now_item = items::kNone;
}

std::optional<int> Wpl::cellUnder(Point at) {
  for (int slot = 0; slot < gz_total; ++slot) {
    if (bar().part("mc", slot)["gezi"].hit(at)) return cellAt(slot);
  }
  return std::nullopt;
}

void Wpl::getItem(Point at) {
  auto cell = cellUnder(at);
  if (Main::mouse_down) {
    // A move by (2, 2) is about 2.8 long and does nothing yet; one by (3, 0) reaches the
    // threshold.
    if (std::hypot(at.x - pressedAt_.x, at.y - pressedAt_.y) < kDragThreshold) return;
    // A quick hand has left the cell by its first move.
    if (const auto pressed = cellUnder(pressedAt_); pressed && get()[*pressed] != items::kNone) cell = pressed;
  }
  if (cell) touchCell(*cell);
}

void Wpl::touchCell(int cell) {
  const int item = get()[cell];
  // While the button is down nothing is a second click, so an item already in hand can still be
  // dragged. Letting a drag go over its own cell does count as one: it puts the item down or,
  // while the double-click is open, inspects it.
  const bool secondClick = item != items::kNone && item == now_item && !Main::mouse_down;
  if (secondClick && ShuangJi::zt == ShuangJi::Open) {
    inspectSelected();
  } else if (!secondClick && dragging()) {
    f_change(cell);
  } else if (secondClick || item == items::kNone) {
    sub_now_item();
  } else {
    select(cell);
  }
}

void Wpl::select(int cell) {
  // Kept from before the change, because the test below needs to know whether the hand was empty.
  s_now_item = now_item;
  now_item = get()[cell];
  now_item_index = cell;
  highlight(cell);
  allowTurning(false);
  if (ShuangJi::zt == ShuangJi::Open && s_now_item == items::kNone) {
    // The first click of this double-click dropped the selection.
    inspectSelected();
  } else if (Main::mouse_down) {
    startDrag();
  } else {
    Sounds::f_sound("select");
    setCursor(System::Cursor::Hand);
  }
}

void Wpl::inspectSelected() {
  // Uses up the double-click, so that `f_change` refuses to act on it, and then lifts the ban on
  // turning that `select` imposed.
  ShuangJi::zt = ShuangJi::Consumed;
  allowTurning(true);
  f_ck();
}

void Wpl::startDrag() {
  setCursor(System::Cursor::Arrow);
  s_page = page;
  Main::cast().spawn<ItemTips>(*selected());
  if (Main::zt == Main::Exploring) Main::say("");
}

void Wpl::f_change(int cell) {
  if (ShuangJi::zt != ShuangJi::Closed) return;
  ShuangJi::zt = ShuangJi::Consumed;
  // Must be settled before `sub_now_item`, which empties the hand. The swap works on cells of the
  // whole bag, so it also reaches across pages, and an empty target simply trades places with the
  // item.
  const bool moved = selected() && cell != now_item_index;
  sub_now_item();
  if (!moved) return;
  std::swap(get()[cell], get()[now_item_index]);
  Sounds::f_sound("on");
  if (Main::zt == Main::Exploring) Main::say("物品位置变换。");
  showItem(page);
}

void Wpl::changePage(Point at) {
  pressedAt_ = at;
  if (!takesInput()) return;
  for (int number = 1; number <= t_page; ++number) {
    if (bar().part("p", number).hit(at)) {
      turnTo(number);
      return;
    }
  }
}

void Wpl::turnTo(int number) {
  // During a drag the item stays in hand, so it can be dropped on another page. Otherwise even a
  // click on the tab of the current page drops the selection.
  if (!dragging()) sub_now_item();
  if (number == page) return;
  highlight(dragging() && number == s_page ? std::optional(now_item_index) : std::nullopt);
  showItem(number);
  Sounds::f_sound("select");
  // Blinks belong to slots and would run on over the new page's items.
  stopBlinks();
}

void Wpl::endRelease() {
  if (selected()) return;
  // Receiving an item empties the hand without touching the bar.
  sub_now_item();
  // Undoes `allowTurning(false)`, whichever items it was applied to.
  for (const auto& item : Main::_item) item->check = true;
}

}  // namespace merrowin
