/*
 * Checks which puzzle gets a mouse release when spots, close-ups, the inspection view and a held
 * item all lie under it.
 */
#include "item/ids.h"
#include "support/puzzle_test.h"
#include "world/room.h"

namespace merrowin {
namespace {

class Dispatch : public PuzzleTest {
 protected:
  /// A point of one puzzle's spot that the other's close-up leaves free.
  static Point besideCloseUp(const Miti& target, const Miti& open) {
    // Tries every second pixel, row by row, and returns the first point that is on the spot and
    // off the close-up. It throws if there is none, since a click elsewhere would prove nothing.
    for (Point at{0, 50}; at.y < 450; at.y += 2) {
      for (at.x = 0; at.x < 600; at.x += 2) {
        if (target.spot().hit(at) && !open.area().hit(at)) return at;
      }
    }
    throw std::runtime_error("the close-up covers the whole spot");
  }
};

TEST_F(Dispatch, NotesWhichPuzzleAReleaseLandedOn) {
  standBefore(15, 34, 2);
  click("mc");
  EXPECT_EQ(Miti::now_miti, 15);
  close();
  EXPECT_EQ(Miti::now_miti, -1);

  // A spot does not count, but every release while its close-up is open does, the closing one too.
  player.standIn(53, 3);
  player.click("mc.r.s_m93");
  EXPECT_EQ(Miti::now_miti, -1);
  close();
  EXPECT_EQ(Miti::now_miti, 93);
  EXPECT_EQ(Main::zt, Main::Exploring);
}

// One release closes puzzle 6 and opens 45. Slots take it in rising order, so 45 already finds the
// lower close-up gone.
TEST_F(Dispatch, AHigherSlotSeesWhatALowerOneDidInTheSameRelease) {
  standBefore(6, 23, 2);
  const Miti& lower = Main::miti(6);
  const Miti& higher = Main::miti(45);
  player.click(lower.spot());
  player.clickAt(besideCloseUp(higher, lower));
  EXPECT_FALSE(lower.area().visible());
  EXPECT_TRUE(higher.area().visible());
}

TEST_F(Dispatch, AnOpenCloseUpHoldsTheViewAndAHeldItemOpensNone) {
  standBefore(93, 53, 3, {items::kDuck});
  player.select(items::kDuck);
  open();
  EXPECT_EQ(player.message(), "没有效果。");
  EXPECT_FALSE(puzzle().area().visible());

  // Aimed at while the view is clear; the first click there only closes the close-up, and the
  // second turns the camera.
  const Point arrow = player.aim("fx.f3");
  open();
  player.clickAt(arrow);
  EXPECT_EQ(Room::cam, 3);
  player.clickAt(arrow);
  EXPECT_EQ(Room::cam, 2);
}

TEST_F(Dispatch, TheInspectionViewKeepsReleasesFromThePuzzleBehindIt) {
  standBefore(53, 14, 2, {items::kDuck});
  // The point is taken before the inspection view covers the puzzle.
  const Point mirror = player.aim(puzzle().area());
  player.inspect(items::kDuck);
  player.wait(500);
  player.clickAt(mirror);
  EXPECT_EQ(puzzle().zt, 0);
  EXPECT_EQ(Miti::now_miti, -1);
}

}  // namespace
}  // namespace merrowin
