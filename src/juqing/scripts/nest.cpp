/*
 * Runs the warehouse plot's mechanics: it turns a scene number into the module that writes the
 * scene, and carries out what the player's choices and the scenes' hooks change in doors, rooms
 * and items. A choice passes through branch() to keyPicked() and tryKey(), which may continue with
 * another scene; a hook arrives in setValue(), where the current scene decides its effect. The
 * plot keeps its own state in the three slots of re, which prepare() must fill before the visits
 * or the waiting boys are read. The questions about the well are answered from the valve and the
 * silver ring, so they need no state here.
 */
#include "juqing/scripts/nest.h"

#include <algorithm>
#include <array>

#include "item/item.h"
#include "item/wpl.h"
#include "miti/locks/suit_panel.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "world/door.h"

namespace merrowin {

namespace {

// Equals the last Scene value, kVentTooNarrow = 35; a new scene needs this number, the enum and
// the table in build() changed together.
constexpr int kScenes = 35;
/// Each stands for one bit of `re[2]`, lowest first.
constexpr std::array kBoys{cast::Daming, cast::Weichen};

void setPassages(std::initializer_list<int> doors, DoorState state) {
  for (const int door : doors) Main::door().setPassage(door, state);
}

}  // namespace

_36_Nest::_36_Nest() : Plot(kWarehouse, kScenes) {}

// The slots are Daming's stamina, the number of visits to him, and the bits of the boys who wait
// in the corridor.
void _36_Nest::prepare(double damingsStamina) { re = {damingsStamina, 0, 0}; }

SavedShape _36_Nest::savedShape() const {
  // The last range is 0 to 3 because two boys take two bits; a third entry in kBoys would need 7.
  // The none alternative covers a save made before prepare() has run.
  const Shape prepared = Shape::tuple({Shape::number(-1e6, 1e6), Shape::integer(0, 1'000'000), Shape::integer(0, 3)});
  return {.re = Shape::none() | prepared, .re_arr = Shape::none()};
}

void _36_Nest::build(int scene) {
  using Self = _36_Nest;
  // The order must follow the Scene enum, since scene n takes entry n - 1: kGirl = 11 runs
  // module_11. Scene 0 or one past 35 makes at() throw instead of calling through a stray pointer.
  static constexpr std::array<void (Self::*)(), kScenes> kBuilders{
      &Self::module_1,  &Self::module_2,  &Self::module_3,  &Self::module_4,  &Self::module_5,  &Self::module_6,
      &Self::module_7,  &Self::module_8,  &Self::module_9,  &Self::module_10, &Self::module_11, &Self::module_12,
      &Self::module_13, &Self::module_14, &Self::module_15, &Self::module_16, &Self::module_17, &Self::module_18,
      &Self::module_19, &Self::module_20, &Self::module_21, &Self::module_22, &Self::module_23, &Self::module_24,
      &Self::module_25, &Self::module_26, &Self::module_27, &Self::module_28, &Self::module_29, &Self::module_30,
      &Self::module_31, &Self::module_32, &Self::module_33, &Self::module_34, &Self::module_35,
  };
  (this->*kBuilders.at(scene - 1))();
}

void _36_Nest::branch() {
  if (index >= kKeysPage1 && index <= kKeysPage4) keyPicked();
  // Option 2 of the later visits to the girl is to put it off, so the close look that follows the
  // choice is dropped.
  if (index == kGirl && select == 2) cutShort();
}

void _36_Nest::keyPicked() {
  // The text of the option decides, so the labels in keyPage() are part of the logic. Page turns
  // must be sorted out first: stoi would throw on them, while it reads "10#" as 10 and stops at
  // the sign.
  const std::string line = std::get<entry::Choice>(note.at(num - 1)).options.at(select - 1).text;
  if (line == "下一页") return continueWith(index + 1);
  if (line == "上一页") return continueWith(index - 1);
  tryKey(std::stoi(line));
}

// With the gold ring each number leads on to another scene, either the unlocked door or the alarm.
// Another ring opens nothing here and continues nowhere, so the page's own closing lines tell that
// the key had no effect.
void _36_Nest::tryKey(int number) {
  Item& ring = Main::item(now_item);
  if (now_item == items::kGoldRing) {
    // A lucky guess is no better than a wrong one: the numbers must have been read from the shard.
    const bool fits = f_unlock(ring, now_door, number);
    continueWith(fits && Main::item(items::kMirrorShard).re.truthy() ? kCellUnlocked : kAlarm);
  } else if (now_door == kCell1Door) {
    // The ring's re counts the keys tried on cell 1, repeated ones included; tries on other doors
    // are not counted.
    ring.re = ring.re.integer() + 1;
  }
}

void _36_Nest::setValue(int argument) {
  switch (index) {
    case kLiftManhole:
      setPassages({kCell1ToMirrorSewer, kCell1ToSewer}, DoorState::Open);
      Sounds::f_sound("on");
      return Main::room().turn();
    case kPushManhole:
      setPassages({kCell3ToMirrorSewer}, DoorState::Open);
      // Held means that the lead is on the mirror side and the ordinary sewer is shut off from
      // her. Opening it here regardless would undo what the kGhost case set up.
      if (Main::door().state(kCell3ToSewer) != DoorState::Held) setPassages({kCell3ToSewer}, DoorState::Open);
      Sounds::f_sound("on");
      return Main::room().turn();
    // This case and kGhostAgain are a pair: each moves her to the other sewer and holds the
    // manhole passages of the one she left, so that both manholes lead to the same side.
    // Room::room is set before turn(), which then works on the new room.
    case kGhost:
      Room::room = kMirrorSewer;
      setPassages({kCell1ToSewer, kCell3ToSewer}, DoorState::Held);
      return Main::room().turn();
    case kGhostAgain:
      Room::room = kSewer;
      setPassages({kCell1ToSewer, kCell3ToSewer}, DoorState::Open);
      setPassages({kCell1ToMirrorSewer, kCell3ToMirrorSewer}, DoorState::Held);
      return Main::room().turn();
    case kRibbon: return rebuildStick(items::stick::WithRibbon);
    case kShoe: return rebuildStick(argument == kTieShoe ? items::stick::WithShoe : items::stick::Bare);
    case kAlarm:
      Main::view().find("m60").show();
      Sounds::f_bgm("m_警报");
      return;
    case kPanel: return stepPanelCell();
  }
}

/// The entry after the hook gives the stick back, and so announces its new name.
void _36_Nest::rebuildStick(items::stick::State state) {
  Main::item(items::kStick).zt = state;
  Wpl::subItem(items::kStick);
}

void _36_Nest::stepPanelCell() { Main::miti<_114_PokerDecor>(kSuitPanel).tryOneKey(); }

bool _36_Nest::taken(int item) { return Main::item(item).taken(); }

bool _36_Nest::valveOpen() { return Main::miti(kValve).zt == 1; }

bool _36_Nest::wellDrained() { return !Main::item(items::kSilverRing).hide; }

// The ring, once it is no longer hidden, serves as the mark that the well has been drained, and
// the valve's re tells the rounds apart. wellWashed() also asks for a shut valve, so it turns
// false again during a refill.
bool _36_Nest::wellShowsCardClue() { return wellDrained() && Main::miti(kValve).re == 0; }

bool _36_Nest::wellWashed() { return !valveOpen() && wellShowsCardClue(); }

// The result keeps the order of kBoys, so Daming comes first whenever he is along. The scenes rely
// on this when they test front() to pick the speaker.
std::vector<int> _36_Nest::companions() {
  std::vector<int> boys;
  std::ranges::copy_if(kBoys, std::back_inserter(boys), searchRanks);
  return boys;
}

std::vector<int> _36_Nest::waiting() const {
  std::vector<int> boys;
  for (std::size_t bit = 0; bit < kBoys.size(); ++bit) {
    // A value of 2 gives Weichen alone, 3 gives both, 0 an empty list.
    if (re[2].integer() & (1 << bit)) boys.push_back(kBoys[bit]);
  }
  return boys;
}

// Replaces the whole list: {Weichen} stores 2, and an empty list clears it. Characters outside
// kBoys are ignored and duplicates set the same bit, so the value stays within the range that
// savedShape() allows.
void _36_Nest::setWaiting(const std::vector<int>& characters) {
  int bits = 0;
  for (std::size_t bit = 0; bit < kBoys.size(); ++bit) {
    if (std::ranges::count(characters, kBoys[bit]) > 0) bits |= 1 << bit;
  }
  re.at(2) = bits;
}

}  // namespace merrowin
