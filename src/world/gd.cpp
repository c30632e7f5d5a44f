#include "world/gd.h"

#include <cmath>

#include "juqing/plot.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "world/door.h"
#include "world/move_ai.h"
#include "world/room.h"

namespace merrowin {
namespace {

constexpr double kStep = 1.1;
/// To a little over three times the size, and back from a little over twice.
constexpr int kStepsIn = 12;
constexpr int kStepsOut = 8;
constexpr int kTickInMs = 30;
constexpr int kTickOutMs = 20;
constexpr double kFadePerStep = 0.1;

Color colorOf(Fade fade) {
  constexpr Color kDarkRed = 0x990000;
  return fade == Fade::Black ? 0x000000 : fade == Fade::White ? 0xffffff : kDarkRed;
}

/// The far side tells how a passage sounds, where it has a say.
Passage kindOf(int door) {
  const DoorRecord& farSide = Main::door().d[Door::partner(door)];
  return farSide.to ? farSide.kind : Main::door().d[door].kind;
}

void playLeaving(Passage kind) {
  if (kind == Passage::Sliding) Sounds::f_sound("lift");
  if (kind == Passage::Opening) Sounds::f_sound("window");
  if (kind == Passage::Stairs) Sounds::f_sound("走楼梯");
}

void playArrival(Passage kind) {
  if (kind == Passage::Wood) Sounds::f_sound("door1");
  if (kind == Passage::Metal) Sounds::f_sound("door2");
  if (kind == Passage::LiftRide) Sounds::f_sound("lift_bell");
}

/// The middle of what the view shows of a door; without the door, the middle of the view.
Point centreOf(int door) {
  const Rect shown = Door::clip(door).bounds().intersection(kSceneBox);
  return (shown.empty() ? kSceneBox : shown).centre();
}

/// Lays a picture of the scene, without its title, over the scene.
Clip freezeScene() {
  const Clip title = Main::scene()["t_room"];
  const bool titled = title.visible();
  title.hide();
  Clip picture = Main::scene().addStill(Main::scene());
  title.setVisible(titled);
  return picture;
}

}  // namespace

void Gd::f_gd(int door) {
  if (!running()) Main::cast().spawn<Gd>(door);
}

bool Gd::running() { return Main::cast().find<Gd>() != nullptr; }

Gd::Gd(int door)
    : partner_(Door::partner(door)),
      kind_(kindOf(door)),
      centre_(centreOf(door)),
      timer_(keep(Timer::every(kTickInMs, [this] { zoomIn(); }))) {
  const DoorRecord crossed = Main::door().d[door];
  coverView(crossed);
  playLeaving(kind_);
  Room::s_cam = Room::cam;
  Room::setView(*crossed.to);
  Main::room().turn({.crossed = true});
}

void Gd::coverView(const DoorRecord& crossed) {
  snapshot_ = keep(freezeScene());
  backdrop_ = keep(Main::scene().addRect(kSceneBox, colorOf(crossed.fade)));
  snapshot_.raise();
  Main::MC["bg.mc"].setFlatTint(colorOf(crossed.fade));
  Main::MC["bg"].setAlpha(0);
  Main::MC["fx"].setAlpha(0);
}

void Gd::zoom(const Clip& picture) const {
  const double scale = std::pow(kStep, steps_);
  picture.setScale(scale);
  picture.moveTo({centre_.x * (1 - scale), centre_.y * (1 - scale)});
}

void Gd::zoomIn() {
  if (steps_ == kStepsIn) return switchViews();
  ++steps_;
  zoom(snapshot_);
  Main::MC["bg"].setAlpha(steps_ * kFadePerStep);
}

void Gd::switchViews() {
  backdrop_.remove();
  snapshot_.remove();
  // The new view is there already, and stays sharper than a picture of it would.
  centre_ = centreOf(partner_);
  steps_ = kStepsOut;
  zoom(Main::view());
  playArrival(kind_);
  const bool sceneShows = Main::MC.find("jq").frame() > 1;
  if (!sceneShows) Room::bgm();
  Main::MC["bg"].setAlpha(0);
  timer_ = Timer::every(kTickOutMs, [this] { zoomOut(); });
}

void Gd::zoomOut() {
  if (steps_ == 0) return end();
  --steps_;
  zoom(Main::view());
}

void Gd::end() {
  dismiss();
  Main::MC["bg.mc"].clearTint();
  if (Plot::now_plot != -1 && Plot::zt == Plot::State::Leaving) {
    Plot::zt = Plot::State::Ready;
    return;
  }
  Main::MC["fx"].setAlpha(1);
  Main::zt = Move_Ai::zt == Move_Ai::State::Running ? Main::Travelling : Main::Exploring;
}

}  // namespace merrowin
