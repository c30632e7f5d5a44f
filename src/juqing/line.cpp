/*
 * Defines the table of endings and the return to the start of the story.
 */
#include "juqing/line.h"

namespace merrowin {

// now_ending holds a row number of this table, so moving a row changes what that number means. The
// six weighted rows come first and add up to 14. Bonuses count double in the score: 20 gives 40
// points, 8.5 gives 17.
const std::array<Line::Ending, Line::kEndingCount> Line::ending{{
    {3, "苏钰线·第二章", kChapterEnd, 20},
    {3, "安妮线·第二章", kChapterEnd, 18},
    {2, "Merrowin篇结局", kChapterEnd, 14},
    {2, "小鱼线·第一章", kChapterEnd, 18},
    {2, "凌紫线·第一章", kChapterEnd, 18},
    {2, "玲珑线·第一章", kChapterEnd, 20},
    {0, "", kSideEnd, 10},
    {0, "", kSideEnd, 10},
    {0, "", kSideEnd, 10},
    {0, "", kSideEnd, 10},
    {0, "", kSideEnd, 10},
    {0, "", kSideEnd, 10},
    {0, "艺术品结局", kBadEnd, 10},
    {0, "", kBadEnd, 10},
    {0, "笼中鸟结局", kBadEnd, 8},
    {0, "", kBadEnd, 10},
    {0, "", kBadEnd, 10},
    {0, "", kBadEnd, 10},
    {0, "彼岸花结局", kBadEnd, 7},
    {0, "名歌姬结局", kBadEnd, 8.5},
    {0, "美食家结局", kBadEnd, 3.5},
    {0, "企业家结局", kBadEnd, 5},
    {0, "富家女结局", kBadEnd, 4},
    {0, "蒲公英结局", kBadEnd, 7},
    {0, "钗钏金结局", kUnscored, 0},
    {0, "桑柘木结局", kUnscored, 0},
    {0, "天河水结局", kUnscored, 0},
    {0, "大驿土结局", kUnscored, 0},
    {0, "大溪水结局", kUnscored, 0},
    {0, "佛灯火结局", kUnscored, 0},
}};

// now_ending goes to -1, not 0, because 0 is a real row.
void Line::reset() {
  index = kPrologue;
  part = 0;
  now_ending = -1;
  lineChange = false;
  arr = Value::emptyList();
}

}  // namespace merrowin
