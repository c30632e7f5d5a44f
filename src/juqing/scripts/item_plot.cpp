/*
 * Plays the short scenes around the party's supplies and its condition. trigger() picks a scene
 * from an item that is to be used, a click on the bench or exhaustion, and build() turns its
 * number into entries. After a jump(), branch() reads `select` and goes on to the next scene; at a
 * hook(), setValue() applies the effect, so a refusal is simply written without one. The eater or
 * patient is found through `arr`, which setSelect() must have filled before. A coin throw is
 * finished by watchCoins(), frame by frame.
 */
#include "juqing/scripts/item_plot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/text.h"
#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/screenplay.h"
#include "miti/greeter.h"
#include "miti/miti.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"

namespace merrowin {

using namespace screenplay;

namespace {

/// Its `re_arr` keeps the last sums thrown, which are its code.
constexpr int kDivinationBox = 105;
constexpr int kSumsKept = 6;
constexpr int kBlankSide = 2;
constexpr int kInscribedSide = 3;
/// The marks on the wall follow 玲珑's headache.
constexpr int kWallMarks = 72;

constexpr double kTooFullToEat = 70;
constexpr double kWorstPain = 100;
constexpr double kPowerAfterRest = 30;

double toTenth(double value) { return std::round(value * 10) / 10; }

Clip coin(int k) { return Main::MC["ck.mc.mc"].part("b", k); }

void showHeadache() {
  Plot::show_change();
  Main::miti(kWallMarks).showMiti();
}

}  // namespace

_5_ItemPlot::_5_ItemPlot() : Plot(kItemUse, kFoodFound) {}

void _5_ItemPlot::trigger(Point at) {
  // Reading and clearing the flag in one step lets one request start one scene. It comes before
  // the check of Main::zt, so an item can also be used in a state other than Exploring.
  if (std::exchange(Wpl::tips, false)) return startUse();
  if (Main::zt != Main::Exploring) return;
  // The doctor never rests, and she alone can work at the bench.
  if (Line::index == Linglong) {
    if (!Wpl::selected() && Main::view().find("m60_4").hit(at)) start(kBench);
  } else if (f_tired() != -1 && unseen(kRest)) {
    js = f_tired();
    Sounds::f_bgm(Sounds::kClear);
    start(kRest);
  }
}

void _5_ItemPlot::startUse() {
  const std::string& link = Wpl::inspected()->link;
  if (link == items::kind::kCoins) return start(kCoinsReady);
  start(link == items::kind::kFood ? kWhoEats : kWhoTakesMedicine);
  skipOpening();
}

void _5_ItemPlot::build(int scene) {
  switch (static_cast<Scene>(scene)) {
    case kWhoEats: return write({tell("【打算让谁食用？】"), setSelect(), jump()});
    case kEating: return writeMeal();
    case kWhoTakesMedicine: return write({tell("【打算让谁服用？】"), setSelect(), jump()});
    case kTakingMedicine: return writeMedicine();
    case kRest: return writeRest();
    case kBench: return write({tell("【打算配制什么药剂？】"), jump()});
    case kFirstRecipes: return write({choice({"止痛药", "稀硫酸", "醋酸", "下一页"}), jump()});
    case kSecondRecipes: return write({choice({"止血剂", "解毒剂", "麻醉剂", "上一页"}), jump()});
    case kFirstRecipeFailed:
    case kSecondRecipeFailed: return write({tell("缺少" + missing_ + "。")});
    case kCompounded: return write({pic("黑屏"), dots(1), clear(), hook(), tell("【配制成功！】")});
    case kCoinsReady:
      return write({tell("【三个铜板已就绪，要进行占卜吗？】"), choice({"开始占卜", "取消占卜"}), jump()});
    case kCoinsThrown: return write({choice({"继续占卜", "结束占卜"}), jump()});
    case kCoinRules:
      return write({
          tell("【占卜时，把三个铜板一起抛出。】"),
          tell("【有字的一面记作3，无字的一面记作2。】"),
          tell("【三个数加起来，就是这一次所得的爻数。】"),
          tell("【连抛六次，按先后记下，便成一卦。】"),
          jump(),
      });
    case kFoodFound:
      return write({
          say(Daming, "等等，这个包装……是吃的！"),
          say(Daming, "先收好。饿着肚子，可跑不出这种地方。"),
      });
  }
}

void _5_ItemPlot::branch() {
  switch (index) {
    case kWhoEats: return continueWith(kEating);
    case kWhoTakesMedicine: return continueWith(kTakingMedicine);
    case kBench: return continueWith(kFirstRecipes);
    case kFirstRecipes:
    case kSecondRecipes: return compound();
    case kCoinRules: return continueWith(kCoinsReady);
    case kCoinsReady:
    case kCoinsThrown:
      if (select == 1) return throwCoins();
      Sounds::f_sound("off");
  }
}

void _5_ItemPlot::setValue(int /*argument*/) {
  switch (index) {
    case kEating: return eat();
    case kTakingMedicine: return takeMedicine();
    case kRest: return restParty();
    default: return handOverProduct();
  }
}

Entry _5_ItemPlot::setSelect() {
  // `arr` is a copy, so cutting it to the number of choice lines leaves the party itself alone.
  // Names and numbers share one order: with `select` at 2, chosen() answers arr[1].
  arr = getRanks();
  if (std::ssize(arr) > Main::kChoiceLines) arr.resize(Main::kChoiceLines);
  std::vector<std::string> names;
  for (const int member : arr) names.push_back(fullName.at(member));
  return choice(names);
}

void _5_ItemPlot::writeMeal() {
  // At exactly 70 Daming still eats. Above it the scene has no hook(), so eat() does not run and
  // the food is not used up.
  if (chosen() != Daming || power.at(Daming) <= kTooFullToEat) return write({hook()});
  write({
      say(Daming, "我？我还不饿……真的，刚才那不是我的肚子在叫。"),
      say(Daming, "留着吧，谁知道还要在这儿待多久。"),
      tell("【大明咽了咽口水，把干粮推了回来。】"),
  });
}

// Below 65 a meal multiplies stamina by 1.5, up to 70; from 65 on it adds 5. So 40 becomes 60, 50
// would be 75 but stops at 70, and 65 becomes 70.
double _5_ItemPlot::rePower(int character) {
  constexpr double kHungry = 65;
  constexpr double kSnack = 5;
  double& stamina = power.at(character);
  const double before = stamina;
  stamina = toTenth(before < kHungry ? std::min(before * 1.5, kTooFullToEat) : before + kSnack);
  show_change();
  return toTenth(stamina - before);
}

void _5_ItemPlot::eat() {
  const int eater = chosen();
  Wpl::subItem(Wpl::ck_item);
  const double gain = rePower(eater);
  write({tell(name.at(eater) + "食用了" + Wpl::inspected()->highlightedName() + "，体力恢复" + text::number(gain) +
              "%，当前体力值" + text::number(power.at(eater)) + "，体能状态" + show_powerLevel(eater))});
}

void _5_ItemPlot::writeMedicine() {
  const std::string& patient = name.at(chosen());
  if (pain.at(chosen()) == kUntracked) return write({tell(patient + "不需要服用这个药物。")});
  write({hook(), tell(patient + "服用了" + Wpl::inspected()->highlightedName() + "，头痛症状缓解。")});
}

void _5_ItemPlot::takeMedicine() {
  Wpl::subItem(Wpl::ck_item);
  pain.at(chosen()) = 0;
  showHeadache();
}

void _5_ItemPlot::writeRest() {
  // Decided before restParty() clears the pain, so the closing line still speaks of the headache
  // that the scene began with.
  const bool headache = pain.at(js) > kWorstPain;
  write({
      music("m_心跳声"),
      say(js, headache ? "唔……头像要裂开一样……" : "呼……呼……腿抬不起来了……"),
      say(js, headache ? "不行，连路都看不清了。" : "得坐一会儿，就一会儿。"),
      tell("【" + name.at(js) + (headache ? "感到头痛欲裂" : "感到非常疲劳") + "，需要休息。】"),
      pic("黑屏"),
      hook(),
      dots(1),
      clear(),
      tell("【休息片刻，" + name.at(js) + (headache ? "的头痛程度" : "的疲劳程度") + "有所缓解。】"),
  });
}

void _5_ItemPlot::restParty() {
  ++rest;
  if (f_tired() != -1) {
    for (const int member : getRanks()) {
      // Lifts stamina to at least 30 and never lowers it: 12 becomes 30, 55 stays 55.
      if (power.at(member) != kUntracked) power.at(member) = std::max(power.at(member), kPowerAfterRest);
      if (pain.at(member) != kUntracked) pain.at(member) = 0;
    }
  }
  showHeadache();
  Sounds::f_sound("on");
  // Makes the scene count as unseen again, so that trigger() can force another rest later.
  done.at(kRest) = 0;
}

void _5_ItemPlot::throwCoins() {
  int sum = 0;
  for (int k = 0; k < kCoins; ++k) {
    bu.at(k) = kBlankSide + Greeter::random(2);
    sum += bu.at(k);
    coin(k).gotoAndPlay(1);
  }
  // Three coins of 2 or 3 give a sum from 6 to 9, for example 3 + 2 + 3 = 8. The oldest sum stands
  // first and is dropped once six are kept, so the list holds the last six throws in order.
  Value::List& sums = Main::miti(kDivinationBox).re_arr.editList();
  if (std::ssize(sums) >= kSumsKept) sums.erase(sums.begin());
  sums.emplace_back(sum);

  continueWith(kCoinsThrown);
  zt = State::Busy;
  coinWatcher_ = Main::MC.onFrame([this] { watchCoins(); });
}

void _5_ItemPlot::watchCoins() {
  // Asking coin 0 is enough, since throwCoins() starts all three together. Each coin then stops on
  // the face already drawn in `bu`, and only now is the choice shown.
  if (coin(0).label() != "占卜结束") return;
  for (int k = 0; k < kCoins; ++k) coin(k).gotoAndStop(bu.at(k) == kInscribedSide ? "正" : "反");
  Sounds::f_sound("on");
  coinWatcher_.reset();
  showNote();
}

}  // namespace merrowin
