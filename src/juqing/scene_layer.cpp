/*
 * Draws a scene over the room view by setting the frames and alpha of clips under `Main::MC.jq`,
 * and runs its fades on one shared timer. A fade takes `Plot::zt` away from Ready and gives it
 * back on its last tick, so its end shows in that state and not in a return value. `Plot::arr_man`
 * holds the character in each portrait slot, with 0 for an emptied one, and must stay in step with
 * the frame of the portrait row. `showPicture` puts up a picture, a backdrop or the cover, and
 * `clear` takes down whichever lies in front.
 */
#include "juqing/scene_layer.h"

#include <algorithm>

#include "juqing/line.h"
#include "juqing/plot.h"
#include "shell/main_screen.h"
#include "world/room.h"
#include "world/special.h"

namespace merrowin {

namespace {

using entry::Reveal;

constexpr int kClosed = 1;
constexpr int kOpen = 2;
constexpr int kEmptyFrame = 1;
constexpr int kPortraitPeriod = 30;
constexpr double kPortraitStep = 0.1;
constexpr int kCoverPeriod = 50;
constexpr int kStrikePeriod = 5;
constexpr double kCoverStep = 0.05;
/// A fade into a cover overshoots, and so rests on the full colour for a moment.
constexpr double kCoverRest = 1.5;
constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr std::string_view kDarkGround = "深色背景";

Clip cover() { return SceneLayer::clip().find("black"); }
Clip picture() { return SceneLayer::clip().find("pic"); }
Clip pictureCover() { return picture().find("black"); }
int slotCount() { return static_cast<int>(Plot::arr_man.size()); }

// The row must already be on its frame, since the part number is built from it: on frame 3, slots
// 0, 1 and 2 give 3, 6 and 9.
Clip portraitSlot(int slot) {
  const Clip row = SceneLayer::clip().find("rw");
  return row.part("rw", row.frame() * (slot + 1));
}

// Frame 1 of a slot is the empty one, so character 0 leaves it blank and character 4 is on frame
// 5. An outfit of 0 falls back on `Plot::now_dress`.
void dress(const Clip& slot, const entry::Portrait& portrait) {
  slot.gotoAndStop(portrait.character + 1);
  const Clip face = slot.find("mc");
  face.gotoAndStop(portrait.expression);
  face.find("mc").gotoAndStop(portrait.outfit > 0 ? portrait.outfit : Plot::now_dress.at(portrait.character));
}

/// One tick of a fade to the full colour; true at its end.
bool thicken(const Clip& part) {
  // From 0 this takes about 30 ticks, some 20 up to 1 and 10 more up to 1.5. The clip has to hold
  // an alpha above 1, or the fade would never end.
  part.setAlpha(part.alpha() + kCoverStep);
  if (part.alpha() < kCoverRest) return false;
  part.setAlpha(1);
  return true;
}

/// One tick of a fade to nothing; true at its end.
bool thin(const Clip& part) {
  // The floor at 0 keeps the answer true on later ticks too, while `reveal` waits for an
  // animation.
  part.setAlpha(std::max(0.0, part.alpha() - kCoverStep));
  return part.alpha() <= 0;
}

// The card shows the number before it is raised: with `Line::part` at 2 it reads 2 and leaves 3
// for the next card.
void showChapterCard() {
  const Clip title = picture()["mc.zj"];
  title.gotoAndStop(Line::index);
  title.field("t").setText(std::to_string(Line::part));
  ++Line::part;
  Special::change = true;
  Line::lineChange = true;
}

void showLabel(const std::string& label) {
  picture().gotoAndStop(label);
  if (label == "章节") showChapterCard();
  if (label == "黑幕" || label == "白幕") Main::say(".");
}

}  // namespace

Clip SceneLayer::clip() { return Main::MC["jq"]; }

void SceneLayer::open() {
  showNavigation(false);
  clip().gotoAndStop(kOpen);
}

bool SceneLayer::opened() { return clip().find("hk").atLastFrame(); }

void SceneLayer::finishOpening() { clip()["hk"].gotoAndStop(clip()["hk"].frameCount()); }

void SceneLayer::close() {
  // Without this, a later tick would go on changing clips and set `Plot::zt` after the layer has
  // closed.
  fade_.stop();
  forgetBackdrop();
  Plot::arr_man.clear();
  showNavigation(true);
  clip().gotoAndStop(kClosed);
  Main::MC["black"].gotoAndStop(1);
}

void SceneLayer::beginStep() {
  for (int slot = 0; slot < slotCount(); ++slot) {
    portraitSlot(slot).setAlpha(1);
    portraitSlot(slot).find("jt").hide();
  }
  clip()["prompt"].hide();
  showTextEnd(false);
}

void SceneLayer::showNavigation(bool show) {
  Main::MC["fx"].setAlpha(show ? 1 : 0);
  Main::MC["mc.t_room"].setAlpha(show ? 1 : 0);
}

void SceneLayer::showTextEnd(bool show) { Main::MC["textEnd"].setAlpha(show ? 1 : 0); }

void SceneLayer::fade(int period, std::function<bool()> tick) {
  Plot::zt = Plot::State::Busy;
  fade_ = Timer::every(period, [this, tick = std::move(tick)] {
    if (!tick()) return;
    fade_.stop();
    Plot::zt = Plot::State::Ready;
  });
}

void SceneLayer::showPortraits(const entry::Portraits& portraits) { showPortraits(portraits, Plot::arr_man); }

// `before` is a copy because the public overload passes `Plot::arr_man`, which is cleared on the
// first line. With 3 and 5 standing and 5 and 7 asked for, 5 starts at alpha 1 and 7 at 0.
void SceneLayer::showPortraits(const entry::Portraits& portraits, std::vector<int> before) {
  Plot::arr_man.clear();
  clip()["rw"].gotoAndStop(static_cast<int>(portraits.slots.size()));
  for (const entry::Portrait& portrait : portraits.slots) {
    // Taken before the push, while the length of the list is still the index of the new slot.
    const Clip slot = portraitSlot(slotCount());
    Plot::arr_man.push_back(portrait.character);
    if (portrait.character == cast::TrenchCoat && portrait.expression == "邪恶") {
      picture().gotoAndStop(kDarkGround);
      pictureCover().setAlpha(0);
    }
    dress(slot, portrait);
    slot.setAlpha(std::ranges::count(before, portrait.character) > 0 ? 1 : 0);
  }
  Plot::zt = Plot::State::Busy;
  fadePortraits(kPortraitStep);
}

void SceneLayer::markSpeaker(int character) {
  const auto found = std::ranges::find(Plot::arr_man, character);
  if (found != Plot::arr_man.end()) portraitSlot(static_cast<int>(found - Plot::arr_man.begin())).find("jt").show();
}

bool SceneLayer::kept(int slot) const { return std::ranges::count(keep_, slot) > 0; }

void SceneLayer::fadePortraitsOut() {
  Plot::zt = Plot::State::Leaving;
  fadePortraits(-kPortraitStep);
}

// Callers set `Plot::zt` first. A positive step brings every slot up to 1; a negative one holds
// the slots in `keep_` at 1 and lowers the rest. With no slots, the first tick ends the fade.
void SceneLayer::fadePortraits(double step) {
  fade_ = Timer::every(kPortraitPeriod, [this, step] {
    bool settled = true;
    for (int slot = 0; slot < slotCount(); ++slot) {
      const Clip portrait = portraitSlot(slot);
      const bool stays = step > 0 || kept(slot);
      // The clamp lands on exactly 0 or 1, which the comparison below relies on.
      portrait.setAlpha(step < 0 && stays ? 1 : std::clamp(portrait.alpha() + step, 0.0, 1.0));
      if (portrait.alpha() != (stays ? 1 : 0)) {
        settled = false;
      } else if (!stays) {
        portrait.gotoAndStop(kEmptyFrame);
        // The place stays in the list as 0, so the slots after it keep their index and their clip.
        Plot::arr_man[slot] = 0;
      }
    }
    if (!settled) return;
    if (step < 0 && std::ranges::count(Plot::arr_man, 0) == slotCount()) Plot::arr_man.clear();
    // The timer stops before the callback runs, so a fade that the callback starts is not stopped
    // here.
    fade_.stop();
    Plot::zt = Plot::State::Ready;
    portraitsSettled_();
  });
}

void SceneLayer::dropPortraits() {
  for (const Clip& slot : clip()["rw"].children()) slot.gotoAndStop(kEmptyFrame);
  Plot::arr_man.clear();
}

void SceneLayer::showWindows(const std::vector<int>& characters) {
  // Surplus characters are ignored, and windows beyond a short list stay as they are. A full list
  // of zeros puts them all on frame 1.
  const int count = std::min<int>(Plot::window_total, static_cast<int>(characters.size()));
  for (int k = 0; k < count; ++k) clip()["wrw"].part("mc", k + 1).gotoAndStop(characters[k] + 1);
}

void SceneLayer::dropPicture() { picture().gotoAndStop(kEmptyFrame); }

bool SceneLayer::pictureMoving() {
  const Clip animation = picture().find("mc");
  return animation.playing() && !animation.atLastFrame();
}

void SceneLayer::setCover(double alpha) { cover().setAlpha(alpha); }

void SceneLayer::showPicture(const entry::Picture& shown) {
  dropPortraits();
  showWindows(std::vector<int>(Plot::window_total, 0));
  // A full cover returns before the picture is touched, so the old picture stays beneath it until
  // `clear` drops it.
  const auto* label = std::get_if<std::string>(&shown.subject);
  if (label && (*label == "黑屏" || *label == "白屏"))
    return showCover(*label == "黑屏" ? kBlack : kWhite, shown.reveal);

  setCover(0);
  if (!label) {
    showBackdrop(std::get<entry::Place>(shown.subject));
  } else if (*label == "clear") {
    return dropPicture();
  } else {
    showLabel(*label);
  }
  reveal(shown);
}

void SceneLayer::showCover(Color color, Reveal reveal) {
  cover().setFlatTint(color);
  setCover(reveal == Reveal::Fade ? 0 : 1);
  if (reveal == Reveal::Fade) fade(kCoverPeriod, [] { return thicken(cover()); });
}

void SceneLayer::showBackdrop(entry::Place place) {
  // Only the first backdrop in a row is remembered from, so `clear` returns to the room view and
  // not to an earlier backdrop.
  if (!wayBack_) wayBack_ = Room::view();
  Room::setView({place.floor, place.room, place.cam});
  Main::room().turn({.markMap = false});
  // Moves off the empty frame, by which `clear` knows that there is a picture to fade.
  picture().gotoAndStop("透明");
}

void SceneLayer::reveal(const entry::Picture& shown) {
  const bool strike = shown.reveal == Reveal::Strike;
  pictureCover().setFlatTint(strike || shown.reveal == Reveal::FromWhite ? kWhite : kBlack);
  // Even at alpha 0 the fade below runs, so a picture shown at once still holds the engine for a
  // tick or more.
  pictureCover().setAlpha(shown.reveal == Reveal::AtOnce ? 0 : 1);
  if (strike) Main::say(shown.strikeText.empty() ? "【啪！】" : shown.strikeText);
  // `skippable` is copied because the ticks outlast this call. A strike takes the same 20 steps at
  // a tenth of the period.
  fade(strike ? kStrikePeriod : kCoverPeriod, [skippable = shown.skippable] {
    return thin(pictureCover()) && (!pictureMoving() || (skippable && Plot::auto_));
  });
}

bool SceneLayer::clear(const entry::Portraits* next) {
  showWindows(std::vector<int>(Plot::window_total, 0));
  if (const auto view = std::exchange(wayBack_, std::nullopt)) {
    Room::setView(*view);
    Main::room().turn();
  }

  // A full cover hides what lies below, so portraits and picture go at once and only the cover
  // fades. The false answer leaves `next` still to be played.
  if (cover().alpha() >= 1) {
    dropPortraits();
    dropPicture();
    fade(kCoverPeriod, [] { return thin(cover()); });
    return false;
  }
  if (picture().frame() != kEmptyFrame) {
    dropPortraits();
    fade(kCoverPeriod, [] {
      if (!thicken(pictureCover())) return false;
      dropPicture();
      return true;
    });
    return false;
  }
  // Character 0 in `next` marks a slot to empty. For characters 5 and 0, `keep_` gets slot 0, its
  // size 1 differs from 2, and slot 1 fades out. Without zeros the new list replaces the old one
  // directly.
  if (next) {
    keep_.clear();
    for (int slot = 0; slot < std::ssize(next->slots); ++slot) {
      if (next->slots[slot].character != 0) keep_.push_back(slot);
    }
    if (keep_.size() == next->slots.size()) {
      keep_.clear();
      // Copied before `dropPortraits` clears it, so that those already standing do not fade in
      // again.
      std::vector<int> standing = Plot::arr_man;
      dropPortraits();
      showPortraits(*next, std::move(standing));
      return true;
    }
  }
  fadePortraitsOut();
  return next != nullptr;
}

}  // namespace merrowin
