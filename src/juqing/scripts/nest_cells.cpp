// The warehouse's scenes in the three cells and the guard room, and the comings and goings of the two boys.

#include "juqing/screenplay.h"
#include "juqing/scripts/nest.h"
#include "world/room.h"

namespace merrowin {

using namespace screenplay;

namespace {

constexpr int kEvildoersUndone = 1;

}  // namespace

// Gives one slot per character, in the order of the list. An empty list would still write a
// portraits entry, which is why module_23 and module_28 test for companions first.
void _36_Nest::showPortraits(const std::vector<int>& characters) {
  std::vector<entry::Portrait> slots;
  for (const int character : characters) slots.push_back({character});
  write({portraits(std::move(slots))});
}

// With the silver ring in hand she brings the good news in place of the usual talk. The tape is
// handled apart from that, so a third visit yields it in either case.
void _36_Nest::module_27() {
  if (taken(items::kSilverRing)) {
    write({
        stopFastForward(),
        music("m_高兴2"),
        say(Lead, "小胖，你看，仓库的钥匙！我这就绕到走廊去开门。"),
        move(3),
        portrait(Daming),
        say(Daming, "真的？！我就在门边等着，一步也不挪！"),
        clear(),
    });
  } else {
    talkWhileSearching();
  }
  // The visit count alone would hand out the tape again if the scene ran twice while the count
  // stands at 3, hence the second test.
  if (visits() == kVisitWithTape && !taken(items::kPackingTape)) {
    write({
        stopFastForward(),
        dots(1),
        portrait(Daming),
        say(Daming, "那个圆的够出来了！不是大饼，是胶布。什么都能粘，给你！"),
        gain(items::kPackingTape),
        clear(),
    });
  }
}

/// Until he has the tape, each talk gives a reason to come back once more.
void _36_Nest::talkWhileSearching() {
  write({move(3), portrait(Daming)});
  // Having been at the open main door outranks the count: even on a first or second visit this
  // talk replaces the numbered one. The last branch then serves the third visit and later ones.
  if (seen(kMainDoorOpen)) {
    write({
        say(Daming, "姐姐，刚才走廊里的脚步声是你吧？我听见你走到大门口了。"),
        say(Lead, "嗯，去认了认路。"),
        say(Lead, "那扇门挺宽的，我们并排走都出得去。所以，等你一起。"),
        say(Daming, "……嗯！一起！"),
    });
  } else if (visits() == 1) {
    write({
        say(Daming, "姐姐！下面怎么样？有出口吗？"),
        say(Lead, "还在找。墙上有面缺了一角的镜子，总让我很在意。你这边呢？"),
        say(Daming, "门外没动静，一有我就敲。箱子才翻了一个，你下去转一圈再来吧。"),
    });
  } else if (visits() == 2) {
    write({
        say(Daming, "有发现！最里面的箱子后头，卡着一个圆圆的东西。"),
        say(Lead, "够得着吗？别光顾着翻，耳朵也要留一只给门外。"),
        say(Daming, "听着呢。就差一点点了，你再下去一趟，回来我准能弄到手！"),
    });
  } else {
    write({
        say(Daming, "你回来啦。每次井口一响，我就知道是你。"),
        say(Lead, "说过会回来的。外面还安静吗？"),
        say(Daming, "只有我的肚子在叫。放心，他们一回来，我马上敲井盖。"),
    });
  }
  // Ends each of the branches above, none of which removes the portrait itself.
  write({clear()});
}

void _36_Nest::module_11() {
  // One who gets here without the tape has reached a dead end, and is sent back for it.
  const auto nextStep = [&] {
    // Four outcomes from two items: without the tape she is sent to cell 1, and with it she thinks
    // of a doctor or of the stick. The stick is mentioned in both cases for as long as she lacks
    // it.
    if (!taken(items::kPackingTape))
      return taken(items::kStick) ? "先回1号仓，看看小胖翻到了什么。"
                                  : "不远处的地上扔着一根木棍，兴许用得上。先回1号仓，看看小胖翻到了什么。";
    return taken(items::kStick) ? "得尽快让她见到医生。" : "不远处的地上，扔着一根木棍。";
  };
  // The first meeting runs straight on into the close look. Later ones ask first; the answer to
  // put it off is handled in branch(), and the other one simply carries on below.
  if (starts(kGirl) == 1) {
    write({
        say(Lead, "3号仓，也从外面锁着。排气扇通着隔壁，可惜没东西拧螺丝。"),
        say(Lead, "……有呼吸声。这里有人！"),
        tell("一个穿绿裙子的女孩瘫坐在墙边，瘦得像一件挂在那里的衣服。"),
    });
  } else {
    write({
        tell("穿绿裙子的女孩仍旧靠在墙边，胸口微弱地起伏着。"),
        tell("要怎么做？"),
        choice({"靠近查看", "稍后再说"}),
        jump(),
    });
  }
  // nextStep() returns a plain character pointer, so the std::string around the first part is what
  // makes the plus sign join the two texts.
  write({
      backdrop(kGroundFloor, kCell3, 4),
      music("m_心跳声"),
      say(Lead, "你还好吗？听得见吗？我不是他们的人。"),
      tell(std::string("没有回答。她的额头烫得吓人。") + nextStep()),
      pic("黑屏"),
      move(1),
      clear(),
  });
  // Bridges the time between the girl's words in module_22 and the finding of the photo; once the
  // photo is taken the reminder stops.
  if (seen(kGirlSpeaks) && !taken(items::kPhoto)) {
    write({
        say(Lead, "她拼着最后一点力气，说的是“柜子下面”和“密码”。"),
        say(Lead, "就是她身边这个铁柜。看看底下的缝。"),
    });
  }
}

// Cells 1 and 2 can be opened in either order, so the line about who is left depends on whether
// Weichen is free: if he is, just cell 3 is named. The scene goes in through door 301 and out
// through 302, and Daming joins the party at the very end, after his portrait is cleared.
void _36_Nest::module_20() {
  write({
      crossTheDoor(kCell1Door),
      music("m_高兴1"),
      say(Lead, "莫大明同学，我从正门来接你了。"),
      say(Daming, "姐姐——！我就知道！我一秒钟都没怀疑过！……最多三秒。"),
      crossTheDoor(kCell1Door + 1),
      portrait(Daming),
      say(Daming, "哇，柱子上绑着的那个，不就是请我喝汽水的阿姨吗？你干的？"),
      say(Lead, "说来话长。"),
      tell("她三言两语讲完了经过，只略去了井底的那一段。"),
      say(Daming, "镜子里的姐姐……那她是好鬼。等出去了，包子也分她一个。"),
      say(Lead, seen(kWeichenFreed) ? "嗯。走之前，把3号仓也打开，大家一起去看看里面的女孩。"
                                    : "嗯。还有2号仓和3号仓，里面的人一个也不能落下。"),
      say(Daming, "听你的！这回走门，我肯定卡不住。"),
      clear(),
      addMan({Daming}),
  });
}

// Here the lead crosses just the way out, door 304, since the scene begins inside the cell.
// Weichen's name is learned in the talk and registered before he joins the party.
void _36_Nest::module_21() {
  write({
      say(Lead, "……有人吗？"),
      pic("唐大玮被囚禁"),
      music("m_心跳声"),
      say(Lead, "背带裤，脖子上挂着钥匙……是他，车站的那个孩子！"),
      pic("佛灯子和大玮1", FromWhite),
      music("clear"),
      pic("黑屏", AtOnce),
      say(Lead, "对不起，绕了点远路。来，把手给我。"),
      clear(),
      crossTheDoor(kCell2Door + 1),
      music("m_高兴1"),
      say(Lead, "有没有哪里疼？傍晚太匆忙，还没问你叫什么名字。"),
      portrait(Weichen),
      say(Weichen, "不、不疼。我叫唐玮辰，家里人叫我大玮。"),
      say(Weichen, "都怪我。要不是送我回家，姐姐也不会被抓……"),
      say(Lead, "该怪的是抓人的人。我们拉过钩的，这一趟还没送完呢。"),
      say(Weichen, "那、那个，我听见看守说，3号仓的姐姐偷看过大门的密码，怎么问都不肯交出来。"),
      say(Lead, "好耳朵。等人齐了，就从走廊开门进去看她。"),
      say(Weichen, "嗯！我跑得不快，可是看过的东西都记得住。我、我能帮上忙的。"),
      clear(),
      learnNames({Weichen}),
      addMan({Weichen}),
  });
}

// Once this scene has been seen, module_11 repeats the hint about the cabinet on later visits. The
// girl's last words are also what points to the photo, which leadThinks() then explains for the
// suit panel.
void _36_Nest::module_22() {
  write({
      say(Voice, "等……等一等……"),
      say(Voice, "门……开了？是莉雅……回来了吗……"),
      say(Lead, "她醒了！……是莉雅让我们来的。你别动，我们去叫警察和医生。"),
      backdrop(kGroundFloor, kCell3, 4),
      music("m_心跳声"),
      tell("女孩干裂的嘴唇颤抖着，像是笑了一下。"),
      say(Voice, "她说过……会回来开门的……我一直，替她藏着……"),
      say(Voice, "柜子……下面……大门的……密码……"),
      sound("摔倒"),
      pic("黑屏", AtOnce),
      music("clear"),
      say(Voice, "姐姐！姐姐，你醒醒啊！"),
      tell("没有回答。她还有呼吸，只是又昏了过去。——柜子下面。"),
      move(1),
      clear(),
  });
}

void _36_Nest::module_23() {
  write({
      pic("黑屏"),
      sound("确定"),
      tell("【正在读取U盘……找到一个文件：日记。】"),
      music("m_心跳声"),
      sound("page"),
      pic("罪证1", AtOnce),
      tell("3月9日。盘下了城郊的旧教堂。屋顶的十字架留着，谁会怀疑一个做善事的地方呢？"),
      sound("page"),
      pic("罪证2", AtOnce),
      tell("6月21日。这一季进了十一个，送走九个。越可怜的，讨得越多。名字不必记，编号就够了。"),
      sound("page"),
      pic("罪证3", AtOnce),
      tell("8月30日。七号莫莉雅偷了钥匙，钻下水道，掉进了井里。她喊了一夜。我说，谁也不许捞。"),
      sound("page"),
      pic("罪证4", AtOnce),
      tell("9月12日。锁全换了，接上了警报。今天又进三个，天亮发车。只是近来照镜子，总觉得背后有人。"),
      pic("黑屏"),
      clear(),
      sound("确定"),
      say(Lead, "账目、买家、每个孩子被送去了哪里……全在这个U盘里。"),
      move(1),
      say(Lead, "莫莉雅。我记住你的名字了。这个，我一定让它到警察手里。"),
      stopFastForward(),
      achievement(kEvildoersUndone),
  });
  // The diary and the achievement come in any case; the rest is for company. Alone, the scene
  // stops at the return, before front() would read an empty list.
  const std::vector<int> boys = companions();
  if (boys.empty()) return;
  write({move(5)});
  showPortraits(boys);
  // With both boys along, Daming is the one who asks, because he is first in the list. Weichen
  // gets his line when he is the sole companion.
  write({
      boys.front() == Daming ? say(Daming, "姐姐，电脑上写了什么？你的脸好白。")
                             : say(Weichen, "姐姐，上面写了什么？你、你的手在抖。"),
      say(Lead, "一本流水账，无聊得很。不过，警察叔叔会很爱看的。"),
      clear(),
      move(1),
      say(Lead, "（那些字，不该让小孩子看见。）"),
      say(Lead, "（今晚要做的噩梦已经够多了。这一个，我自己做就好。）"),
  });
}

// Sends the boys to wait before she climbs down, and module_29 brings the same ones back.
void _36_Nest::module_28() {
  const std::vector<int> boys = companions();
  // The list is taken once and used for both the record and subMan(). Leaving out the record would
  // take the boys from the party with nothing to tell module_29 whom to return.
  setWaiting(boys);
  write({say(Lead, "下面我一个人去。在走廊等我，别出声，我很快回来。")});
  if (!boys.empty()) {
    showPortraits(boys);
    if (boys.size() > 1) {
      write({say(Voice, "嗯！姐姐小心！", "众人")});
    } else if (boys.front() == Daming) {
      write({say(Daming, "反正我也下不去。我去盯着那个汽水阿姨。")});
    } else {
      write({say(Weichen, "好、好的。我数着数等你。")});
    }
    write({clear(), subMan(boys)});
  }
  // Comes after subMan(), so the boys have left the party before she goes through. Cell 1 gives
  // door 321 and cell 3 gives 323; any other room is taken to be the one with the hatch, door 317.
  write({crossTheDoor(Room::room == kCell1 ? kCell1ToSewer : Room::room == kCell3 ? kCell3ToSewer : kWellHatch)});
}

// Needs at least one boy waiting, since front() is read without a test for an empty list.
void _36_Nest::module_29() {
  const std::vector<int> boys = waiting();
  // Must follow the copy above. Clearing the record here keeps the same boys from being welcomed
  // back a second time.
  setWaiting({});
  showPortraits(boys);
  if (boys.size() > 1) {
    write({say(Voice, "姐姐回来了！", "众人")});
  } else if (boys.front() == Daming) {
    write({say(Daming, "报告，一切正常！就是你身上更臭了。")});
  } else {
    write({say(Weichen, "四百一十六……啊，姐姐！你真的很快就回来了。")});
  }
  write({addMan(boys), clear()});
}

void _36_Nest::module_35() {
  write({
      say(Daming, "姐姐，你看看这个洞，再看看我。"),
      say(Daming, "同样的亏，我不吃第二回。咱们还是从走廊绕吧。"),
  });
}

}  // namespace merrowin
