/*
 * Translates the two records of a passage into icon frames and a line about the lock, without
 * changing either. The order of the arguments matters, because the first door's state picks the
 * case and the second only refines it.
 */
#include "world/door_signs.h"

#include "item/ids.h"
#include "item/item.h"
#include "shell/main_screen.h"

namespace merrowin::door_signs {
namespace {

using enum DoorState;

// Key 13 shows frame 23; no key, or key 0, shows the plain lock, frame 1.
int lockedIcon(const DoorKey& key) { return key ? kKeyed + key.number() : kLocked; }

/// The story's hold on a door is no business of the player's, but a card lock under it is.
int heldIcon(const DoorKey& key) { return key.isCard() ? lockedIcon(key) : kOpen; }

int firstIcon(const DoorRecord& first, const DoorRecord& second) {
  switch (first.state) {
    case Locked:
    // The near key wins, and the far one stands in when there is none.
    case Identity: return lockedIcon(first.key ? first.key : second.key);
    case Open: return second.state == OneWay ? kBlocked : kOpen;
    case Bolted:
    case Danger: return lockedIcon(second.key);
    case Held: return heldIcon(first.key);
    case Closed:
    case NoPower:
    case Pried: return kLocked;
    default: return kBlocked;
  }
}

std::string keyName(const DoorKey& key) {
  if (!key) return "未知";
  if (key.isKeyhole()) return std::to_string(key.number()) + "号钥匙";
  const Item& item = Main::item(key.number());
  return item.link == items::kind::kBadge ? item.note + "之钥" : std::string(item.name[1]);
}

Line locked(const DoorKey& key) { return {"门锁状态：锁定 \n解锁钥匙：" + keyName(key), 0xFF66FF}; }
Line unlocked() { return {"门锁状态：未上锁", 0x00FF00}; }
Line faulty() { return {"门锁状态：异常", 0xFFFF00}; }

}  // namespace

Icons icons(const DoorRecord& first, const DoorRecord& second) {
  const int frame = firstIcon(first, second);
  // Both icons share a frame unless the second door is held. Passage 35, locked and held without a
  // key, shows frames 1 and 2.
  return {frame, second.state == Held ? heldIcon(second.key) : frame};
}

std::optional<Line> lockLine(const DoorRecord& first, const DoorRecord& second) {
  switch (first.state) {
    case Locked:
    case Identity:
    case Danger: return locked(first.key);
    case Bolted: return locked(first.key ? first.key : second.key);
    // A passage counts as unlocked only if both sides are open.
    case Open: return second.state == Open ? unlocked() : faulty();
    case Held: return first.key.isCard() ? locked(first.key) : unlocked();
    case OneWay:
    case Blocked: return faulty();
    case NoPower: return locked({});
    default: return std::nullopt;
  }
}

}  // namespace merrowin::door_signs
