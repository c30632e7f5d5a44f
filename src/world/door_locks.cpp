/*
 * Decides what a click on a shut door does. `f_door` clears the message line, then picks the key,
 * the identity check or the bare handle by the door's state and the item in hand. Each path that
 * unlocks ends in `f_unlock`, which changes the states, plays the sound and redraws the map. The
 * static `door` must hold a number within the table beforehand, as `at` throws for -1.
 */
#include <string>

#include "core/markup.h"
#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/plot.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "world/door.h"
#include "world/map.h"

namespace merrowin {
namespace {

using enum DoorState;

constexpr std::string_view kLocked = "锁住了。";
constexpr std::string_view kUnlocked = "门锁解除。";

/// What a click with empty hands does at a door that has no key to ask for.
struct Answer {
  DoorState state;
  std::string_view message;
  enum Effect { Nothing, Rattles, Opens } effect = Nothing;
};

constexpr Answer kAnswers[] = {
    {Locked, kLocked, Answer::Rattles},
    {Bolted, "解开了反锁的门。", Answer::Opens},
    {OneWay, "此门只能单向通行。", Answer::Rattles},
    {Blocked, "门被抵住了，无法通过……"},
    {NoPower, "动力不足，无法打开……"},
    {WayUpBlocked, "上去的路被堵住了。"},
    {WayDownBlocked, "下去的路被堵住了。"},
    {LiftFault, "电梯门异常，无法开启。"},
    {Danger, "危险！不要把门打开……"},
    {Pried, "门锁有被撬开过的痕迹。", Answer::Opens},
    {HotHandle, "滚烫的门把手。"},
    {CannotOpen, "无法打开。", Answer::Rattles},
    {LockFault, "门锁异常。", Answer::Rattles},
};

Answer answerFor(DoorState state) {
  for (const Answer& answer : kAnswers) {
    if (answer.state == state) return answer;
  }
  // States without a row, such as `Closed` and `Held`, give an empty message and no effect.
  return {state, ""};
}

std::string_view messageAt(int door, DoorState state) {
  constexpr int kHighVent = 277;
  constexpr int kTunnelMouth = 183;
  if (state == Blocked && door == kHighVent) return "通风口太高了，够不到。";
  if (state == Blocked && (door == kTunnelMouth || door == Door::partner(kTunnelMouth))) return "";
  return Door::info(state);
}

void refuse(std::string_view message) {
  Main::say(message);
  Sounds::f_sound("lock");
}

bool isBadge(const Item& item) { return item.link == items::kind::kBadge; }

// An item whose own number is the key fits unless it is a badge. Any other item must carry the
// key's number as its `badge()`.
bool fits(const Item& held, int key) { return held.index == key ? !isBadge(held) : held.badge() == key; }

std::string keyHint(const DoorKey& key) {
  if (key.isKeyhole()) return markup::highlighted(std::to_string(key.number())) + "号锁孔。";
  const Item& wanted = Main::item(key.number());
  return "需要" + (isBadge(wanted) ? markup::highlighted(wanted.note + "之钥") : wanted.highlightedName()) + "。";
}

/// On these routes the archive takes nobody's word until the story has been there.
bool refusesParty(int door) {
  constexpr int kArchive = 143;
  constexpr int kArchiveScene = 16;
  const int route = Line::index;
  // The plot asked is the route's number with a 1 behind it: route 3 looks at plot 31. Only door
  // 143 is concerned, not its partner 144.
  return door == kArchive && (route == 1 || route == 2 || route == 3 || route == 6) &&
         Main::plot(route * 10 + 1).unseen(kArchiveScene);
}

}  // namespace

std::string_view Door::info(DoorState state) { return answerFor(state).message; }

bool Door::f_door() {
  Main::messageLine().clear();
  const DoorRecord& record = d.at(door);
  const bool hasLock = record.state == Locked || record.state == Identity || record.state == Closed;
  // The master key comes before the other checks, so it also opens `Closed` doors and locks that
  // name no key. Bolts and blockages do not count as locks here.
  if (hasLock && Wpl::now_item == items::kMasterKey) {
    unlockWithItem();
    return true;
  }
  if (record.state == Locked && record.key) return tryKey();
  if (record.state == Identity) return tryIdentity();
  return tryHandle();
}

bool Door::tryKey() {
  const DoorKey& key = d[door].key;
  const Item* held = Wpl::selected();
  if (held && fits(*held, key.number())) {
    unlockWithItem();
    return true;
  }
  if (!held) refuse(std::string(kLocked) + keyHint(key));
  // A wrong item ends here without message or sound; only empty hands are told which key is
  // wanted.
  return false;
}

bool Door::tryIdentity() {
  constexpr Color kNameColor = 0x00ff00;
  const DoorKey& key = d[door].key;
  // Without the first test, a lock that names no key would match an item number of 0.
  if (key && Wpl::now_item == key.number()) {
    unlockWithItem();
    return true;
  }
  // Card key 13 stands for character 3, and that character's presence opens the door whatever item
  // is in hand.
  if (key.isCard() && Plot::searchRanks(key.cardOwner()) && !refusesParty(door)) {
    f_unlock(door);
    // Whatever is in hand played no part, and must not be said to have had no effect either.
    Wpl::sub_now_item();
    Main::say(markup::colored(Plot::name.at(key.cardOwner()), kNameColor) + "通过验证，" + std::string(kUnlocked));
    return true;
  }
  if (!Wpl::selected()) {
    const std::string_view identity = Item::cardKey(key.number());
    refuse(identity.empty() ? std::string(kLocked)
                            : "锁住了，需要验证身份或钥匙卡，身份识别码" + markup::highlighted(identity));
  }
  return false;
}

bool Door::tryHandle() {
  if (Wpl::selected()) return false;
  const Answer answer = answerFor(state(door));
  Main::say(messageAt(door, answer.state));
  if (answer.effect == Answer::Rattles) Sounds::f_sound("lock");
  if (answer.effect == Answer::Opens) f_unlock(door);
  return answer.effect == Answer::Opens;
}

void Door::unlockWithItem() {
  f_unlock(door);
  Wpl::sub_now_item();
  Main::say(kUnlocked);
}

void Door::f_unlock(int n) {
  const DoorState farSide = state(partner(n));
  // The far side decides how much opens. Door 57 is locked and 58 bolted, so unlocking either
  // opens both. A blocked far side leaves this side blocked too. Anything else opens this side
  // alone, as with the two `Identity` sides of passage 105, until `markCrossed` opens the other.
  if (farSide == Locked || farSide == Bolted) {
    openPassage(n);
  } else {
    set(n, farSide == Blocked ? Blocked : Open);
  }
  // The story's hold is used up by one unlocking: this side turns `Held` instead of `Open`, and
  // the far side is left as it is.
  if (isOpen(n) && plotControl[n]) {
    plotControl[n] = false;
    set(n, Held);
  }
  Sounds::f_sound("unlock");
  Main::map().mapShow();
}

}  // namespace merrowin
