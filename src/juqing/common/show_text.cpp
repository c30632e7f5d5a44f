/*
 * Types a text by timer, with one typist at a time. Each tick adds a character until the text is
 * complete or fast-forward cuts it short; a scene's line then sets the plot Ready, which its
 * constructor had set Idle.
 */
#include "juqing/common/show_text.h"

#include "core/text.h"
#include "juqing/plot.h"
#include "juqing/scene_layer.h"
#include "shell/main_screen.h"

namespace merrowin {

namespace {

constexpr int kPeriod = 30;

}  // namespace

void ShowText::type(std::string text, Kind kind, Color color) {
  drop();
  Main::cast().spawn<ShowText>(std::move(text), kind, color);
}

void ShowText::drop() {
  if (ShowText* typing = Main::cast().find<ShowText>()) typing->dismiss();
}

ShowText::ShowText(std::string text, Kind kind, Color color) : text_(std::move(text)), kind_(kind) {
  if (kind_ == Kind::SceneLine) Plot::zt = Plot::State::Idle;
  Main::messageLine().clear();
  Main::dialogueLine().setColor(color);
  keep(Timer::every(kPeriod, [this] { tick(); }));
}

void ShowText::tick() {
  const int length = text::length(text_);
  if (shown_ < length) Main::dialogueLine().setText(text::left(text_, ++shown_));
  // An empty text gets here on its first tick, as both counts are 0.
  if (shown_ == length) {
    SceneLayer::showTextEnd(true);
  } else if (!Plot::auto_) {
    return;
  }
  if (kind_ == Kind::SceneLine) {
    // Returning without dismiss() keeps the timer alive, so each later tick asks again until the
    // picture rests.
    if (SceneLayer::pictureMoving()) return;
    Plot::zt = Plot::State::Ready;
  }
  dismiss();
}

}  // namespace merrowin
