/*
 * Tests `findPath` directly on a door table, marks for visited and barred rooms and a test for the
 * card at hand, without a play screen. A path lists the doors by the side from which they are
 * entered.
 */
#include "world/path_search.h"

#include <gtest/gtest.h>

namespace merrowin {
namespace {

using Path = std::optional<std::vector<int>>;
using enum DoorState;

class PathSearch : public testing::Test {
 protected:
  // Every room starts out visited, so a test removes just the mark it is about.
  PathSearch() { visited.fill(1); }

  void open(std::initializer_list<int> passages) {
    for (const int door : passages) doors.openPassage(door);
  }

  Path between(int from, int to) const {
    // The lambda reads `card` through `this`, so a test can change the card between searches.
    return findPath(doors, {visited, barred, [this](const DoorKey& key) { return key.number() == card; }}, from, to);
  }

  Door doors;
  Map::Marks visited{};
  Map::Marks barred{};
  int card = 0;
};

TEST_F(PathSearch, TakesTheFewestDoors) {
  EXPECT_EQ(between(201, 207), std::nullopt);
  open({311, 313, 315});
  // Four doors in a row. Once the corridor is open, the same journey takes three.
  EXPECT_EQ(between(201, 207), Path({311, 314, 315, 317}));
  // The corridor also has two doors that lead nowhere.
  open({301, 307, 309, 319});
  EXPECT_EQ(between(201, 207), Path({302, 307, 317}));
}

TEST_F(PathSearch, PrefersOfEqualPathsTheOneMetFirstFromTheDestination) {
  open({301, 305, 311, 313});
  // 311 and then 314 would also reach room 203 through two doors.
  EXPECT_EQ(between(201, 203), Path({302, 305}));
}

TEST_F(PathSearch, UsesOnlyVisitedRoomsAndNoBarredOne) {
  open({301, 303});
  // The start, the corridor between and the destination in turn. Barring stops the search at each
  // of them, even at the start.
  for (const int room : {201, 205, 202}) {
    SCOPED_TRACE(room);
    barred[room] = 1;
    EXPECT_EQ(between(201, 202), std::nullopt);
    barred[room] = 0;

    visited[room] = 0;
    EXPECT_EQ(between(201, 202).has_value(), room == 201) << "only the start may be unvisited";
    visited[room] = 1;
  }
}

TEST_F(PathSearch, NeedsTheNearSideOfEachDoorOpen) {
  for (const DoorState shut : {Locked, Bolted, Blocked, Held}) {
    doors.set(301, Open);
    doors.set(302, shut);
    // 301 and 302 are the two sides of one doorway. It can be passed from the open side whatever
    // the state of the other.
    EXPECT_EQ(between(205, 201), Path(std::vector{301}));
    EXPECT_EQ(between(201, 205), std::nullopt);
  }
}

TEST_F(PathSearch, PassesAnIdentityDoorWithItsCardOnly) {
  card = 12;
  EXPECT_EQ(between(121, 124), Path({185, 160}));
  card = 13;
  EXPECT_EQ(between(121, 124), std::nullopt);
}

TEST_F(PathSearch, AvoidsTheDoorsOfAnInactiveSymbol) {
  // The entry names both sides of the doorway that is needed here, and changing its state alone
  // brings the path back.
  doors.letter.push_back({.state = Door::Letter::Inactive, .doors = {317, 318}});
  EXPECT_EQ(between(204, 207), std::nullopt);
  doors.letter.back().state = Door::Letter::Active;
  EXPECT_EQ(between(204, 207), Path(std::vector{317}));
}

}  // namespace
}  // namespace merrowin
