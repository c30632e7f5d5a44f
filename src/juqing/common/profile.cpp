/*
 * Holds the fixed data of the character cards and turns a profile into the lines of text shown
 * there. profileOf picks the row and facts() formats its numbers, with zodiacSign deciding along
 * the way whether the birthday is known at all.
 */
#include "juqing/common/profile.h"

#include <array>

#include "juqing/cast.h"

namespace merrowin {

namespace {

using enum Profile::Sex;

// Character n is row n - 1, so the order must follow the numbers in cast, and a row put in the
// middle would shift all later ones. Rows that stop after the sex keep the defaults: numbers that
// read as unknown and an empty biography.
constexpr std::array<Profile, cast::kCount - 1> kProfiles{{
    {"苏钰", Female, 18, 0, 0, 0, 0,
     "刚毕业的寄宿生，由父亲独自带大。从小玩父亲出的寻宝谜题，养成了连标点也不放过的习惯。越是害怕，说话越有条理。"},
    {"安妮·桑柘子", Female, 16, 3, 27, 163, 45,
     "小有名气的偶像歌手，自称“本小姐”。每年生日前后都做同一个噩梦。对付恐惧的办法是先把它骂一顿。所有密码都设成生日"
     "。"},
    {"莫大明", Male, 22, 5, 27, 182, 100,
     "包子铺的学徒，业余帮人寻找走失的孩子。十年前从一座仓库里跑了出来，从此再没有丢下过任何人。早饭总是多买一份。"},
    {"朋小鱼", Female, 20, 4, 23, 0, 0,
     "投了八十七份简历才找到工作的实习生，撞到桌角也会道歉。看上去好欺负，认准的事却从不松口。"},
    {"凌紫", Female, 13, 12, 23, 166, 46,
     "校田径队的长跑选手，常被错认成高中生。话很少，习惯把台阶、脚步和心跳都数一遍，因此总是第一个发现不对劲。"},
    {"恩玲珑", Female, 24, 9, 10, 164, 48,
     "年轻的神经科医生，专治醒不过来的孩子。对病人和对自己都像在写病历。患有原因不明的头痛，走得越远，痛得越厉害。"},
    {"风衣人", Unknown, 0, 0, 0, 0, 0, "帽檐压得很低的高个子。六张照片的角落里都有这个身影，而照片前后相隔十年。"},
    {"索菲亚·安琪", Female, 0, 0, 0, 0, 0, "山中洋馆的小主人。人们只见过照着她的样子做的人偶，没有人见过她长大。"},
    {"殷颉·佛灯子", Female, 15, 4, 1, 163, 48,
     "初三学生，数学课代表，紧张时会默背质数。生在愚人节，所以格外讨厌别人不把她的话当真——答应过的事，一定做到。"},
    {"苏乾坤", Male, 0, 11, 12, 0, 0, "苏钰的父亲，喜欢钟表和机关。发短信从不打标点，有要紧的话，宁可编成谜题。"},
    {"布莉萝", Female},
    {"莉莉娅/玛格丽特/芭芙拉", Female, 0, 0, 0, 0, 0,
     "恩玲珑的三位护士。\n玛格丽特拿主意，芭芙拉出力气，莉莉娅跑腿。\n出事的那一夜，三个人谁也没有先走。"},
    {"莉莉娅", Female},
    {"芭芙拉", Female},
    {"玛格丽特", Female},
    {"小胖子/绿裙子/老乞丐", Unknown, 0, 0, 0, 0, 0,
     "从前在同一条街上出现过的三个人。路人每天从他们面前走过，没有谁问过他们的名字。"},
    {"大男孩", Male},
    {"小女孩", Female},
    {"老乞丐", Male},
    {"林易", Male, 0, 0, 0, 0, 0, "写字楼顶层那家公司的总裁。记得每一个应聘者的脸，却没有员工记得他的。"},
    {"莫莉佳", Female, 0, 6, 6, 164, 46, "双胞胎中的姐姐。家里的饭桌上，至今还给大姐莉雅留着一副碗筷。"},
    {"莫莉达", Female, 0, 6, 6, 166, 46, "双胞胎中的妹妹，比姐姐高两厘米。每路过一面镜子，都会多看一眼。"},
    {"唐玮辰", Male, 11, 2, 25, 140, 40,
     "小名大玮，个子却是全班最小的。第一次独自坐车就下错了站。一紧张就结巴，但看过一眼的东西都忘不了。"},
}};

constexpr Profile kYoungDaming{
    "莫大明（幼年）",
    Male,
    12,
    5,
    27,
    155,
    60,
    "六年级学生，外号小胖。被一瓶汽水骗上了车。一害怕就饿，一饿就说个不停，可交给他的事，哭着也会做完。"};

struct Month {
  int days;
  /// The sign that the month begins in, and its last day.
  std::string_view sign;
  int lastDay;
};

// Row 0 is January. February has 29 days because no year is given, so 29 February passes as a real
// day.
constexpr std::array<Month, 12> kMonths{{
    {31, "摩羯座", 19},
    {29, "水瓶座", 18},
    {31, "双鱼座", 20},
    {30, "白羊座", 19},
    {31, "金牛座", 20},
    {30, "双子座", 21},
    {31, "巨蟹座", 22},
    {31, "狮子座", 22},
    {30, "处女座", 22},
    {31, "天秤座", 23},
    {30, "天蝎座", 22},
    {31, "射手座", 21},
}};

std::string measure(int value, std::string_view unit) {
  return value > 0 ? std::to_string(value) + std::string(unit) : "未知";
}

}  // namespace

// The childhood profile is chosen before the table is read; other outfits share the character's
// one row. A number outside the table makes at() throw, 0 included, since -1 becomes a huge index.
const Profile& profileOf(int character, int outfit) {
  return character == cast::Daming && outfit == 2 ? kYoungDaming : kProfiles.at(character - 1);
}

std::string_view zodiacSign(int month, int day) {
  if (month < 1 || month > std::ssize(kMonths) || day < 1 || day > kMonths[month - 1].days) return "";
  // Past lastDay the next month's sign applies, and the remainder wraps December to January. 27
  // March is after the 20th, so index 3 gives 白羊座; 25 December gives 12 % 12 = 0, 摩羯座.
  return kMonths[day <= kMonths[month - 1].lastDay ? month - 1 : month % kMonths.size()].sign;
}

std::string Profile::facts() const {
  // Indexed by Sex, and the next array by AgeKind, so both must keep the order of the enums.
  constexpr std::array kSexes{"未知", "男", "女", "女（伪）"};
  constexpr std::array kAgeUnits{"岁", "岁（卒年）", "岁（外表）"};
  const std::string sign(zodiacSign(month, day));
  // A month or day of 0 yields no sign, and the whole birthday then reads 未知 instead of half a
  // date.
  const std::string birthday = sign.empty() ? "未知" : measure(month, "月") + measure(day, "日") + "（" + sign + "）";
  return std::string("性别：") + kSexes[sex] + "\n年龄：" + measure(age, kAgeUnits[ageKind]) + "\n生日：" + birthday +
         "\n身高：" + measure(height, "厘米") + "\n体重：" + measure(weight, "千克");
}

}  // namespace merrowin
