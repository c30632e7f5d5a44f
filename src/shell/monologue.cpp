/*
 * Types each page letter by letter on a timer and turns the pages from the frame listener.
 * `onTick` marks a page as done, `onFrame` moves the clip on, and `enterFrame` loads the next
 * page. `finish` restarts the parent animation.
 */
#include "shell/monologue.h"

#include <array>

#include "core/text.h"
#include "shell/sounds.h"
#include "sl/sl.h"

namespace merrowin {
namespace {

constexpr int kFirstLetterMs = 1500;
constexpr int kLetterMs = 95;
constexpr double kFadeStep = 0.05;
/// Typing through these blanks holds the finished page on screen.
constexpr int kTrailingBlanks = 18;

constexpr std::array kPages{
    "我在车站数过，\n亮着灯的窗户有好几百扇，\n可没有一扇是我家的。\n\n——唐玮辰",
    "后来我打开过很多扇门。\n只有那一扇，\n是别人替我撑着的。\n\n——莫大明",
    "害怕，就等出去以后再怕。\n拉过钩的——\n天亮以前，我带你们回家。\n\n——殷颉",
};

}  // namespace

// `enterFrame` must load a page before the first tick: an empty page with nothing typed would pass
// for a finished one.
Monologue::Monologue(Clip art)
    : Behaviour(std::move(art)), timer_(keep(Timer::every(kFirstLetterMs, [this] { onTick(); }))) {
  keep(clip().onFrame([this] { onFrame(); }));
  keep(clip().onRelease([this](const MouseEvent&) {
    if (SL::versionStamped()) finish();
  }));
}

void Monologue::enterFrame(int frame) {
  clip().parent().stop();
  page_ = kPages.at(frame - 1) + std::string(kTrailingBlanks, ' ');
  typed_ = 0;
  pageDone_ = false;
  clip().field("t").clear();
  clip()["mc"].setAlpha(1);
  timer_.setInterval(kFirstLetterMs);
}

void Monologue::onTick() {
  // The 18 blanks take 1710 ms at 95 ms each, and the tick after them ends the page.
  if (typed_ == text::length(page_)) {
    if (clip().atLastFrame()) return finish();
    pageDone_ = true;
    return;
  }
  if (typed_ == 0) {
    Sounds::f_sound(Sounds::kClear);
    Sounds::f_sound("打字声");
    timer_.setInterval(kLetterMs);
  }
  clip().field("t").setText(text::left(page_, ++typed_));
}

void Monologue::onFrame() {
  if (const Clip cover = clip()["mc"]; cover.alpha() > 0) cover.setAlpha(cover.alpha() - kFadeStep);
  if (pageDone_) clip().gotoAndStop(clip().frame() + 1);
}

void Monologue::finish() {
  clip().parent().play();
  Sounds::f_sound(Sounds::kClear);
  Sounds::f_bgm("m_menu");
  dismiss();
}

}  // namespace merrowin
