/*
 * Lists the doors that a game starts with, one row to a passage, and expands the rows into records
 * indexed by door number. A row names its odd door, and the even one follows from it. `Sides` lets
 * a row give one value for both doors or a value for each, and `side` turns either half into a
 * `DoorRecord`. Numbers that no row covers, 0 and 281 to 300, keep the default record and so count
 * as absent. `initialDoors` does this work once and hands out the same table afterwards.
 */
#include "world/door.h"

namespace merrowin {
namespace {

using enum DoorState;
using enum Passage;
using enum Fade;

/// One value for both doors of a passage, or {the odd door's, the even door's}.
template <class T>
struct Sides {
  // Left implicit on purpose of the rows: a bare `Locked` or `Wood` converts to a pair of equal
  // values, which an `explicit` constructor would not allow there.
  constexpr Sides(T both) : odd(both), even(both) {}
  // The odd door's value comes first. In row 57, {Locked, Bolted} locks door 57 and bolts door 58
  // from its own side.
  constexpr Sides(T oddSide, T evenSide) : odd(oddSide), even(evenSide) {}

  T odd;
  T even;
};

// Where a door leads, with the camera that shows its partner there. Row 39 reads {13, 1}, {12, 2}:
// door 39 leads to room 13, where camera 1 shows door 40, and door 40 leads back to room 12, where
// camera 2 shows door 39. The floor is left out because `side` works it out from the room.
struct Arrival {
  int room;
  int cam;
};

// Room 0 marks a door that leads nowhere. `side` compares the room alone, so the camera has no say
// and no real destination may use that number.
constexpr Arrival kNowhere{0, 0};
// This key has no item at all, unlike `key(0)` in row 211. Both read as number 0 and ask for
// nothing, but they compare unequal and are saved differently.
constexpr DoorKey kNoKey{};
// A card key made this way locks again through `relockIdentityDoors`.
constexpr DoorKey key(int item) { return {item}; }
// The second value sets `once`, which exempts a card lock from relocking. Row 43 uses it.
constexpr DoorKey keyOnce(int item) { return {item, true}; }

// The rows fill these fields by position, so a new field belongs at the end, with a default. For
// the same reason a row that sets a fade must spell out the key before it, if only as `kNoKey`, as
// row 15 does.
struct Row {
  // This must be odd and at most 323. `Door::partner` pairs an odd number with the next one, and
  // the even record is written one place further on.
  int oddDoor;
  Arrival oddLeadsTo;
  Arrival evenLeadsTo;
  Sides<DoorState> state;
  // The kind belongs to the door gone through: door 15 is `Wood`, while its partner 16 is
  // `Opening`.
  Sides<Passage> kind;
  Sides<DoorKey> key = kNoKey;
  // One fade serves both directions; a row cannot give its two doors different ones.
  Fade fade = Black;
};

// Each door stands in the room that its partner leads to.
constexpr Row kPassages[] = {
    // The restaurant.
    {1, {32, 1}, {31, 1}, Locked, Wood},
    {3, {32, 1}, {33, 1}, Locked, Wood},
    {5, {32, 1}, {35, 1}, Locked, Wood},
    {7, {35, 1}, {34, 1}, Locked, Wood, key(10)},
    {9, {34, 2}, {37, 1}, Locked, Wood, key(89)},
    {11, {35, 1}, {36, 1}, Locked, Wood, key(89)},
    {13, {36, 2}, {38, 1}, Blocked, Wood},
    {15, {48, 1}, {35, 2}, Locked, {Wood, Opening}, kNoKey, Red},
    // The mansion.
    {17, {51, 1}, {52, 2}, Blocked, Wood},
    {19, {53, 2}, {52, 1}, Blocked, Wood},
    {21, {54, 1}, {53, 1}, Locked, Wood},
    {23, {54, 1}, {55, 1}, Locked, Wood, key(91)},
    {25, {57, 1}, {55, 2}, Locked, Wood},
    {27, {57, 2}, {56, 1}, Locked, Wood},
    {29, {51, 2}, {54, 2}, Open, Stairs, kNoKey, White},
    {31, {48, 1}, {51, 1}, Locked, {Wood, Opening}, kNoKey, Red},
    {33, {55, 1}, {52, 2}, Locked, Wood, kNoKey, White},
    {35, {57, 2}, {53, 1}, {Locked, Held}, Wood, kNoKey, White},
    // The offices to room 48, and the apartment house.
    {37, {48, 1}, {46, 1}, Locked, {Wood, Opening}, kNoKey, Red},
    {39, {13, 1}, {12, 2}, Locked, Wood},
    {41, {11, 1}, {14, 2}, Locked, Wood, key(87)},
    {43, {12, 1}, {14, 3}, Identity, Wood, keyOnce(13)},
    {45, {14, 1}, {16, 1}, Locked, Wood},
    {47, {15, 1}, {14, 1}, Locked, Wood, key(44)},
    {49, {17, 1}, {16, 1}, Locked, Metal},
    {51, {18, 1}, {17, 1}, Locked, Metal},
    {53, {16, 1}, {16, 1}, Open, Stairs, kNoKey, White},
    // The hotel.
    {55, {21, 1}, {23, 2}, Locked, Wood},
    {57, {23, 1}, {25, 3}, {Locked, Bolted}, Wood},
    {59, {22, 1}, {24, 2}, Open, Wood},
    {61, {24, 1}, {25, 1}, Locked, Wood, key(88)},
    {63, {26, 1}, {25, 3}, {Locked, Bolted}, Wood, {key(82), kNoKey}},
    {65, {27, 1}, {25, 1}, {Locked, Bolted}, Wood, {key(82), kNoKey}},
    {67, {28, 1}, {25, 2}, Locked, Sliding, key(113)},
    {69, {29, 1}, {25, 2}, Locked, Sliding, key(113)},
    // The offices.
    {71, {41, 1}, {43, 2}, Blocked, Sliding},
    {73, {42, 1}, {43, 2}, Open, Sliding},
    {75, {44, 1}, {43, 1}, Locked, Wood},
    {77, {45, 1}, {44, 2}, Locked, Wood},
    {79, {47, 1}, {46, 2}, Locked, Wood},
    {81, {48, 1}, {47, 2}, Locked, Wood},
    {83, {46, 1}, {43, 1}, {Locked, Bolted}, Wood, {key(90), kNoKey}},
    {85, {48, 1}, {25, 2}, Locked, {Wood, Opening}, kNoKey, Red},
    // The first ward of the hospital.
    {87, {62, 1}, {61, 1}, Open, Wood},
    {89, {63, 1}, {64, 1}, Blocked, Sliding},
    {91, {65, 1}, {66, 1}, {Locked, Bolted}, Wood},
    {93, {61, 1}, {66, 2}, Locked, Wood, kNoKey, White},
    {95, {62, 2}, {64, 2}, Blocked, Wood, kNoKey, White},
    // Further ways into room 48.
    {97, {48, 1}, {17, 1}, Locked, {Metal, Opening}, kNoKey, Red},
    {99, {48, 1}, {62, 1}, Locked, Opening, kNoKey, Red},
    // Floor -1.
    {101, {132, 1}, {131, 1}, Locked, Metal, key(83)},
    {103, {132, 1}, {133, 1}, {Bolted, Locked}, Metal, {kNoKey, key(95)}},
    {105, {132, 1}, {135, 1}, Identity, Metal, key(13)},
    {107, {135, 1}, {134, 1}, Locked, Metal},
    {109, {134, 2}, {137, 1}, Locked, Metal},
    {111, {133, 2}, {136, 1}, Locked, Metal},
    {113, {138, 2}, {151, 1}, Locked, Metal},
    {115, {162, 1}, {135, 2}, Locked, Metal, key(10)},
    {117, {151, 2}, {152, 1}, Identity, Metal, key(13)},
    {119, {153, 1}, {152, 2}, Locked, Metal},
    {121, {154, 1}, {153, 2}, Locked, Metal, key(91)},
    {123, {157, 2}, {156, 1}, Open, Metal},
    {125, {157, 2}, {155, 1}, Locked, Metal, key(9)},
    {127, {157, 1}, {126, 2}, Locked, Wood},
    {129, {166, 2}, {154, 2}, Open, Opening},
    {131, {114, 1}, {116, 2}, Identity, Metal, key(16)},
    {133, {153, 2}, {118, 2}, {Bolted, Locked}, Metal, {kNoKey, key(9)}},
    {135, {117, 2}, {118, 1}, Locked, Sliding, key(5)},
    {137, {155, 2}, {118, 1}, Locked, Metal},
    {139, {144, 2}, {121, 1}, Locked, Wood, key(84)},
    {141, {111, 1}, {114, 2}, {Locked, Bolted}, Wood},
    {143, {112, 1}, {114, 2}, Identity, Wood, key(11)},
    {145, {113, 1}, {112, 2}, Closed, Opening},
    {147, {115, 1}, {116, 1}, Locked, Sliding, key(42)},
    {149, {117, 5}, {116, 1}, Open, Sliding},
    {151, {141, 1}, {133, 2}, Locked, Sliding},
    {153, {116, 1}, {121, 3}, Identity, Wood, key(14)},
    {155, {121, 3}, {123, 1}, Open, Opening},
    {157, {163, 2}, {165, 1}, Open, Opening},
    {159, {122, 2}, {124, 1}, Open, Opening},
    {161, {124, 2}, {125, 1}, Locked, Sliding},
    {163, {126, 1}, {123, 2}, Held, Opening},
    {165, {127, 1}, {125, 1}, Open, Sliding},
    {167, {128, 1}, {125, 3}, Open, Sliding},
    {169, {129, 1}, {125, 2}, Open, Sliding},
    {171, {141, 1}, {143, 1}, Open, Opening},
    {173, {142, 1}, {143, 1}, Open, Opening},
    {175, {144, 1}, {143, 2}, Identity, Wood, key(15)},
    {177, {145, 1}, {144, 2}, Locked, Metal},
    {179, {147, 1}, {146, 2}, Open, Metal},
    {181, {148, 1}, {147, 2}, Open, Wood},
    {183, {146, 1}, {143, 2}, Open, Opening},
    {185, {122, 1}, {121, 2}, Identity, Wood, key(12)},
    {187, {163, 1}, {161, 2}, {Bolted, Locked}, Metal},
    {189, {142, 1}, {111, 2}, Locked, Sliding},
    {191, {165, 2}, {166, 1}, Locked, Metal},
    {193, {161, 1}, {137, 2}, Locked, Metal},
    {195, {136, 2}, {138, 1}, Locked, Metal},
    {197, {164, 1}, {163, 3}, Open, Opening},
    {199, {148, 1}, {145, 2}, Open, Wood},
    {201, {125, 2}, kNowhere, {Locked, Absent}, Sliding},
    {203, {162, 2}, {151, 2}, Closed, Metal},
    {205, {116, 2}, {151, 2}, Locked, Metal, key(2)},
    {207, {128, 1}, {126, 1}, Open, Opening},
    // The hotel, and the project office.
    {209, {25, 5}, {25, 3}, Locked, Wood},
    {211, {2, 1}, {1, 1}, Locked, Wood, key(0)},
    {213, {42, 2}, {29, 2}, Open, LiftRide, kNoKey, White},
    {215, {21, 5}, {22, 5}, Closed, Opening},
    // The wards of the hospital, which lead round in a ring.
    {217, {63, 2}, {61, 2}, Locked, Sliding},
    {219, {72, 1}, {71, 1}, Open, Wood},
    {221, {73, 2}, {71, 2}, {Bolted, Locked}, Sliding},
    {223, {73, 1}, {74, 1}, Locked, Sliding},
    {225, {75, 1}, {76, 1}, Open, Wood},
    {227, {76, 2}, {81, 1}, Open, Wood},
    {229, {74, 2}, {82, 2}, Locked, Wood, key(4)},
    {231, {83, 2}, {81, 2}, Open, Sliding},
    {233, {83, 1}, {84, 1}, Open, Sliding},
    {235, {85, 1}, {86, 1}, Open, Wood},
    {237, {86, 2}, {91, 1}, Open, Wood},
    {239, {84, 2}, {92, 2}, Open, Wood},
    {241, {93, 2}, {91, 2}, Open, Sliding},
    {243, {93, 1}, {94, 1}, Open, Sliding},
    {245, {95, 1}, {96, 1}, Locked, Wood, key(3)},
    {247, {96, 2}, {61, 1}, Open, Wood},
    {249, {94, 2}, {62, 2}, Blocked, Wood},
    // The rifts.
    {251, {117, 3}, {17, 3}, Held, Opening, kNoKey, Rift},
    {253, {122, 3}, {22, 6}, Held, Opening, kNoKey, Rift},
    {255, {135, 3}, {35, 3}, Held, Opening, kNoKey, Rift},
    {257, {144, 3}, {44, 3}, Held, Opening, kNoKey, Rift},
    {259, {154, 3}, {54, 3}, Held, Opening, kNoKey, Rift},
    {261, {162, 3}, {62, 3}, Held, Opening, kNoKey, Rift},
    // More of the hospital.
    {263, {72, 2}, kNowhere, {Blocked, Absent}, Wood},
    {265, {82, 2}, kNowhere, {Blocked, Absent}, Wood},
    {267, {92, 2}, kNowhere, {Blocked, Absent}, Wood},
    {269, {82, 1}, {81, 1}, Open, Wood},
    {271, {92, 1}, {91, 1}, Open, Wood},
    {273, {66, 2}, {71, 1}, Open, Wood},
    {275, {64, 2}, {72, 2}, Locked, Wood, key(3)},
    // More of floor -1.
    {277, {155, 2}, {154, 4}, Held, Opening},
    {279, {161, 2}, {162, 4}, Closed, Metal},
    // The warehouse.
    {301, {201, 1}, {205, 2}, Locked, Metal},
    {303, {202, 1}, {205, 2}, Locked, Metal},
    {305, {203, 1}, {205, 1}, Locked, Metal},
    {307, {204, 1}, {205, 1}, {Locked, Bolted}, Metal},
    {309, kNowhere, {205, 1}, Held, Opening},
    {311, {206, 4}, {201, 2}, Locked, Opening},
    {313, {206, 3}, {203, 2}, Locked, Opening},
    {315, {204, 3}, {203, 3}, Closed, Opening},
    {317, {207, 1}, {204, 2}, Open, Opening},
    {319, kNowhere, {205, 3}, Locked, Opening},
    {321, {208, 4}, {201, 2}, Locked, Opening, kNoKey, White},
    {323, {208, 3}, {203, 2}, Locked, Opening, kNoKey, White},
};

DoorRecord side(DoorState state, DoorKey lock, Arrival to, Passage kind, Fade fade) {
  // An absent side gets the plain default record, so that nothing else from the row clings to it.
  // Door 202 is one: row 201 gives it no destination and the state `Absent`.
  if (state == Absent) return {};
  // A door to nowhere still has a state and a key, but loses the row's kind and fade. Door 319 is
  // thus recorded as locked with the default `Wood`, although its row says `Opening`, and its
  // saved entry has two fields.
  if (to.room == kNowhere.room) return {state, lock};
  return {state, lock, View{floorOf(to.room), to.room, to.cam}, kind, fade};
}

}  // namespace

const std::vector<DoorRecord>& initialDoors() {
  // Built on the first call and kept from then on. Callers share this one constant table, so
  // whoever needs to change a door works on a copy, as `Door` does.
  static const std::vector<DoorRecord> table = [] {
    // One more than the highest number, 325 records in all, so that door `n` sits at index `n`.
    std::vector<DoorRecord> doors(Door::kLast + 1);
    for (const Row& row : kPassages) {
      doors[row.oddDoor] = side(row.state.odd, row.key.odd, row.oddLeadsTo, row.kind.odd, row.fade);
      // Row 63 shows the split: door 63 is locked, takes key 82 and leads to room 26, while door
      // 64 is bolted, has no key and leads to room 25, camera 3. Both are `Wood` and fade to
      // black.
      doors[row.oddDoor + 1] = side(row.state.even, row.key.even, row.evenLeadsTo, row.kind.even, row.fade);
    }
    return doors;
  }();
  return table;
}

}  // namespace merrowin
