/*
 * Runs a button that turns on Plot::auto_. Every frame checks whether fast-forward is offered,
 * starts or stops the blink, and shows the clip just while the plot is Ready.
 */
#include "juqing/common/kuai_jin.h"

#include "juqing/line.h"
#include "juqing/plot.h"
#include "juqing/scene_layer.h"
#include "shell/game.h"
#include "shell/main_screen.h"

namespace merrowin {

namespace {

constexpr std::string_view kResting = "end";
constexpr int kLastBlinkFrame = 21;
/// Like assisted solving, this slot of the full story asks questions that must not be rushed.
constexpr int kPromptSlot = 3;

bool offered() { return Plot::now_plot != -1 && (Main::kj || Main::plot(Plot::now_plot).completions() > 0); }

// Governs the blinking, not the use: in the prompt slot, say, the button rests but still answers a
// release.
bool advertised() {
  return !Plot::auto_ && Line::now_ending == -1 && Plot::now_plot != Plot::kAssist && Plot::now_plot != kPromptSlot;
}

}  // namespace

KuaiJin::KuaiJin() : clip_(keep(Game::MC.add("ui/story/fast_forward", "kuaiJin"))) {
  clip_.gotoAndStop(kResting);
  keep(Game::MC.onFrame([this] { onFrame(); }));
  keep(Game::MC.onRelease([this](const MouseEvent& event) { onRelease(event.at); }));
}

void KuaiJin::onFrame() {
  if (!Main::begin && !Main::waiting) return dismiss();
  if (!offered()) {
    // A release sets the flag without asking offered(), so the next frame takes it back here.
    Plot::auto_ = false;
    clip_.gotoAndStop(kResting);
  } else if (clip_.frame() == kLastBlinkFrame || (clip_.label() == kResting && advertised())) {
    // A running blink loops from frame 21 to 1 without asking advertised() again.
    clip_.gotoAndPlay(1);
  }
  clip_.setVisible(Plot::zt == Plot::State::Ready);
}

void KuaiJin::onRelease(Point at) const {
  if (!clip_.visibleAndHit(at)) return;
  Plot::auto_ = true;
  clip_.gotoAndStop(kResting);
  SceneLayer::showTextEnd(false);
}

}  // namespace merrowin
