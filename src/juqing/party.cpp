// The party: who is in it, their stamina and headache, and the windows that show them.

#include <algorithm>
#include <array>
#include <cmath>

#include "core/markup.h"
#include "core/text.h"
#include "item/wpl.h"
#include "juqing/plot.h"
#include "shell/main_screen.h"
#include "sl/settings.h"

namespace merrowin {

namespace {

struct Member {
  const char* name;
  const char* fullName;
  double stamina;
};

constexpr std::array<Member, cast::kCount> kCast{{
    {"???", "", Plot::kUntracked},
    {"苏钰", "苏钰", 35},
    {"安妮", "安妮", 50},
    {"大明", "莫大明", 65},
    {"小鱼", "朋小鱼", 80},
    {"凌紫", "凌紫", 90},
    {"玲珑", "恩玲珑", 80},
    {"风衣人", "风衣人", 100},
    {"索菲亚", "索菲亚·安琪", 100},
    {"殷颉", "殷颉", 50},
    {"乾坤", "苏乾坤", 100},
    {"布莉萝", "布莉萝", 50},
    {"医疗小队", "医疗小队", 100},
    {"莉莉娅", "莉莉娅", 50},
    {"芭芙拉", "芭芙拉", 100},
    {"玛格丽特", "玛格丽特", 100},
    {"", "", 100},
    {"", "", 100},
    {"", "", 100},
    {"", "", 100},
    {"林易", "林易", 100},
    {"莉佳", "莫莉佳", 100},
    {"莉达", "莫莉达", 100},
    {"玮辰", "唐玮辰", 50},
}};

struct Level {
  const char* letter;
  Color color;
};

constexpr std::array<Level, 6> power_zt{
    {{"F", 0x666666}, {"E", 0xff0000}, {"D", 0xff99ff}, {"C", 0xffcc00}, {"B", 0xffff00}, {"A", 0x00ff00}}};
constexpr double kStaminaPerLevel = 20;
constexpr double kExhausted = 20;
constexpr double kFullPain = 100;
constexpr double kDimmed = 0.6;
constexpr Color kLetterGround = 0x333333;
constexpr std::size_t kFirstRanks = 7;

/// Each stamina as the last charge left it. While it still has that value it shows with one decimal.
std::array<std::optional<double>, cast::kCount> charged;

/// A charge's result, always with one decimal.
std::string oneDecimal(double stamina) { return text::number(stamina) + (stamina == std::floor(stamina) ? ".0" : ""); }

// A character past the end of a short list reads as 0, which for ranks means kAbsent and for
// knowName not known.
int entryOf(const std::vector<int>& list, int character) {
  return character >= 0 && character < std::ssize(list) ? list[character] : 0;
}

// Growing fills the gap with zeros: setting 9 in a list of seven makes ten entries, with 7 and 8
// at 0.
void setEntry(std::vector<int>& list, int character, int value) {
  if (character >= std::ssize(list)) list.resize(character + 1);
  list[character] = value;
}

void drawWindow(const Clip& windows, int k, int character) {
  const Clip face = windows.part("mc", k);
  face.gotoAndStop(character + 1);
  const double light = character == Wpl::now_wpl ? 1 : kDimmed;
  face.setTint(light, light, light);
  face.find("mc.mc").gotoAndStop(Plot::now_dress.at(character));
  windows.part("r", k).setAlpha(std::max(0.0, Plot::pain.at(character)) / kFullPain);
  // showRanks hid the letter before this call, so leaving here keeps it hidden for an untracked
  // stamina.
  if (Plot::power.at(character) == Plot::kUntracked) return;
  const TextField letter = windows.field("t", k);
  letter.show();
  letter.setBackground(kLetterGround);
  letter.setHtml(Plot::show_powerLevel(character, 2));
}

}  // namespace

void Plot::reset() {
  name.assign(kNameCount, "");
  fullName.assign(kNameCount, "");
  for (int character = 0; character < cast::kCount; ++character) {
    name[character] = kCast[character].name;
    fullName[character] = kCast[character].fullName;
  }
  ID = {"", "S", "A", "M", "P", "L", "E"};
  ID.resize(kNameCount);
  newGame();
}

void Plot::newGame() {
  zt = State::Idle;
  now_plot = -1;
  auto_ = showSelect = ck = false;
  autosave_ = true;
  arr_man.clear();

  // These two lists start shorter than the cast; entryOf and setEntry make up for the missing
  // entries.
  knowName.assign(1, 0);
  ranks.assign(kFirstRanks, kAbsent);
  now_ranks.clear();
  power.clear();
  for (const Member& member : kCast) power.push_back(member.stamina);
  // Without a charge to match, the starting staminas show as plain numbers, 35 and not 35.0.
  charged = {};
  pain.assign(cast::kCount, kUntracked);
  pain[cast::Linglong] = 0;
  dress.assign(kNameCount, 1);
  now_dress.assign(kNameCount, 1);
  now_js = rest = dj = susu_room = 0;
}

bool Plot::knows(int character) { return entryOf(knowName, character) == 1; }

void Plot::setKnown(int character) { setEntry(knowName, character, 1); }

bool Plot::inParty(int character) { return entryOf(ranks, character) == kInParty; }

std::vector<int> Plot::getRanks(int value, int except) {
  std::vector<int> characters;
  // Character 0 is never listed, so the default members of f_change and the search in f_tired
  // leave it out.
  for (int character = 1; character < std::ssize(ranks); ++character) {
    if (ranks[character] == value && character != except) characters.push_back(character);
  }
  return characters;
}

bool Plot::searchRanks(int character) { return std::ranges::count(now_ranks, character) > 0; }

void Plot::f_addMan(const std::vector<int>& characters) {
  for (const int character : characters) {
    // The lead goes before the members already there and so takes the first window; others follow
    // in joining order.
    now_ranks.insert(character == cast::Lead ? now_ranks.begin() : now_ranks.end(), character);
    setEntry(ranks, character, kInParty);
    setKnown(character);
  }
  showRanks();
}

void Plot::f_change(const std::vector<int>& members, double loss, double painGain) {
  // While a scene runs the loop gets an empty list: nobody is charged, but the redraw below still
  // happens.
  for (const int character : now_plot == -1 ? members : std::vector<int>{}) {
    if (double& stamina = power.at(character); stamina != kUntracked) {
      // Rounding after each charge stops binary fractions from piling up: 35 - 0.1 gives 349
      // tenths, so 34.9.
      stamina = std::round((stamina - loss) * 10) / 10;
      // A stamina on its way below zero must not land on the mark for one that is not kept.
      if (stamina == kUntracked) stamina -= 0.1;
      charged[character] = stamina;
    }
    if (pain.at(character) != kUntracked) pain[character] += painGain;
  }
  show_change();
}

int Plot::f_tired() {
  for (const int character : getRanks()) {
    // Stamina counts as exhausted at 20 exactly, while a headache must pass 100. The untracked
    // mark of -1 would also be below 20, hence the first test.
    const bool exhausted = power.at(character) != kUntracked && power[character] <= kExhausted;
    if (exhausted || pain.at(character) > kFullPain) return character;
  }
  return -1;
}

std::string Plot::powerText(int character) {
  const double stamina = power.at(character);
  // The mark holds only while power still equals it: a charge to 49 gives 49.0, but once other
  // code sets 80 the two differ and the text is a plain 80. An empty mark equals no stamina.
  return charged[character] == stamina ? oneDecimal(stamina) : text::number(stamina);
}

Value Plot::savedPower(int character) {
  const double stamina = power.at(character);
  return charged[character] == stamina ? Value(oneDecimal(stamina)) : Value(stamina);
}

void Plot::restorePower(int character, const Value& saved) {
  power.at(character) = saved.number();
  // Text such as 49.0 sets the mark again, so the next save writes the same text; a number clears
  // it.
  charged.at(character) = saved.isText() ? std::optional(saved.number()) : std::nullopt;
}

Shape Plot::savedPowerShape(double least, double most) {
  const Shape number = Shape::number(least, most);
  // A text must also match what a charge would write: 49.0 passes, while 49 fails although its
  // value may fit.
  return number | Shape::text().where([number](const Value& saved) {
    return number.fits(saved.number()) && oneDecimal(saved.number()) == saved.text();
  });
}

std::string Plot::show_powerLevel(int character, int style) {
  const double top = power_zt.size() - 1;
  // Rounding up gives each letter a band that includes its top: 20 is E, and 35 / 20 = 1.75
  // becomes 2, which is D. Zero and below stay at F, and above 100 stays at A.
  const Level& level =
      power_zt[static_cast<int>(std::clamp(std::ceil(power.at(character) / kStaminaPerLevel), 0.0, top))];
  return markup::colored(style == 1 ? "【" + std::string(level.letter) + "】" : level.letter, level.color);
}

void Plot::set_dress(int character, int count, int worn) {
  if (worn != -1) {
    now_dress.at(character) = worn;
    Settings::setNowDress(character, worn);
  }
  if (count != -1) {
    dress.at(character) = count;
    Settings::setDress(character, count);
  }
}

void Plot::show_change() {
  const Clip overlay = Main::MC["mc.red"];
  const double headache = std::max(0.0, pain.at(now_js));
  overlay.gotoAndStop(headache >= kFullPain ? 2 : 1);
  // A headache of 50 shows mc half opaque; from 100 on, frame 2 replaces this fade.
  if (headache < kFullPain) overlay["mc"].setAlpha(headache / kFullPain);
  showRanks();
}

void Plot::showRanks() {
  const Clip windows = Main::MC["ranks_mc"];
  for (int k = 0; k < window_total; ++k) {
    // drawWindow shows a letter just for tracked staminas, so what a former member left must be
    // hidden first.
    windows.part("t", k).hide();
    windows.part("r", k).setAlpha(0);
    windows.part("s", k).hide();
    if (k < std::ssize(now_ranks)) {
      drawWindow(windows, k, now_ranks[k]);
    } else {
      windows.part("mc", k).gotoAndStop(1);
    }
  }
}

}  // namespace merrowin
