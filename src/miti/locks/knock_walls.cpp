// Walls whose tiles are knocked with the stick, each so many times.

#include <optional>

#include "item/ids.h"
#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/movie/change.h"
#include "juqing/movie/effects.h"
#include "miti/locks/devices.h"
#include "shell/main_screen.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

class KnockWall : public Miti {
 protected:
  static constexpr int kWhole = 0;

  using Miti::Miti;

  static Shape countsShape(int tiles) { return Shape::list(tiles, Shape::integer(0, 1'000'000)); }

  enum class Reach { Shape, Bounds };

  /// Answers whether the wall was struck. The stick need only have been found.
  bool strike(Point at, Reach reach) {
    const Clip wall = area();
    const bool onWall = wall.visible() && (reach == Reach::Bounds ? wall.hitBox(at) : wall.hit(at));
    if (zt != kWhole || !onWall || !Main::item(items::kOrangeStick).taken()) return false;
    Wpl::sub_now_item();
    play("敲打");
    Rock::start();
    return true;
  }

  /// Counts the blow for the first tile whose bounds it fell within, and says which that was.
  std::optional<int> count(std::string_view prefix, Value& counts, Point at) const {
    const auto tile = firstHitBox(area(), prefix, counts.size(), at);
    if (tile) counts.at(*tile) = counts[*tile].integer() + 1;
    return tile;
  }
};

/// Six tiles with a sign each; the scratches on the wall say how often. `re_arr[2]` is the counts.
class _12_Seven final : public KnockWall {
 public:
  _12_Seven() : KnockWall(12) { re_arr = {Value(), Value(), Value::filled(kTiles, 0)}; }

  SavedShape savedShape() const override {
    return {.zt = Shape::integer(kWhole, 1),
            .re_arr = Shape::tuple({Shape::none(), Shape::none(), countsShape(kTiles)})};
  }

  void showMiti() override {
    for (int tile = 0; tile < kTiles; ++tile) label().part("n", tile).gotoAndStop(kAnswer[tile] - '0' + 1);
    if (faces().empty() && !label()) return;
    const bool normal = Main::world == worlds::kNormal;
    for (const Clip& wall : faces()) {
      wall.gotoAndStop(normal ? zt + 1 : 1);
      for (int tile = 0; tile < kTiles; ++tile) wall.find("t", tile).gotoAndStop(tile + 1);
    }
    if (zt == kWhole) re_arr.at(2) = Value::filled(kTiles, 0);
    spot().setVisible(normal);
    Main::view().find("h1").setVisible(normal);
    showItem();
  }

  void solve(Point at) override {
    if (strike(at, Reach::Bounds) && count("t", re_arr.at(2), at) && re_arr[2].join() == kAnswer) f_ok();
  }

  void f_ok() override {
    zt = 1;
    play("on");
    showMiti();
  }

 private:
  static constexpr int kTiles = 6;
  static constexpr std::string_view kAnswer = "120301";
};

/// Nine tiles. Three knocks for the digits of Christmas shake a badge loose. `re` counts all knocks; `re_arr` is the
/// counts by tile, the counts that the revolver's chambers ask for, and whether the Christmas card was read.
class _22_Bug final : public KnockWall {
 public:
  _22_Bug() : KnockWall(22) {
    re = 0;
    re_arr = {Value::filled(kTiles, 0), Value::filled(kTiles, 0), 0};
  }

  SavedShape savedShape() const override {
    return {Shape::integer(kWhole, kTiles), Shape::integer(0, 1'000'000),
            Shape::tuple({countsShape(kTiles), countsShape(kTiles), Shape::integer(0, 1)})};
  }

  void f_canShow() override { (spot() ? spot() : area()).setVisible(canShow); }

  void showMiti() override {
    for (const Clip& wall : faces()) {
      if (zt == kWhole) startCounting();
      wall.gotoAndStop(zt + 1);
      showItem();
    }
    label().setTakesMouse(Room::cam != 2);
    if (Room::at(37, 3)) re_arr.at(2) = 1;
  }

  void solve(Point at) override {
    if (!strike(at, Reach::Shape)) return;
    re = re.integer() + 1;
    const auto tile = count("b", re_arr.at(0), at);
    if (!tile) return;
    if (shakesTheBadgeLoose()) {
      Main::item(kBadge).hide = false;
      return Change::start(index);
    }
    // Knocked as often as the revolver's chambers say, the tile gives way.
    if (re_arr[0] == re_arr[1] && ff_re()) {
      zt = *tile + 1;
      say("瓷砖被敲破了。", "on");
      showMiti();
    }
  }

  /// The duck belongs to a later chapter, so here no tile breaks.
  bool ff_re() override { return Main::item(items::kDuck).taken(); }

 private:
  static constexpr int kTiles = 9;
  static constexpr int kBadge = 23;
  /// The Christmas card asks which digits 12月25日 uses: 1, 2 and 5, once each.
  static constexpr std::string_view kChristmas = "110010000";

  bool shakesTheBadgeLoose() const {
    return Line::part == 0 && Main::item(kBadge).hide && re_arr[0].join() == kChristmas && re == 3 && re_arr[2] == 1;
  }

  void startCounting() {
    re = 0;
    for (int tile = 0; tile < kTiles; ++tile) {
      const int bullet = Main::miti(21).re_arr[0][tile].integer();
      re_arr.at(0).at(tile) = 0;
      re_arr.at(1).at(tile) = bullet == 1 ? 5 : bullet == 2 ? 1 : bullet == 3 ? 2 : 0;
    }
  }
};

}  // namespace

std::unique_ptr<Miti> makeKnockWall(int index) {
  if (index == 12) return std::make_unique<_12_Seven>();
  return std::make_unique<_22_Bug>();
}

}  // namespace merrowin
