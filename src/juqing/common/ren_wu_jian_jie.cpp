#include "juqing/common/ren_wu_jian_jie.h"

#include "core/markup.h"
#include "core/text.h"
#include "juqing/common/profile.h"
#include "juqing/plot.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "sl/settings.h"

namespace merrowin {

namespace {

/// The gallery has no side panel, so there the card stands in the middle of the stage.
constexpr double kGalleryX = 125;
constexpr double kFullPain = 100;

std::string condition(int character) {
  std::string lines = "\n体力：" + Plot::powerText(character) + "%" + Plot::show_powerLevel(character);
  if (const double pain = Plot::pain.at(character); pain != Plot::kUntracked) {
    lines += "\n" + markup::colored(pain > kFullPain ? "晕眩：100%+" : "晕眩：" + text::number(pain) + "%", 0xFFFFFF);
  }
  return lines;
}

}  // namespace

RenWuJianJie::RenWuJianJie(int character)
    : index(character), inGame_(Main::begin), clip_(keep(Game::MC.add("ui/story/card", "card"))) {
  if (inGame_) {
    Main::zt = Main::Locked;
    Sounds::f_sound("on");
  } else {
    Game::zt = Game::Overlay;
  }
  clip_.moveTo({inGame_ ? 0 : kGalleryX, Main::kViewArea.y});
  wear(inGame_ ? Plot::now_dress.at(index) : Settings::now_dress(index));
  // Over the gallery a release anywhere closes the card and then reaches the gallery, as one on the card does; in a
  // game the party portraits close it.
  const Clip& heard = inGame_ ? clip_ : Game::MC;
  keep(heard.onRelease([this](const MouseEvent& event) { onRelease(event.at); }));
}

void RenWuJianJie::wear(int outfit) {
  outfit_ = outfit;
  for (const char* portrait : {"rw", "s_rw", "ss_rw"}) {
    clip_[portrait].gotoAndStop(index + 1);
    clip_[portrait].find("mc.mc").gotoAndStop(outfit);
  }
  clip_["ss_rw"].setFlatTint(0x000000);
  clip_["bg"].gotoAndStop(index);
  clip_["bg"].find("pic").gotoAndStop(outfit);

  const Profile& profile = profileOf(index, outfit);
  std::string info = profile.facts();
  if (inGame_) info += condition(index);
  if (!profile.biography.empty()) info += "\n简介：" + std::string(profile.biography);
  clip_.field("t_name").setText(profile.name);
  clip_.field("t_info").setHtml(info);
}

void RenWuJianJie::onRelease(Point at) {
  if (clip_["s_rw"].hit(at)) {
    const int unlocked = inGame_ ? Plot::dress.at(index) : Settings::dress(index);
    return wear(outfit_ < unlocked ? outfit_ + 1 : 1);
  }
  if (inGame_) {
    Main::zt = Main::Resuming;
    Sounds::f_sound("off");
  } else {
    Game::zt = Game::Gallery;
  }
  dismiss();
}

}  // namespace merrowin
