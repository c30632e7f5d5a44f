/*
 * Shows papers and pictures that carry clues: talismans, a Morse table, a disc of hexagrams and a
 * wall of portraits. The talisman follows from the room alone, while the disc and the portraits
 * keep their clues in saved state and hand them out through current() and code(). The portraits'
 * order and code are drawn at random when the object is made. Their code is then revealed in the
 * close-up with a key, once the plot allows it.
 */
#include "miti/scenery/documents.h"

#include <algorithm>
#include <array>

#include "core/text.h"
#include "item/wpl.h"
#include "juqing/plot.h"
#include "miti/greeter.h"
#include "shell/main_screen.h"
#include "world/room.h"

namespace merrowin {
namespace {

// A group of two rooms leaves its third entry at 0, which works as long as no room has that
// number.
struct Talisman {
  std::string_view inscription;
  std::array<int, 3> rooms;
};
constexpr Talisman kTalismans[] = {{"钗钏金", {115, 116}}, {"桑柘木", {126, 157}},      {"天河水", {133, 136, 138}},
                                   {"大驿土", {143, 144}}, {"大溪水", {151, 152, 153}}, {"佛灯火", {161, 163}}};

std::optional<int> talismanHere() {
  for (int group = 0; group < std::ssize(kTalismans); ++group) {
    if (std::ranges::count(kTalismans[group].rooms, Room::room) > 0) return group;
  }
  return std::nullopt;
}

constexpr std::string_view kHexagramNames =
    "乾 坤 屯 蒙 需 讼 师 比 小畜 履 泰 否 同人 大有 谦 豫 随 蛊 临 观 噬嗑 贲 剥 复 无妄 大畜 颐 大过 坎 离 咸 恒 "
    "遁 大壮 晋 明夷 家人 睽 蹇 解 损 益 夬 姤 萃 升 困 井 革 鼎 震 艮 渐 归妹 丰 旅 巽 兑 涣 节 中孚 小过 既济 未济";
constexpr int kPeace = 11;
constexpr int kBlinkFrames = 10;

constexpr std::string_view kWriters[] = {"莎士比亚", "托尔斯泰", "雨果", "狄更斯", "爱伦·坡", "马克·吐温"};
constexpr int kPortraits = std::ssize(kWriters);
// The portraits are 0 to 5, so the hints are choice 6 and frame 7.
constexpr int kHintPage = kPortraits;
constexpr std::string_view kSigns = "!@#$%^";
constexpr int kCodeLength = 3;

}  // namespace

// Group 0 is on frame 2, group 1 on frame 3 and so on; without a group, -1 + 2 gives frame 1.
void _11_Nayin_zf::showMiti() {
  // Frame 1 is a blank slip.
  for (const Clip& slip : faces()) slip.gotoAndStop(talismanHere().value_or(-1) + 2);
}

void _11_Nayin_zf::solve(Point at) {
  if (zt != 0 || !area().visibleAndHit(at)) return;
  if (const auto group = talismanHere()) {
    say("门上贴着咒符，咒文写着“" + std::string(kTalismans[*group].inscription) + "”的字样。");
  }
}

void _93_MorseCode::solve(Point at) {
  const Click click = closeUp(at);
  if (click == Click::Opened) play("page");
  if (click == Click::Inside) say("摩斯电码表。");
}

_94_64Gua::_94_64Gua() : Miti(kIndex) {
  re = kPeace;
  // One entry more than there are hexagrams, so that a number is its own index; entry 0 stands for
  // no cell.
  re_arr = Value::filled(kHexagrams + 1, Plain);
  // `re` and this mark name the same cell and have to change together, since the label follows
  // `re` and the blinking follows the mark.
  re_arr.at(kPeace) = Current;
}

SavedShape _94_64Gua::savedShape() const {
  return {Shape::oneOf({Shut, Open}), Shape::integer(1, kHexagrams),
          Shape::list(kHexagrams + 1, Shape::integer(Plain, Marked))};
}

// Numbers count from 1 and the list from 0: 11 takes entry 10, which is 泰. The number has to lie
// between 1 and 64.
std::string _94_64Gua::gua(int number) { return std::string(text::split(kHexagramNames, ' ').at(number - 1)); }

void _94_64Gua::showMiti() {
  for (const Clip& disc : faces()) draw(disc);
  label().gotoAndStop(current());
}

void _94_64Gua::draw(const Clip& disc) const {
  disc.gotoAndStop(zt == Open ? 2 : 1);
  if (zt == Open) showItem();
  for (int number = 1; number <= kHexagrams; ++number) {
    const Clip cell = disc.part("b", number);
    if (re_arr[number] == Current) {
      // Each redraw starts the blinking anew at a random frame.
      cell.gotoAndPlay(Greeter::random(kBlinkFrames) + 1);
    } else {
      cell.gotoAndStop(re_arr[number] == Marked ? 2 : 1);
    }
  }
}

void _94_64Gua::solve(Point at) {
  // The name waits for an empty message line, so it does not push out a message that is still
  // showing.
  if (exploring() && label().visibleAndHit(at) && Main::messageLine().empty()) say("【" + gua(current()) + "】");
}

_100_Writer::_100_Writer() : Miti(kIndex) {
  // The index is the place on the wall and the value is the portrait that hangs there.
  re_arr = Value::listOf(Greeter::generatePermutation(0, kPortraits));
  re = Value::listOf(Greeter::rndOrderRange(text::characters(kSigns), kCodeLength)).join();
}

SavedShape _100_Writer::savedShape() const {
  const auto threeSigns = [](const Value& code) {
    // The signs take one byte each, so the size in bytes is their number.
    return code.text().size() == kCodeLength && code.text().find_first_not_of(kSigns) == std::string::npos;
  };
  return {Shape::integer(Hidden, Revealed), Shape::text().where(threeSigns),
          Shape::permutationOf(Value::listOf(Greeter::range(kPortraits)))};
}

void _100_Writer::showMiti() {
  const Clip cipher = area().find("t");
  cipher.field("tt").setText(code());
  // The code is in the field even while hidden. Alpha conceals it but leaves the clip in place,
  // where solve() tests the click that reveals it.
  cipher.setAlpha(revealed() ? 1 : 0);
  for (int place = 0; place < kPortraits; ++place) spot().find("p", place).gotoAndStop(re_arr[place].integer() + 1);
}

void _100_Writer::solve(Point at) {
  const Click click = closeUp(at);
  if (click == Click::Opened) choose(at);
  if (click != Click::Inside) return;
  if (select) say(select == kHintPage ? "" : std::string(kWriters[*select]) + "的画像");
  // The key is used up only when all of this holds: still hidden, a click on the code, the key in
  // hand and the plot far enough.
  if (revealed() || !area().find("t").hit(at) || !holding(items::kKeyOfPain) || !ff_re()) return;
  Wpl::sub_now_item();
  zt = Revealed;
  showMiti();
  say("发现了什么……", "on");
}

void _100_Writer::choose(Point at) {
  // Turns the place into its portrait: if place 0 holds 4, the choice is 4, the close-up shows
  // frame 5 and the caption names 爱伦·坡.
  if (const auto place = firstHit(spot(), "p", kPortraits, at)) select = re_arr[*place].integer();
  if (spot()["tips"].hit(at)) select = kHintPage;
  // A click on the bare rail shows the last choice again, so that the caption always fits the picture.
  if (select) area().gotoAndStop(*select + 1);
  showMiti();
}

// One of the three scenes is enough.
bool _100_Writer::ff_re() { return Main::plot(12).seen(6) || Main::plot(22).seen(6) || Main::plot(32).seen(8); }

}  // namespace merrowin
