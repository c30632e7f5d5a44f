// The warehouse's scenes in the corridor: the key rings, the boss, the main door and both endings.

#include "juqing/screenplay.h"
#include "juqing/scripts/nest.h"
#include "world/room.h"

namespace merrowin {

using namespace screenplay;

namespace {

constexpr int kEscapeEnding = 2;
constexpr int kCageEnding = 14;

}  // namespace

/// Only an objective hangs on this scene.
void _36_Nest::module_1() {}

// Shared body of the four key pages. The lines after jump() are heard when tryKey() continues with
// no other scene, as with the silver ring. The labels have to match what keyPicked() compares: the
// two page turns word for word, the keys as a number followed by a sign.
void _36_Nest::keyPage(const std::vector<std::string>& lines) {
  write({choice(lines), jump(), sound("lock"), tell("没有效果。")});
}

// The question depends on now_item, so the ring and the door must be set before this page opens.
// Only this page asks; the next three go straight to the options, and paging back here asks again.
void _36_Nest::module_12() {
  write({tell(now_item == items::kGoldRing ? "金色的钥匙串上有10把钥匙。插错就会触发警报，要用哪一把？"
                                           : "银色的钥匙串上有10把钥匙，要试哪一把？")});
  // Four options to a page split the ten keys as 3, 2, 2 and 3, the middle pages giving up two
  // places to page turns. The four scenes must stay consecutive in the enum, because a page turn
  // continues with index + 1 or index - 1.
  keyPage({"1#", "2#", "3#", "下一页"});
}
void _36_Nest::module_13() { keyPage({"上一页", "4#", "5#", "下一页"}); }
void _36_Nest::module_14() { keyPage({"上一页", "6#", "7#", "下一页"}); }
void _36_Nest::module_15() { keyPage({"上一页", "8#", "9#", "10#"}); }

// tryKey() continues here after f_unlock() has accepted the gold key and the shard has been read,
// so the scene itself changes no door.
void _36_Nest::module_30() { write({sound("unlock"), tell("门锁解除。")}); }

// Opens both module_18 and module_34, and writes no clear() of its own.
void _36_Nest::rattleLock() {
  write({
      sound("lock"),
      tell("【咔。】"),
      sound("lock"),
      tell("【咔。】【咔、咔。】"),
      sound("lock"),
      tell("【咔。】【咔、咔。】【咔、咔、咔。】"),
  });
}

void _36_Nest::module_33() {
  // From the second look on, one reminder replaces the whole scene, choice included.
  if (starts(kMainDoorOpen) > 1) {
    return write({tell("门外就是自由。可她不会丢下小胖一个人走——先想办法打开1号仓。")});
  }
  // branch() has no case for this choice, so both answers lead into the same thoughts and she
  // stays. The last line follows the state of the well: before it has been drained it tells her to
  // let the water out, afterwards to fetch the keys.
  write({
      say(Lead, "这就是大门。旁边有密码盘，看来也得费一番……"),
      say(Lead, "……动了？"),
      music("m_高兴2"),
      tell("门只是虚掩着。两个急着喝酒的人，根本没有把它关严。"),
      say(Lead, "是外面的风。有青草的味道，还有虫子在叫。"),
      say(Lead, "只要迈出这一步，我就能回家了。可是……"),
      tell("她的手按在门上，却怎么也推不下去。"),
      music("clear"),
      pic("黑屏"),
      music("m_心跳声"),
      backdrop(kGroundFloor, kCell3, 1, FromWhite),
      backdrop(kSewerFloor, kWell, 2, FromWhite),
      music("clear"),
      pic("黑屏", AtOnce),
      say(Lead, "他们回来，发现少了一个人，会拿剩下的人怎么样？"),
      clear(),
      tell("要怎么做？"),
      choice({"跑了再说", "举棋不定"}),
      jump(),
      say(Lead, "跑出去报警，才是最聪明的办法。……冷静，算一算。"),
      say(Lead, "来的时候拐了十一个弯，车开了四十分钟。一路上没有一盏灯。"),
      say(Lead, "我摸黑走到有人的地方，最快也要天亮。而他们随时会回来。"),
      say(Lead, "他们什么都做得出来。等警察赶到，只会剩下空仓库和那口井。"),
      tell("她不敢再往下想了。"),
      move(2),
      say(Lead, "小胖就在那扇门后面，还竖着耳朵替我放哨。"),
      say(Lead, "算来算去，其实只是想给自己找个留下来的理由。"),
      say(Lead, wellDrained() ? "要走一起走。拿上井里的钥匙，打开1号仓。"
                              : "要走一起走。照看守室墙上的图把井水放掉，就能拿到钥匙。"),
  });
}

// Turns the story from the silver ring to the gold one: it explains why none of the old keys turn,
// and the woman locks the main door on her way in, which is what module_34 refers to later. It
// ends with the search of her pockets, and module_19 tells what is found.
void _36_Nest::module_18() {
  rattleLock();
  write({
      tell("她把剩下的钥匙挨个试了一遍。没有一把转得动。"),
      say(Lead, "怎么会……十把，全都不对？"),
      say(Lead, "锁芯是崭新的。对了，那两个人说过，“锁都换了”——"),
      sound("开门声2"),
      tell("【走廊尽头，大门被推开了。】"),
      say(Lead, "（有人来了！）"),
      say(Lead, "（来不及回下水道了。木箱后面，快！）"),
      pic("黑屏"),
      music("m_心跳声"),
      say(Voice, "门也不关。刀疤？大熊？"),
      say(Voice, "好哇，又灌黄汤去了。货要是少了一件，我拿你们两个顶数。"),
      pic("偷袭1"),
      tell("一个穿黄色套装的女人反手锁上大门，骂骂咧咧地朝这边走来。"),
      say(Lead, "（五步，四步……再往前，她就会看见看守室的门开着。）"),
      pic("偷袭2"),
      say(Lead, "（黄姐。那两个人怕的就是她，她是这里的头。）"),
      say(Lead, "（机会只有一次。手，别抖。）"),
      music("clear"),
      pic("偷袭3", FromWhite),
      say(Voice, "嗯？哪儿来的一股下水道味——"),
      pic("黑屏", AtOnce),
      sound("击打"),
      tell("【砰！】"),
      sound("击倒"),
      tell("【扑通。】"),
      dots(1),
      dots(2),
      dots(3),
      sound("拉链"),
      tell("【嘶啦——胶布被一圈一圈地扯开。】"),
      backdrop(kGroundFloor, kCorridor, 5),
      say(Lead, "还有气，只是晕过去了。胶布缠了十几圈，但愿撑得住。"),
      say(Lead, "她的衣袋鼓鼓的。搜一搜。"),
  });
}

// Prepares the player for the rule in tryKey(): with the gold ring a wrong number sets off the
// alarm, and so does a right one while the shard is unread. Hence the closing advice to go back
// and ask at the mirror. The ring is shown as a picture here; no gain() hands it over.
void _36_Nest::module_19() {
  write({
      music("m_高兴2"),
      say(Lead, "果然在她身上。"),
      say(Lead, "连自己的手下都信不过，钥匙只肯贴身带着。"),
      pic("钥匙串"),
      say(Lead, "金色的，也是十把，从1号编到10号。齿口还是新的。"),
      clear(),
      move(3),
      say(Lead, "井里那个女孩偷走钥匙以后，他们就把锁全换了。"),
      say(Lead, "银色的是旧的，这一串才是现在用的。"),
      move(2),
      say(Lead, "挨个试试……慢着，新锁都连着警报线，插错一把就全完了。"),
      say(Lead, "不能靠猜。这里的一切，镜子里的她都看着。回下水道问问她。"),
  });
}

void _36_Nest::module_34() {
  rattleLock();
  write({tell("大门被那个女人重新锁上了。想出去，只能解开门边的密码盘。")});
}

void _36_Nest::module_32() {
  write({say(Lead, "四行四列，一共十六个键。这会是什么密码？按一个试试。")});
  // The presses sit between her decision to try a key and her sum, which needs the five symbols
  // they reveal. Five to the sixteenth power is 152,587,890,625, the figure she gives in round
  // terms.
  write(panelPresses());
  write({
      say(Lead, "空白，再加四种花色。每格五种，十六格就是一千五百多亿种。"),
      tell("毫无头绪。在这里关得最久的人，也许知道些什么。"),
  });
}

// The caller plays these entries, so each hook() takes effect when it is reached and not while the
// list is being made. In this plot it arrives in the kPanel case, which steps the key once.
Entries _36_Nest::panelPresses() {
  constexpr int kPresses = 5;
  Entries entries;
  std::string beeps = "嘀";
  // The beeps grow after each round, so the first press has one and the fifth has five. The hook
  // stands before the text, which means the key has already changed when the beep is read.
  for (int press = 0; press < kPresses; ++press, beeps += "、嘀") {
    entries.insert(entries.end(), {hook(), tell("【" + beeps + "。】")});
  }
  return entries;
}

// The hook comes first so that the kAlarm case of setValue() starts the siren before the text
// speaks of it. This is a bad ending: gameOver() closes it, and nothing may be written after that.
void _36_Nest::module_24() {
  write({
      hook(),
      tell("【呜——呜——呜——】刺耳的警报声响彻了整座仓库。"),
      music("m_危险2"),
      say(Lead, "糟了！不该这样贸然去试的！"),
  });
  // Each boy reacts only if he is in the party, since the alarm can go off before either of them,
  // or just one, has been freed.
  if (searchRanks(Daming)) write({say(Daming, "姐姐！这么响，十里外都听得见啊！")});
  if (searchRanks(Weichen)) write({say(Weichen, "外、外面有车灯！他们回来了！")});
  // Read while the scene is being put together, so it reflects where she stood when the alarm went
  // off, before the moves written below.
  if (Room::cam == 1 || Room::cam == 3) write({move(2)});
  write({
      say(Lead, "得把它关掉。开关，电线，什么都行……"),
      say(Lead, "那个女人身上，说不定有遥控器！"),
      move(3),
      say(Voice, "小妹妹，是在找我吗？"),
      say(Lead, "（柱子上只剩下胶布。声音是从……背后——）"),
      music("clear"),
      pic("黑屏", AtOnce),
      sound("跌倒"),
      tell("【扑通。】"),
      dots(1),
      dots(2),
      dots(3),
      music("m_困惑"),
      pic("点天灯1"),
      say(Voice, "醒啦？这儿从前挂着教堂的大吊灯。这个位子，叫“点天灯”。"),
      sound("锁链"),
      pic("点天灯2"),
      say(Voice, "别往下看了。那两个小的，天没亮就上车了。胖的那个一直喊你，说你答应过他。"),
      sound("锁链"),
      pic("点天灯1"),
      say(Voice, "你不一样。你太聪明，送到哪儿我都不放心，只好留在身边。"),
      say(Voice, "往后每来一个新的，我就指给他看：瞧，这就是想飞的鸟。"),
      say(Voice, "听说你叫佛灯子，怎么吹也吹不灭？那就在上头，好好地亮着吧。"),
      pic("黑屏"),
      ending(kCageEnding),
      gameOver(),
  });
}

// Both boys have portraits and lines without any test for their presence, unlike in module_24, so
// the scene must not start unless both are in the party. It is the other way the story closes,
// with ending() before gameOver() as in the cage scene.
void _36_Nest::module_25() {
  write({
      move(1),
      music("m_高兴2"),
      say(Lead, "开了……大门开了！"),
      portraits({{Daming}, {Weichen}}),
      say(Daming, "天都快亮了！快跑快跑，叫警察来救绿裙子姐姐，然后吃包子！"),
      clear(),
      music("clear"),
      say(Voice, "站住。"),
      say(Lead, "——！"),
      pic("大姐头"),
      music("m_危险3"),
      say(Voice, "半卷胶布就想捆住我？小丫头，你那一棍子，还是心太软。"),
      say(Lead, "你们两个，慢慢往门口退。别回头。"),
      say(Voice, "电话已经打了，我的人五分钟就到。先从最小的这个开始——过来！"),
      pic("黑屏", AtOnce),
      sound("摔倒"),
      tell("【咚！】两个人重重地摔在了地上。"),
      dots(1),
      pic("搏斗1"),
      say(Voice, "松手！死丫头，你给我松手！"),
      say(Daming, "姐姐！我来帮你！"),
      say(Weichen, "不要……说好了一起回家的！"),
      say(Lead, "跑！别走大路，朝天亮的那边跑！小胖，你是哥哥，替我送他回家！"),
      say(Daming, "……你还欠我包子！你说话算数的！我马上带警察来！"),
      pic("搏斗2"),
      say(Lead, "（对，就这样。……什么嘛，小胖，你跑得不是挺快的吗。）"),
      pic("白屏"),
      say(Lead, "（莉雅，你看见了吗？门开了。这一次，有人出去了。）"),
      pic("白幕", AtOnce),
      pic("黑屏"),
      say(Narrator,
          "清晨，警察救出了仓里的女孩，也找到了莉雅。唯独殷颉，只留下一条红丝带。"
          "此后十年，大明每天都多买一份包子：那盏灯，是吹不灭的。"),
      ending(kEscapeEnding),
      gameOver(),
  });
}

}  // namespace merrowin
