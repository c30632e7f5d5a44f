/*
 * Moves the view or a clip on repeating timers, in Rock and Shake, which dismiss themselves when
 * done. RedTunnel follows its clip's frames instead. Shake also keeps Plot::zt at Busy until it
 * settles, so Plot::playPlot takes no step meanwhile.
 */
#include "juqing/movie/effects.h"

#include "juqing/plot.h"
#include "juqing/scene_layer.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"

namespace merrowin {

namespace {

constexpr double kJoltDepth = 20;
constexpr double kJoltCost = 0.1;

}  // namespace

void Rock::start(int period) { Main::cast().spawn<Rock>(period); }

Rock::Rock(int period) {
  const Clip view = Main::view();
  view.setY(0);
  if (Main::zt == Main::Exploring) Plot::f_change({Plot::now_js}, kJoltCost, 0);
  keep(Timer::every(period, [this, view] {
    dropped_ = !dropped_;
    view.setY(dropped_ ? kJoltDepth : 0);
    if (!dropped_) dismiss();
  }));
}

Shake::Shake(Clip clip, entry::Bounce bounce) : clip_(std::move(clip)), bounce_(std::move(bounce)), rest_(clip_.y()) {
  Plot::zt = Plot::State::Busy;
  Main::messageLine().clear();
  keep(Timer::every(bounce_.period, [this] { tick(); }));
}

void Shake::tick() {
  const int direction = bounce_.direction;
  const bool settling = bounce_.reversals <= 0;
  const double stop = rest_ + (settling ? 0 : direction > 0 ? bounce_.bottom : bounce_.top);
  const double y = clip_.y() + direction * bounce_.speed;
  // The direction's sign lets one test serve both ways: moving down to 12, a step to 14 gives (14
  // - 12) * 1, not negative, so the clip lands on exactly 12.
  if ((y - stop) * direction < 0) return clip_.setY(y);

  clip_.setY(stop);
  if (settling) {
    Plot::zt = Plot::State::Ready;
    dismiss();
  } else {
    bounce_.direction = -direction;
    --bounce_.reversals;
  }
}

void RedTunnel::enterFrame(int frame) {
  if (frame == 51 || frame == 91 || frame == 131) Sounds::f_sound("爬行");
  if (clip().atLastFrame()) SceneLayer::setCover(1);
}

}  // namespace merrowin
