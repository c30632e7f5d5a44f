/*
 * Random events are fed to the player one at a time, and after each the code checks whether the
 * input is free. A count of events without free input ends the run with a snapshot and an
 * exception when it grows too long. All chance comes from one seeded generator, so the number and
 * order of draws must not depend on anything outside the seed and the game.
 */
#include "soak/monkey.h"

#include <cstdlib>
#include <stdexcept>

#include "item/item.h"
#include "juqing/plot.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "sl/saved_games.h"
#include "sl/sl.h"
#include "world/room.h"

namespace merrowin {
namespace {

// Counted in events, not in time. The count outlives a call to play, so short rounds of the same
// monkey add up.
constexpr int kLongestLock = 8000;

// An unset variable gives 1.
int fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? Value(value).integer() : 1;
}

bool exploring() { return Game::zt == Game::Playing && Main::begin && Main::zt == Main::Exploring && Plot::idle(); }

// On the main screen the scene itself must be what the mouse meets at the centre of the view, so
// anything lying over that point counts as locked.
bool isFree() {
  return (Game::zt == Game::Menu && !Main::waiting) ||
         (exploring() && Main::scene().contains(stage().targetAt(Main::kViewArea.centre())));
}

// A hidden clip is skipped with all that it holds, while a nameless one is left out but still
// searched.
void collectShown(const Clip& clip, std::vector<Clip>& parts) {
  for (const Clip& child : clip.children()) {
    if (!child.visible()) continue;
    if (!child.name().empty()) parts.push_back(child);
    collectShown(child, parts);
  }
}

}  // namespace

int soakFactor() { return fromEnvironment("MERROWIN_SOAK"); }

unsigned soakSeed() { return static_cast<unsigned>(fromEnvironment("MERROWIN_SOAK_SEED")); }

void Monkey::play(int events) {
  for (int event = 0; event < events; ++event) {
    act();
    // Random clicks can quit the game, and the remaining events need one that runs.
    if (player_.platform.system.exited) player_.restart();
    eventsSinceFree_ = isFree() ? 0 : eventsSinceFree_ + 1;
    if (eventsSinceFree_ < kLongestLock) continue;
    player_.snapshot("locked");
    throw std::runtime_error("the input stays locked in room " + std::to_string(Room::room) + ", camera " +
                             std::to_string(Room::cam) + ", with Main::zt " + std::to_string(Main::zt) +
                             " and plot slot " + std::to_string(Plot::now_plot));
  }
}

// Of 1000 rolls, 700 click and 175 wait; rarer acts share the rest. Rolls from 980 up wait for as
// long as 3 seconds.
void Monkey::act() {
  const int roll = below(1000);
  if (roll < 700) return click();
  if (roll < 780) return wander();
  if (roll < 800) {
    // Drawn in a statement of its own, because the order in which two arguments are evaluated is
    // unspecified and the same seed could give another drag.
    const Point from = somewhere();
    return player_.drag(from, somewhere());
  }
  if (roll < 810) return findSomething();
  if (roll < 814) return leaveAndReturn();
  if (roll < 817) return stage().send(SystemEvent::BackKey);
  if (roll < 820) return stage().typeText("<b>玩家&");
  if (roll < 825) return saveOrLoad();
  player_.wait(below(roll < 980 ? 400 : 3000));
}

void Monkey::click() {
  // Chosen once, so that both clicks of a double click land on the same point.
  const Point at = somewhere();
  for (int clicks = below(6) == 0 ? 2 : 1; clicks > 0; --clicks) {
    player_.moveTo(at);
    player_.press(at);
    player_.release(at);
    player_.waitFrames(below(3));
  }
}

/// A press, move or release on its own, as when the button is held or goes up outside the window.
void Monkey::wander() {
  const Point at = below(10) == 0 ? within({-100, -100, 1050, 700}) : somewhere();
  switch (below(4)) {
    case 0: return player_.press(at);
    case 1: return player_.release(at);
    default: return player_.moveTo(at);
  }
}

void Monkey::leaveAndReturn() {
  stage().send(SystemEvent::Deactivated);
  player_.wait(below(2000));
  stage().send(SystemEvent::Activated);
}

/// The save screen is reached by clicks too, but too seldom.
void Monkey::saveOrLoad() {
  if (!exploring()) return;
  const std::string slot = SL::slotName(1 + below(3));
  if (below(2) == 0) {
    saved_games::saveNow(slot);
  } else if (saved_games::survey({slot}).front()) {
    saved_games::load(slot);
  }
}

/// Random play would hardly ever earn an item, and so never try one on anything.
void Monkey::findSomething() {
  if (!exploring()) return;
  if (Item& item = Main::item(below(Item::kCount)); item.get == 0) item.gt();
}

Point Monkey::within(const Rect& box) {
  // Braces evaluate x before y, which keeps the draws in order. A box from 20 with width 10 gives
  // at most 29.99, so the far edge is never met.
  return {box.x + box.width * below(1000) / 1000, box.y + box.height * below(1000) / 1000};
}

Point Monkey::somewhere() {
  std::vector<Clip> parts;
  // Roll 0 leaves the list empty and so picks any point of the stage. Rolls 1 to 4 look only in
  // the view when in a room, the others in the whole document.
  if (const int roll = below(10); roll > 0)
    collectShown(roll < 5 && Main::inRoom() ? Main::view() : stage().document(), parts);
  for (int tries = 0; tries < 20 && !parts.empty(); ++tries) {
    const Clip& part = parts[static_cast<std::size_t>(below(static_cast<int>(parts.size())))];
    const Point at = within(part.stageBounds());
    // A part's bounds also hold points outside its shape or under another part, hence the repeated
    // tries.
    if (part.hit(at) && stage().uncoveredAt(part, at)) return at;
  }
  return within(kStageArea);
}

}  // namespace merrowin
