// The five routes that have no ending, each walked from the title for as far as its locks allow.

#include <gmock/gmock.h>

#include <set>

#include "item/ids.h"
#include "item/item.h"
#include "item/wpl.h"
#include "juqing/plot.h"
#include "playthrough/prologue.h"
#include "playthrough/walker.h"
#include "shell/main_screen.h"
#include "world/door.h"

namespace merrowin {
namespace {

using testing::ElementsAre;

/// Walks wherever a door gives way, and picks up whatever lies about.
class Rambler : public Walker {
 public:
  using Walker::Walker;

  /// Tries every door with bare hands and with everything in the bag, and ends in the room where it began.
  /// Answers the rooms that it stood in.
  std::set<int> roam() {
    std::set<int> rooms;
    visit(rooms);
    return rooms;
  }

 private:
  void visit(std::set<int>& rooms) {
    if (!rooms.insert(Room::room).second) return;
    const int room = Room::room;
    const std::vector<int> views = cameras();
    for (const int cam : views) lookAround(cam);
    for (const Door::Exit exit : Main::door().r.at(room)) {
      const std::string door = numbered("mc.r.d", exit.door);
      const auto to = Main::door().d[exit.door].to;
      if (!to || rooms.contains(to->room) || std::ranges::count(views, exit.cam) == 0) continue;
      face(exit.cam);
      if (!player_.pointOn(player_.find(door)) || !opens(exit.door)) continue;
      act(door);
      ASSERT_NE(Room::room, room) << door << " is open and leads nowhere";
      visit(rooms);
      cross(to->cam, Door::partner(exit.door));
      ASSERT_EQ(Room::room, room) << "there is no way back through " << door;
    }
  }

  void lookAround(int cam) {
    // At night the gap in the parapet is not to be found.
    if (Room::room == 17 && cam == 2) return;
    face(cam);
    player_.snapshot(numbered("route-", Room::room) + numbered("-", cam));
    for (int slot = 1; slot <= Room::kItemSlots; ++slot) {
      if (const std::string item = numbered("mc.r.mc", slot); player_.sees(item)) act(item + ".mc");
    }
  }

  bool opens(int number) {
    const std::string door = numbered("mc.r.d", number);
    if (!Main::door().isOpen(number)) act(door);
    const auto bag = Wpl::get();
    for (const int item : bag) {
      if (item != items::kNone && !Main::door().isOpen(number)) use(item, door);
    }
    return Main::door().isOpen(number);
  }
};

class Routes : public testing::Test {
 protected:
  void begin(int route) {
    playTutorial(player);
    chooseRoute(player, route);
  }

  void openCloseUp(int cam, int puzzle) {
    walk.face(cam);
    puzzle_ = puzzle;
    walk.act(numbered("mc.r.s_m", puzzle));
    // A hint may have spoken first.
    if (Main::zt != Main::CloseUp) walk.act(numbered("mc.r.s_m", puzzle));
    player.snapshot(numbered("route-m", puzzle));
  }
  void closeCloseUp() {
    if (Main::zt == Main::CloseUp) player.clickAt({12, 440});
    walk.settle();
  }
  std::string part(std::string_view name) const { return numbered("mc.r.m", puzzle_) + "." + std::string(name); }
  void press(std::string_view prefix, std::initializer_list<int> numbers) {
    for (const int number : numbers) walk.act(numbered(part(prefix), number));
  }

  void turnPlate(int plate, int side) {
    if (Main::item(plate).zt == side) return;
    player.inspect(plate);
    player.wait(500);
    walk.act("ck.mc");
    walk.act("ck.back");
  }
  /// An empty place shows nothing to aim at.
  void clickPlace(std::string_view prefix, int number) {
    player.clickAt(player.find(numbered(part(prefix), number)).stageBounds().centre());
    walk.settle();
  }
  void putPlate(int plate, std::string_view prefix, int number) {
    player.select(plate);
    clickPlace(prefix, number);
  }

  Player player;
  Rambler walk{player};

 private:
  int puzzle_ = 0;
};

TEST_F(Routes, SuYuSpellsHerWayIntoTheGarage) {
  begin(1);
  EXPECT_THAT(walk.roam(), ElementsAre(17));
  openCloseUp(1, 55);
  press("b", {5, 9, 7, 3, 8, 1, 4, 6, 2});
  EXPECT_THAT(walk.roam(), ElementsAre(17, 18));
}

TEST_F(Routes, AnnieOpensHerSafeAndGetsAsFarAsTheCorridor) {
  begin(2);
  player.click("ranks_mc.mc0");
  EXPECT_THAT(player.read("/mc.card.t_info"), testing::HasSubstr("3月27日"));
  player.click("ranks_mc.mc0");
  openCloseUp(2, 44);
  for (const char* digit : {"3", "2", "7"}) {
    int key = 1;
    while (key < 9 && player.read(numbered(part("b"), key) + ".t") != digit) ++key;
    press("b", {key});
  }
  walk.act("mc.r.m44");
  walk.act(part("mc1.mc"));
  EXPECT_TRUE(Wpl::f_get(114));
  closeCloseUp();

  walk.cross(1, 60);
  openCloseUp(3, 37);
  // Of the two ways to place four queens, the fixed bars have begun one.
  player.find(part("bar0")).frame() == 2 ? press("bar", {3, 3}) : press("bar", {2, 2, 2, 3});
  EXPECT_EQ(player.message(), "密码正确，电视机被打开了……");
  closeCloseUp();
  EXPECT_THAT(walk.roam(), ElementsAre(22, 24, 25));
}

TEST_F(Routes, XiaoyuRidesTheLift) {
  begin(4);
  EXPECT_THAT(walk.roam(), ElementsAre(29, 42, 43));
}

TEST_F(Routes, LingZiStaysShutIn) {
  begin(5);
  EXPECT_THAT(walk.roam(), ElementsAre(52));
}

TEST_F(Routes, LinglongCarriesFourPlatesThroughTwoWards) {
  using namespace items::metal;
  begin(6);
  EXPECT_THAT(walk.roam(), ElementsAre(65, 66));

  // The hearts turn from pointing right to pointing as the pips of the playing card do.
  walk.cross(1, 92);
  openCloseUp(2, 67);
  press("b", {0, 1, 1, 2, 2, 4, 5, 5});
  EXPECT_THAT(walk.roam(), ElementsAre(61, 62, 65, 66));

  walk.cross(2, 93);
  openCloseUp(2, 63);
  walk.act(part("btn"));
  closeCloseUp();
  walk.cross(1, 94);
  for (const int plate : {119, 120, 121}) turnPlate(plate, Front);
  openCloseUp(1, 61);
  for (const auto& [plate, slot] : {std::pair{119, 0}, {120, 1}, {121, 3}}) putPlate(plate, "m", slot);
  closeCloseUp();
  EXPECT_THAT(walk.roam(), ElementsAre(65, 66, 71, 72, 73));

  // With the photograph of room 72 seen, the plates are wanted on the bookshelf.
  openCloseUp(1, 61);
  press("m", {0});
  closeCloseUp();
  openCloseUp(1, 61);
  press("m", {1, 2, 3});
  closeCloseUp();
  walk.cross(2, 93);
  for (const int plate : {119, 120}) turnPlate(plate, Back);
  openCloseUp(2, 63);
  press("mc.b", {3, 2, 1, 4, 5, 9, 8, 10, 9, 15, 14, 21, 20, 19, 22, 21, 20, 23, 22});
  for (const auto& [plate, place] : {std::pair{118, 2}, {119, 6}, {120, 14}, {121, 23}}) putPlate(plate, "mc.b", place);
  EXPECT_THAT(walk.roam(), ElementsAre(61, 62, 63, 65, 66));
}

}  // namespace
}  // namespace merrowin
