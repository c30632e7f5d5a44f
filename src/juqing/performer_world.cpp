// The entries that reach outside the scene: the view and the doors, the party and its bags.

#include <algorithm>

#include "core/markup.h"
#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/performer.h"
#include "juqing/plot.h"
#include "juqing/scene_layer.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "world/door.h"

namespace merrowin {

namespace {

constexpr Color kGreen = 0x00FF00;

/// "甲、乙和丙", each name in green.
std::string rollCall(const std::vector<int>& characters) {
  std::string names;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (i > 0) names += i + 1 == characters.size() ? "和" : "、";
    names += markup::colored(markup::escape(Plot::name.at(characters[i])), kGreen);
  }
  return names;
}

bool isCharacter(int character) { return character >= 0 && character < std::ssize(Plot::name); }

std::string describe(const entry::UseItem& use) {
  const std::string item = Main::item(use.item).highlightedName();
  // Handing over names both sides; without them it reads like any other verb.
  if (use.verb != "交出" || !isCharacter(use.giver) || !isCharacter(use.receiver)) return use.verb + item + "。";
  return markup::escape(Plot::name.at(use.giver)) + "将" + item + "交给" + markup::escape(Plot::name.at(use.receiver)) +
         "。";
}

/// A badge that is handed over may be part of a key: the giver keeps the tooth.
void takeKeyApart(int badge, int giver) {
  for (int key = items::kFirstCombinedKey; key <= items::kLastCombinedKey; ++key) {
    // Only a combined key that bears this badge and is found with the giver is split.
    if (Main::item(key).badge() != badge || !Wpl::searchWpl(key, giver)) continue;
    // The tooth is the first part in zuheArr; it goes to addItem, while the badge is left for the
    // caller to hand over.
    const int tooth = Main::item(key).zuheArr.front();
    Wpl::subItemAtOnce(key, giver);
    Wpl::addItem(tooth);
    Sounds::f_sound(Sounds::kClear);
  }
}

}  // namespace

void Performer::play(const entry::Move& move) {
  // A part that the entry leaves out keeps its current value: with just room 3 given, floor and
  // cam stay.
  Room::setView({move.floor.value_or(Room::floor), move.room.value_or(Room::room), move.cam.value_or(Room::cam)});
  Main::say(move.caption.empty() ? "." : "【" + move.caption + "】");
  Main::room().turn();
  layer_.forgetBackdrop();
}

void Performer::play(const entry::MoveThrough& move) {
  // 0 means the door already in Door::door.
  if (move.door != 0) Door::door = move.door;
  // A door without a destination falls back to the current view, so the move below redraws the
  // same place.
  const View to = Main::door().d.at(Door::door).to.value_or(Room::view());
  Plot::susu_room = to.room;
  play(entry::Move{to.floor, to.room, to.cam, ""});
}

void Performer::play(const entry::CrossDoor& crossing) {
  if (crossing.door != 0) Door::door = crossing.door;
  Main::door().f_letter(true);
  // Plot::playPlot takes no step in this state, so clicks during the crossing do not move the
  // scene on.
  Plot::zt = Plot::State::Leaving;
  Main::room().crossTheDoor();
  layer_.forgetBackdrop();
}

void Performer::play(const entry::ChangeDoor&) { Main::door().f_letter(true); }

void Performer::play(const entry::Lock& lock) {
  // Doors are locked in neighbouring pairs: door 6 also sets 7. The state must be the number of a
  // DoorState.
  for (const int door : {lock.door, lock.door + 1}) Main::door().set(door, static_cast<DoorState>(lock.state));
  Main::room().turn();
  Sounds::f_sound("lock");
  Main::say("【锁门声。】");
}

void Performer::play(const entry::Unlock& unlock) {
  Door& doors = Main::door();
  // The message must be chosen before the door opens, while its state still tells whether it was
  // an identity lock.
  Main::say(doors.state(Door::door) == DoorState::Identity ? "验证通过，门锁解除。" : "门锁解除。");
  Sounds::f_sound("unlock");
  // 0 stands for the current door; otherwise the entry names both numbers to open.
  if (unlock.door == 0) {
    doors.openPassage(Door::door);
  } else {
    for (const int door : {unlock.door, unlock.otherDoor}) doors.set(door, DoorState::Open);
  }
  Main::room().turn();
}

void Performer::play(const entry::Join& join) {
  Plot::f_addMan(join.characters);
  Main::say(rollCall(join.characters) + "加入了队伍。");
  Sounds::f_sound("on");
}

void Performer::play(const entry::Leave& leave) {
  std::vector<int> gone;
  for (const int character : leave.characters) {
    // Someone not in the party keeps their rank and is not announced, so the list of those gone
    // may end up empty.
    if (std::erase(Plot::now_ranks, character) == 0) continue;
    Plot::ranks.at(character) = leave.forGood ? Plot::kGone : Plot::kAbsent;
    gone.push_back(character);
  }
  Wpl::changeWpl(Plot::now_js == cast::Lead ? cast::Lead : Line::index);
  if (!gone.empty()) Main::say(rollCall(gone) + "离开了队伍。");
  Sounds::f_sound("on");
}

void Performer::play(const entry::Viewpoint& viewpoint) {
  Plot::now_js = viewpoint.character;
  Wpl::changeWpl(viewpoint.character);
  Main::room().turn();
  Sounds::f_sound("on");
  Main::say(markup::highlighted("切换到" + Plot::fullName.at(viewpoint.character) + "视角"));
}

void Performer::play(const entry::Gain& gain) {
  Item& item = Main::item(gain.item);
  const bool got = item.gt();
  // The room is redrawn whatever gt returned; just the message depends on its result.
  Main::room().turn();
  if (got) Main::say("得到" + item.highlightedName() + "。");
}

void Performer::play(const entry::Give& gift) {
  Main::item(gift.item).gt(gift.character);
  Main::room().turn();
}

void Performer::play(const entry::UseItem& use) {
  Wpl::subItem(use.item, true, use.giver);
  // With a receiver outside 0 to kRouteCount, the item is taken from the giver and given to
  // nobody, and no key is split.
  if (use.receiver >= 0 && use.receiver <= Line::kRouteCount) {
    takeKeyApart(use.item, use.giver);
    Main::item(use.item).gt(use.receiver, false);
  }
  if (!use.verb.empty()) Main::say(describe(use));
  Sounds::f_sound("on");
}

void Performer::play(const entry::ShowBag& bag) {
  Wpl::f_load(bag.character);
  if (!bag.text.empty()) Main::say(bag.text);
}

void Performer::play(const entry::Inspect& inspect) {
  Wpl::now_item = inspect.item;
  // f_ck takes no argument, so the item and this flag have to be set before it. kNone turns the
  // flag off.
  Plot::ck = inspect.item != items::kNone;
  Wpl::f_ck();
  // The buttons stay hidden while the scene holds the view; Plot::end shows them again through
  // returnToInspection.
  if (Plot::ck) Wpl::showBtn(false);
}

}  // namespace merrowin
