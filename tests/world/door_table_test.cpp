/*
 * Pins down the built-in door table, its saved form and the rules for crossing a door. The first
 * two tests count and group the records of a fresh Door, so any edit to the table must be matched
 * here. The next two take the table through savedTable, tableShape and restoreTable, and the last
 * one changes door states in play. In these tests a passage has two sides, an odd door number and
 * the even one after it.
 */
#include <gmock/gmock.h>

#include <map>

#include "world/door.h"

namespace merrowin {
namespace {

using enum DoorState;
using testing::ElementsAre;
using testing::Pair;

TEST(DoorTable, HasItsDoorsByStateKindAndColour) {
  std::map<DoorState, int> states;
  std::map<int, int> kinds;
  std::map<int, int> fades;
  std::vector<int> leadNowhere;
  const Door doors;
  for (int n = 1; n <= Door::kLast; ++n) {
    const DoorRecord& record = doors.d[n];
    ++states[record.state];
    // Kind and fade are counted only for doors that lead somewhere. A door that exists without a
    // target goes on the list instead, and an absent one is counted by state alone.
    if (record.to) {
      ++kinds[static_cast<int>(record.kind)];
      ++fades[static_cast<int>(record.fade)];
      EXPECT_NE(record.to->floor, 0) << "door " << n << " leads to a room that is not in use";
    } else if (record.exists()) {
      leadNowhere.push_back(n);
    }
  }
  // The matchers want every entry, in the map's key order. The states add up to 324 doors; without
  // the 24 absent ones 300 remain, which are the 298 counted by kind and again by fade, plus the
  // two that lead nowhere.
  EXPECT_THAT(states, ElementsAre(Pair(Absent, 24), Pair(Locked, 151), Pair(Open, 76), Pair(Bolted, 11),
                                  Pair(Blocked, 17), Pair(Identity, 16), Pair(Closed, 10), Pair(Held, 19)));
  EXPECT_THAT(kinds, ElementsAre(Pair(1, 127), Pair(2, 63), Pair(3, 43), Pair(4, 2), Pair(5, 59), Pair(6, 4)));
  EXPECT_THAT(fades, ElementsAre(Pair(0, 256), Pair(1, 12), Pair(2, 18), Pair(3, 12)));
  EXPECT_THAT(leadNowhere, ElementsAre(309, 319));
}

TEST(DoorTable, GivesEachKeyItsDoors) {
  std::map<int, std::vector<int>> byKey;
  const Door doors;
  for (int n = 1; n <= Door::kLast; ++n) {
    // Tests whether a key is present, not whether its number is nonzero: item 0 is a real key, for
    // doors 211 and 212. Doors are visited in ascending order, so each list comes out sorted.
    if (const auto item = doors.d[n].key.item) byKey[*item].push_back(n);
  }
  // A key need not fit both sides of a passage: 90 opens door 83 alone, and 82 opens 63 and 65.
  const std::map<int, std::vector<int>> expected = {{0, {211, 212}},
                                                    {2, {205, 206}},
                                                    {3, {245, 246, 275, 276}},
                                                    {4, {229, 230}},
                                                    {5, {135, 136}},
                                                    {9, {125, 126, 134}},
                                                    {10, {7, 8, 115, 116}},
                                                    {11, {143, 144}},
                                                    {12, {185, 186}},
                                                    {13, {43, 44, 105, 106, 117, 118}},
                                                    {14, {153, 154}},
                                                    {15, {175, 176}},
                                                    {16, {131, 132}},
                                                    {42, {147, 148}},
                                                    {44, {47, 48}},
                                                    {82, {63, 65}},
                                                    {83, {101, 102}},
                                                    {84, {139, 140}},
                                                    {87, {41, 42}},
                                                    {88, {61, 62}},
                                                    {89, {9, 10, 11, 12}},
                                                    {90, {83}},
                                                    {91, {23, 24, 121, 122}},
                                                    {95, {104}},
                                                    {113, {67, 68, 69, 70}}};
  EXPECT_EQ(byKey, expected);
}

TEST(DoorTable, IsSavedAsListsAndComesBack) {
  Door played;
  // Changes the table before saving, so that the comparison at the end cannot succeed on defaults
  // alone. Door 47 swaps key 44 for 8, and door 135 loses key 5.
  played.openPassage(301);
  played.d[47].key = {8};
  played.d[135].key = {};
  const Value table = played.savedTable();
  // The second field is the key. Item 0 is saved as a number but item 13 as text, and an absent
  // door such as 202 becomes an empty list.
  EXPECT_EQ(table[211], (Value{0, 0, -2, 2, 1, "1"}));
  EXPECT_EQ(table[43], (Value{6, "13", 1, 12, 1, "1"}));
  EXPECT_EQ(table[321], (Value{0, "", 11, 208, 4, "5", 2}));
  EXPECT_EQ(table[309], (Value{10, ""}));
  EXPECT_EQ(table[202], Value::emptyList());

  // An assertion that ends the test, so a table of the wrong shape is never restored.
  ASSERT_TRUE(Door::tableShape().fits(table));
  Door loaded;
  loaded.restoreTable(table);
  EXPECT_EQ(loaded.d, played.d);
}

TEST(DoorTable, RefusesADamagedSave) {
  struct Damage {
    int door;
    int field;
    Value value;
  };
  // The cases cover numbers out of range, text in place of a number, and fields that the entry
  // does not have: 202 is saved as an empty list and 309 with just two fields.
  const Damage damages[] = {{1, 0, 17}, {1, 0, "1"}, {1, 1, 164}, {1, 1, "99"}, {1, 3, 200}, {202, 0, 1}, {309, 3, 1}};
  for (const auto& [door, field, value] : damages) {
    // A fresh table for each case, so that every refusal is due to one damaged field.
    Value table = Door().savedTable();
    table.at(door).at(field) = value;
    EXPECT_FALSE(Door::tableShape().fits(table)) << "door " << door << " field " << field << " = " << value;
  }
}

TEST(DoorTable, ACrossingOpensBothSidesAndRelocksTheCardLocks) {
  Door doors;
  doors.markCrossed(251);
  EXPECT_TRUE(doors.isOpen(251) && doors.isOpen(252));
  EXPECT_EQ(doors.zt[252], 1);

  // Crossing door 1 would open door 2 as well, but these two states on the far side must survive
  // it.
  for (const DoorState kept : {OneWay, CannotOpen}) {
    doors.set(2, kept);
    doors.markCrossed(1);
    EXPECT_EQ(doors.state(2), kept);
  }
  doors.markCrossed(201);
  // An absent far side stays absent and is not opened into existence.
  EXPECT_EQ(doors.state(202), Absent);

  doors.openPassage(43);
  doors.openPassage(105);
  // Both passages were opened the same way; only the one with an identity lock goes back, so 44
  // stays open while 106 is locked again.
  doors.relockIdentityDoors();
  EXPECT_EQ(doors.state(44), Open);
  EXPECT_EQ(doors.state(106), Identity);
}

}  // namespace
}  // namespace merrowin
