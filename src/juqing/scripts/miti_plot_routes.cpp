// The hints of the apartment, the hotel and the restaurant.

#include <string>

#include "item/ids.h"
#include "item/item.h"
#include "juqing/line.h"
#include "juqing/screenplay.h"
#include "juqing/scripts/miti_plot.h"
#include "shell/main_screen.h"
#include "world/dates.h"

namespace merrowin {

using namespace screenplay;

namespace {

/// A day as the time door spells it, YYYYMMDD, the way one says it.
std::string spelled(std::string_view date) {
  // Going through a number drops leading zeros: "20130907" becomes 2013年9月7日. std::stoi reads base
  // 10 by default, so "08" and "09" are not taken for octal. The date must have all eight digits,
  // since an empty or non-numeric part makes std::stoi throw.
  const auto part = [date](std::size_t from, std::size_t length) {
    return std::to_string(std::stoi(std::string(date.substr(from, length))));
  };
  return part(0, 4) + "年" + part(4, 2) + "月" + part(6, 2) + "日";
}

}  // namespace

Entries _4_MitiPlot::suYuThinks(int scene) const {
  switch (scene) {
    case 19:
      return {
          say(SuYu, "封面上的字，左半是红的，右半是蓝的。"),
          say(SuYu, "中间还有一条虚线。沿着它对折，两边正好重合。"),
          say(SuYu, "是镜子。红的那一半照过去，就成了蓝的。"),
          say(SuYu, "那么下面这几个数，也该照一照镜子再用。"),
      };
    // The mirror along the line from twelve to six turns hour h into 12 - h, so 9 becomes 3 and 8
    // becomes 4. The idea comes from scene 19; until that has been seen, only the remark about the
    // hands is given.
    case 28:
      if (!seen(19)) return {say(SuYu, "这座钟的指针，只肯在右半边走。")};
      return {
          say(SuYu, "这座钟的指针，只肯在右半边走。"),
          say(SuYu, "可乐谱上的钟点，都在左半边。"),
          say(SuYu, "把十二点到六点的连线当作镜子……"),
          say(SuYu, "九点就是三点，八点就是四点。一个一个照过去。"),
      };
    // Each group is a room's pinyin initials and a ring number from 1 to 4, counted from the
    // centre. KT with a 3 would mean the third ring of the living room's sector.
    case 30:
      return {
          tell("废纸上画着一个靶子，旁边是几组字母和数字。"),    say(SuYu, "KT、YT、NW……不像英文。"),
          say(SuYu, "是拼音的头一个字母。KT，客厅。"),           say(SuYu, "YT是阳台，NW是女儿的卧室，FW是父亲的。"),
          say(SuYu, "ZL走廊，FT饭厅。正好是这个家的六个房间。"), say(SuYu, "飞镖盘也分成六块，每块四环。"),
          say(SuYu, "字母是哪一块，数字是从中心数起的第几环。"), say(SuYu, "六组，六支镖。慢慢来，苏钰。"),
      };
    case 31:
      return {
          say(SuYu, "按键上的图案，每一个都是左右对称的。"),
          say(SuYu, "遮住左边一半……是字母。"),
          say(SuYu, "谱架上那张乐谱的标题，也正好是九个字母。"),
          say(SuYu, "照着标题的顺序，一个一个按。"),
      };
    // Four switches make one digit with the weights 8, 4, 2, 1, so sixteen switches hold four
    // digits; 6 is off, on, on, off. The two taped switches fix the first digit's 8 as off and its
    // 4 as on, so that digit lies between 4 and 7.
    case 17:
      return {
          say(SuYu, "天台门的配电盒。十六个开关，四个一组，底下标着八、四、二、一。"),
          say(SuYu, "对面墙上钉着一张卡片：配电编号，每一位拨四个开关。"),
          say(SuYu, "一组拨出一位数。拨上去的开关，底下的数加起来，就是那一位。"),
          say(SuYu, "最前面两个粘着胶布，一个关，一个开。它们本来就不用动。"),
          say(SuYu, "比如六，就拨上四和二，关掉八和一。照着编号，一组一组拨过去。"),
      };
    // The diary's day is built from dates::kPassage, so the spoken text follows the constant if it
    // changes. Six switches can show numbers from 0 to 63.
    case 18:
      return {
          say(SuYu, "“唱歌的人”。海报下面的六个开关，怎么扳都毫无反应。"),
          say(SuYu, "亮的是一，灭的是零。拼出来的数，跟着时间门上的年份变。"),
          say(SuYu, "日记里写着：" + spelled(dates::kPassage) + "，“唱歌的人来过”。"),
          say(SuYu, "把时间门拨到那一天，再回来看看海报。"),
          say(SuYu, "要是它说了日子和数，就把门拨到那天，再把那个数拨成二进制。"),
      };
    default: return {};
  }
}

Entries _4_MitiPlot::annieThinks(int scene) const {
  switch (scene) {
    case 13:
      return {
          say(Annie, "谁、谁把棺材立在别人门口啊！有没有教养！"),
          say(Annie, "盖子上凹下去一个人形，头、手、脚都分得开。"),
          say(Annie, "要我拿娃娃身上的一块来供你，你才肯让路，是吧？"),
      };
    case 14:
      return {
          say(Annie, "这个机顶盒，跟我房间里那台是一家的。"),     say(Annie, "只不过这台有六排按钮。显摆什么。"),
          say(Annie, "每排亮一顶王冠，挨得不对就变红。"),         say(Annie, "第一排还按不动……"),
          say(Annie, "先回去把我那台小的弄明白，道理肯定一样。"),
      };
    // This is the four queens problem. It has two solutions, with the crowns in columns 2, 4, 1, 3
    // or 3, 1, 4, 2 from the top row down, and the six-row box of scene 14 follows the same rule.
    case 15:
      return {
          say(Annie, "四排按钮，每排四个，合起来是一张棋盘。"), say(Annie, "四顶王冠，每行一顶，每列一顶。"),
          say(Annie, "斜着看过去，也谁都碰不着谁。"),           tell("安妮用手指在空中比了比。"),
          say(Annie, "哼，王后嘛，当然谁也不想看见谁。"),       say(Annie, "隔壁那台六排的，照这个规矩摆就是了。"),
      };
    case 16: {
      // Once the chip has been read, the last two lines refer to its worked example; otherwise
      // they spell the rule out. The first five digits and the last two are added as two numbers:
      // 1234567 gives 12345 + 67 = 12412.
      const bool chipRead = Main::item(items::kWoodenChip).re != -1;
      return {
          say(Annie, "桌上有张字条。字真丑。"),
          say(Annie, "“七个音，一段曲”。CDEFG，加号，AB。"),
          say(Annie, "音符怎么相加？又不是数学课。"),
          say(Annie, "……等等，卧室门的密码器上，显示的也正好是七位数。"),
          say(Annie, "一个音对一位：哆到嗦是前五位，啦和西是最后两位。"),
          say(Annie,
              chipRead ? "木片背面那七位数，就是这么拆开算给我看的。" : "前五位当一个数，后两位当一个数，加起来！"),
          say(Annie, chipRead ? "照着它，把密码器上的七位也算一遍。" : "开头要是零，也照样按上。少一位都不行。"),
      };
    }
    default: return {};
  }
}

Entries _4_MitiPlot::damingThinks(int scene) {
  switch (scene) {
    case 4:
      return {
          say(Daming, "灯笼上贴着灯谜：手握方向盘，打一英文单词。"),
          say(Daming, "这我熟啊，送了三年货。"),
          say(Daming, "握方向盘的，那不就是司机嘛。"),
          say(Daming, "司机，英文是……D、R、I、V、E、R。"),
          say(Daming, "六个字母。头一回觉得英语课没白上。"),
      };
    case 5:
      return {
          say(Daming, "树干是空心的，中间开着个上宽下窄的槽。像块西瓜……不对，像鞋跟。"),
          say(Daming, "要是有只高跟鞋，把鞋跟掰下来，插进去准合适。"),
          clear(),
      };
    case 6:
      return {
          say(Daming, "又是这个六角星。"),
          say(Daming, "边上一圈焦黑，像烤糊的饼。"),
          say(Daming, "……我见过它。"),
          say(Daming, "不是在这儿，是在梦里。"),
          say(Daming, "梦里它会亮，中间是一条路。"),
          say(Daming, "路那头有人喊我小胖。"),
          say(Daming, "十年没人这么喊我了。"),
          say(Daming, "现在它只亮了一半，像灶上没打着的火。"),
          say(Daming, "梦里是怎么弄的来着？"),
          say(Daming, "对了，中间放着一个娃娃。"),
          say(Daming, "不是整个的，是娃娃身上的一块。"),
          say(Daming, "找到那一块，放上去，路就该通了。"),
          say(Daming, "这一回，换我去开门。"),
      };
    // 25 December is written with 1, 2, 2, 5. The 2 counts once, so three tiles are struck, one
    // time each.
    case 7:
      return {
          say(Daming, "“圣诞节是哪一天？”这也算题？"),
          say(Daming, "十二月二十五，店里烤鸡半价，我能忘？"),
          say(Daming, "用到的数字是一、二、五。去隔壁，把写着这三个数的瓷砖各敲一下。"),
      };
    default: return {};
  }
}

Entries _4_MitiPlot::tileWriting() {
  // Both hintOfDaming() and hintOfAnnie() answer this scene, and Line::index decides between his
  // monologue and the long dialogue. For anyone else the list is empty.
  if (Line::index == Daming) {
    return {
        music("m_心跳声"),
        say(Daming, "瓷砖背面有字：“枪里还有一发”。"),
        say(Daming, "是拿指甲一点点抠出来的。"),
        tell("刻痕很新，粉末还沾在指尖上。"),
        say(Daming, "写字的人，是想让我用它，还是想让我躲开它？"),
    };
  }
  if (Line::index != Annie) return {};
  // The dialogue turns on a count: of nine chambers she saw only eight empty, because the ninth,
  // in line with the barrel, is hidden from behind. Both numbers must stay in step.
  return {
      music("m_心跳声"),
      say(Annie, "喂，大个子，你过来看。瓷砖背面有字。"),
      portraits({{Annie}, {Daming}}),
      say(Daming, "“枪里还有一发”……"),
      say(Annie, "什么枪？哪来的枪？"),
      say(Daming, "你先别慌。"),
      say(Annie, "我没慌！我声音本来就这么大！"),
      say(Daming, "你在宾馆的时候，见过枪没有？"),
      say(Annie, "……601的床头柜里，有一把。"),
      say(Daming, "你拿了？"),
      say(Annie, "我以为是玩具。它比玩具沉多了。"),
      say(Daming, "看过弹巢吗？"),
      say(Annie, "看过，是空的。九个洞，我数了两遍。"),
      clear(),
      pic("黑屏"),
      music("clear"),
      say(Annie, "不对。我只看见了八个。"),
      say(Annie, "还有一个，正对着枪管，从后面看不见。"),
      pic("手枪"),
      say(Daming, "也就是说，它一直是上着膛的。"),
      say(Annie, "我还拿它……指着镜子里的自己，摆过姿势。"),
      say(Daming, "没扣扳机就好。"),
      say(Annie, "写这行字的人，怎么会知道？"),
      say(Daming, "也许那一发，就是那个人留下的。"),
      pic("黑屏"),
      clear(),
      portraits({{Annie}, {Daming}}),
      say(Annie, "留给谁？"),
      say(Daming, "留给走投无路的人。可我们还有路。"),
      say(Annie, "枪不在我身上。它还在那个梦里。"),
      say(Daming, "那个房间，还回得去吗？"),
      say(Annie, "有那个六角星就回得去。"),
      say(Daming, "那就回去一趟，别让别人先捡着。"),
      say(Annie, "你走前面。"),
      say(Daming, "行，我肉厚。"),
      say(Annie, "……谢谢。这句不许记住。"),
      clear(),
      say(Annie, "回子梦境去。"),
  };
}

}  // namespace merrowin
