// The two hints of the warehouse.

#include <algorithm>
#include <iterator>

#include "item/ids.h"
#include "juqing/screenplay.h"
#include "juqing/scripts/miti_plot.h"
#include "juqing/scripts/nest.h"
#include "miti/games/whiteboard.h"
#include "shell/main_screen.h"

namespace merrowin {

using namespace screenplay;

namespace {

/// What the well shows of the thick lines: whether she still has to wash it, has washed it, or has seen them.
Entries thickLines() {
  // This test comes first because having seen the lines outlasts the state of the well: if she
  // opens the valve again, wellWashed() turns false, yet she still gets the lines recalled rather
  // than the advice to wash the mud away.
  if (Main::miti(_113_September::kIndex).re == _113_September::kClueSeen) {
    return {
        say(Lead, "粗线……井底的淤泥冲掉以后，露出来的就是一张日历。"),
        say(Daming, "上面也画着线？那就对上了！"),
        say(Lead, "四条粗线，每条旁边都写着几个号码。"),
        say(Lead, "哪条线压着哪几天，就在那几天摆上它旁边写的那几号磁贴。"),
    };
  }
  // Reached while the lines are unseen. A valve that is open again fails this test too, so a well
  // being refilled falls through to the advice below.
  if (_36_Nest::wellWashed()) {
    return {
        say(Lead, "粗线……井底的淤泥下面，好像就露着一截。"),
        say(Lead, "刚才照着刻痕灌了水、又放干了，泥多半已经冲掉了。"),
        say(Daming, "那还等什么？快下去看看，露出来的是什么！"),
        say(Lead, "看清了粗线：它压着哪几天，就摆上它旁边写的那几号磁贴。"),
    };
  }
  return {
      say(Lead, "粗线……井底的淤泥下面，好像就露着一截。"),
      say(Daming, "泥巴好办，再放一次水，再排干，不就冲干净了？"),
      say(Lead, "嗯。井壁上有开阀的新刻度，关阀还照这屋里墙上的图。"),
      say(Lead, "等粗线露出来：它压着哪几天，就摆上它旁边写的那几号磁贴。"),
  };
}

Entries whiteboard() {
  Entries entries{
      say(Lead, "三十个格子，七个一排……九月的日历。十块磁贴摆得乱七八糟。"),
      move(1),
      portraits({{Daming}, {Weichen}}),
      say(Weichen, "我、我被拖进来时，看见他们摆好磁贴，白板就翻过去了。"),
      say(Daming, "背面肯定有东西！那该摆在哪几天啊？"),
      say(Weichen, "我只记得是连成几条的，有横有竖，像用粗笔画的线。"),
  };
  // The part on the lines is chosen afresh at each call and goes in before Weichen's closing
  // remark, so clear() stays last.
  std::ranges::move(thickLines(), std::back_inserter(entries));
  entries.insert(entries.end(), {say(Weichen, "同一条线上的，谁先谁后好像没关系……"), clear()});
  return entries;
}

// The presses are real ones, five of them, so the key ends on the symbol it started with.
Entries tryingAKey() {
  Entries entries = _36_Nest::panelPresses();
  entries.insert(entries.end(), {
                                    say(Lead, "空白、黑桃、红心、梅花、方块，五下一圈。"),
                                    tell("口袋里那张照片的背面，似乎也画着这样的格子。"),
                                });
  return entries;
}

Entries photograph() {
  return {
      move(1),
      portrait(Weichen),
      say(Weichen, "姐姐，那个大姐姐藏的照片，能、能给我看看吗？"),
      say(Lead, "给。背面有字，可我连不成句子。"),
      hidePortraits(),
      inspect(items::kPhoto),
      say(Weichen, "背面也是四行四列……和门上的一样。"),
      say(Weichen, "刀、姐、熊、猴。这不是句子，是他们互相叫的外号！"),
      say(Lead, "一个字是一个人，空格就留空。那么，每个人该是哪种花色？"),
      inspect(-1),
      portrait(Weichen),
      say(Weichen, "他们管自己叫“扑克”。名单写在看守室那块白板的背面。"),
      say(Lead, "所以要先让白板翻过来。没有名单，这些键按了也是白按。"),
      say(Weichen, "然后照着照片，把外号一格一格换成花色。"),
      say(Lead, "玮辰，你的眼睛真好用。"),
      clear(),
  };
}

}  // namespace

Entries _4_MitiPlot::leadThinks(int scene) const {
  if (scene == kWhiteboard) return whiteboard();
  if (scene != kSuitPanel) return {};
  Entries entries{say(Lead, "四行四列的按键。大门的锁，就连在它后面。")};
  // The first time, she tries a key before the talk about the photograph; from the second start
  // on, the empty Entries adds nothing and the photograph follows at once. Scenes other than these
  // two get no thoughts.
  for (const Entries& more : {starts(kSuitPanel) == 1 ? tryingAKey() : Entries(), photograph()}) {
    entries.insert(entries.end(), more.begin(), more.end());
  }
  return entries;
}

}  // namespace merrowin
