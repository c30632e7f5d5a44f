/*
 * Saves the game without asking and lets a banner report it. A derived constructor picks the
 * caption and the record and calls `save`; the timer then drives `tick`, which makes the clip only
 * if the save was not refused.
 */
#include "sl/auto_save.h"

#include "juqing/line.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "sl/saved_games.h"
#include "sl/sl.h"

namespace merrowin {
namespace {

constexpr int kTickMs = 10;
constexpr Point kStart{-100, 80};
constexpr double kScale = 0.5;
constexpr double kSlideStep = 20;
constexpr int kFadeTick = 80;
constexpr double kFadeStep = 0.1;
constexpr int kLastTick = 90;

}  // namespace

SaveBanner::SaveBanner(std::string_view caption) : caption_(caption) {
  keep(Timer::every(kTickMs, [this] { tick(); }));
}

void SaveBanner::save(const std::string& record) {
  if (saved_games::saveUnasked(record)) return;
  // The game is in the record and plays on; the store writes it as soon as the disk lets it.
  unwritten_ = true;
  Main::say("进度没能存进磁盘：" + std::string(SL::kUnwritable) + "。游戏会继续尝试保存。");
}

void SaveBanner::tick() {
  if (!Main::begin || unwritten_) return dismiss();
  if (!clip_) {
    clip_ = keep(Game::MC.add("ui/saves/banner", std::string(caption_)));
    clip_.gotoAndStop(caption_);
    clip_.moveTo(kStart);
    clip_.setScale(kScale);
  }
  // The first tick already moves the clip, from -100 to -80, and the fifth brings it to 0. Only
  // then does `t_` start to count, so the fade begins at the 80th tick at rest and ends at the
  // 90th.
  if (clip_.x() < 0) return clip_.setX(clip_.x() + kSlideStep);
  if (++t_ >= kFadeTick) clip_.setAlpha(clip_.alpha() - kFadeStep);
  if (t_ == kLastTick) dismiss();
}

AutoSave::AutoSave() : SaveBanner("autosave") { save(SL::slotName(SL::kAutosaveSlot)); }

void AutoSave::start() { Main::cast().spawn<AutoSave>(); }

FlowChartSave::FlowChartSave() : SaveBanner("chapterStart") {
  if (Line::index == Line::kPrologue) return;
  // With five chapters to a route, route 2 and part 3 give (2 - 1) * 5 + 3 = 8.
  save(SL::chapterStartName((Line::index - 1) * SL::kChaptersPerRoute + Line::part));
}

void FlowChartSave::start() { Main::cast().spawn<FlowChartSave>(); }

}  // namespace merrowin
