/*
 * Works locks that take typed codes: the answer is gathered from clues or from values the game
 * holds, typed key by key, and judged by the message, the puzzle's state and the door. A table
 * gives each lock its place, a way to read its answer and, where needed, what must happen first;
 * one parameterised test takes a row through wrong and right attempts with saves between. The
 * readers return strings of keys that type turns into clicks, and since some walk to other views,
 * the close-up is opened anew before typing. Phones, boxes and selectors have tests of their own
 * further down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <ranges>
#include <set>

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/plot.h"
#include "miti/games/sev_seg_led.h"
#include "miti/locks/clues.h"
#include "miti/locks/keys.h"
#include "miti/miti.h"
#include "miti/scenery/star_circles.h"
#include "shell/main_screen.h"
#include "support/player.h"
#include "world/door.h"
#include "world/map.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr std::string_view kWrong = "密码错误。";

std::string areaOf(int puzzle) { return "mc.r.m" + std::to_string(puzzle); }

// Does nothing while the keypad is in sight, so it can be called again after a reader that may or
// may not have left the close-up. Otherwise the s_m part in the room is clicked to open it.
void openCloseUp(Player& player, int puzzle) {
  if (!player.sees(areaOf(puzzle))) player.click("mc.r.s_m" + std::to_string(puzzle));
}

/// The click that leaves may start the lock's hint scene.
void leaveCloseUp(Player& player) {
  player.clickAt({60, 400});
  player.playScene();
}

/// Presses the key `b<c>` for each digit, and the sign key for anything else.
void type(Player& player, int puzzle, std::string_view keys) {
  // For puzzle 45 a 7 clicks mc.r.m45.b7, while + clicks mc.r.m45.note; the @ in the coffin's
  // answer goes the same way as the +.
  for (const char key : keys) player.click(areaOf(puzzle) + (std::isdigit(key) ? std::string(".b") + key : ".note"));
}

void give(int item) { Main::item(item).gt(-1, false); }

using Read = std::function<std::string(Player&)>;

Read fixed(const char* keys) {
  return [keys](Player&) { return keys; };
}

/// Looks at another view, and comes back.
std::string readAt(Player& player, int room, int cam, const Read& read) {
  // The view is noted before the walk and restored after it. Locks whose condition is to have seen
  // a place use this with an empty reading, as the visit alone is what they need.
  const View here = Room::view();
  player.standIn(room, cam);
  const std::string seen = read(player);
  player.standIn(here.room, here.cam);
  return seen;
}

std::string sumOnDisplay(Player& player) {
  // The display holds two numbers of five characters run together. 0123404567 is 1234 + 4567 =
  // 5801, and since four digits are one short of five, a zero goes in front: 05801.
  const std::string shown = player.read("mc.r.m45.show");
  const std::string sum = std::to_string(std::stoi(shown.substr(0, 5)) + std::stoi(shown.substr(5)));
  return sum.size() == 4 ? "0" + sum : sum;
}

// The close-up is left first, as the sheet hangs in another view. Each letter of the title is then
// looked up on the keys, and the order of the title becomes the order of the keys.
std::string lettersOfTheSheet(Player& player) {
  leaveCloseUp(player);
  const std::string title = readAt(player, 17, 4, [](Player& p) { return *p.find("mc.r.t_m55").property("title"); });
  std::string keys;
  for (const char letter : title) {
    for (const char key : std::string("123456789")) {
      if (player.find(areaOf(55) + ".b" + key).property("letter") == std::string{letter}) keys += key;
    }
  }
  return keys;
}

// A letter's place in SAMPLE picks its digit: S is 3, A is 1, M is 5, P is 2, L is 6 and E is 4. A
// display that begins with PAL gives 216.
std::string dollOrderAsAsked(Player& player) {
  std::string keys;
  for (const char letter : player.read("mc.r.m58.show")) keys += "315264"[std::string_view("SAMPLE").find(letter)];
  return keys;
}

// Starts from the nine digits and strikes out those on the brick, which leaves the rest in
// ascending order. A brick with 2, 5 and 8 would leave 134679.
std::string digitsThatTheBrickLacks(Player&) {
  std::string keys = "123456789";
  std::erase_if(keys, [](char key) { return Main::miti(17).re_arr[2].contains(key - '0'); });
  return keys;
}

// A digit's place in the cipher, counted from 1, is what it stands for. With a cipher that starts
// 3, 1, 4 the group 41 becomes 32, and the key labelled 32 or 23 is pressed, as a label may be
// read from either end. The groups keep their order.
std::string keysOfTheBankCard(Player& player) {
  const std::string cipher = Main::miti(31).re_arr[3].join();
  std::string keys;
  for (const Value& group : Main::miti(31).re.list()) {
    std::string plain = group.text();
    for (char& digit : plain) digit = static_cast<char>('1' + cipher.find(digit));
    for (const char key : std::string("123456789")) {
      const std::string number = player.read(areaOf(31) + ".b" + key + ".t");
      if (number == plain || number == std::string(plain.rbegin(), plain.rend())) keys += key;
    }
  }
  return keys;
}

/// The hoist's display says NEWS; the rose by the hoist has a digit at each point.
std::string compassRose(Player& player) {
  return readAt(player, 142, 1, [](Player& p) {
    std::string digits;
    for (const char point : std::string_view("NEWS")) digits += p.read(std::string("mc.r.t_m103.") + point).back();
    return digits;
  });
}

/// The shoe's sole spelt on the wall telephone's lettered keys.
std::string soleOnTheTelephone(Player&) {
  // Three capitals pick the sole's text out of the drawing. The first entry of letters belongs to
  // key 1, so a letter found in the third entry is typed as 3.
  const std::string sole = clues::firstText("items/19", [](const std::string& said) {
    return said.size() == 3 && std::ranges::all_of(said, clues::isCapital);
  });
  const std::vector<std::string> letters = clues::repeated("puzzles/t_m23", "l");
  std::string keys;
  for (const char letter : sole) {
    const auto key = std::ranges::find_if(letters, [letter](const auto& on) { return on.find(letter) != on.npos; });
    keys += static_cast<char>('1' + (key - letters.begin()));
  }
  return keys;
}

/// The letters engraved on the pistol, by the keys of the case that carry them.
std::string lettersOnThePistol(Player& player) {
  const std::string engraved = clues::firstText("items/56", [](const std::string& said) { return said.size() > 3; });
  std::string keys;
  for (const char letter : engraved) {
    for (const char key : std::string("123456789")) {
      if (player.read(areaOf(43) + ".b" + key + ".t") == std::string{letter}) keys += key;
    }
  }
  return keys;
}

/// Annie's birthday, as the card in her hotel says it.
std::string birthdayOnTheCard(Player&) {
  // A text such as 3月27日 is cut down to 327; no zeros are put in front of month or day.
  std::string date = clues::firstText("kit/areas/hotel", [](const std::string& said) { return said.ends_with("日"); });
  std::erase_if(date, [](char c) { return !clues::isDigit(c); });
  return date;
}

/// The digits that a route's four wall marks bear, in ascending order.
Read wallMarksOfRoute(char route) {
  return [route](Player&) {
    // Character 0 names the route and character 1 is skipped, so the digits come from the rest.
    // They are sorted because the code ascends, however the marks are listed. A route that is not
    // listed gives an empty string.
    for (const std::string& marks : clues::repeated("puzzles/m72", "r")) {
      if (marks.front() != route) continue;
      std::string digits;
      for (const char c : marks.substr(2)) {
        if (clues::isDigit(c)) digits += c;
      }
      std::ranges::sort(digits);
      return digits;
    }
    return std::string();
  };
}

/// The points of the star inlaid beside the coffin's riddle: the corners farthest from its centre.
int pointsOfTheCoffinsStar() {
  // The centre is the mean of the corners. The inner corners of a star lie nearer to it than the
  // tips, so counting what reaches past nine tenths of the greatest distance counts the tips and
  // allows for slight unevenness. With no corners there is neither a mean nor a maximum, hence the
  // early 0.
  const std::vector<Point> corners =
      clues::strokePoints(clues::between("puzzles/m6", "the riddle asks about", "d=\"", "\""));
  if (corners.empty()) return 0;
  Point centre;
  for (const Point& corner : corners)
    centre = {centre.x + corner.x / corners.size(), centre.y + corner.y / corners.size()};
  const auto reach = [&centre](const Point& corner) { return std::hypot(corner.x - centre.x, corner.y - centre.y); };
  const double farthest = std::ranges::max(corners | std::views::transform(reach));
  return static_cast<int>(
      std::ranges::count_if(corners, [&](const Point& corner) { return reach(corner) > farthest * 0.9; }));
}

/// The coffin's riddle, a line for each key: how many points the star beside it has, what an address is sent to, how
/// many a coffin holds.
std::string answersToTheRiddle(Player&) {
  const std::map<std::string, std::string, std::less<>> answers = {
      {"星有几角", std::to_string(pointsOfTheCoffinsStar())}, {"信寄何处", "@"}, {"棺容几人", "1"}};
  std::string keys;
  for (const std::string& line : clues::repeated("puzzles/m6", "l")) {
    const auto answer = answers.find(line);
    if (answer == answers.end()) {
      ADD_FAILURE() << "a riddle line without its answer: " << line;
      return "";
    }
    keys += answer->second;
  }
  return keys;
}

/// The whiteboard's six shapes stand on a grid turned by 45 degrees; turned back, a line through them is drawn on the
/// segments of a digit.
class ShapeDigits {
 public:
  ShapeDigits() : grid_(clues::gridAfter("puzzles/t_m32", "data-repeat=\"s=")) {}

  /// A chain of shapes such as "●-■-★", or "●■★".
  char read(std::string_view chain) const {
    // The order of the shapes in the drawing is their cell number on the grid, so an index found
    // here can be handed to grid_.cell. The hyphens carry nothing, and an unknown shape yields
    // '?', which is no digit.
    std::vector<std::pair<int, int>> corners;
    for (const std::string& character : text::characters(chain)) {
      if (character == "-") continue;
      const auto shape = std::ranges::find(shapes_, character);
      if (shape == shapes_.end()) return '?';
      corners.push_back(grid_.cell(static_cast<int>(shape - shapes_.begin())));
    }
    return digitOf(corners);
  }

  /// The whiteboard's own line.
  char whiteboardLine() const {
    std::vector<std::pair<int, int>> corners;
    for (const Point& point : clues::strokePoints(clues::between("puzzles/t_m32", "rotate(45)", "<path d=\"", "\""))) {
      if (grid_.offset(point) > 1) return '?';
      corners.push_back(grid_.cellAt(point));
    }
    return digitOf(corners);
  }

 private:
  /// The lit segments a to g of a path through the corners, or '?' for no digit.
  static char digitOf(const std::vector<std::pair<int, int>>& corners) {
    // The cells used are two columns by three rows, the corners of a seven-segment digit. A step
    // sideways lights 0, 6 or 3 by its row; a step down lights 1 and 2 on the right or 5 and 4 on
    // the left. The path (0,0), (1,0), (1,2) lights 0, then 1 and 2, the shape of a 7.
    std::array<bool, 7> lit{};
    for (std::size_t step = 1; step < corners.size(); ++step) {
      auto [from, to] = std::minmax(corners[step - 1], corners[step]);
      if (from.second == to.second && to.first - from.first == 1) {
        lit.at(from.second == 0 ? 0 : from.second == 1 ? 6 : 3) = true;
        continue;
      }
      // What is left must run straight along a column, so a slanting step is no part of a digit.
      if (from.first != to.first) return '?';
      for (int row = from.second; row < to.second; ++row) lit.at(from.first == 1 ? 1 + row : 5 - row) = true;
    }
    for (int digit = 0; digit <= 9; ++digit) {
      sev_seg_led drawn;
      drawn.set_number(digit);
      if (drawn.status == lit) return static_cast<char>('0' + digit);
    }
    return '?';
  }

  clues::Grid grid_;
  std::vector<std::string> shapes_ = clues::repeated("puzzles/t_m32", "s");
};

/// The whiteboard's line gives the first digit; the lift's poster lists the chains of the others.
std::string digitsOfTheWhiteboard(Player&) {
  const ShapeDigits digits;
  std::string keys{digits.whiteboardLine()};
  for (const std::string& said : clues::texts("puzzles/parts/lift-poster")) {
    if (said.find('-') != std::string::npos) keys += digits.read(said);
  }
  return keys;
}

/// The office screen inside: a chain in each cell, three cells to a number.
std::string furtherNumbers() {
  const ShapeDigits digits;
  std::string keys;
  for (const std::string& chain : clues::repeated("puzzles/parts/further-numbers", "l")) keys += digits.read(chain);
  return keys;
}

/// The keys lie like the chalk dots: follow the house from its first dot to the arrow.
std::string chalkHouse(Player& player) {
  const clues::Grid dots = clues::gridAfter("puzzles/t_m54", "<circle data-repeat=");
  std::map<double, int> columns;
  std::map<double, int> rows;
  for (int key = 1; key <= 9; ++key) {
    const Point centre = player.find(areaOf(54) + ".b" + std::to_string(key)).stageBounds().centre();
    columns.emplace(std::round(centre.x), 0);
    rows.emplace(std::round(centre.y), 0);
  }
  for (auto* ranks : {&columns, &rows}) {
    int rank = 0;
    // A map runs in ascending order, so the leftmost column gets 0, the next 1 and so on, and the
    // rows likewise from the smallest y. That puts the keys into the same coordinates as the chalk
    // dots.
    for (auto& [place, its] : *ranks) its = rank++;
  }
  std::string keys;
  const std::string path = clues::between("puzzles/t_m54", "stroke-linejoin", "<path d=\"", "\"");
  for (const Point& point : clues::strokePoints(path)) {
    // A corner that lies off the dots ends the reading with a '?', so that no key is guessed for
    // it.
    if (dots.offset(point) > 6) return keys + '?';
    const auto [column, row] = dots.cellAt(point);
    for (int key = 1; key <= 9; ++key) {
      const Point centre = player.find(areaOf(54) + ".b" + std::to_string(key)).stageBounds().centre();
      if (columns[std::round(centre.x)] == column && rows[std::round(centre.y)] == row)
        keys += static_cast<char>('0' + key);
    }
  }
  return keys;
}

// Many rows of kLocks fill the fields by position, so their order here matters and a new one
// belongs at the end. prepare runs before the first attempt and sets the scene; meetCondition runs
// after the right answer has been refused once.
struct Lock {
  int puzzle;
  Player::Start start;
  Read answer;
  /// The door that it opens, if any.
  int door = 0;
  /// What must have happened before the answer counts.
  std::function<void(Player&)> meetCondition{};
  std::function<void()> prepare{};
  DoorState doorState = DoorState::Open;
};

// GoogleTest finds this by its name and namespace, and prints it for a failing row instead of the
// bytes of the struct.
void PrintTo(const Lock& lock, std::ostream* out) { *out << "puzzle " << lock.puzzle; }

const Lock kLocks[] = {
    {6, {.room = 23, .cam = 2}, answersToTheRiddle},
    {17, {.room = 53}, digitsThatTheBrickLacks, 21, [](Player&) { Main::item(items::kClueBrick).get = 1; }},
    {23, {.room = 34, .items = {items::kShoe}}, soleOnTheTelephone, 7, [](Player& p) { readAt(p, 34, 2, fixed("")); }},
    {31,
     {.room = 46, .cam = 12, .items = {items::kBankCard}},
     keysOfTheBankCard,
     0,
     [](Player& p) { readAt(p, 45, 1, fixed("")); }},
    {32, {.room = 43}, digitsOfTheWhiteboard, 75, [](Player& p) { readAt(p, 41, 1, fixed("")); }},
    {43, {.room = 21, .cam = 2}, lettersOnThePistol, 0, [](Player&) { give(items::kPistol); }},
    {44, {.room = 22, .cam = 2}, birthdayOnTheCard},
    {.puzzle = 45, .start{.room = 23, .cam = 2}, .answer = sumOnDisplay, .door = 55, .doorState = DoorState::Blocked},
    {54, {.room = 16}, chalkHouse, 45},
    {55, {.route = 1, .room = 17}, lettersOfTheSheet, 51},
    {58, {.room = 121, .world = worlds::kNightmare}, dollOrderAsAsked, 139, [](Player&) { Main::miti(48).re = 1; }},
    {69,
     {.room = 116, .cam = 2},
     fixed("100377"),
     205,
     [](Player&) {
       Main::miti(69).re = 123;
       Plot::pain[6] = 100;
       Plot::power[6] = 50;
     }},
    {70,
     {.room = 73},
     [](Player&) { return Main::item(items::kWoodStrip).re.text(); },
     223,
     [](Player&) { Main::item(items::kWoodStrip).zt = items::reactant::Soaked; }},
    {74,
     {.route = 2, .room = 114},
     wallMarksOfRoute('2'),
     0,
     [](Player&) {
       Main::miti(72).re = {4, 1};
     }},
    {101, {.room = 115}, [](Player&) { return Main::miti(95).re.join(); }, 0, [](Player&) { Main::miti(95).zt = 1; }},
    {103, {.room = 111, .cam = 2}, compassRose, 189, {}, [] { Main::miti(103).zt = 0; }},
    // Five throws are not yet a code; the sixth completes it.
    {105,
     {.room = 133},
     fixed("678996"),
     0,
     [](Player&) { Main::miti(105).re_arr.push(6); },
     [] {
       Main::miti(105).re_arr = {6, 7, 8, 9, 9};
     }},
};

class Keypad : public testing::TestWithParam<Lock> {
 protected:
  /// Reads the answer with the lock in sight, types it as `spoil` leaves it, and steps back.
  void attempt(const std::function<void(std::string&)>& spoil = [](std::string&) {}) {
    // Opened before reading, because some answers stand on the lock's own display, and again
    // before typing, because other readers walk away.
    openCloseUp(player, lock.puzzle);
    std::string keys = lock.answer(player);
    spoil(keys);
    openCloseUp(player, lock.puzzle);
    type(player, lock.puzzle, keys);
    said = player.message();
    player.snapshot("keypad" + std::to_string(lock.puzzle));
    // A right code may already have closed the close-up; the click that leaves would then land in
    // the room.
    if (Main::zt == Main::CloseUp) leaveCloseUp(player);
    player.waitUntil([] { return Main::zt == Main::Exploring; });
  }

  const Lock& lock = GetParam();
  Player player;
  std::string said;
};

TEST_P(Keypad, OpensOnlyToItsAnswerOnceItsConditionIsMet) {
  player.explore(lock.start);
  player.playScene();
  if (lock.prepare) lock.prepare();
  if (lock.meetCondition) {
    // This is the right answer, too early: it has to be refused just like a wrong one, which shows
    // that the condition is really tested.
    attempt();
    EXPECT_EQ(said, kWrong) << "before its condition is met";
    lock.meetCondition(player);
  }
  attempt([](std::string& keys) {
    // Exchanges the first and the last key: 100377 becomes 700371. If the two are equal that
    // changes nothing, so the first is replaced, by 2 if it is 1 and by 1 otherwise.
    std::swap(keys.front(), keys.back());
    if (keys.front() == keys.back()) keys.front() = keys.front() == '1' ? '2' : '1';
  });
  EXPECT_EQ(said, kWrong);
  EXPECT_EQ(Main::miti(lock.puzzle).zt, 0);

  // The condition has been met but the lock is still shut, and both must outlast the restart. The
  // answer is read afresh afterwards, so the clue has to come back in agreement with the lock.
  player.saveRestartAndLoad();
  attempt();
  EXPECT_EQ(Main::miti(lock.puzzle).zt, 1);
  if (lock.door != 0) {
    EXPECT_EQ(Main::door().state(Door::partner(lock.door)), lock.doorState);
  }
  player.saveRestartAndLoad();
  EXPECT_EQ(Main::miti(lock.puzzle).zt, 1);
}

// Test names must differ within a suite, so a second row for the same puzzle would need a name of
// another form.
INSTANTIATE_TEST_SUITE_P(Locks, Keypad, testing::ValuesIn(kLocks),
                         [](const auto& info) { return "puzzle" + std::to_string(info.param.puzzle); });

TEST(Keypads, ADigitReplacesTheChallengeAndTheSignKeyExtendsIt) {
  Player player;
  player.explore({.room = 23, .cam = 2});
  openCloseUp(player, 45);
  const std::string challenge = player.read("mc.r.m45.show");
  // The sign key adds to what is shown, while a digit starts a new entry in its place; the clear
  // in between brings the challenge back for the second half.
  type(player, 45, "+");
  EXPECT_EQ(player.read("mc.r.m45.show"), challenge + "+");
  player.click("mc.r.m45.clear");
  EXPECT_EQ(player.read("mc.r.m45.show"), challenge);
  type(player, 45, "7");
  EXPECT_EQ(player.read("mc.r.m45.show"), "7");
}

TEST(Keypads, TheMeetingRoomsTwinTakesThreeNumbersInAnyOrder) {
  Player player;
  player.explore({.room = 44, .cam = 2});
  Main::miti(32).zt = 1;
  const std::string numbers = furtherNumbers();
  ASSERT_EQ(numbers.size(), 9U);
  const std::string first = numbers.substr(0, 3);
  const std::string second = numbers.substr(3, 3);
  const std::string third = numbers.substr(6, 3);
  for (const auto& [keys, shown] : {std::pair{third + first + second, "2749=C"},
                                    {first + second + third, "9472=T"},
                                    {first + first + third, "Access"}}) {
    type(player, 32, keys);
    EXPECT_EQ(player.read("mc.r.m32.show"), shown);
  }
  EXPECT_TRUE(Main::miti(31).re_arr[2].truthy());
}

TEST(Keypads, TheStaffDoorRefusesEveryCodeUntilTheMusicBoxHasChosenAnOrder) {
  Player player;
  player.explore({.room = 121, .world = worlds::kNightmare});
  ASSERT_EQ(Main::miti(48).re, 0);
  // Either variant's doll order, and what parts of nothing might read as.
  for (const std::string_view order : {"315264", "462513", "000000"}) {
    openCloseUp(player, 58);
    std::string keys;
    for (const char letter : player.read("mc.r.m58.show")) keys += order[keys::kRouteLetters.find(letter)];
    type(player, 58, keys);
    EXPECT_EQ(player.message(), kWrong) << order;
  }
  EXPECT_TRUE(Main::miti<_1_Tunnel>(_1_Tunnel::kIndex).xr.list().empty());
  EXPECT_EQ(Main::miti(58).zt, 0);
  EXPECT_FALSE(Main::door().isOpen(139));
}

TEST(Keypads, TheHoistIsDeadAtFirst) {
  Player player;
  player.explore({.room = 111, .cam = 2});
  type(player, 103, "3816");
  EXPECT_EQ(player.message(), "机关未启动。");
  // The hoist starts at -1, below unsolved, which is why its row in kLocks first sets it to 0.
  EXPECT_EQ(Main::miti(103).zt, -1);
}

TEST(KeypadBoxes, TheLidLiftsAtTheNextClickAndFallsWhenLeft) {
  Player player;
  player.explore({.room = 22, .cam = 2});
  openCloseUp(player, 44);
  type(player, 44, "327");
  player.click("mc.r.m44");
  player.snapshot("safe-open");
  player.click("mc.r.m44.mc1");
  EXPECT_TRUE(Wpl::f_get(items::kHandbag));
  leaveCloseUp(player);
  openCloseUp(player, 44);
  EXPECT_EQ(player.read("mc.r.m44.t"), "***");
}

TEST(KeypadBoxes, EachSlipGivesTheCodeOfTheNextHexagramAndOnlyAfterIt) {
  Player player;
  player.explore({.room = 115});
  Main::miti(95).zt = 1;
  const auto turnDiscTo = [](int hexagram) {
    Main::miti(94).re = hexagram;
    Main::room().turn();
  };
  std::string keys = Main::miti(95).re.join();
  std::vector<std::pair<int, std::string>> codes;
  for (const int hexagram : {11, 12, 42, 41}) {
    turnDiscTo(hexagram);
    openCloseUp(player, 101);
    // The code is stored under the hexagram at which it is typed, and the slip then gives the one
    // for the next turn of the loop. The second half tries these pairs again.
    codes.emplace_back(hexagram, keys);
    type(player, 101, keys);
    EXPECT_EQ(player.message(), "密码正确。") << "hexagram " << hexagram;
    player.click(areaOf(101));
    player.snapshot("slip" + std::to_string(hexagram));
    keys = clues::plainDigits(player.read("mc.r.m101.tips.code"));
    leaveCloseUp(player);
  }
  EXPECT_EQ(keys, "") << "the chain ends at 损";
  player.saveRestartAndLoad();
  EXPECT_EQ(Main::miti(101).zt, 1);

  // Each later code works only once the box was opened under the hexagram before it.
  player.explore({.room = 115});
  Main::miti(95).zt = 1;
  for (const auto& [hexagram, code] : codes | std::views::drop(1)) {
    turnDiscTo(hexagram);
    openCloseUp(player, 101);
    type(player, 101, code);
    EXPECT_EQ(player.message(), kWrong) << "hexagram " << hexagram;
    leaveCloseUp(player);
  }
}

TEST(KeypadBoxes, TheShrineBoxHoldsTheKeyOfAngerOnTheWarehouseAndHospitalRoutesAndElseTheTile) {
  for (const int route : {1, 3, 6}) {
    Player player;
    player.explore({.route = route, .room = 133});
    Main::miti(105).re_arr = {6, 7, 8, 9, 9, 6};
    openCloseUp(player, 105);
    type(player, 105, "678996");
    player.click(areaOf(105));
    const bool holdsKey = route != 1;
    EXPECT_EQ(Main::item(items::kKeyOfAnger).hide, !holdsKey) << "route " << route;
    EXPECT_EQ(Main::item(items::kLooseTile).hide, holdsKey) << "route " << route;
    player.click(holdsKey ? "mc.r.m105.mc2" : "mc.r.m105.mc1");
    EXPECT_TRUE(Wpl::f_get(holdsKey ? items::kKeyOfAnger : items::kLooseTile)) << "route " << route;
  }
}

TEST(OnceEachPads, AUsedKeyIsIgnoredAndOutsideTheNormalWorldTheFlatStaysShut) {
  Player player;
  player.explore({.route = 1, .room = 16});
  openCloseUp(player, 54);
  // The ten presses hold eight different digits, as 9 comes three times. No verdict yet means that
  // the repeats were not counted; the 5 is the ninth digit and brings it.
  type(player, 54, "7426999138");
  EXPECT_EQ(player.message(), "");
  type(player, 54, "5");
  EXPECT_EQ(player.message(), kWrong);
  EXPECT_FALSE(Main::door().isOpen(45));
}

TEST(OnceEachPads, TheRedDoorsPadRefusesAtTheNinthKey) {
  Player player;
  player.explore({.room = 51, .world = worlds::kPast});
  openCloseUp(player, 92);
  type(player, 92, "123456789");
  EXPECT_EQ(player.message(), kWrong);
}

TEST(RoutePanels, RealCodesAscendAndComeAtLeastEverySixthPress) {
  Player player;
  player.explore({.room = 114});
  Main::miti(74).zt = 1;
  Main::room().turn();
  EXPECT_EQ(player.read("mc.r.m74.t"), "0^4^6^7^8");
  std::set<std::string> real;
  // With a real code by each sixth press, 36 presses hold at least six. The set drops repeats, so
  // a size of 6 means that six different ones came up.
  for (int press = 0; press < 36; ++press) {
    player.click("mc.r.m74.btn");
    std::string digits = player.read("mc.r.m74.t");
    std::erase_if(digits, [](char c) { return !std::isdigit(c); });
    if (std::ranges::is_sorted(digits)) real.insert(digits);
  }
  EXPECT_EQ(real.size(), 6U);
}

TEST(RoutePanels, ThePortraitsSignsOpenTheCompartmentOnceRevealed) {
  Player player;
  player.explore({.route = 6, .room = 116, .cam = 3});
  Main::miti(100).re = "#!^";
  // The keys 3, 1 and 6 bear the signs #, ! and ^, so the entry itself is right; what is lacking
  // is the state that is set next.
  type(player, 75, "316");
  EXPECT_EQ(player.message(), kWrong);
  Main::miti(100).zt = 1;
  type(player, 75, "31");
  player.saveRestartAndLoad();
  EXPECT_EQ(player.read("mc.r.m75.t"), "E#!");
  type(player, 75, "6");
  player.waitUntil([] { return Main::zt == Main::Exploring; });
  player.click("mc.r.mm75");
  EXPECT_TRUE(Wpl::f_get(items::kCardKeyS));
}

TEST(Phones, TheCoinPhoneKeepsItsCoinUntilTheRightNumber) {
  Player player;
  player.explore({.room = 51, .cam = 3, .items = {items::kGlowingCoin}, .world = worlds::kPast});
  player.click("mc.r.s_m87.mc");
  type(player, 87, "1");
  EXPECT_EQ(player.message(), "需要投币。");
  player.select(items::kGlowingCoin);
  player.click("mc.r.m87.mc");
  const int shown = std::stoi(player.read("mc.r.m87.t"));
  player.snapshot("coin-phone");
  // A number that leads nowhere must not cost the coin, since the right one is dialled below
  // without putting in another.
  type(player, 87, "12345");
  EXPECT_EQ(player.message(), "【空号】");
  // The tariff card names what the first call takes away.
  const std::map<std::string, int, std::less<>> quantities = {
      {"一年的天数", 365}, {"一天的分钟", 1440}, {"一刻的秒数", 900}};
  const std::vector<std::string> card = clues::repeated("puzzles/t_m87", "l");
  const auto first = std::ranges::find_if(card, [](const std::string& line) { return line.starts_with("首通："); });
  ASSERT_NE(first, card.end());
  player.click("mc.r.m87.b11");
  // What follows 首通： names the quantity, and size() counts bytes just as substr does. For 一年的天数
  // the number to dial is the one shown less 365.
  type(player, 87, std::to_string(shown - quantities.at(first->substr(std::string_view("首通：").size()))));
  player.waitUntil([] { return Main::zt == Main::Exploring; });
  player.saveRestartAndLoad();
  EXPECT_EQ(Main::miti(87).zt, 1);
  EXPECT_EQ(Main::miti(87).re, 0);
}

TEST(Phones, TheDeskPhoneHangsUpAtTheTenthKey) {
  Player player;
  player.explore({.room = 156, .cam = 2});
  type(player, 81, "123456789");
  EXPECT_EQ(player.message(), "");
  type(player, 81, "0");
  EXPECT_EQ(player.message(), "【空号】");
  std::vector<std::string> tones;
  for (const Audio::Request& request : player.platform.audio.started) {
    if (request.sound.starts_with("sounds/phone_key")) tones.push_back(request.sound);
  }
  // Every key has its own tone.
  std::vector<std::string> expected;
  for (const char key : std::string_view("1234567890")) expected.push_back(std::string("sounds/phone_key_") + key);
  EXPECT_EQ(tones, expected);
}

TEST(BinaryConverter, ConvertsOnlyBinaryOfTenDigitsAtMost) {
  Player player;
  player.explore({.room = 12, .cam = 3});
  const std::pair<std::string_view, std::string_view> steps[] = {{"C", "0"},     {"01101", "1101"},        {"C", "13"},
                                                                 {"C", "ERROR"}, {"11111111111C", "1023"}, {"E", "0"}};
  // The steps go on from one another. The leading zero of 01101 is dropped and 1101 converts to
  // 13; converting again fails, since 13 is not binary. Of eleven ones ten are kept, and that is
  // 1023.
  for (const auto& [keys, shown] : steps) {
    for (const char key : keys) player.click(areaOf(51) + ".b" + key);
    EXPECT_EQ(player.read("mc.r.m51.screen"), shown);
  }
  EXPECT_EQ(Main::miti(51).re_arr[0], (Value{13, true}));
}

TEST(BinaryConverter, LockedItTakesOnlyItsPasswordOnceTheSingerHasShownHisNumber) {
  Player player;
  player.explore({.room = 12, .cam = 3});
  Main::miti(51).zt = 0;
  Main::room().turn();
  EXPECT_EQ(player.read("mc.r.m51.tips"), "请输入需要转换为十进制的数字");
  const auto enter = [&player](std::string_view keys) {
    for (const char key : keys) player.click(areaOf(51) + ".b" + key);
    return player.read("mc.r.m51.screen");
  };
  EXPECT_EQ(enter("E111000C"), "ERROR") << "the singer's number is not yet drawn";
  Main::miti(48).re = 2;
  // 010110 is proper binary for 22, but the locked device waits for 111000, and only that one is
  // then shown converted, as 56.
  EXPECT_EQ(enter("010110C"), "ERROR") << "the other variant's number";
  EXPECT_EQ(Main::miti(51).zt, 0);
  EXPECT_EQ(enter("111000C"), "56");
  EXPECT_EQ(Main::miti(51).zt, 1);
  EXPECT_EQ(enter("101C"), "5");
  player.saveRestartAndLoad();
  EXPECT_EQ(Main::miti(51).zt, 1);
}

TEST(DoorSelectors, OpenTheLastChoiceAloneAndThenLock) {
  Player player;
  player.explore({.room = 23, .cam = 4});
  Main::miti(27).zt = 0;
  // With nothing chosen yet, ok must not lock the panel, or the two keys typed after it would be
  // dead.
  player.click("mc.r.m27.ok");
  type(player, 27, "10");
  player.saveRestartAndLoad();
  EXPECT_EQ(player.find("mc.r.m27.b0").frame(), 2);
  player.click("mc.r.m27.ok");
  player.waitUntil([] { return Main::zt == Main::Exploring; });
  type(player, 27, "1");
  EXPECT_EQ(player.message(), "按键已被锁定，无法操作。");
  EXPECT_TRUE(Main::door().isOpen(68));
  EXPECT_FALSE(Main::door().isOpen(69));
}

TEST(DoorSelectors, TheTelevisionsConsoleComesOnAlreadyLocked) {
  Player player;
  player.explore({.route = 2, .room = 24, .cam = 3});
  EXPECT_FALSE(player.find("mc.r.s_m40").visible());
  // As the four queens leave it when they are solved.
  Main::miti(37).zt = 1;
  Main::miti(40).zt = 1;
  Main::room().turn();
  EXPECT_TRUE(player.find("mc.r.s_m40").visible());
  player.click("mc.r.h1");
  ASSERT_EQ(Room::cam, 4);
  for (const char* part : {"b0", "b1", "ok", "b2"}) {
    player.click(areaOf(40) + "." + part);
    EXPECT_EQ(player.message(), "按键已被锁定，无法操作。") << part;
  }
  EXPECT_EQ(player.platform.audio.timesStarted("sounds/locked"), 4);
  EXPECT_EQ(Main::miti(40).re, -1);
  for (const int door : {67, 69, 65}) EXPECT_FALSE(Main::door().isOpen(door)) << "door " << door;
}

TEST(BrickKeypad, TheSolvedDoorFollowsTheBrick) {
  Player player;
  player.explore({.room = 53, .items = {items::kSpareBrick}});
  Main::miti(17).zt = 1;
  Main::door().openPassage(21);
  player.click("mc.r.t_m17");
  EXPECT_TRUE(Wpl::f_get(items::kClueBrick));
  // With its brick taken out the solved door is no longer open and the keypad goes dead; the spare
  // brick in the same place opens it again.
  EXPECT_FALSE(Main::door().isOpen(22));
  player.click("mc.r.s_m17");
  EXPECT_EQ(player.message(), "毫无反应，机关未启动。");
  player.select(items::kSpareBrick);
  player.click("mc.r.t_m17");
  EXPECT_TRUE(Main::door().isOpen(22));
}

}  // namespace
}  // namespace merrowin
