/*
 * Takes the party along a path found beforehand, in one of two ways. With the path shown, a timer
 * turns the view to each door and crosses it, waiting while a crossing runs. Otherwise a fade
 * plays, and the whole path is applied at once halfway through. Both ways end in the same arrival,
 * which restarts the clock and frees the player.
 */
#include "world/move_ai.h"

#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/plot.h"
#include "miti/miti.h"
#include "shell/main_screen.h"
#include "shell/play_time.h"
#include "shell/sounds.h"
#include "sl/settings.h"
#include "world/path_search.h"

namespace merrowin {
namespace {

constexpr double kUnbearablePain = 99;
constexpr int kPathCounters = 8;

/// The route's story has sent the party to the knock wall, and it still stands.
bool heldAtKnockWall() {
  constexpr int kKnockWall = 12;
  constexpr int kSendingScene = 31;
  // With a route index of 2, this looks up plot entry 21.
  return Main::miti(kKnockWall).zt == 0 && Main::plot(Line::index * 10 + 1).starts(kSendingScene) == 1;
}

bool partyPasses(const DoorKey& key) {
  // A card whose owner is not in the party can still pass by its number.
  return key && ((key.isCard() && Plot::inParty(key.cardOwner())) || Wpl::searchWpl(key.number()));
}

Clip fade() { return Main::MC["black"]; }

void sayNoWay() {
  Main::say("无法传送到该区域，路径中存在阻碍或重要剧情。");
  Main::t_t = true;
  Main::zt = Main::Resuming;
}

}  // namespace

bool Move_Ai::refused() {
  return Line::index == Line::kPrologue || Plot::pain.at(cast::Linglong) >= kUnbearablePain || heldAtKnockWall();
}

bool Move_Ai::start(int destination) {
  // This also keeps an empty path from reaching `jump`, which reads the last door.
  if (destination == Room::room) return false;
  Main::door().f_room();
  const PathRules rules{.visited = Main::map().room, .barred = Main::map().plot, .passes = partyPasses};
  auto path = findPath(Main::door(), rules, Room::room, destination);
  if (!path) {
    sayNoWay();
    return false;
  }
  Main::cast().spawn<Move_Ai>(std::move(*path));
  return true;
}

Move_Ai::Move_Ai(std::vector<int> path) : path_(std::move(path)) {
  Time::stopTime();
  // `Gd::end` reads this state: while it is `Running`, a finished crossing sets `Travelling`
  // again, which `step` waits for.
  zt = State::Running;
  Main::zt = Main::Travelling;
  if (Settings::showPath()) {
    steps_ = &keep(Timer::every(delay, [this] { step(); }));
  } else {
    fade().gotoAndPlay(1);
    keep(fade().onFrame([this] { followFade(); }));
    Sounds::f_sound("跑步声2");
  }
}

void Move_Ai::step() {
  if (Main::zt != Main::Travelling) return;  // The last crossing is still under way.
  if (next_ == path_.size()) return arrive("已抵达目的地");
  if (facingDoor_) return cross();

  Door::door = path_[next_];
  const DoorRecord& farSide = Main::door().d[Door::partner(Door::door)];
  facingDoor_ = true;
  Main::say("");
  // The partner leads back to the view from which this door is seen. If that view is already
  // shown, the door is crossed in this same step; otherwise the next step crosses it.
  const bool mustTurn = Room::view() != farSide.to;
  if (mustTurn) {
    Room::setView(*farSide.to);
    Main::room().turn({.sound = true});
    steps_->setInterval(delay);
  }
  if (farSide.state == DoorState::Identity) {
    Main::say("验证通过，门锁解除。");
    Sounds::f_sound("unlock");
  }
  if (!mustTurn) cross();
}

void Move_Ai::cross() {
  facingDoor_ = false;
  Main::room().crossTheDoor(path_[next_++]);
  steps_->setInterval(2 * delay);
}

void Move_Ai::followFade() {
  // The division rounds down: a fade of 41 frames jumps at frame 20.
  if (fade().frame() == fade().frameCount() / 2) jump();
  if (fade().atLastFrame()) {
    Sounds::f_sound("on");
    arrive("已抵达目的地。");
  }
}

void Move_Ai::jump() const {
  Door& doors = Main::door();
  for (const int door : path_) {
    // The scene's frame stays put during the loop, so the redraw below still sees a change of room
    // and counts it as an entry.
    Room::room = doors.d[door].to->room;
    Main::miti(kPathCounters).showMiti();
    if (door == path_.back()) break;  // The redraw charges for the destination.
    for (const int member : Plot::getRanks()) Plot::f_change({member}, Room::entryCost(member));
  }
  Room::setView({.floor = doors.d[path_.back()].to->floor, .room = Room::room, .cam = 1});
  doors.relockIdentityDoors();
  Main::room().turn();
  Room::bgm();
}

void Move_Ai::arrive(std::string_view message) {
  zt = State::Idle;
  Main::zt = Main::Exploring;
  Time::startTime();
  Main::say(message);
  dismiss();
}

}  // namespace merrowin
