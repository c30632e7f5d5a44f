// The inspection view and its buttons.

#include <utility>

#include "core/markup.h"
#include "item/feedback.h"
#include "item/item.h"
#include "item/wpl.h"
#include "juqing/plot.h"

namespace merrowin {
namespace {

namespace kind = items::kind;

enum ViewFrame { kClosed = 1, kOpen };
/// The frame of the copper coins' picture in which they lie apart, ready to be thrown.
constexpr int kCoinsLaidOut = 2;
constexpr int kDeleteLine = 3;
constexpr int kKeepLine = 4;

Clip view() { return Main::MC.find("ck"); }

// True only with an item in the view, which is why the handlers below use `inspected()` without
// testing it again.
bool pressed(const MouseEvent& event, std::string_view button) {
  return Main::zt == Main::Inspecting && Wpl::inspected() && event.target == view().find(button);
}

// Either it has parts to give back, or it is a vessel with something in it. An empty beaker is
// neither.
bool restorable(const Item& item) {
  return !item.zuheArr.empty() || (item.link == kind::kContainer && item.zt > items::beaker::Empty);
}

/// Puts the parts back into the bag. The view ends on the last of them.
void takeApart(Item& whole) {
  // First, since the room test in `fj_btn` already counts the cell that the whole occupies.
  Wpl::subItemAtOnce(whole.index);
  // The exchange empties the whole's own list while the loop runs over the old one, so it no
  // longer counts as assembled.
  for (const int number : std::exchange(whole.zuheArr, {})) {
    Item& part = Main::item(number);
    part.zt = 1;
    std::erase_if(part.zuheArr, [&](int own) { return own != number; });
    Wpl::addItem(number);
    Wpl::showInView(part);
  }
}

void offerDeletion(Item& item) {
  // Locking makes the next call of `tipsSubItem` look for an answer instead of making the offer
  // again. `chance` stays at `OfferDeletion` until then.
  Main::zt = Main::Locked;
  view().gotoAndStop(kOpen);
  item.draw(view()["mc"]);
  // With the buttons gone, only the two choice lines can answer.
  Wpl::showBtn(false);
  items::report("“" + markup::colored(item.name[item.zt], 0x00ff00) + "”已无使用价值，从物品栏中删除该物品吗？", "on");
  Main::choiceLine(kDeleteLine).setText("删除");
  Main::choiceLine(kKeepLine).setText("保留");
  Item::showSelect = true;
}

void answerDeletion(Item& item, bool remove) {
  if (remove) Wpl::subItemAtOnce(item.index);
  // Either value ends the offer. `Kept` also makes `openView` show the "dq" button, through which
  // the player can ask again later.
  item.chance = remove ? Item::Deleted : Item::Kept;
  Wpl::sub_now_item();
  Wpl::ck_item = items::kNone;
  Item::showSelect = false;
  view().gotoAndStop(kClosed);
  Main::clearChoices();
  items::report("", remove ? "on" : "off");
  Main::zt = Main::Exploring;
}

}  // namespace

Item* Wpl::inspected() { return ck_item == items::kNone ? nullptr : &Main::item(ck_item); }

bool Wpl::usable(const Item& item) {
  const bool supply = item.link == kind::kFood || item.link == kind::kMedicine || item.link == kind::kCoins;
  return supply && item.f_owner(now_wpl) > 0;
}

void Wpl::f_ck() {
  const bool inspecting = Main::zt == Main::Inspecting;
  const bool inScene = Main::zt == Main::Locked;
  // Opens for a selected item in a room, for a different item than the inspected one, or in a
  // scene that allows it. With the inspected item itself selected, or none, a release while
  // inspecting closes the view.
  if (selected() && (Main::inRoom() || (inspecting && now_item != ck_item) || (inScene && Plot::ck))) {
    openView();
  } else if (inspecting || (inScene && !Plot::ck)) {
    closeView();
  }
  removeGhost();
}

void Wpl::openView() {
  if (Main::inRoom()) {
    // Has to be noted before the next line overwrites the state. Changing from one inspected item
    // to another skips this block and keeps the first answer.
    overCloseUp_ = Main::zt == Main::CloseUp;
    Main::zt = Main::Inspecting;
  }
  Item& item = *selected();
  view().gotoAndStop(kOpen);
  // Before the message, because the hook may rewrite `info`, as counted supplies do with their
  // number.
  showInView(item);
  showItem(page);
  items::report(item.info[item.zt], "on");
  // All on first, then the three that depend on the item one by one. In the opposite order this
  // call would undo them.
  showBtn(true);
  showBtn(item.chance == Item::Kept, view()["dq"]);
  showBtn(restorable(item), view()["fj"]);
  showBtn(usable(item), view()["sy"]);
}

void Wpl::closeView() {
  // A scene keeps its lock. Otherwise the player returns to the close-up or the room, whichever
  // the view was opened over.
  if (Main::zt != Main::Locked) Main::zt = overCloseUp_ ? Main::ResumingCloseUp : Main::Resuming;
  overCloseUp_ = false;
  // Both plots receive the number of the item just closed, in the same step that clears it.
  Main::plot(Plot::kHints).ck_item = Main::plot(Plot::kAssist).ck_item = std::exchange(ck_item, items::kNone);
  view().gotoAndStop(kClosed);
  sub_now_item();
  items::report("", "off");
}

void Wpl::showInView(Item& item) {
  // Set before the hook runs, because `inspectedPicture` compares it with the item's index.
  ck_item = item.index;
  item.draw(view()["mc"]);
  item.special(Item::kNowhere);
}

// Switches one button, or all five when the clip is missing.
void Wpl::showBtn(bool show, const Clip& button) {
  if (button) {
    button.setVisible(show);
    return;
  }
  for (const char* name : {"back", "fj", "sy", "dq", "btn_di"}) view().find(name).setVisible(show);
}

void Wpl::pressButtons(const MouseEvent& event) {
  fj_btn(event);
  sy_btn(event);
  back_btn(event.at);
  for (const int item : get()) {
    if (item != items::kNone) tipsSubItem(item, event.at);
  }
}

void Wpl::fj_btn(const MouseEvent& event) {
  if (!pressed(event, "fj")) return;
  Item& item = *inspected();
  // The whole leaves a cell behind. A key of two parts needs one free cell: 2 > 1 + 1 is false and
  // it comes apart, while with none free 2 > 1 refuses.
  if (std::ssize(item.zuheArr) > freeCells() + 1) {
    items::report(items::kBagFull, "lock");
    return;
  }
  // Without parts it can only be a filled vessel, which is emptied and stays in the bag.
  if (item.zuheArr.empty()) {
    item.zt = items::beaker::Empty;
    showInView(item);
  } else {
    takeApart(item);
  }
  view()["fj"].hide();
  items::report("还原成功。", "on");
}

void Wpl::sy_btn(const MouseEvent& event) {
  if (!pressed(event, "sy")) return;
  const Item& item = *inspected();
  view()["sy"].hide();
  view()["back"].hide();
  // Only starts the use: no unit is taken here.
  tips = true;
  if (item.link == kind::kMedicine) Sounds::f_sound("on");
  if (item.link == kind::kCoins) {
    view()["mc.mc"].gotoAndStop(kCoinsLaidOut);
    items::report("", "on");
  }
}

void Wpl::back_btn(Point at) {
  const Clip button = view().find("back");
  // Written anew on each call, so it is true only for the release that pressed the button.
  ck_justOff = Main::zt == Main::Inspecting && button.visible() && button.hitBox(at);
  if (ck_justOff) f_ck();
}

void Wpl::dq_btn(const MouseEvent& event) {
  if (!pressed(event, "dq")) return;
  // Puts a kept item back on offer. The call below then asks at once, since the state is still
  // `Inspecting`.
  inspected()->chance = Item::OfferDeletion;
  tipsSubItem(ck_item, event.at);
}

void Wpl::tipsSubItem(int item, Point at) {
  Item& spent = Main::item(item);
  if (spent.chance != Item::OfferDeletion) return;
  // The first call asks; later ones arrive while the game is locked and test the two lines. A
  // click beside both leaves the question open, and `showSelect` keeps other locked scenes from
  // being taken for an answer.
  if (Main::zt == Main::Exploring || Main::zt == Main::Inspecting) {
    offerDeletion(spent);
  } else if (Item::showSelect && Main::choiceLine(kDeleteLine).hit(at)) {
    answerDeletion(spent, true);
  } else if (Item::showSelect && Main::choiceLine(kKeepLine).hit(at)) {
    answerDeletion(spent, false);
  }
}

}  // namespace merrowin
