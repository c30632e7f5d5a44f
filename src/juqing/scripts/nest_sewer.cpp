// The warehouse's scenes below ground: the manholes, the mirror and the well.

#include "juqing/screenplay.h"
#include "juqing/scripts/nest.h"
#include "miti/games/whiteboard.h"
#include "shell/main_screen.h"
#include "world/room.h"

namespace merrowin {

using namespace screenplay;

// The hook opens the passages from cell 1 to both sewers, ordinary and mirror, before the text
// says the cover is off. Which of them can be used later is settled by the two ghost scenes, which
// hold one side or the other.
void _36_Nest::module_2() {
  write({
      say(Lead, "风就是从这儿来的。井盖没有焊死……小胖，你抬那边。一、二——"),
      say(Daming, "嘿——哟！这一身肉，总算派上用场了！"),
      hook(),
      tell("井盖被挪开了。一排生锈的铁梯，通向下面的黑暗。"),
  });
}

// She goes down, comes back up through door 322 to talk to Daming, and goes down again through
// 321. He leaves the party in the last entry, after his final lines; from then on he is met
// through the visits in module_27, whose talks rest on the two tasks given here.
void _36_Nest::module_3() {
  write({
      music("m_心跳声"),
      say(Lead, "到底了。是下水道……唔！"),
      tell("一股恶臭扑面而来。不只是污水，里面还混着别的什么。"),
      move(2),
      say(Lead, "能走人，而且很深。小胖，下来吧。……小胖？"),
      say(Daming, "姐姐……你能不能先上来一下？出了点小状况。"),
      move(4),
      crossTheDoor(kCell1ToSewer + 1),
      move(3),
      portrait(Daming),
      say(Daming, "腿下去了，肚子没下去。吸着气也不行，差点就拔不出来了。"),
      say(Lead, "井口四十厘米……是我没算到。"),
      say(Lead, "别再试了。真卡在里面，我一个人拉不动你。"),
      say(Daming, "那、那你是不是要自己走了？没关系的，我、我能理解……"),
      say(Lead, "莫大明，看着我。我还欠你一顿包子。"),
      say(Lead, "我从下面绕出去，找到钥匙，再从正门进来接你。"),
      say(Daming, "……嗯。那我能干点什么？干等着，我会胡思乱想的。"),
      say(Lead, "两件事。第一，听着门外，他们一回来就敲井盖。"),
      say(Lead, "第二，把这些木箱翻一遍，能用的东西都留下。"),
      say(Lead, "我会时常上来看你。一趟没找着，就多等我几趟。"),
      say(Daming, "包在我身上！家里的零食不管藏在哪儿，我都翻得出来。"),
      clear(),
      move(2),
      crossTheDoor(kCell1ToSewer),
      move(2),
      subMan({Daming}),
  });
}

// The hook opens cell 3 to the mirror sewer, and to the ordinary one as well unless that passage
// is being held.
void _36_Nest::module_26() {
  write({
      hook(),
      tell("她用肩膀顶住井盖，一点一点推到了旁边。上面是另一间仓房。"),
  });
}

// The crossing into the mirror side. The hook changes the room while the picture is up and the
// black screen follows it, so the swap happens out of sight. From here the manholes of cells 1 and
// 3 lead to the mirror sewer, until module_16 turns them back.
void _36_Nest::module_9() {
  write({
      pic("莫莉雅"),
      say(Lead, "粘好了。……等等，我身后那个，是谁？"),
      hook(),
      pic("黑屏", AtOnce),
      clear(),
      music("m_心跳声"),
      say(Lead, "没有人。可是水声停了，连呼出的气都变成了白的。"),
      say(Lead, "还是那条下水道，却像是……走进了镜子的另一面。"),
      move(1),
      say(Lead, "是幻觉吗？可手轮旁边的墙上，刚才明明没有那道缝。"),
      stopFastForward(),
      sound("on"),
      say(Narrator, "【提示：双击右上角的小地图，可以确认自己所在的位置。】"),
  });
}

// The well is shown through backdrops and no door is crossed, so she remains at the gap in the
// wall. The last line sends her back to that gap, where she finds the ring in module_5, or in
// module_6 if she already carries the stick.
void _36_Nest::module_4() {
  write({
      say(Lead, "砖塌了几块，刚好伸得进一条胳膊。"),
      say(Lead, "那股味道，就是从这里面飘出来的。"),
      pic("黑屏"),
      tell("她把脸凑近墙缝。墙的那一边，是一口干涸的深井。"),
      backdrop(kSewerFloor, kWell, 2),
      music("m_心跳声"),
      say(Lead, "井底有一团白色的东西。是麻袋，还是……"),
      backdrop(kSewerFloor, kWell, 3, FromWhite),
      say(Lead, "——！"),
      tell("白色的裙子，长长的黑发。一个女孩蜷在井底，早已没有了声息。"),
      say(Lead, "看守说的“上个月那档子事”，原来是……"),
      pic("黑屏"),
      clear(),
      say(Lead, "唔……咳，咳咳……"),
      move(2),
      say(Lead, "她也是逃到这里的。她也以为，有风就有路。"),
      tell("殷颉靠着墙，死死咬住袖口，直到牙齿不再打战。"),
      say(Lead, "二，三，五，七，十一，十三……"),
      say(Lead, "……好了。害怕完了。"),
      say(Lead, "她走到了这里，剩下的路，我替她走。"),
      move(1),
      say(Lead, "这伙人手上有人命，就不会在乎多一条。"),
      say(Lead, "我要是出不去，小胖也出不去。"),
      say(Lead, "而且，等着我的不止他一个。"),
      say(Lead, "今天傍晚，在汽车站……"),
      pic("佛灯子和大玮1"),
      pic("佛灯子和大玮2", FromWhite),
      pic("黑屏", AtOnce),
      say(Lead, "那个迷路的孩子。我和他拉过钩，说一定送他回家。"),
      clear(),
      move(2),
      say(Lead, "刚才井底好像有什么在反光。再怕，也得回墙缝那儿看个清楚。"),
  });
}

// Shared by the two scenes in which the ring can first be noticed, with empty hands or with the
// stick. Each caller tests that this is the first time and adds its own remark on how far away the
// ring is.
void _36_Nest::discoverRing() {
  write({
      tell("她强迫自己把目光从那条白裙子上移开，一寸一寸地看过去。"),
      say(Lead, "她的手一直朝前伸着，像是要够什么。"),
      say(Lead, "顺着指尖的方向……"),
      backdrop(kSewerFloor, kWell, 3),
      music("clear"),
      say(Lead, "是钥匙！一整串！"),
      tell("一串银色的钥匙躺在井底的淤泥上，微微发亮。"),
      say(Lead, "她偷到了看守的钥匙。只差一点，就能把所有人都放出去。"),
      tell("殷颉把胳膊伸进墙缝，一直伸到肩膀被砖角硌得生疼。"),
  });
}

void _36_Nest::module_5() {
  write({
      say(Lead, "打扰了。我只看一眼。"),
      backdrop(kSewerFloor, kWell, 2),
      music("m_心跳声"),
  });
  // The discovery is told on the first start; later tries get a short reminder that something long
  // is needed.
  if (starts(kRingOutOfReach) == 1) {
    discoverRing();
    write({
        say(Lead, "不行，差得太远了。"),
        say(Lead, "得找根长一点的东西，棍子之类的。"),
        say(Lead, "手轮左边还有一架铁梯，不知道通向哪个房间。"),
        tell("井太深了，空着手够不到那串钥匙。"),
    });
  } else {
    write({tell("钥匙还躺在井底，空着手够不到。别的仓房里，也许有长一点的东西。")});
  }
  write({pic("黑屏"), clear()});
}

void _36_Nest::module_6() {
  write({
      say(Lead, "手里有根棍子，胆子也大了一点。再看看井底。"),
      backdrop(kSewerFloor, kWell, 2),
      music("m_心跳声"),
  });
  // True only for a player who brings the stick without ever having tried by hand. One who did try
  // has seen the ring already, and a second try with the stick fails on the count, so the
  // discovery is not told twice.
  if (!seen(kRingOutOfReach) && starts(kStickTooShort) == 1) {
    discoverRing();
    write({
        say(Lead, "光用手，差得太远了。"),
        say(Lead, "试试这根木棍。"),
    });
  }
  write({
      pic("钓竿1"),
      tell("她捏着木棍的最末端往下探。棍子在半空里徒劳地划着圈。"),
      pic("黑屏"),
      clear(),
      say(Lead, "还差一米多。"),
      say(Lead, "棍子不够长，那就当钓竿用：系一根绳，绳上挂个钩，去钩钥匙环。"),
      say(Lead, "可绑我们的绳子已经磨成了几截。身上还有什么能用的？"),
      say(Lead, "这里太暗了。去镜子前面，把自己从头到脚照一照。"),
  });
}

void _36_Nest::module_7() {
  // Kept in a variable because three separate passages depend on it: the tying of the ribbon, the
  // wording of the attempt, and the closing hint.
  const bool first = starts(kRibbon) == 1;
  // The ribbon is tied once. The hook takes the stick out of the inventory in its new state, so
  // gain() has to follow directly or she would be left without it.
  if (first) {
    write({
        say(Lead, "胸前的丝带！解开来有一米多长，正好当绳子。"),
        pic("黑屏"),
        hook(),
        gain(items::kStick),
    });
  }
  write({
      pic("钓竿2"),
      say(Lead, first ? "碰到了！长度刚刚好。可是没有钩子，一提就滑开。" : "从左边绕过去，穿进环里……又滑开了。"),
      say(Lead, first ? "歇一口气，再到墙缝这儿试一次。也许能把它缠住。" : "丝带太软了，没有钩子果然不行。"),
      pic("黑屏"),
      move(1),
      clear(),
  });
  // The first failure merely invites another try. The second rules out a hook and points to
  // something that can hold the ring, which leads to the shoe in module_8.
  if (!first) {
    write({
        say(Lead, "发卡太直，掰不成钩。换个思路。"),
        say(Lead, "钩不起来，那就舀起来。只要是个兜得住东西的容器就行。"),
        say(Lead, "身上像容器的东西……再去照照镜子，这回往下看。"),
    });
  }
}

void _36_Nest::module_8() {
  // The shoe is tried a single time; every later start of this scene is a look at the well
  // instead.
  if (starts(kShoe) > 1) return lookAtBody();
  // The two hooks frame the attempt: argument 1 puts the shoe on the stick, argument 2 leaves the
  // stick bare, so the ribbon is gone from it as well. Each takes the stick away, and the gain()
  // after it gives it back; the two must stay in pairs.
  write({
      say(Lead, "鞋子。有口，有底，怎么不算容器？"),
      say(Lead, "反正也没人看见。脱一只。"),
      pic("黑屏"),
      hook(kTieShoe),
      gain(items::kStick),
      pic("钓竿3"),
      say(Lead, "慢慢放下去，贴着井底，往回拖……"),
      say(Lead, "进去了一半——啊，又掉出来了。"),
      say(Lead, "还是得有钩子。……咦，鞋子蹭掉青苔的地方，是不是刻着什么？"),
      tell("又试了十几次，她只好收竿。井壁上的刻痕，值得从墙缝再仔细看一看。"),
      pic("黑屏"),
      hook(kUntieShoe),
      gain(items::kStick),
      move(1),
      clear(),
  });
}

/// The well's wall carries the clues, so her remark follows what it shows.
void _36_Nest::lookAtBody() {
  // What is new is told once; a later look finds the wall as she left it.
  const auto remark = [this] {
    // The order of the tests matters. An open valve outranks all else, and the card clue implies a
    // drained well, so it has to be asked about before the plain wellDrained(), which would
    // otherwise hide it.
    if (valveOpen()) return "水很冷吧。我这就照看守室墙上的阀门图转手轮，把水放掉。";
    if (wellShowsCardClue()) {
      return Main::miti(_113_September::kIndex).re == _113_September::kClueSeen
                 ? "冲干净的井底露着一张日历，上面有四条粗线。和看守室的白板有点像。"
                 : "泥又被冲掉了一层。这回露出来的图案，和看守室的白板有点像。";
    }
    if (wellDrained()) return "井壁上是新的刻痕，泥下还压着一层。照着它再灌一次水、放一次水。";
    // Reached before the well has ever been drained. The first start of the scene was the shoe
    // itself, so a count of 2 is her first look at the marks, told as a discovery; from 3 on she
    // just recalls them.
    return starts(kShoe) == 2 ? "四个编号，各带一个角度……是她刻的！对应的是墙边那九个手轮。"
                              : "四个编号，各带一个角度。她刻下的，是墙边那九个手轮该转到的地方。";
  };
  // The view of the bottom is put up only while the valve is shut; with it open, the picture is
  // left as it is.
  if (!valveOpen()) write({backdrop(kSewerFloor, kWell, 3)});
  write({music("m_心跳声"), say(Lead, remark())});
  // Tells standing in the well itself from looking through the gap. Inside, what she sees depends
  // on the valve; from the gap it depends on whether the well has been drained, and before that
  // the text adds what to do with the handwheels.
  if (Room::room == kWell) {
    write({tell(valveOpen() ? "女孩浮在水面上，长发静静地散开。" : "女孩蜷在井底，像是走累了，睡着了。")});
  } else if (wellDrained()) {
    write({tell("水退了。女孩又静静地躺回了井底。")});
  } else {
    write({tell("没有钩子，再钓也没用。记住刻痕，把四个手轮转到对应的角度吧。")});
  }
  write({pic("黑屏"), clear()});
}

// The hint depends on the past of the well: if it has been drained before, this is a refill and
// she knows the way to empty it; if not, she must first find out how to get down and let the water
// out.
void _36_Nest::module_10() {
  write({
      backdrop(kSewerFloor, kWell, 2),
      music("m_心跳声"),
      tell("井里灌满了水。那条白裙子浮了上来，在水面上缓缓地打转。"),
      say(Lead, wellDrained() ? "又灌满了。照看守室墙上的图把水放掉，再去看看井壁。"
                              : "钥匙沉在水底。得找到下井的路，再弄清楚怎么把水放掉。"),
  });
  // The coin drifts over once. When she has it, the scene closes here with the same black screen
  // and clear() that the long path writes for itself.
  if (taken(items::kChipCoin)) return write({pic("黑屏"), clear()});
  write({
      music("clear"),
      say(Lead, "有个小东西从她手边漂过来了。……是给我的吗？"),
      gain(items::kChipCoin),
      pic("黑屏"),
      clear(),
      say(Lead, "赌桌上用的筹码。又薄又硬，边缘有一道拧过东西的豁口。"),
      say(Lead, "她拿这个当螺丝刀。3号仓的排气扇上，正好有四颗螺丝。"),
  });
}

// Sends her to cell 1 with the silver ring, although tryKey() opens nothing with it and merely
// counts the tries there. Her hope is what sets up the discovery in module_18 that the locks were
// changed.
void _36_Nest::module_31() {
  write({
      music("m_高兴2"),
      say(Lead, "终于拿到了。谢谢你，替我们守了这么久。"),
      move(1),
      say(Lead, "从看守室去走廊，先救小胖。1号仓的门，一把一把试过去。"),
  });
}

void _36_Nest::module_17() {
  write({
      move(1),
      say(Lead, "……谁？谁在叫我？"),
      tell("笃，笃，笃。像是有人在用指尖轻轻敲着玻璃——是镜子那边。"),
  });
}

// Mirrors module_9: the hook puts her back in the ordinary sewer, opens its manhole passages and
// holds those of the mirror side, again before the screen turns black. The closing line matters
// for play, because the gold keys set off the alarm until the shard has been read.
void _36_Nest::module_16() {
  write({
      say(Lead, "镜子里只有我。……这个手印，是你在叫我吗？"),
      pic("莫莉雅镜像"),
      say(Lead, "你指着那块碎片，是想告诉我什么？等等，别走——"),
      hook(),
      pic("黑屏", AtOnce),
      clear(),
      music("m_心跳声"),
      say(Lead, "水声回来了。"),
      say(Lead, "也不冷了。这里是原来的那条下水道。"),
      move(1),
      say(Lead, "墙上的缝不见了，砖缝里的青苔，少说也长了好几年。"),
      say(Lead, "白裙子，长头发……镜子里的人，就是井底的那个女孩。"),
      tell("一阵寒意爬上脊背。从一开始，就是她在领路。"),
      say(Lead, "回镜子那儿，把碎片取下来，翻过来看看。三间仓各用几号钥匙，她一定写在了背面。"),
  });
}

}  // namespace merrowin
