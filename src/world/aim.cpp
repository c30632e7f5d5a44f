/*
 * Turns the ends of scenes into objectives and announces them. f_newAim() only records a number
 * found in the rule table; a check on each frame compares it with the number announced last and
 * acts once the game has begun and the player is exploring. An objective set during a scene
 * therefore waits, and if several are set meanwhile, only the last is announced.
 */
#include "world/aim.h"

#include <algorithm>
#include <string>

#include "core/markup.h"
#include "juqing/line.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "world/new_mission.h"
#include "world/room.h"

namespace merrowin {
namespace {

constexpr int kAnyRoute = -1;
constexpr int kHotelRoute = 2;
constexpr Color kNewsColor = 0x00ff00;

/// The end of one of these scenes of one of these plot slots sets the objective.
struct Rule {
  std::vector<int> plots;
  std::vector<int> scenes;
  int aim;
  int route = kAnyRoute;
};

// The first rule that fits decides.
const std::vector<Rule> kRules = {
    {{0}, {7}, 0},
    {{0}, {10, 12}, 1},
    {{0}, {1, 2, 3, 4, 5, 6}, 8, kHotelRoute},
    {{0}, {1}, 22},
    {{0}, {4}, 23},
    {{0}, {5}, 24},
    {{0}, {6}, 25},
    {{0}, {2, 3}, 2},
    {{2}, {2, 4}, 3},
    {{4}, {29}, 17, kHotelRoute},
    {{7}, {5}, 4},
    {{11, 21, 31, 61}, {13}, 9},
    {{11, 21, 31, 61}, {11, 14}, 10},
    {{11, 21, 31, 61}, {8}, 12},
    {{11, 21, 31}, {28}, 11},
    {{11, 21, 31}, {30}, 10},
    {{12}, {2, 19}, 3},
    {{12}, {17}, 18},
    {{20}, {1}, 7},
    {{22}, {1, 2, 13}, 3},
    {{22}, {19}, 16},
    {{30}, {17}, 3},
    {{36}, {1}, 19},
    {{36}, {33}, 20},
    {{36}, {20}, 21},
    {{40}, {7}, 5},
    {{40}, {8}, 6},
    {{40}, {24}, 3},
    {{41}, {5}, 13},
    {{41, 51}, {8}, 3},
    {{50}, {9}, 3},
    {{51}, {5}, 14},
    {{56}, {6}, 15},
};

}  // namespace

// An objective's number is its place in this list, and the rules refer to it, so an entry inserted
// in the middle would shift what they point to. After the two texts come the rooms and then the
// floor.
const std::vector<Objective> Aim::tt = {
    /* 0 */ {"寻找照片墙", "利用场景中的道具和线索，找到照片墙。"},
    /* 1 */ {"观察照片墙", "观察照片墙。"},
    /* 2 */ {"逃离魔窟", "寻找线索，逃离废弃仓库。"},
    /* 3 */ {"继续寻找出路", "探索场景，继续寻找出路。"},
    /* 4 */ {"寻找武器", "在场景中寻找能够作为武器的道具。"},
    /* 5 */ {"取回校服", "设法进入蓝色区域，取回校服。", {47}},
    /* 6 */ {"进入隧道", "前往会议室，设法进入空间隧道。"},
    /* 7 */ {"寻找祭品", "探索场景，寻找祭品。"},
    /* 8 */ {"保险柜\n【提示：点击左上角的角色头像可查看角色信息。】", "找到保险柜，取得胶布。"},
    /* 9 */ {"总控室", "在M0区域寻找总控室。", {}, -1},
    /* 10 */ {"应急出口", "探索场景，寻找应急出口。", {146, 165}},
    /* 11 */ {"寻找标记", "探索子梦境，寻找两个特殊标记。"},
    /* 12 */ {"坐标码", "合理利用坐标码，探索子梦境。"},
    /* 13 */ {"留守待命", "留守并探索M0区域，等待凌紫的消息。", {}, -1},
    /* 14 */ {"探索子梦境", "返回并探索子梦境。", {}, 5},
    /* 15 */ {"未知领域", "探索场景，破解“未知领域”之谜。"},
    /* 16 */ {"探索子梦境", "探索子梦境，寻找新的线索。", {}, 2},
    /* 17 */ {"返回子梦境", "设法返回子梦境，探寻Mr.M的真相。", {}, 2},
    /* 18 */ {"探索子梦境", "探索子梦境，寻找新的线索。", {}, 1},
    /* 19 */ {"逃离魔窟", "寻找线索，逃离废弃仓库。"},
    /* 20 */ {"救出小胖", "寻找线索，设法救出小胖。", {201}},
    /* 21 */ {"剑指出口", "寻找线索，逃离废弃仓库。"},
    // Where each of the other routes' openings leaves its protagonist.
    /* 22 */ {"回到家中", "探索公寓的平台，设法进入自己的家。"},
    /* 23 */ {"逃离写字楼", "探索写字楼的走廊，找到一扇打得开的门。"},
    /* 24 */ {"离开主人房", "搜查洋馆的主人房，设法出去。"},
    /* 25 */ {"找回护士", "探索医院，寻找止痛药和三名护士的下落。"},
};

Aim::Aim()
    : frames_(Main::MC.onFrame([this] {
        if (Main::begin && Main::zt == Main::Exploring && s_aim != aim) announce();
      })) {}

const Objective* Aim::current() const { return aim == kNone ? nullptr : &tt.at(aim); }

void Aim::f_newAim(int plot, int scene) {
  // Order matters where rules overlap: plot 0, scene 1 gives 8 on route 2, but 22 on the others.
  const auto rule = std::ranges::find_if(kRules, [&](const Rule& candidate) {
    return std::ranges::count(candidate.plots, plot) > 0 && std::ranges::count(candidate.scenes, scene) > 0 &&
           (candidate.route == kAnyRoute || candidate.route == Line::index);
  });
  // Without a fitting rule the present objective stays.
  if (rule != kRules.end()) aim = rule->aim;
}

void Aim::announce() {
  // Recorded before the early return, so that a change to kNone is not taken up again on each
  // frame.
  s_aim = aim;
  if (!current()) return;
  // Lets the big map switch to the objective's floor, if it names one, when it is next drawn.
  newAim = true;
  NewMission::show();
  Main::say(markup::colored("新任务：" + std::string(current()->title), kNewsColor));
  Main::room().turn();
  Sounds::f_sound("on");
}

}  // namespace merrowin
