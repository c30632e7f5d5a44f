// Locks that are filled with things: bullets, darts, badges.

#include <algorithm>
#include <array>
#include <span>

#include "core/markup.h"
#include "item/ids.h"
#include "item/item.h"
#include "item/wpl.h"
#include "juqing/cast.h"
#include "juqing/movie/change.h"
#include "miti/greeter.h"
#include "miti/locks/devices.h"
#include "miti/locks/keys.h"
#include "miti/locks/toggles.h"
#include "miti/scenery/hidden_items.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

/// A cylinder of nine chambers. Each bullet that goes in takes the first free number of an order drawn for this game.
/// `re_arr` is the chambers, that order, and which of its numbers are in use.
class _21_Bullet final : public Miti {
 public:
  enum State { Locked, Open };

  _21_Bullet() : Miti(21) {
    re_arr = {Value::filled(kChambers, 0), Value::listOf(Greeter::generatePermutation(1, 10)),
              Value::filled(kChambers, 0)};
  }

  SavedShape savedShape() const override {
    return {.zt = Shape::integer(Locked, Open),
            .re_arr =
                Shape::tuple({Shape::list(kChambers, Shape::integer(0, 9)),
                              Shape::permutationOf(Value::listOf(Greeter::range(1, 10))), toggles::shape(kChambers)})};
  }

  void showMiti() override {
    for (int chamber = 0; chamber < kChambers; ++chamber) {
      for (const Clip& face : faces()) face.find("b", chamber).gotoAndStop(re_arr[0][chamber].integer() + 1);
      label().part("b", chamber).gotoAndStop(answer()[chamber].integer() + 1);
    }
    if (Main::door().isOpen(kDoor)) zt = Open;
    spot().setVisible(Main::world == worlds::kNormal);
  }

  void solve(Point at) override {
    if (closeUp(at, whileLocked()) != Click::Inside || zt != Locked) return;
    const auto chamber = firstHit(area(), "b", kChambers, at);
    if (!chamber || !(re_arr[0][*chamber] == 0 ? load(*chamber) : unload(*chamber))) return;
    re_arr[0] == answer() ? f_ok() : play("on");
    showMiti();
  }

  void f_ok() override {
    zt = Open;
    Main::door().openPassage(kDoor);
    say(kUnlocked, "unlock");
  }

 private:
  static constexpr int kChambers = 9;
  static constexpr int kDoor = 115;

  static Value answer() { return {0, 2, 0, 0, 3, 0, 0, 1, 0}; }

  int positionIn(int list, const Value& entry) const {
    return static_cast<int>(std::ranges::find(re_arr[list].list(), entry) - re_arr[list].list().begin());
  }

  bool load(int chamber) {
    const int position = positionIn(2, 0);
    if (!holding(items::kBullets) || position == kChambers) return false;
    Wpl::subItem(items::kBullets);
    Wpl::showItem(Wpl::page);
    Wpl::sub_now_item();
    re_arr.at(2).at(position) = 1;
    re_arr.at(0).at(chamber) = re_arr[1][position];
    say("放入子弹。");
    return true;
  }

  bool unload(int chamber) {
    if (heldItem() || !Main::item(items::kBullets).gt(cast::Daming)) return false;
    re_arr.at(2).at(positionIn(1, re_arr[0][chamber])) = 0;
    re_arr.at(0).at(chamber) = 0;
    say("取回子弹。");
    return true;
  }
};

/// A dartboard of six sectors and four rings, solved twice. `re` notes from where the strange fruit was seen.
class _106_FeiBiao final : public Miti {
 public:
  enum State { DoorLocked, CabinetLocked, Solved };

  _106_FeiBiao() : Miti(106) {
    re = Value::filled(kSightings + 1, 0);
    re.at(0) = "";
    re_arr = Value::filled(kHoles, 0);
  }

  SavedShape savedShape() const override {
    return {Shape::integer(DoorLocked, Solved), Shape::list(kSightings + 1, Shape::oneOf({"", 0, 1})),
            toggles::shape(kHoles)};
  }

  void showMiti() override {
    for (const Clip& board : faces()) {
      for (int hole = 0; hole < kHoles; ++hole) board.find("b", hole)["mc"].setVisible(re_arr[hole] == 1);
    }
    if (const Clip slate = area().find("slate")) {
      slate.gotoAndStop(zt == DoorLocked ? 1 : 2);
      slate.findField("t").setText(noted(kSecondRound));
    }
    spot().setVisible(Main::world == worlds::kNormal);
    if (!label()) return;
    label().setVisible(sighting() != 0);
    label().gotoAndStop(Main::world == worlds::kPast ? 2 : 1);
    if (sighting() != 0) re.at(sighting()) = 1;
  }

  void solve(Point at) override {
    constexpr std::array<std::string_view, 4> kFruit{"一颗不知名果实，在水杯中。", "一些不知名果实，在厨房里。",
                                                     "一些不知名果实，在冰箱里。", "一些不知名果实，在水池中。"};
    if (label().visibleAndHit(at)) say(kFruit.at((Room::cam - 1) % kFruit.size()));
    if (closeUp(at, {.refusal = zt == Solved ? std::optional("机关已破解。") : std::nullopt}) != Click::Inside ||
        zt == Solved)
      return;
    say("");
    if (const auto hole = holeAt(at)) touch(*hole);
    showMiti();
  }

  bool ff_re() override { return zt == DoorLocked ? Main::item(items::kWastePaper).taken() : re.join() == "11110101"; }

  void f_ok() override {
    if (zt == DoorLocked) {
      Main::door().openPassage(39);
    } else {
      Main::miti(_56_HiddenItem::kIndex).re_arr.at(2) = _56_HiddenItem::Full;
    }
    zt = zt == DoorLocked ? CabinetLocked : Solved;
    closeCloseUp();
    Change::start(index);
  }

 private:
  static constexpr int kHoles = 24;
  static constexpr int kSightings = 8;

  /// The entry of `re` for this view of the kitchen, or 0 where no fruit lies.
  static int sighting() {
    if (Room::cam > 4) return 0;
    if (Main::world == worlds::kNormal) return Room::cam;
    return Main::world == worlds::kPast && Room::cam % 2 == 0 ? Room::cam + 4 : 0;
  }

  /// A dart in a room's sector, in a ring counted from 1 at the bull.
  struct Throw {
    int sector;
    int ring;
  };
  /// The sectors clockwise from the top, as a throw is noted: 女卧 父卧 阳台 客厅 饭厅 走廊.
  static constexpr std::string_view kInitials[] = {"NW", "FW", "YT", "KT", "FT", "ZL"};
  static constexpr int kRings = 4;
  /// The scrap paper's throws, and the slate's second round: the same, with the corridor's and the dining room's darts
  /// one ring further out.
  static constexpr Throw kScrapPaper[] = {{3, 2}, {2, 4}, {0, 1}, {5, 3}, {4, 1}, {1, 3}};
  static constexpr Throw kSecondRound[] = {{3, 2}, {2, 4}, {0, 1}, {5, 4}, {4, 2}, {1, 3}};

  static Value holesOf(std::span<const Throw> round) {
    Value holes = Value::filled(kHoles, 0);
    for (const Throw& dart : round) holes.at(dart.sector * kRings + dart.ring - 1) = 1;
    return holes;
  }

  /// Two throws a line, to fit the slate.
  static std::string noted(std::span<const Throw> round) {
    std::string text;
    for (std::size_t k = 0; k < round.size(); ++k) {
      if (k > 0) text += k % 2 == 0 ? "\n" : " ";
      text += std::string(kInitials[round[k].sector]) + keys::digit(round[k].ring);
    }
    return text;
  }

  /// A hole answers on its hit area alone, so that a dart drawn in the next one does not take its click.
  std::optional<int> holeAt(Point at) const {
    for (int hole = 0; hole < kHoles; ++hole) {
      if (area().find("b", hole).find("fw").hit(at)) return hole;
    }
    return std::nullopt;
  }

  bool showsAPattern() const { return re_arr == holesOf(kScrapPaper) || re_arr == holesOf(kSecondRound); }

  void touch(int hole) {
    Item& darts = Main::item(items::kDarts);
    if (re_arr[hole] == 0 && holding(items::kDarts) && darts.re.integer() > 0) {
      re_arr.at(hole) = 1;
      Wpl::subItem(items::kDarts);
      say("插入飞镖。", "lock");
      if (ff_re() && showsAPattern()) f_ok();
    } else if (re_arr[hole] == 1 && !heldItem() && darts.gt(cast::SuYu)) {
      re_arr.at(hole) = 0;
      say("取回飞镖。");
    }
  }
};

/// Seven recesses for badges, whose elements must stand in the order of the days of the week. `re_arr` is the badges.
class _2_Diamond final : public Miti {
 public:
  enum State { Shut, Open };

  _2_Diamond() : Miti(2) { re_arr = Value::filled(kRecesses, kEmpty); }

  SavedShape savedShape() const override {
    const Shape recess = Shape::exactly(kEmpty) | Shape::integer(items::kPoleStarBadge, items::kLastBadge);
    return {.zt = Shape::integer(Shut, Open), .re_arr = Shape::list(kRecesses, recess)};
  }

  void showMiti() override {
    if (!area()) return;
    area().gotoAndStop(zt + 1);
    showItem();
    for (int number = 0; number < kRecesses; ++number) {
      const Clip recess = area().part("b", number);
      recess.setVisible(re_arr[number] != kEmpty);
      if (recess.visible()) Main::item(re_arr[number].integer()).draw(recess["badge"]);
    }
  }

  void solve(Point at) override {
    if (closeUp(at) != Click::Inside) return;
    if (zt == Shut) say(area()["mc"].hit(at) ? markup::highlighted("黄龙") + "的纹章。" : "");
    const auto recess = firstHit(area(), "b", kRecesses, at);
    if (!recess) return;
    say("七边形的凹槽。");
    exchange(*recess);
    zt = marks() == "日月火水木金土" ? Open : Shut;
    showMiti();
  }

 private:
  static constexpr int kRecesses = 7;
  static constexpr int kEmpty = 0;

  std::string marks() const {
    std::string all;
    for (const int badge : re_arr.integers()) all += badge == kEmpty ? "" : Main::item(badge).mark;
    return all;
  }

  void exchange(int recess) {
    const Item* offered = heldItem();
    if (offered && offered->link != items::kind::kBadge) return;
    const int old = re_arr[recess].integer();
    if (!trade(old == kEmpty ? items::kNone : old)) return;
    re_arr.at(recess) = offered ? offered->index : kEmpty;
    if (offered) say("装入" + offered->highlightedName() + "。", old == kEmpty ? "on" : "");
  }
};

}  // namespace

std::unique_ptr<Miti> makeItemSlots(int index) {
  switch (index) {
    case 2: return std::make_unique<_2_Diamond>();
    case 21: return std::make_unique<_21_Bullet>();
    default: return std::make_unique<_106_FeiBiao>();
  }
}

}  // namespace merrowin
