// The hints of the offices, the mansion and the hospital.

#include "juqing/screenplay.h"
#include "juqing/scripts/miti_plot.h"

namespace merrowin {

using namespace screenplay;

namespace {

// The knocking and the clue about the order need LingZi, who speaks in them. Without her in the
// party the scene ends after the two opening entries, which only describe the bricks.
Entries hollowBricks() {
  Entries entries{say(Xiaoyu, "这面墙上有六块砖，两排，一排三块，颜色和别的不太一样……"),
                  tell("砖缝里没有灰浆，像是后来才嵌进去的。")};
  if (!Plot::inParty(LingZi)) return entries;
  entries.insert(entries.end(), {
                                    say(Xiaoyu, "对不起，我敲一下哦。"),
                                    sound("敲墙"),
                                    tell("咚。"),
                                    sound("敲墙"),
                                    tell("咚。声音发空。"),
                                    sound("敲墙"),
                                    tell("咚。这一块也是空的。"),
                                    say(LingZi, "六块。都是空心的。乱敲没用，得有先后。"),
                                    say(LingZi, "先后不在墙上。找一样也分两排、一排三格的东西。"),
                                });
  return entries;
}

}  // namespace

Entries _4_MitiPlot::xiaoyuThinks(int scene) {
  switch (scene) {
    case 8:
      return {
          say(Xiaoyu, "是个包裹，没有写收件人。"),     say(Xiaoyu, "对不起，我就拆开看一眼……"),
          tell("封条缠了七八层，指甲根本抠不动。"),    say(Xiaoyu, "包得这么严，是怕里面的东西跑出来吗？"),
          say(Xiaoyu, "得找个带尖的东西。钥匙也行。"),
      };
    case 9:
      return {
          say(Xiaoyu, "四张扑克牌，上面标着北、东、南、西。"),
          say(Xiaoyu, "会议室那个罗盘，四个方向上刻的是罗马数字。"),
          say(Xiaoyu, "I是一，也就是A。XI是J，XII是Q。"),
          say(Xiaoyu, "把方向对上，数字换成牌就好了吧。"),
      };
    // Each digit on the bank card is first translated back through the table. A group that then
    // matches no key is read backwards, so 1234 would be tried as 4321. The four keys are pressed
    // in the order of the groups on the card.
    case 10:
      return {
          say(Xiaoyu, "“凭卡上四组号码领取”。九个键，每个键上都印着一个四位数。"),
          say(Xiaoyu, "银行卡上正好有四组数，可是一组也对不上。"),
          say(Xiaoyu, "储藏室墙上那张“卡号加密对照表”……卡上的号码，是加密过的！"),
          say(Xiaoyu, "对不起啦，银行卡。我照着表，把你的每个数字换回原来的。"),
          say(Xiaoyu, "表上还说，顺写倒写是同一个键。换回来对不上的，就倒过来读。"),
          say(Xiaoyu, "四组号码，照卡上的先后，按四个键。"),
      };
    case 11:
      return {
          say(Xiaoyu, "棺、棺材先生？对不起，您正好挡在1号电梯门口……"),
          say(Xiaoyu, "盖子上凹进去一个人形，头、两只手、两只脚和身子。"),
          say(Xiaoyu, "是要我拿娃娃身上的一块放进去，您才肯挪一挪吧？"),
          say(Xiaoyu, "放好了，再推您一把。"),
          say(Xiaoyu, "等您让开了，我空着手再来，把那一块取回去。说好了哦。"),
      };
    case 12:
      return {
          say(Xiaoyu, "把一样的图形连起来……看着什么都不像。"),
          say(Xiaoyu, "啊，把头歪过去四十五度，连线就成数字了！"),
      };
    case 25: return hollowBricks();
    default: return {};
  }
}

Entries _4_MitiPlot::lingZiThinks(int scene) {
  switch (scene) {
    case 1:
      return {say(LingZi, "棺材。盖上有个人形的凹槽。"),
              say(LingZi, "头一个，手两只，脚两只，身子一个。六处。放一块试试。"), clear()};
    // Five points of the star already have their letters; the missing L completes SAMPLE, one
    // letter for each of the six points.
    case 2:
      return {
          say(LingZi, "六角星。不亮。"),
          say(LingZi, "六个角，六个字母的位置。"),
          tell("墙上有一道暗格，凌紫把它推开了。"),
          say(LingZi, "S、A、M、P、E。"),
          say(LingZi, "五个。少一个L。"),
          say(LingZi, "L是我。"),
          say(LingZi, "得找一样写着L的东西给它。"),
          clear(),
      };
    case 3:
      return {
          tell("长桌尽头，立着一支人形的蜡烛。"),
          say(LingZi, "十二把椅子。一支蜡烛。"),
          tell("它双手捧着一个小小的骷髅。"),
          say(LingZi, "火是刚点的。蜡还没流到桌上。"),
          say(LingZi, "点火的人，走了不到五分钟。"),
          tell("烛焰朝她这边偏了偏。"),
          say(LingZi, "没有风。"),
          say(LingZi, "字条说，烛火会照出真意。"),
          say(LingZi, "只让纸靠近。手不要。"),
      };
    // Both hintOfXiaoyu() and hintOfLingZi() can lead here through hintAtMansionDials(), so the
    // dialogue has to work from either side. The factory setting 2, 0, 1, 3, 1 adds up to the 7
    // that is spoken. Scene 27 starts from the same five digits, so the two scenes must change
    // together.
    case 26:
      return {
          say(LingZi, "拨盘一开始停在二、零、一、三、一。"),
          say(Xiaoyu, "外壳上也打着这几个数，是出厂的设置吧。"),
          say(LingZi, "加法机的第一行，画着同样的拨盘。"),
          say(Xiaoyu, "那就是要把这五个数填进去？"),
          say(LingZi, "对。它们的和是七。"),
          say(Xiaoyu, "可是这扇门还有第二道锁……"),
          say(LingZi, "旁边有张纸条。五个字。"),
          say(Xiaoyu, "叁、伍、壹、肆、贰。直接拨上去，不对啊。"),
          say(LingZi, "不是位置。是别的。"),
          say(Xiaoyu, "对不起，我想不出来。"),
          say(LingZi, "不用道歉。先去试加法机。"),
      };
    // The slip 3, 5, 1, 4, 2 gives steps, not positions. Counted upwards from 2, 0, 1, 3, 1, the
    // dials end at 5, 5, 2, 7, 3.
    case 27:
      return {
          say(LingZi, "懂了。"),
          say(Xiaoyu, "诶，这么快？"),
          say(LingZi, "纸条写的不是停在哪，是走几步。"),
          say(Xiaoyu, "从出厂的二、零、一、三、一开始？"),
          say(LingZi, "第一个走三步，第二个走五步。往下一样。"),
          say(Xiaoyu, "你真的只有十三岁吗……"),
      };
    default: return {};
  }
}

Entries _4_MitiPlot::linglongThinks(int scene) const {
  switch (scene) {
    case 20:
      return {
          say(Linglong, "墙上有一个烧灼出来的六角星。"),
          say(Linglong, "创缘整齐，不是意外。"),
          tell("她把手背贴上去，墙是温的。"),
          say(Linglong, "三十七度上下。和人一样。"),
          say(Linglong, "六个角各有一簇火苗的记号，可以拨动。"),
          say(Linglong, "资料室的书里，或许有它们正确的朝向。"),
          say(Linglong, "但那只能让它醒一半。"),
          say(Linglong, "正中有个凹处，在等一样东西。"),
          say(Linglong, "说得好听是钥匙，说得准确是供品。"),
          say(Linglong, "先记下。别用自己去试。"),
      };
    case 21: {
      Entries entries{
          say(Linglong, "一口棺材，堵在手术室的门前。顺序倒是没错。"),
          tell("她用肩膀顶了顶，棺材纹丝不动。"),
          say(Linglong, "盖子上缺一个人形。六处，都是齐着关节断开的。"),
      };
      // The comparison with the star on the wall makes sense only to a player who has had scene
      // 20, so it is added only then. This query is also why the method cannot be static like the
      // other two here.
      if (seen(20)) {
        entries.insert(entries.end(), {say(Linglong, "和墙上那个六角星一样，它也在等供品。"),
                                       say(Linglong, "六个角，六块肢体。不会是巧合。")});
      }
      return entries;
    }
    // She takes the card out in this scene, which is why hintOfLinglong() offers it only once that
    // item has been taken. Two columns of three knobs match the six hearts on the card.
    case 22:
      return {
          say(Linglong, "六颗心形的旋钮，两列三行。"), tell("她取出那张扑克牌，举到锁旁边。"),
          say(Linglong, "红心六。排列完全一致。"),     say(Linglong, "牌上的心尖，有的朝上，有的朝右，有的朝下。"),
          say(Linglong, "让角标在左上，再照着转。"),
      };
    // The number spoken is exact. There are 812,851,200 Latin squares of order 6, and fixing one
    // whole row divides that by 6! = 720, which leaves 1,128,960. It would no longer hold for
    // another grid size or another set of given cells.
    case 23:
      return {
          say(Linglong, "六乘六，每行每列，六种符号各一个。"),
          portrait(Annie),
          say(Annie, "这不就是数独吗？让开，我来。"),
          clear(),
          portrait(Daming),
          say(Daming, "只给了最后一行啊。这得有多少种填法？"),
          clear(),
          portraits({{Linglong}, {Annie}}),
          say(Linglong, "一百一十二万八千九百六十种。"),
          say(Annie, "……我突然不想来了。"),
          dots(1),
          portraits({{Linglong}, {Daming}}),
          say(Daming, "有几个格子角上，好像被人划了记号。"),
          say(Linglong, "十个。如果都是真的，就只剩一种。"),
          say(Daming, "那也得算到天亮。先找别的门吧？"),
          say(Linglong, "同意。暂缓处置。"),
          clear(),
      };
    // A symbol is pressed as often as it has separate pieces: twice for the exclamation mark,
    // three times for the percent sign, once for the hash.
    case 24:
      return {
          say(Linglong, "六个符号，每个都可以反复按。"),
          say(Linglong, "叹号是一竖一点，彼此不相连。"),
          say(Linglong, "百分号是三块，井号只有一块。"),
          say(Linglong, "像数骨折的碎片：断成几块，就按几下。"),
          clear(),
      };
    default: return {};
  }
}

}  // namespace merrowin
