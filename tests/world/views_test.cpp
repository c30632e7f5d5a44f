// Holds the rooms' art, the tables of docs/places/ and the game's own tables together, room by room:
//
//     build/dev/test_world --gtest_filter='*/room201'

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "item/item.h"
#include "juqing/line.h"
#include "miti/miti.h"
#include "shell/main_screen.h"
#include "support/player.h"
#include "world/camera_links.h"
#include "world/door.h"
#include "world/places.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

using places::Camera;
using places::Link;
using places::Part;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// Least width and height, in stage units, of the piece of a part that lies inside the view area.
// obstacle() writes the 24 out in its message as well, so the two change together.
constexpr double kSmallest = 24;

// Puts the game's links into the words that the tables use, so that the two sides compare as text:
// link 3 to camera 1 with the prefix "h" becomes "h3→1". The two special targets become "s_cam"
// and "val".
std::string spelt(const std::vector<CameraLink>& links, const std::string& prefix) {
  std::set<std::string> words;
  for (const auto& [n, target] : links) {
    words.insert(prefix + std::to_string(n) + "→" +
                 (target == CameraLink::kPrevious  ? "s_cam"
                  : target == CameraLink::kByWorld ? "val"
                                                   : std::to_string(target)));
  }
  // The set sorts the words as text and drops repeats, so the order of the links does not matter
  // on either side. "h10→12" comes before "h1→3", since the digit 0 sorts before the first byte of
  // the arrow, and the expected strings further down must keep to that order.
  return Value::listOf(words).join(" ");
}

/// Without the puzzles' parts, which turn the camera by their own rules.
std::string spelt(const std::vector<Link>& links) {
  std::set<std::string> words;
  for (const Link& link : links) {
    // An 'm' anywhere in the name of the source leaves the link out; the target is not looked at.
    if (link.from.find('m') == std::string::npos) words.insert(link.from + "→" + link.to);
  }
  return Value::listOf(words).join(" ");
}

std::vector<Part> allParts(const Camera& camera) {
  std::vector<Part> parts = camera.setParts;
  parts.insert(parts.end(), camera.puzzleParts.begin(), camera.puzzleParts.end());
  return parts;
}

bool lists(const Camera& camera, const std::string& name) {
  return std::ranges::any_of(allParts(camera), [&](const Part& part) { return part.name == name; });
}

// The two marks win over the kind, so a d part marked "no mouse" is not tested for clicks.
bool wantsClicks(const Part& part) {
  if (part.says("no mouse") || part.says("overlay")) return false;
  return part.is("d") || part.is("h") || part.is("mc") || part.is("s_m") || part.is("m") || part.is("t_m");
}

class EveryView : public testing::TestWithParam<int> {
 protected:
  EveryView() { player.explore({.route = 0, .room = room}); }

  /// The view as it is drawn, before any puzzle changes it, with an item in every slot. All items are as easy to hit.
  void showAsDrawn(int cam) {
    Main::scene().gotoAndStop(Room::total);
    // Has to be set before the redraw, which shows the camera it names.
    Room::cam = cam;
    Main::room().turn({.showMiti = false, .costTeam = false});
    for (int number = 1; number <= Room::kItemSlots; ++number) {
      // Slot numbers that this view lacks are passed over.
      if (const Clip slot = Main::view().find("mc", number)) {
        slot.show();
        Main::item(items::kMasterKey).draw(slot);
      }
    }
  }

  /// Why a player could not click the part as it stands, or the empty text.
  std::string obstacle(const Part& part) const {
    const Clip clip = Main::view().find(part.name);
    // Only what lies inside the view area counts: a part 100 wide with 80 of it past the edge
    // leaves 20 and fails.
    const Rect box = clip.stageBounds().intersection(Main::kViewArea);
    if (box.width < kSmallest || box.height < kSmallest) {
      return "the view shows " + std::to_string(static_cast<int>(box.width)) + " x " +
             std::to_string(static_cast<int>(box.height)) + " of it, and it needs 24 x 24";
    }
    const std::optional<Point> at = player.pointOn(clip);
    if (!at) return "no click reaches it; its middle belongs to " + stage().targetAt(box.centre()).path();
    const Clip target = stage().targetAt(*at);
    // For d and h the click must land on the part itself, or for h on the mc inside it. The other
    // kinds pass as soon as pointOn() finds a place.
    const bool byTarget = part.is("d") || part.is("h");
    if (byTarget && target != clip && !(part.is("h") && target == clip.find("mc"))) {
      return "a click on it goes to " + target.path();
    }
    return "";
  }

  /// A part may be empty in some of its states, so one frame that can be clicked is enough.
  void expectClickable(const Camera& camera, const Part& part, const std::vector<Part>& absent = {}) {
    // Each part starts from a fresh drawing, because the steps below hide clips and move frames,
    // which would otherwise carry over into the next part's test.
    showAsDrawn(camera.cam);
    for (const Part& other : absent) Main::view().find(other.name).hide();
    for (const Part& other : allParts(camera)) {
      // A part that the tables let cover this one is taken away first; any other cover counts
      // against it.
      if (camera.mayCover(other, part)) Main::view().find(other.name).hide();
    }
    const Clip clip = Main::view().find(part.name);
    // A missing part is not reported here but by expectPresent().
    if (!clip || !wantsClicks(part)) return;
    clip.show();
    // Keeps the reason found before any frame is tried. The loop clears it at the first frame that
    // can be clicked; if none can, the failure still tells of that first state, not of the last
    // frame. Parts of kind mc are judged only as showAsDrawn() left them.
    std::string why = obstacle(part);
    for (int frame = 1; frame <= clip.frameCount() && !why.empty() && !part.is("mc"); ++frame) {
      clip.gotoAndStop(frame);
      if (obstacle(part).empty()) why.clear();
    }
    if (!why.empty()) ADD_FAILURE() << where(camera.cam) << part.name << " (" << part.description << "): " << why;
  }

  // Leaves the view on this camera as drawn, which the close-up check in
  // HasItsPuzzlePartsWithinReach relies on.
  void expectPresent(const Camera& camera, const std::vector<Part>& parts) {
    showAsDrawn(camera.cam);
    for (const Part& part : parts) {
      if (!Main::view().find(part.name))
        ADD_FAILURE() << where(camera.cam) << "lacks " << part.name << ": " << part.description;
    }
  }

  /// The cameras that the arrows, hotspots and puzzles of this one lead to, in any world.
  std::set<int> neighbours(const Camera& camera) const {
    // The cameras that a "val" link can lead to, by room. Another room with such a link needs a
    // row here, or at() throws.
    const std::map<int, std::set<int>> byWorld = {{25, {4, 5}}, {117, {6, 8}}};
    std::set<int> found;
    for (const auto* links : {&camera.arrows, &camera.hotspots}) {
      // Links that spelt() leaves out for their 'm' count as ways here.
      for (const Link& link : *links) {
        if (link.to == "val") found.insert(byWorld.at(room).begin(), byWorld.at(room).end());
        // The previous camera depends on the way one came, so camera 1 is taken for it.
        if (link.to == "s_cam") found.insert(1);
        if (const int cam = Value(link.to).integer()) found.insert(cam);
      }
    }
    return found;
  }

  std::string where(int cam) const { return "room " + std::to_string(room) + " camera " + std::to_string(cam) + ": "; }

  // Members are set up in the order they stand: room has to come before cameras, which is looked
  // up by it.
  const int room = GetParam();
  const std::vector<Camera>& cameras = places::camerasOf(room);
  Player player;
};

TEST_P(EveryView, HasItsArrowsAndHotspots) {
  EXPECT_EQ(Main::view().frameCount(), std::ssize(cameras)) << "the number of cameras";
  for (const Camera& camera : cameras) {
    const CameraLinks& links = Main::room().links(room, camera.cam);
    EXPECT_EQ(spelt(links.f, ""), spelt(camera.arrows)) << where(camera.cam) << "data-arrows";
    EXPECT_EQ(spelt(links.h, "h"), spelt(camera.hotspots)) << where(camera.cam) << "data-to";
  }
}

TEST_P(EveryView, IsReachedFromEveryOtherCamera) {
  for (const Camera& start : cameras) {
    if (start.onlyInScenes) continue;
    std::set<int> reached{start.cam};
    // Each round adds the neighbours of the cameras reached so far. A shortest way visits no
    // camera twice, so it has fewer steps than there are cameras, and this many rounds suffice.
    // With 1→3 and 3→2, starting at 1, the first round already finds 3 and then 2 if the cameras
    // stand in order.
    for (std::size_t round = 0; round < cameras.size(); ++round) {
      for (const Camera& camera : cameras) {
        if (reached.contains(camera.cam)) reached.merge(neighbours(camera));
      }
    }
    for (const Camera& goal : cameras) {
      // Works both ways: a camera marked onlyInScenes fails the test if a link does reach it.
      EXPECT_EQ(reached.contains(goal.cam), !goal.onlyInScenes) << where(start.cam) << "the way to camera " << goal.cam;
    }
  }
}

TEST_P(EveryView, HasItsSetPartsWithinReach) {
  for (const Camera& camera : cameras) {
    expectPresent(camera, camera.setParts);
    // The puzzle parts are hidden for this, so only the set itself can be in the way.
    // HasItsPuzzlePartsWithinReach tries the same parts again with the puzzles in place.
    for (const Part& part : camera.setParts) expectClickable(camera, part, camera.puzzleParts);
  }
}

TEST_P(EveryView, HasItsPuzzlePartsWithinReach) {
  for (const Camera& camera : cameras) {
    if (camera.puzzleParts.empty()) continue;
    expectPresent(camera, camera.puzzleParts);
    for (const Part& part : camera.puzzleParts) {
      // Has to come before expectClickable(), which shows the part it tests. The view still stands
      // as expectPresent() drew it, so a close-up visible now is one that the drawing leaves in
      // sight.
      const bool covers = part.says("close-up") && Main::view().find(part.name).visible();
      if (covers) ADD_FAILURE() << where(camera.cam) << "the close-up " << part.name << " needs data-hidden";
    }
    for (const Part& part : allParts(camera)) expectClickable(camera, part);
  }
}

// Writing in a room is painted onto the set, in perspective with what it is written on, not laid over the picture.
TEST_P(EveryView, PaintsItsWritingOntoTheSet) {
  for (const Camera& camera : cameras) {
    showAsDrawn(camera.cam);
    for (const Clip& child : Main::view().children()) {
      if (child.isField()) ADD_FAILURE() << where(camera.cam) << child.name() << " is a text field over the picture";
    }
  }
}

TEST_P(EveryView, HasNoPartThatTheTablesDoNotKnow) {
  for (const Camera& camera : cameras) {
    showAsDrawn(camera.cam);
    for (const Clip& child : Main::view().children()) {
      // Built from the clip's name with an empty description, so that is() can tell its kind as it
      // does for the tables' parts.
      const Part part{child.name(), ""};
      // The room's own exits may be absent from the tables;
      // HoldsTheDoorsAndItemsThatTheGamePutsThere looks for them.
      const bool ownDoor = std::ranges::any_of(Main::door().r[room],
                                               [&](const Door::Exit& exit) { return child == Door::clip(exit.door); });
      const bool ruled =
          part.is("d") || part.is("h") || part.is("mc") || part.is("m") || part.is("s_m") || part.is("t_m");
      if (ruled && !ownDoor && !lists(camera, part.name))
        ADD_FAILURE() << where(camera.cam) << part.name << " is not in its row";
    }
  }
}

TEST_P(EveryView, HoldsTheDoorsAndItemsThatTheGamePutsThere) {
  for (const auto& [door, cam] : Main::door().r[room]) {
    showAsDrawn(cam);
    // A door that does not exist in the game's records is passed over. For the others the view
    // must have stopped at frame cam and must hold the door's clip.
    const bool missing = Main::door().d[door].exists() && !(Main::view().frame() == cam && Door::clip(door));
    if (missing) ADD_FAILURE() << where(cam) << "one arrives here through d" << door << ", which is not in the view";
  }
  for (const auto& item : Main::_item) {
    for (const Place& place : item->p) {
      const std::string slot = "mc" + std::to_string(place.slot);
      // A row of any camera is enough: the item's place is matched by room and slot, not by
      // camera.
      const bool listed = std::ranges::any_of(cameras, [&](const Camera& camera) { return lists(camera, slot); });
      if (place.room == room && !listed)
        ADD_FAILURE() << "item " << item->index << " lies in " << slot << ", which no row has";
    }
  }
}

TEST_P(EveryView, IsDrawnInEveryWorldAndInThePreview) {
  using namespace worlds;
  const Clip preview = Main::MC.addGroup();
  preview.add("ui/scene", "mc");
  for (const std::string_view world : {kNormal, kCai, kSheng, kZhe, kGe, kNightmare, kPast}) {
    // Line::index is the game's own current route, so the loop itself switches the route for the
    // redraws. Route 0 is included.
    for (Line::index = 0; Line::index <= Line::kRouteCount; ++Line::index) {
      for (const Camera& camera : cameras) {
        // The redraw's own diagnostics fail the test, and this says where.
        SCOPED_TRACE(where(camera.cam) + std::string(world) + ", route " + std::to_string(Line::index));
        Main::world = world;
        Line::part = world == kNormal ? 0 : Line::kChapterPart;
        Room::cam = camera.cam;
        Main::room().turn();
        Main::room().turn({.preview = preview, .pRoom = room, .pCam = camera.cam});
        // The scene was added to the group as "mc", hence the path. ASSERT ends the test for this
        // room at the first wrong frame.
        ASSERT_EQ(preview["mc.r"].frame(), camera.cam);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, EveryView, testing::ValuesIn(places::drawnRooms()),
                         [](const auto& room) { return "room" + std::to_string(room.param); });

TEST(Places, EveryRoomInUseIsDrawn) {
  // The comparison below would still hold if both lists lost the same room; this count would not.
  // It has to be changed when a room is added or taken away.
  EXPECT_EQ(roomsInUse().size(), 120U);
  EXPECT_THAT(places::drawnRooms(), UnorderedElementsAreArray(roomsInUse()));
}

// The art is held to the tables above, so it is enough to hold the tables to these.
TEST(Places, KeepTheLinksThatRulesAndScenesRelyOn) {
  // byCamera[k] belongs to camera k + 1, and cameras past its end are not checked. The flag picks
  // which links are compared, arrows or hotspots.
  struct Fixed {
    int room;
    bool arrows;
    std::vector<std::string> byCamera;
  };
  // Three cameras in a circle: arrow 3 goes 1→3→2→1 and arrow 4 goes 1→2→3→1.
  const std::vector<std::string> ring = {"3→3 4→2", "3→1 4→3", "3→2 4→1"};
  const Fixed fixed[] = {
      {1, true, {"", "1→1", ""}},
      {1, false, {"h1→2", "", ""}},
      {14, true, ring},
      {23, true, ring},
      {24, true, ring},
      {53, true, ring},
      {118, true, ring},
      {121, true, ring},
      {25, true, {"1→val", "1→1", "1→2", "1→1", "1→1"}},
      {51, true, {"1→3 3→2", "1→3 4→1", "1→s_cam"}},
      {117, false, {"h2→5 h3→val", "h1→4"}},
      {46, false, {"h10→12 h1→3", "h2→4 h3→5 h4→6", "h5→7", "h6→8", "h7→9", "h8→10 h9→11", "", "", "", "", ""}},
  };
  for (const auto& [room, arrows, byCamera] : fixed) {
    for (std::size_t k = 0; k < byCamera.size(); ++k) {
      const Camera& camera = places::camerasOf(room).at(k);
      EXPECT_EQ(spelt(arrows ? camera.arrows : camera.hotspots), byCamera[k]) << "room " << room << " camera " << k + 1;
    }
  }
  // No camera of these rooms may have an arrow; hotspots are still allowed.
  for (const int room : {128, 129, 132, 141, 148, 152}) {
    for (const Camera& camera : places::camerasOf(room)) EXPECT_THAT(camera.arrows, IsEmpty()) << "room " << room;
  }
}

}  // namespace
}  // namespace merrowin
