/*
 * Checks the minimap in the corner and the big map that a double click on it opens: what they
 * show, how they zoom and pan, and the flags and previews on them. What is drawn depends on the
 * marks of visited rooms, on the player's view and on the door table, so tests set these first and
 * then redraw or open the map. A recording puzzle in slot 0 tells which view was drawn last and
 * into which clip, which is how previews are told from the play screen. The lock signs are also
 * tested on plain pairs of door records, without a map.
 */
#include <cmath>

#include "juqing/plot.h"
#include "miti/miti.h"
#include "world/door.h"
#include "world/door_signs.h"
#include "world/map_reader.h"
#include "world/places.h"

namespace merrowin {
namespace {

using enum DoorState;

/// Stands for the puzzles that keep state about the view they drew last.
class Witness final : public Miti {
 public:
  Witness() : Miti(0) {}
  void showMiti() override {
    // Reads the scene and the view at the moment of drawing. During a preview these are the
    // preview's own, and afterwards they are the player's again, so asking later would give
    // another answer.
    drewInto = Main::scene();
    drew = Room::view();
  }
  void solve(Point) override {}
  SavedShape savedShape() const override { return {}; }

  Clip drewInto;
  View drew;
};

class Maps : public MapReader {
 protected:
  Maps() {
    player.explore({.route = 2, .room = 24});
    // `witness()` casts this slot back to `Witness`, so both must keep the same index.
    Main::_miti[0] = std::make_unique<Witness>();
  }

  static const Witness& witness() { return Main::miti<Witness>(0); }

  // Gives no value in two cases: when the room is not seen, and when it is seen without a flat
  // tint.
  std::optional<Color> tintOf(const std::string& room) const {
    return player.sees(room) ? player.find(room + ".r").flatTint() : std::nullopt;
  }

  // Allows half a unit of difference, since positions pass through scaled and nested clips.
  static bool near(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.5; }
};

TEST_F(Maps, HaveEveryRoomWithItsCamerasAndAnIconWhereTwoRoomsMeet) {
  const Clip art = Main::MC.add("maps/floors");
  for (const int number : roomsInUse()) {
    SCOPED_TRACE("room " + std::to_string(number));
    // Floors are frames of one clip, shifted by four: floor 2 is on frame 6.
    art.gotoAndStop(floorOf(number) + 4);
    const Clip shape = art.part("m", number);
    const Rect box = shape["r"].stageBounds();
    for (const auto& camera : places::camerasOf(number)) {
      // Cameras numbered above 8 are let off, and the short circuit keeps their marker from being
      // looked up at all.
      EXPECT_TRUE(camera.cam > 8 || box.contains(shape.part("c", camera.cam).toStage({}))) << "camera " << camera.cam;
    }
    for (const Door::Exit& exit : Main::door().r[number]) {
      const auto& to = Main::door().d[exit.door].to;
      // Doors that lead nowhere or to another floor do not join two rooms of this drawing.
      if (!to || to->floor != floorOf(number)) continue;
      // One icon serves both sides of a doorway and carries the number of either, so the partner's
      // number is tried when the door's own is not found. As the loop visits the rooms on both
      // sides, the icon has to touch both shapes.
      const Clip own = art.find("d", exit.door);
      const Clip icon = own ? own : art.part("d", Door::partner(exit.door));
      EXPECT_TRUE(icon.stageBounds().overlaps(box)) << "door " << exit.door;
    }
  }
}

TEST_F(Maps, MinimapShowsWhatWasSeenAroundThePlayersPlace) {
  visit({25});
  player.standIn(22, 2);
  // The player's own room is red and animated, other visited rooms are green and still, and
  // unvisited ones are not drawn. Room 24 counts as visited because the fixture began there.
  EXPECT_EQ(tintOf("s_map.mc.m22"), 0xFF0000);
  EXPECT_TRUE(player.find("s_map.mc.m22.r").playing());
  EXPECT_EQ(tintOf("s_map.mc.m24"), 0x00BB00);
  EXPECT_FALSE(player.find("s_map.mc.m24.r").playing());
  EXPECT_FALSE(player.sees("s_map.mc.m23"));
  EXPECT_TRUE(player.sees("s_map.mc.m22.c2"));
  // The marker is that of the current camera, so neither another camera of this room nor one of
  // another room may show.
  EXPECT_FALSE(player.sees("s_map.mc.m22.c1") || player.sees("s_map.mc.m24.c1"));
  EXPECT_TRUE(player.sees("s_map.mc.d57")) << "a door of a visited room";
  EXPECT_FALSE(player.sees("s_map.mc.d55")) << "a door between two unvisited rooms";
  player.snapshot("minimap");

  const auto centred = [&] { return near(player.find("s_map.mc.m22.c2").toStage({}), middleOf("s_map.window")); };
  EXPECT_TRUE(centred());
  player.drag(middleOf("s_map.window"), middleOf("s_map.window") + Point{40, 20});
  EXPECT_FALSE(centred());
  // Dragging moves the minimap away from the player, and redrawing the room brings it back.
  Main::room().turn();
  EXPECT_TRUE(centred());
}

TEST_F(Maps, KeepSecretPassagesAndUnrevealedFloorsToThemselves) {
  player.standIn(203, 1);
  EXPECT_FALSE(player.sees("s_map.mc.d315") || player.sees("s_map.mc.d301"));
  Main::door().openPassage(315);
  Main::map().canshow1 = true;
  // The passage and `canshow1` are set directly, so the minimap has to be redrawn before they can
  // be seen on it.
  Main::map().mapShow();
  EXPECT_TRUE(player.sees("s_map.mc.d315") && player.sees("s_map.mc.d301"));
  EXPECT_EQ(player.find("s_map.mc.map").flatTint(), 0xFFFFFF);
}

TEST_F(Maps, TellEachLockByIconAndLine) {
  const auto locked = [](const std::string& key) { return "门锁状态：锁定 \n解锁钥匙：" + key; };
  const std::string open = "门锁状态：未上锁";
  const std::string faulty = "门锁状态：异常";
  struct Case {
    DoorRecord first;
    DoorRecord second;
    // A key's icon is its number shifted by ten: key 3 gives 13 and key 95 gives 105. Without a
    // key to show, 1 stands for locked, 2 for open and 3 for a fault. The two icons of a pair
    // differ in one case, Locked beside Held.
    door_signs::Icons icons;
    // The line does not always know as much as the icon: a key 9 on the second side gives icon 19,
    // but the line still calls the key unknown. With Bolted beside key 95 it does name the key.
    std::string line;
  };
  const Case cases[] = {
      {{Locked, {0}}, {Locked, {0}}, {1, 1}, locked("未知")},
      {{Locked, {3}}, {Locked, {3}}, {13, 13}, locked("3号钥匙")},
      {{Locked, {44}}, {Locked, {44}}, {54, 54}, locked("参水猿之钥")},
      {{Identity, {13, true}}, {Bolted}, {23, 23}, locked("钥匙卡M")},
      {{Locked}, {Locked, {9}}, {19, 19}, locked("未知")},
      {{Bolted}, {Locked, {95}}, {105, 105}, locked("破坏者之匙")},
      {{Locked}, {Held}, {1, 2}, locked("未知")},
      {{Open}, {Open}, {2, 2}, open},
      {{Open}, {OneWay}, {3, 3}, faulty},
      {{Blocked}, {Blocked}, {3, 3}, faulty},
      {{Held, {88}}, {Held, {88}}, {2, 2}, open},
      {{Held, {15}}, {Held, {15}}, {25, 25}, locked("钥匙卡L")},
      {{LockFault}, {LockFault}, {3, 3}, ""},
  };
  // Taken by reference because the trace gets the index of the case from its address in the array.
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(door_signs::icons(c.first, c.second), c.icons);
    // A missing line and an empty one count as the same here, as the LockFault case has no text to
    // show.
    EXPECT_EQ(door_signs::lockLine(c.first, c.second).value_or(door_signs::Line{}).text, c.line);
  }
}

TEST_F(Maps, HaveAnIconForEveryKeyOfTheDoorTable) {
  const Clip icon = Main::MC.add("maps/door");
  // Hidden so that this part does not take part in the hit test, which is to find the drawing of
  // the key itself.
  icon["fw"].hide();
  for (const DoorRecord& door : initialDoors()) {
    if (!door.key) continue;
    icon.gotoAndStop(door_signs::kKeyed + door.key.number());
    EXPECT_TRUE(icon.hit(icon.toStage({}))) << "key " << door.key.number();
  }
}

TEST_F(Maps, BigMapDescribesWhatIsClicked) {
  visit({22});
  player.standIn(24, 3);
  openMap();
  EXPECT_EQ(player.read("map.t_line"), "游戏线路：安妮线");
  EXPECT_EQ(player.read("map.t_room"), "宾馆●602房");
  // Opening the map previews the player's own view with its camera, here 3. A room that is clicked
  // is shown from camera 1.
  EXPECT_EQ(witness().drew.cam, 3);

  player.clickAt(room(22));
  EXPECT_EQ(player.read("map.t_room"), "宾馆●602房卧室");
  EXPECT_EQ(player.find("map.pic.mc").frame(), 22);
  EXPECT_EQ(witness().drew.cam, 1);
  EXPECT_TRUE(player.sees("map.pic.mc") && player.sees("map.go.mc"));
  player.snapshot("big-map");

  // An unvisited room can be clicked, but it gives away neither its name nor its picture and
  // offers no journey.
  player.clickAt(room(23));
  EXPECT_EQ(player.read("map.t_room"), "未知区域");
  EXPECT_FALSE(player.sees("map.pic.mc") || player.sees("map.go.mc"));

  player.clickAt(middleOf("map.mc.d61"));
  EXPECT_EQ(player.read("map.t_lock"), "门锁状态：锁定 \n解锁钥匙：艾勒之匙");
  // The minimap test sees this same icon once room 25 is visited, which it is not here.
  player.clickAt(middleOf("map.mc.d57"));
  EXPECT_EQ(player.read("map.t_lock"), "") << "that icon is not shown yet";

  player.click("map.back");
  EXPECT_EQ(Main::zt, Main::Exploring);
  // The previews of other rooms have left the player's view as it was.
  EXPECT_EQ(Room::view(), (View{2, 24, 3}));
  player.click("s_map");
  EXPECT_EQ(Main::zt, Main::Exploring) << "closing was no first click";
}

TEST_F(Maps, FloorButtonsGoRoundTheBuilding) {
  const auto labels = [&](const char* button, int presses) {
    std::string seen;
    for (int k = 0; k < presses; ++k) {
      player.click(button);
      seen += player.read("map.t") + " ";
    }
    return seen;
  };
  openMap();
  // Room 24 is on M2, so seven presses go up to M6, on from M0 and back to the start. The other
  // button then goes down from M2 and wraps from M0 to M6.
  EXPECT_EQ(labels("map.btn1", 7), "M3 M4 M5 M6 M0 M1 M2 ");
  EXPECT_EQ(labels("map.btn2", 3), "M1 M0 M6 ");
  player.click("map.back");

  player.standIn(205, 1);
  openMap();
  // This building has two floors, so either button just swaps them.
  EXPECT_EQ(labels("map.btn1", 2), "B1 1F ");
  EXPECT_EQ(labels("map.btn2", 2), "B1 1F ");
  player.click("map.back");

  player.standIn(2, 1);
  openMap();
  EXPECT_EQ(player.read("map.t"), "M?");
  EXPECT_FALSE(player.sees("map.btn1") || player.sees("map.btn2"));
}

TEST_F(Maps, MarkTheObjective) {
  constexpr int kOnFloorFive = 14;
  constexpr int kInRoom47 = 5;
  Main::map().aim.aim = kOnFloorFive;
  player.waitFrames(2);
  openMap();
  EXPECT_EQ(player.read("map.t_aim"), "当前任务：返回并探索子梦境。");
  EXPECT_EQ(player.read("map.t"), "M5");
  EXPECT_TRUE(player.sees("map.mc._map"));
  player.click("map.back");
  openMap();
  // Opening the map for the second time shows M2, the floor of the player.
  EXPECT_EQ(player.read("map.t"), "M2") << "only the first opening goes to the objective's floor";
  EXPECT_FALSE(player.sees("map.mc._map"));

  Main::map().aim.aim = kInRoom47;
  // Two presses lead from M2 to M4, where room 47 is.
  player.click("map.btn1");
  player.click("map.btn1");
  EXPECT_EQ(tintOf("map.mc.m47"), 0x0066FF);
  player.clickAt(room(47));
  EXPECT_FALSE(player.sees("map.go.mc")) << "it is marked, but was never visited";
}

TEST_F(Maps, ZoomCentresOnThePlayerAndAPanIsNoClick) {
  visit({22});
  openMap();
  const Rect whole = player.find("map.mc.m24.r").stageBounds();
  player.drag(room(23), room(23) + Point{-30, 10});
  // Compared exactly: an unzoomed map must not move at all.
  EXPECT_EQ(player.find("map.mc.m24.r").stageBounds(), whole) << "only the zoomed map pans";

  player.click("map.fd");
  player.click("map.fd");
  // Two presses together double the size, and they put the player's marker in the middle of the
  // map.
  EXPECT_NEAR(player.find("map.mc.m24.r").stageBounds().width, 2 * whole.width, 0.01);
  EXPECT_TRUE(near(player.find("map.mc.m24.c1").toStage({}), {425, 250}));

  // With a colour in hand, a drag mistaken for a click could leave a flag behind. That gives the
  // check for an empty list below its meaning.
  player.click("map.flag.c0");
  const Point before = room(22);
  player.drag(room(24), room(24) - Point{200, 0});
  EXPECT_TRUE(near(room(22), before - Point{200, 0}));
  player.drag(room(22), room(22) + Point{1, 0});
  EXPECT_TRUE(Main::map().flags.empty()) << "the slightest pan is no click";
  EXPECT_FALSE(player.sees("map.go.mc"));
  // The same spot answers to a real click, so the drag before it was ignored for being a drag.
  player.clickAt(room(22));
  EXPECT_TRUE(player.sees("map.go.mc"));
  player.snapshot("big-map-zoomed");

  player.click("map.btn1");
  EXPECT_NEAR(player.find("map.mc").scaleX(), 2, 0.01) << "another floor stays zoomed";
  player.click("map.btn2");
  EXPECT_TRUE(near(player.find("map.mc.m24.c1").toStage({}), {425, 250})) << "the player's floor is centred again";

  player.click("map.sx");
  // One press undoes both steps of the zoom.
  EXPECT_EQ(player.find("map.mc.m24.r").stageBounds(), whole);

  player.click("map.fd");
  player.click("map.back");
  openMap();
  EXPECT_EQ(player.find("map.mc.m24.r").stageBounds(), whole) << "closing zoomed the map out";
  EXPECT_FALSE(Map::bigger);
}

TEST_F(Maps, FlagsStayOnTheirFloorUpToTen) {
  const auto& flags = Main::map().flags;
  openMap();
  // A spot beside the rooms, where a click can plant a flag.
  const Point first = room(25) - Point{200, 0};
  player.clickAt(first);
  EXPECT_TRUE(flags.empty()) << "no colour is selected";

  player.click("map.flag.c0");
  // The colour chosen last counts: button c3 gives frame 4.
  player.click("map.flag.c3");
  // Clicks once more than the limit allows, and the surplus click must add nothing.
  for (int k = 0; k <= Map::kMaxFlags; ++k) player.clickAt(first + Point{k * 30.0, 0});
  ASSERT_EQ(flags.size(), 10U);
  EXPECT_EQ(flags[0].mc.frame(), 4);
  // The flag's own point (3, 20) is what lands on the clicked spot, not its corner.
  EXPECT_TRUE(near(flags[0].mc.toStage({3, 20}), first));
  // A click on a planted flag takes it away, even with a colour still selected.
  player.clickAt(flags[0].mc.stageBounds().centre());
  EXPECT_EQ(flags.size(), 9U);

  player.click("map.flag.c3");
  player.clickAt(first);
  EXPECT_EQ(flags.size(), 9U) << "the second click put the colour away";

  player.click("map.btn1");
  // Flags of another floor leave the stage but stay in the list. They show again when the map
  // reopens on the player's floor.
  EXPECT_FALSE(flags[0].mc.onStage());
  player.click("map.back");
  openMap();
  EXPECT_TRUE(flags[0].mc.onStage());
}

TEST_F(Maps, PreviewRoomsWithoutEnteringThem) {
  const auto puzzles = [] {
    std::vector<Value> all;
    for (const auto& puzzle : Main::_miti) all.push_back({puzzle->zt, puzzle->re, puzzle->re_arr});
    // These three fields are the puzzle state that a preview might disturb, so they are compared
    // for each puzzle before and after.
    return all;
  };
  const struct {
    int standing;
    // Room 46 is listed three times, so that previewing it repeatedly is covered too.
    std::vector<int> previewed;
  } cases[] = {{152, {153, 125, 115, 151}}, {45, {46, 46, 46, 44, 47}}, {23, {24, 25, 26, 22}}};
  for (const auto& [standing, previewed] : cases) {
    SCOPED_TRACE("from room " + std::to_string(standing));
    player.standIn(standing, 1);
    for (const int number : previewed) visit({number});
    // Taken after the player has been placed and the rooms marked, so that a later difference
    // comes from the map.
    const std::vector<Value> before = puzzles();
    const double stamina = Plot::power[cast::Annie];
    const std::size_t sounds = player.platform.audio.started.size();

    openMap();
    for (const int number : previewed) {
      player.clickAt(room(number));
      ASSERT_EQ(witness().drewInto, player.find("map.pic.mc"));
      ASSERT_EQ(witness().drew.room, number);
    }
    player.click("map.back");
    // Leaves time for anything a preview might have set going to show up in the state or among the
    // sounds.
    player.wait(6000);
    const std::vector<Value> after = puzzles();
    for (int puzzle = 0; puzzle < Miti::kCount; ++puzzle)
      EXPECT_EQ(after[puzzle], before[puzzle]) << "puzzle " << puzzle;
    // Walking into a room costs stamina, and looking at it on the map must not.
    EXPECT_EQ(Plot::power[cast::Annie], stamina);
    std::vector<std::string> heard;
    for (std::size_t n = sounds; n < player.platform.audio.started.size(); ++n) {
      heard.push_back(player.platform.audio.started[n].sound);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"sounds/on", "sounds/off"})) << "the map's own sounds alone";
  }
}

}  // namespace
}  // namespace merrowin
