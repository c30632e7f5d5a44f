/*
 * Builds the text of the credits once, from the ending just reached, and scrolls it page by page
 * through a single text field. The constructor fills `pages_` and shows the first one; `onFrame`
 * then waits out the opening and hands each later frame to `roll`. When `Game::zt` turns to
 * `LeavingCredits`, the music stops, the actor is dismissed and the score appears.
 */
#include "shell/staff.h"

#include <algorithm>

#include "juqing/cast.h"
#include "juqing/line.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/sound_tables.h"
#include "shell/sounds.h"
#include "sl/settings.h"

namespace merrowin {
namespace {

constexpr int kOpeningFrames = 50;
constexpr double kStartY = 480;
constexpr double kRestY = 200;
constexpr double kLineHeight = 30;

constexpr const char* kProject = "Merrowin篇 项目组";

std::string page(const std::string& heading, const std::string& names) { return heading + "\n\n" + names; }

std::string songPage(const std::string& kind, std::string_view title) {
  return page(kind + "《" + std::string(title) + "》",
              std::string("作曲/编曲　") + kProject + "\n演奏　FluidSynth\n音色　MuseScore General");
}

std::vector<std::string> creditPages() {
  const std::string project = kProject;
  const std::string ending(Line::ending.at(Line::now_ending).name);
  std::vector pages{page("恭喜 " + Settings::playerName(), "达成“" + ending + "”"),
                    page("《Quorvel3：Sunderfall》", page("游戏策划", project))};
  // Routes count from 1 and their themes from 0, so route 2 takes theme 1. The prologue gets no
  // theme page.
  if (Line::index != Line::kPrologue) pages.push_back(songPage("主题曲", kRouteThemes.at(Line::index - 1)));
  if (Line::index == cast::SuYu) pages.push_back(songPage("插曲", kRoute1InsertSong));
  if (Line::index == cast::Annie) pages.push_back(songPage("插曲", kRoute2SecondInsertSong));
  pages.insert(
      pages.end(),
      {page("剧本/人设", project), page("立绘/插图/场景", project + "\n字体　霞鹜文楷 · Noto · DejaVu"),
       page("程序", project + "\nSDL2 · ICU · nlohmann/json · libmd\nFriBidi · Fontconfig · libjpeg"),
       page("机关/谜题", project), page("英文翻译", "本版只有简体中文"),
       page("测试校对", project + "\nGoogleTest · Google Benchmark"),
       page("特别鸣谢", "librsvg · pugixml · abcMIDI · SoX · libebur128\n以及陪他们等到天亮的你"), "敬请待续。"});
  return pages;
}

/// Where a page has left the top of the screen.
double endOf(const std::string& text) { return -kLineHeight * static_cast<double>(std::ranges::count(text, '\n') + 1); }

}  // namespace

Staff::Staff() : roll_(Main::MC["mc"]), pages_(creditPages()) {
  showPage(0);
  // Read before the flag is set on the next line: on a first viewing the button stays hidden until
  // the last page has come to rest.
  Main::MC["t_skip"].setVisible(Settings::creditsSeen());
  Settings::setCreditsSeen();
  Main::MC["ed_pic"].gotoAndStop(Line::index);
  keep(Main::MC.onFrame([this] { onFrame(); }));
}

void Staff::onFrame() {
  // The 51st frame takes `waited_` from 50 to 51 and starts the music, once. Rolling begins one
  // frame later, and a request to leave is not looked at before then.
  if (waited_ <= kOpeningFrames) {
    if (++waited_ > kOpeningFrames) Sounds::f_bgm(kCreditsMusic);
  } else if (Game::zt == Game::LeavingCredits) {
    Sounds::f_bgm(Sounds::kClear);
    dismiss();
    Game::showScore();
  } else {
    roll();
  }
}

void Staff::roll() {
  roll_.setY(roll_.y() - (Game::AND ? 3 : 2));
  if (page_ + 1 < pages_.size()) {
    // A page of three lines ends at -90, so from 480 it takes 285 frames at 2 a frame.
    if (roll_.y() <= endOf(pages_[page_])) showPage(page_ + 1);
  } else if (roll_.y() <= kRestY) {
    // Steps of 3 would carry the last page from 480 past 200 to 198, so it is set back to the
    // resting place, again in each later frame.
    roll_.setY(kRestY);
    Main::MC["t_skip"].show();
  }
}

void Staff::showPage(std::size_t page) {
  page_ = page;
  roll_.setY(kStartY);
  roll_.field("t").setText(pages_[page]);
}

}  // namespace merrowin
