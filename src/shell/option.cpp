/*
 * Runs the in-game options panel, which pauses the game on opening. A release on one of the four
 * buttons acts and closes the panel; anywhere else it goes to `toggle`, and the panel stays open.
 * Going back resumes the game, while the save, load and exit screens take over with it still
 * paused.
 */
#include "shell/option.h"

#include <array>
#include <utility>

#include "juqing/plot.h"
#include "shell/exit_game.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "sl/sl.h"
#include "stage/stage.h"
#include "world/room.h"

namespace merrowin {
namespace {

// The size is written out by hand. Raising it without adding a row would leave null pointers for
// the constructor to write as captions.
constexpr std::array<std::pair<const char*, const char*>, 10> kCaptions{{
    {"t_option", "选项"},
    {"t_back", "·返回游戏"},
    {"t_save", "·保存游戏"},
    {"t_load", "·读取游戏"},
    {"t_exit", "·退出游戏"},
    {"t_music", "·背景音乐"},
    {"t_sound", "·游戏音效"},
    {"t_path", "·传送过程"},
    {"t_tipsBox", "·新手提示"},
    {"t_proMode", "·专家模式"},
}};

/// Saving between two hands would let the player win every bet.
bool cardGameRuns() {
  constexpr int kCasino = 46, kTable = 8;
  constexpr int kScript = 40, kFirstDeal = 17, kLastDeal = 22;
  const Plot& script = Main::plot(kScript);
  return Room::at(kCasino, kTable) && script.starts(kFirstDeal) == 1 && script.unseen(kLastDeal);
}

void openSaveScreen(SL::Mode mode) {
  if (mode == SL::Save && cardGameRuns()) {
    Main::say("赌局中不支持存档功能。");
    // The panel closes after this as well, so the game has to be set going again here. `resume`
    // leaves the message line alone, and the refusal stays readable.
    Main::resume();
    return;
  }
  SL::sl_mode = mode;
  SL::openScreen();
}

void toggleMusic() {
  const bool switchOn = Sounds::getBgmVol() == 0;
  Sounds::setBgmVol(switchOn ? Sounds::kVolumeOn : 0);
  if (switchOn) {
    // The volume is set before this, because `Sounds` starts music at the volume then in force.
    Room::bgm();
  } else {
    Sounds::f_bgm(Sounds::kClear);
  }
  SL::editS0().set("muisc", Sounds::getBgmVol());
}

void toggleEffects() {
  Sounds::setBgsVol(Sounds::getBgsVol() == 0 ? Sounds::kVolumeOn : 0);
  SL::editS0().set("sound", Sounds::getBgsVol());
}

}  // namespace

void Option::open() { Main::cast().spawn<Option>(); }

Option::Option() : clip_(keep(Main::MC.add("ui/panels/options", "options"))) {
  Main::pause();
  for (const auto& [part, caption] : kCaptions) clip_.field(part).setText(caption);
  showTicks();
  keep(clip_.onRelease([this](const MouseEvent& event) { onRelease(event.at); }));
}

void Option::onRelease(Point at) {
  if (clip_["t_save"].hit(at)) {
    openSaveScreen(SL::Save);
  } else if (clip_["t_load"].hit(at)) {
    openSaveScreen(SL::Load);
  } else if (clip_["t_back"].hitBox(at)) {
    Main::resume();
  } else if (clip_["t_exit"].hit(at)) {
    stage().cast().spawn<ExitGame>(ExitGame::LeaveGame);
  } else {
    return toggle(at);
  }
  dismiss();
}

void Option::toggle(Point at) const {
  if (clip_["b_music"].hit(at)) toggleMusic();
  if (clip_["b_sound"].hit(at)) toggleEffects();
  if (clip_["b_path"].hit(at)) Settings::setShowPath(!Settings::showPath());
  if (clip_["b_tips"].hit(at)) Settings::setShowTipsBox(!Settings::showTipsBox());
  if (clip_["b_proMode"].hit(at)) toggleExpertMode();
  showTicks();
}

void Option::toggleExpertMode() const {
  Main::kj = !Main::kj;
  // The tips box follows expert mode in both directions: switching the mode off turns the tips on,
  // even if the player had them off before.
  Settings::setShowTipsBox(!Main::kj);
  clip_.field("t_tips").setText(Main::kj ? "警告：新晋玩家切勿开启该模式，以免影响游戏体验" : "");
}

void Option::showTicks() const {
  const auto tick = [this](const char* box, bool ticked) { clip_[box].gotoAndStop(ticked ? 2 : 1); };
  tick("b_music", Sounds::getBgmVol() != 0);
  tick("b_sound", Sounds::getBgsVol() != 0);
  tick("b_path", Settings::showPath());
  tick("b_tips", Settings::showTipsBox());
  tick("b_proMode", Main::kj);
}

}  // namespace merrowin
