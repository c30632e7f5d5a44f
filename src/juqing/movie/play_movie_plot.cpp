/*
 * Drives a cut-away by its clip's frames: a newly entered one goes to enterFrame, then to the
 * caption check, and the last one to finish. A caption stops the clip until a release restarts it,
 * unless fast-forward is on. The constructor takes Main::zt and Plot::zt away from the game, and
 * finish gives control back unless the last label is the ending's.
 */
#include "juqing/movie/play_movie_plot.h"

#include "core/value.h"
#include "juqing/common/show_text.h"
#include "juqing/plot.h"
#include "juqing/scene_layer.h"
#include "shell/main_screen.h"
#include "shell/play_time.h"
#include "sl/auto_save.h"

namespace merrowin {

namespace {

constexpr std::string_view kEndingLabel = "结局达成";

void clearLines() {
  Main::messageLine().clear();
  Main::dialogueLine().clear();
}

}  // namespace

PlayMoviePlot::PlayMoviePlot(std::vector<std::string> captions, std::string_view symbol)
    : captions_(std::move(captions)), clip_(keep(Main::MC.add(symbol))), fromInspection_(Main::zt == Main::Inspecting) {
  Main::zt = Main::Locked;
  Plot::zt = Plot::State::Busy;
  clip_.setY(Main::kViewArea.y);
  for (const char* line : {"td", "tt", "next_tt", "s1", "s2", "s3", "s4"}) Main::MC[line].raise();
  SceneLayer::showNavigation(false);
  keep(Main::MC.onFrame([this] { onFrame(); }));
  keep(Main::MC.onRelease([this](const MouseEvent&) { onRelease(); }));
}

void PlayMoviePlot::onFrame() {
  if (Plot::auto_) {
    clip_.play();
    clearLines();
  }
  // A clip held at a caption stays on one frame; without this test the caption would start again
  // at each call.
  if (clip_.frame() == frameHandled_) return;
  frameHandled_ = clip_.frame();
  enterFrame(clip_);
  showCaption();
  if (clip_.atLastFrame()) finish();
}

void PlayMoviePlot::showCaption() {
  const int number = Value(clip_.label()).integer();
  if (number < 1 || number > std::ssize(captions_)) return;
  if (Plot::auto_) return Main::dialogueLine().setText(captions_[number - 1]);
  clip_.stop();
  ShowText::type(captions_[number - 1], ShowText::Kind::Caption);
}

void PlayMoviePlot::onRelease() {
  if (Plot::auto_ || Main::MC["textEnd"].alpha() < 1) return;
  SceneLayer::showTextEnd(false);
  ShowText::drop();
  clip_.play();
  clearLines();
}

void PlayMoviePlot::finish() {
  clearLines();
  if (clip_.label() == kEndingLabel) {
    // The last picture stays up until the game's cast ends.
    Main::begin = false;
    Main::ending = kEndingLabel;
    return;
  }
  dismiss();
  // A running scene needs just Ready to take its next click; the navigation, the clock and the
  // autosave are started below only for a cut-away that ran outside a scene.
  if (Plot::now_plot != -1) {
    Plot::zt = Plot::State::Ready;
    SceneLayer::showTextEnd(true);
    return;
  }
  Plot::zt = Plot::State::Idle;
  Main::zt = fromInspection_ ? Main::Inspecting : Main::Exploring;
  SceneLayer::showNavigation(true);
  Time::startTime();
  AutoSave::start();
}

}  // namespace merrowin
