/*
 * Leads a new game from the storyteller to the photo wall and on into one of six routes. The
 * constructor starts the first scene, `trigger` starts the two scenes at the wall, and a `jump()`
 * at the end of a scene hands over to `branch`, which picks the next one. The chosen route travels
 * in `Line::index`, which has to be set before the scene of the chosen photo is built.
 */
#include "juqing/scripts/begin.h"

#include <array>

#include "core/markup.h"
#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/scene_layer.h"
#include "juqing/screenplay.h"
#include "juqing/scripts/nest.h"
#include "shell/camera/album.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "sl/settings.h"
#include "world/door.h"
#include "world/worlds.h"

namespace merrowin {

using namespace screenplay;

namespace {

constexpr int kScenes = 15;
constexpr View kStart{-2, 1, 3};
constexpr View kWall{-2, 2, 2};
constexpr int kPrologueDoor = 211;
constexpr int kChildhoodOutfit = 2;
constexpr double kChildsStamina = 50;

/// What each route's photograph shows.
constexpr std::array<std::string_view, Line::kRouteCount> dd{"公寓", "宾馆", "十字架", "写字楼", "洋馆", "医院"};

// Photos are numbered from 1, which leaves 0 to mean that none was hit. Where two overlap, the
// lower number wins.
int photoAt(Point at) {
  const Clip wall = Main::view().find("pic");
  for (int route = 1; route <= Line::kRouteCount; ++route) {
    if (wall.find("p", route).hit(at)) return route;
  }
  return 0;
}

}  // namespace

_0_Begin::_0_Begin() : Plot(kOpening, kScenes) {
  if (Main::begin || Game::status != Game::kNewGame || !Room::at(kStart.room, kStart.cam)) return;
  start(Settings::openingSeen() ? kSkipQuestion : kStoryteller);
  // The cover stays full until a `clear()` step, so in `kStoryteller` it hides the move to camera
  // 1.
  SceneLayer::setCover(1);
}

void _0_Begin::trigger(Point at) {
  if (Main::zt != Main::Exploring || !Room::at(kWall.room, kWall.cam) || seen(kPhotoChosen)) return;
  // The skip scene brings the player to the wall without `kPhotoWall`, so either counts. Before
  // that, `at` plays no part and the introduction starts.
  const bool introduced = seen(kSkip) || seen(kPhotoWall);
  if (introduced) {
    const int route = photoAt(at);
    if (route == 0) return;
    Line::index = now_js = route;
  }
  Sounds::f_bgm(Sounds::kClear);
  start(introduced ? kPhotoChosen : kPhotoWall);
}

void _0_Begin::branch() {
  // Scenes 1 to 6 share their numbers with the routes, so the chosen photo is itself the next
  // scene.
  if (index == kPhotoChosen) {
    enterRoute();
    continueWith(Line::index);
  } else if (select == 2) {
    skipTutorial();
    continueWith(kSkip);
  } else {
    continueWith(kStoryteller);
  }
}

// Gives what the tutorial works towards: an open door, and the finished key in place of the badge
// it is made from.
void _0_Begin::skipTutorial() {
  Main::door().openPassage(kPrologueDoor);
  Wpl::subItem(items::kPoleStarBadge);
  Main::item(items::kMasterKey).gt();
}

void _0_Begin::enterRoute() {
  Settings::setOpeningSeen();
  set_dress(Daming, kChildhoodOutfit, kChildhoodOutfit);
  Wpl::changeWpl();
  Album::p.clear();
  Line::lineChange = true;
  Line::part = Line::kChapterPart;
  // Has to come before the next line, which overwrites the stamina passed on here.
  Main::plot<_36_Nest>(kWarehouse).prepare(power[Daming]);
  power[Daming] = kChildsStamina;
  Main::world = worlds::kPast;
}

void _0_Begin::build(int scene) {
  switch (scene) {
    case SuYu: return module_1();
    case Annie: return module_2();
    case Daming: return module_3();
    case Xiaoyu: return module_4();
    case LingZi: return module_5();
    case Linglong: return module_6();
    case kStoryteller: return module_7();
    case kPhotoChosen: return module_8();
    case kSkipQuestion: return module_9();
    case kSkip: return module_10();
    case kPhotoWall: return module_12();
  }
}

void _0_Begin::module_9() {
  write({
      tell("这个开场，你已经听过一遍了。要跳过吗？"),
      choice({"继续开场剧情", "跳过开场剧情"}),
      jump(),
  });
}

void _0_Begin::module_7() {
  write({
      say(Voice, "这么晚了，还肯留下来听我讲故事的，你是头一个。"),
      say(Voice, "我要讲的，是六个被关起来的人。门都上了锁，而天总也不亮。"),
      say(Voice, "不信？也对。茶都凉了，光凭一张嘴，是差了点意思。"),
      move(1, "你离开了座位。"),
      clear(),
      say(Voice, "隔壁有一面墙，贴着我这些年收集来的照片。"),
      say(Voice, "去看看吧。看过之后，你再决定信不信。"),
  });
}

// The cover is up at once and hides the turn to the wall; `clear()` then fades it away.
void _0_Begin::module_10() { write({pic("黑屏", AtOnce), move(kWall.floor, kWall.room, kWall.cam), clear()}); }

void _0_Begin::module_12() {
  write({
      say(Voice, "就是这面墙。六张照片，六个夜晚，其中五个还没有讲到结尾。"),
      say(Voice, "挑一张吧。若想听一个有始有终的故事，就选有十字架的那张。"),
  });
}

// Route 3 reads `dd.at(2)`, the cross. The cover has one colour, and its fade to black starts
// again from alpha 0, so "白幕" is put up to stand beneath it meanwhile. The last `jump()` then
// enters the route behind a full cover.
void _0_Begin::module_8() {
  write({
      say(Voice, "这一张吗……你的眼光，和我当年一样。"),
      learnNames({Line::index}),
      tell("照片已经有些褪色了，上面是" + markup::highlighted(dd.at(Line::index - 1)) + "。"),
      say(Voice, "凑近一点。听见了吗？里面有人在敲门。"),
      say(Voice, "一切，都是从这里开始的。"),
      pic("白屏"),
      pic("白幕", AtOnce),
      pic("黑屏"),
      jump(),
  });
}

}  // namespace merrowin
