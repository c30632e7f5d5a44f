/*
 * Clicks on doors and checks the answer: the message, the state of both sides, the rattle of a
 * lock and what stays in the hand. Some tests set the shared static `Door::door` and
 * `Wpl::now_item` and call `f_door` directly, so that a door can be tried from any room; others
 * click a door clip in the scene and so take in the crossing and its zoom as well. Each side of a
 * doorway has its own number and state, and `Door::partner` gives the other side. The fixture
 * starts in room 205, and a test that needs another view moves the player first.
 */
#include <gtest/gtest.h>

#include "core/markup.h"
#include "item/item.h"
#include "item/wpl.h"
#include "juqing/plot.h"
#include "shell/main_screen.h"
#include "support/player.h"
#include "world/door.h"
#include "world/gd.h"
#include "world/map.h"

namespace merrowin {
namespace {

using enum DoorState;

constexpr int kNothing = items::kNone;

class Doors : public testing::Test {
 protected:
  Doors() { player.explore({.route = 0, .room = 205}); }

  /// What the play screen does with a click on a door that is not open, wherever that door stands.
  static void tryDoor(int door, int held = kNothing) {
    // `f_door` takes no arguments: it works on these two statics, so both must be set before the
    // call. Writing `now_item` directly also means that the player need not own the item.
    Door::door = door;
    Wpl::now_item = held;
    Main::door().f_door();
  }

  // The count runs on for the whole test, so callers compare it before and after an attempt.
  int rattles() const { return player.platform.audio.timesStarted("sounds/locked"); }

  Player player;
};

TEST_F(Doors, AnswerByStateKeyAndHand) {
  constexpr int kKeyOfBadge44 = 7;
  // Door 47 names its key by the note of item 44, yet item 44 itself does not open it. Item 7
  // does, because its `zuheArr` now holds 44.
  Main::item(kKeyOfBadge44).zuheArr = {67, 44};
  const std::string badgeKey = "锁住了。需要【" + Main::item(44).note + "之钥】。";
  const std::string liftKey = "锁住了。需要" + markup::plain(Main::item(113).highlightedName()) + "。";
  struct Case {
    int door;
    int held;
    std::string message;
    DoorState after;
    // The two sides can end up different. Door 67 opens on both sides with item 113, while door
    // 105 opened with item 13 leaves its partner at Identity.
    DoorState partnerAfter;
    // True for the empty-handed tries at Locked and Identity doors. A wrong item gets neither a
    // sound nor a message.
    bool rattles = false;
  };
  const Case cases[] = {
      {1, kNothing, "锁住了。", Locked, Locked, true},
      {211, kNothing, "锁住了。", Locked, Locked, true},
      {1, 113, "", Locked, Locked},
      {67, kNothing, liftKey, Locked, Locked, true},
      {67, 82, "", Locked, Locked},
      {67, 113, "门锁解除。", Open, Open},
      {245, kNothing, "锁住了。【3】号锁孔。", Locked, Locked, true},
      {245, 3, "门锁解除。", Open, Open},
      {47, kNothing, badgeKey, Locked, Locked, true},
      {47, 44, "", Locked, Locked},
      {47, 3, "", Locked, Locked},
      {47, kKeyOfBadge44, "门锁解除。", Open, Open},
      {63, 82, "门锁解除。", Open, Open},
      {58, kNothing, "解开了反锁的门。", Open, Open},
      {105, kNothing, "锁住了，需要验证身份或钥匙卡，身份识别码【M】", Identity, Identity, true},
      {105, 12, "", Identity, Identity},
      {105, 13, "门锁解除。", Open, Identity},
      {13, kNothing, "门被抵住了，无法通过……", Blocked, Blocked},
      {145, kNothing, "", Closed, Closed},
      {251, kNothing, "", Held, Held},
      {145, items::kMasterKey, "门锁解除。", Open, Closed},
      {105, items::kMasterKey, "门锁解除。", Open, Identity},
      {35, items::kMasterKey, "门锁解除。", Open, Held},
      {58, items::kMasterKey, "", Bolted, Locked},
      {13, items::kMasterKey, "", Blocked, Blocked},
      {251, items::kMasterKey, "", Held, Held},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("door " + std::to_string(c.door) + " with item " + std::to_string(c.held));
    // Cases share one door table and several try the same door again. Without the reset, door 105,
    // opened with item 13, would already be open when the master key's turn comes.
    Main::door().d = initialDoors();
    const int before = rattles();
    tryDoor(c.door, c.held);
    EXPECT_EQ(player.message(), c.message);
    EXPECT_EQ(Main::door().state(c.door), c.after);
    EXPECT_EQ(Main::door().state(Door::partner(c.door)), c.partnerAfter);
    EXPECT_EQ(rattles() - before, c.rattles ? 1 : 0);
    // An item leaves the hand when the door opens and stays there when it is refused.
    EXPECT_EQ(Wpl::now_item, c.after == Open ? kNothing : c.held);
  }
}

TEST_F(Doors, OpenOntoWhatLiesBehindThem) {
  Door& doors = Main::door();
  // Side 13 is bolted while its partner is still Blocked, as in the initial table. Undoing the
  // bolt therefore ends in Blocked and not in Open.
  doors.set(13, Bolted);
  tryDoor(13);
  EXPECT_EQ(doors.state(13), Blocked);

  // Without plot control the same door 58 ends up Open. With it the door becomes Held, and the
  // mark is used up by that one attempt.
  doors.addPlotControl(58);
  tryDoor(58);
  EXPECT_EQ(doors.state(58), Held);
  EXPECT_FALSE(doors.plotControl[58]);

  // These doors have their own answers to Blocked, unlike the general message that door 13 gives.
  for (const auto& [door, message] : {std::pair{277, "通风口太高了，够不到。"}, {183, ""}, {184, ""}}) {
    doors.set(door, Blocked);
    tryDoor(door);
    EXPECT_EQ(player.message(), message);
  }
}

TEST_F(Doors, KnowTheOwnerOfTheirCard) {
  Plot::f_addMan({cast::Daming});
  tryDoor(105);
  EXPECT_EQ(player.message(), Plot::name[cast::Daming] + "通过验证，门锁解除。");
  EXPECT_TRUE(Main::door().isOpen(105));
  // Door 185 takes card 12 and door 105 card 13, so being let through the one must not open the
  // other.
  tryDoor(185);
  EXPECT_FALSE(Main::door().isOpen(185));
}

TEST_F(Doors, LetTheirOwnerThroughWhateverIsInHand) {
  player.explore({.room = 135, .items = {items::kDuck}});
  Plot::f_addMan({cast::Daming});
  // A wrong item in the hand normally keeps an Identity door shut without a word. Here the owner's
  // presence must win over it, and the hand is empty afterwards.
  player.select(items::kDuck);
  player.click("mc.r.d105");
  EXPECT_EQ(player.message(), Plot::name[cast::Daming] + "通过验证，门锁解除。");
  EXPECT_TRUE(Main::door().isOpen(105));
  EXPECT_EQ(Wpl::now_item, kNothing);
}

TEST_F(Doors, AreUnboltedAndCrossedWithAZoom) {
  player.standIn(204, 1);
  player.click("mc.r.d308");
  EXPECT_EQ(player.message(), "解开了反锁的门。");
  // Unbolting and crossing take two separate clicks, so the player is still in room 204 after the
  // first.
  EXPECT_EQ(Room::room, 204);

  const double start = stage().now();
  player.click("mc.r.d308");
  // The view changes at once, before the zoom has played. State that depends on the room is
  // therefore already that of 205 during the animation.
  EXPECT_EQ(Room::view(), (View{10, 205, 1}));
  EXPECT_TRUE(Main::map().visited(205));
  player.wait(120);
  player.snapshot("crossing-in");
  player.clickAt(Main::MC["fx.f4"].stageBounds().centre());
  Main::room().crossTheDoor(305);
  EXPECT_EQ(Room::view(), (View{10, 205, 1})) << "neither a click nor a second crossing interrupts";

  player.waitUntil([] { return Main::view().scaleX() > 1; });
  player.snapshot("crossing-out");
  // Taken while the view is still enlarged, to be compared with the same door once the scale is
  // back at 1. Side 307 is the partner of 308, seen from room 205.
  const Point door = Door::clip(307).stageBounds().centre();
  player.waitUntil([] { return Main::zt == Main::Exploring; });
  EXPECT_NEAR(stage().now() - start, 570, 34);
  EXPECT_NEAR(Door::clip(307).stageBounds().centre().x, door.x, 0.5) << "the zoom keeps the far door in its place";
  EXPECT_EQ(Main::view().scaleX(), 1);
  EXPECT_EQ(Main::view().position(), Point{});
  EXPECT_EQ(player.platform.audio.timesStarted("sounds/door_iron"), 1);

  // The arrow that was dead during the zoom must work again as soon as a frame has passed after
  // it.
  player.waitFrames(1);
  player.click("fx.f4");
  EXPECT_EQ(Room::cam, 2);
}

TEST_F(Doors, StayUncrossedWithoutADestinationOrBeforeTheirSymbolIsActive) {
  Door& doors = Main::door();
  doors.set(309, Open);
  player.click("mc.r.d309");
  // The click did reach the door, which shows that the crossing was declined and the click not
  // missed.
  EXPECT_EQ(Door::door, 309);
  EXPECT_FALSE(Gd::running());

  doors.openPassage(305);
  // Door 305 is open and has a destination, so the entry in `letter` is what keeps the click from
  // starting a crossing.
  doors.letter.push_back({.doors = {305, 306}});
  player.click("mc.r.d305");
  EXPECT_TRUE(doors.letterPlot);
  EXPECT_FALSE(Gd::running());

  Main::zt = Main::Travelling;
  Main::room().crossTheDoor(305);
  EXPECT_FALSE(doors.redLetter(306));
}

}  // namespace
}  // namespace merrowin
