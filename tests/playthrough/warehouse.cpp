/*
 * Walks the warehouse route from the title to the escape, solving its puzzles from what the screen
 * shows instead of from fixed answers. Clues are read into members by one step and used by a later
 * one: wheel angles in opening_ and closing_, key numbers in keyNumbers_, and calendar lines in
 * lineOfDay_ and lineOfMagnet_. Each step also expects the room in which the one before it
 * stopped, so the steps cannot be freely reordered.
 */
#include "playthrough/warehouse.h"

#include <gtest/gtest.h>

#include "core/text.h"
#include "item/ids.h"
#include "juqing/plot.h"
#include "playthrough/prologue.h"
#include "shell/main_screen.h"
#include "world/room.h"

namespace merrowin {
namespace {

constexpr const char* kDigits = "0123456789";

// A clip may report a negative rotation; adding a full turn makes -90 into 270, so angles can be
// compared for equality.
int degreesOf(const Clip& clip) { return (static_cast<int>(clip.rotation()) + 360) % 360; }

}  // namespace

/// The sewer has two states, and the manhole that shows leads to the present one.
void Walkthrough::enterSewerFromCell(int cell) {
  face(2);
  // Cell 201 has manholes 321 and 311, the other cell 323 and 313. The visible one of the pair is
  // taken.
  const int toReal = cell == 201 ? 321 : 323;
  cross(2, player_.sees(numbered("mc.r.d", toReal)) ? toReal : toReal - 10);
}

/// From the guard room, through the duct and the girl's cell.
void Walkthrough::backToTheSewer() {
  cross(3, 316);
  enterSewerFromCell(203);
}

// A marker's frame names its wheel, counted from 1, and its rotation is the angle wanted. A marker
// on frame 3 turned by -90 gives angles[2] = 270. The five wheels without a marker stay at 0.
std::vector<int> Walkthrough::readMarkers() const {
  std::vector<int> angles(9);
  for (int number = 0; number < 4; ++number) {
    const Clip marker = player_.find(numbered("mc.r.t_m111.p", number));
    if (!Player::shown(marker)) throw std::runtime_error("the wheels' markers are not to be seen");
    angles.at(marker.frame() - 1) = degreesOf(marker);
  }
  player_.snapshot(numbered("markers-", Room::room) + numbered("-", player_.find("mc.r.t_m111").frame()));
  return angles;
}

void Walkthrough::setWheels(const std::vector<int>& angles) {
  face(1);
  for (int wheel = 0; wheel < 9; ++wheel) {
    // The loop ends only on an exact match, so each angle must be one at which the wheel stops.
    // Wheels wanted at 0 are turned back too, which clears an earlier setting.
    const std::string path = numbered("mc.r.m111.b", wheel);
    while (degreesOf(player_.find(path)) != angles.at(wheel)) act(path);
  }
  player_.snapshot("wheels");
}

void Walkthrough::pickKey(int ring, int door, int number) {
  use(ring, numbered("mc.r.d", door));
  // Turns to the page that offers the key. Keys 1 to 3 need no turn, 4 and 5 one, 6 and 7 two, and
  // 8 to 10 three; the cap matters for 10, which would otherwise give four.
  for (int page = 0; page < std::min((number - 2) / 2, 3); ++page) player_.choose("下一页");
  player_.choose(std::to_string(number) + "#");
  settle(true);
}

void Walkthrough::start() {
  playTutorial(player_);
  chooseRoute(player_, 3);
  // The prologue's functions know nothing of the walker's callback, so passing true lets it run
  // for the opening scene as well.
  settle(true);
}

void Walkthrough::mendTheMirror() {
  face(2);
  act("mc.r.d321");
  enterSewerFromCell(201);
  face(2);
  act("mc.r.mc1");
  // The boy finds the tape by the third visit.
  for (int visit = 0; visit < 3; ++visit) {
    cross(4, 322);
    enterSewerFromCell(201);
  }
  face(5);
  player_.snapshot("mirror-broken");
  use(items::kMirrorShard, "mc.r.m110.mc");
}

void Walkthrough::fishInTheWell() {
  act("mc.r.hole");
  face(3);
  act("mc.r.d314");
  cross(3, 314);
  face(1);
  nudge();
  act("mc.r.mc1");
  enterSewerFromCell(203);
  face(1);
  act("mc.r.hole");
  face(5);
  act("mc.r.m110.mc1");
  act("mc.r.hole");
  face(5);
  player_.snapshot("mirror-shoe");
  act("mc.r.m110.mc2");

  // The marks are seen only through the gap, behind what she says about them.
  player_.click("mc.r.hole");
  // The hole was clicked without act(), whose settle() would have played the scene to its end
  // before the markers could be read. The two text fields are joined so that the phrase is found
  // in either.
  while ((player_.read("tt") + player_.read("td")).find("九个手轮") == std::string::npos) {
    ASSERT_NE(Plot::now_plot, -1) << "the scene showed no marks";
    player_.clickAt(kMessageBar);
  }
  opening_ = readMarkers();
  settle();
}

void Walkthrough::reachTheGuardRoom() {
  setWheels(opening_);
  act("mc.r.hole");
  cross(3, 314);
  face(3);
  player_.snapshot("fan");
  // Each of the four screws needs the coin selected afresh, and the fan is clicked only after the
  // last.
  for (int screw = 0; screw < 4; ++screw) use(items::kChipCoin, numbered("mc.r.m112.d", screw));
  act("mc.r.m112");
  cross(3, 315);
  face(2);
  closing_ = readMarkers();
}

void Walkthrough::takeTheSilverRing() {
  backToTheSewer();
  setWheels(closing_);
  cross(3, 314);
  cross(3, 315);
  cross(2, 317);
  face(3);
  // Replaces the angles read through the gap. washTheWell() later sets these newer ones, so this
  // step must come before it.
  opening_ = readMarkers();
  face(2);
  act("mc.r.mc1");
  nudge();
  cross(1, 318);
}

void Walkthrough::ambushTheBoss() {
  face(1);
  act("mc.r.d308");
  // The click on the door may or may not have led out of room 204, so it is crossed only if still
  // needed.
  if (Room::room == 204) cross(1, 308);
  face(2);
  for (int key = 1; key <= 3; ++key) pickKey(items::kSilverRing, 301, key);
  use(items::kSilverRing, "mc.r.d301");
  face(5);
  act("mc.r.s_m56");
  player_.snapshot("pocket");
  act("mc.r.m56.mc");
  nudge();
  nudge();
}

void Walkthrough::readTheKeyNumbers() {
  cross(1, 307);
  backToTheSewer();
  face(5);
  player_.snapshot("mirror-misted");
  nudge();
  face(5);
  act("mc.r.m110.mc");
  player_.inspect(items::kMirrorShard);
  player_.wait(500);
  act("ck.mc");
  player_.snapshot("shard");
  // As a player reads it: a number is a run of digits, and anything else parts them.
  const std::string written = player_.read("ck.mc.mc.t");
  // Example: "3, 10, 7" gives 3, 10 and 7. When the text ends in a digit, end is npos, substr()
  // takes the rest and the next search finds nothing, which ends the loop.
  for (std::size_t at = written.find_first_of(kDigits); at != std::string::npos;) {
    const std::size_t end = written.find_first_not_of(kDigits, at);
    keyNumbers_.push_back(std::stoi(written.substr(at, end - at)));
    at = written.find_first_of(kDigits, end);
  }
  ASSERT_EQ(keyNumbers_.size(), 3) << written;
  // pickKey() can page only to keys 1 to 10.
  for (const int number : keyNumbers_) ASSERT_TRUE(number >= 1 && number <= 10) << written;
  act("ck.back");
  cross(3, 324);
  cross(3, 315);
  cross(1, 308);
}

void Walkthrough::getTheGoldRing() {
  start();
  mendTheMirror();
  fishInTheWell();
  reachTheGuardRoom();
  takeTheSilverRing();
  ambushTheBoss();
  readTheKeyNumbers();
}

void Walkthrough::tryAWrongKey() {
  face(2);
  // Gives a neighbouring key that is never the right one and stays within 1 to 10: 3 becomes 4,
  // and 10 becomes 1.
  pickKey(items::kGoldRing, 301, keyNumbers_.at(0) % 10 + 1);
}

void Walkthrough::freeTheOthers() {
  face(2);
  pickKey(items::kGoldRing, 301, keyNumbers_.at(0));
  nudge();
  face(2);
  pickKey(items::kGoldRing, 303, keyNumbers_.at(1));
  cross(2, 303);
  face(1);
  pickKey(items::kGoldRing, 305, keyNumbers_.at(2));
  cross(1, 305);
  act("mc.r.d306");
  act("mc.r.s_m56");
  player_.snapshot("under-cabinet");
  act("mc.r.m56.mc");
  nudge();
  cross(1, 306);
}

void Walkthrough::uncoverTheCalendar() {
  cross(1, 305);
  enterSewerFromCell(203);
  washTheWell();
  cross(1, 308);
}

// Differs from uncoverTheCalendar() only in the way to the sewer, as it starts from the guard room
// with the others not yet freed.
void Walkthrough::uncoverTheCalendarAtOnce() {
  backToTheSewer();
  washTheWell();
}

/// From the sewer, in either of its states, to the guard room.
void Walkthrough::washTheWell() {
  // The order matters: the second call turns back the wheels that only the first setting uses, so
  // the closing angles are what remains.
  setWheels(opening_);
  setWheels(closing_);
  cross(3, Room::room == 206 ? 314 : 324);
  cross(3, 315);
  cross(2, 317);
  face(3);
  readCalendar();
  cross(1, 318);
}

void Walkthrough::readCalendar() {
  player_.snapshot("calendar");
  const Clip clue = player_.find("mc.r.t_m111");
  const auto lineAt = [&](Point at) {
    // Answers which of the four drawn lines covers the point, or 0 for none.
    for (int line = 1; line <= 4; ++line) {
      if (clue.part("line", line).hit(at)) return line;
    }
    return 0;
  };
  constexpr double kCell = 38;
  lineOfDay_.assign(31, 0);
  lineOfMagnet_.assign(11, 0);
  // Days fill rows of seven, with day 1 in the second column. Day 9 is column 2 of row 1, so its
  // middle is tested at (95, 57).
  for (int day = 1; day <= 30; ++day)
    lineOfDay_[day] = lineAt(clue["grid"].toStage({(day % 7 + 0.5) * kCell, (day / 7 + 0.5) * kCell}));
  for (int part = 1; part <= 10; ++part)
    lineOfMagnet_[clue.part("b", part).frame()] = lineAt(clue.part("b", part).toStage({}));
}

void Walkthrough::arrangeMagnets() {
  const auto place = [](int day) { return numbered("mc.r.m113.mc.b", day - 1); };
  const auto lineOn = [&](int day) { return lineOfMagnet_[Value(player_.read(place(day) + ".t")).integer()]; };
  const auto firstDay = [](auto matches) {
    for (int day = 1; day <= 30; ++day) {
      if (matches(day)) return day;
    }
    return 0;
  };
  while (const int from = firstDay([&](int day) { return lineOn(day) != 0 && lineOn(day) != lineOfDay_[day]; })) {
    // A magnet whose days are all taken waits at the end of the month until the others have moved.
    int mover = from;
    int to = 0;
    for (int day = 1; day <= 30 && to == 0; ++day) {
      if (lineOn(day) == 0 || lineOn(day) == lineOfDay_[day]) continue;
      to = firstDay([&](int free) { return lineOn(free) == 0 && lineOfDay_[free] == lineOn(day); });
      if (to != 0) mover = day;
    }
    // No misplaced magnet has a free day, so one is parked off the lines to break the ring. If
    // days 3 and 5 hold each other's magnets, that of 3 is parked, that of 5 moves to 3, and the
    // parked one then goes to 5. Magnets already parked are passed over here, or one could be
    // shifted about without end.
    if (to == 0) {
      mover =
          firstDay([&](int day) { return lineOn(day) != 0 && lineOfDay_[day] != 0 && lineOn(day) != lineOfDay_[day]; });
      to = firstDay([&](int free) { return lineOn(free) == 0 && lineOfDay_[free] == 0; });
    }
    act(place(mover));
    player_.clickAt(player_.find(place(to)).toStage({}));
  }
}

void Walkthrough::exposeTheGang() {
  cross(1, 307);
  face(3);
  std::vector<int> legs;
  for (int leg = 0; leg < 4; ++leg) legs.push_back(degreesOf(player_.find(numbered("mc.r.t_m115.leg", leg))));
  player_.snapshot("route-map");
  face(5);
  act("mc.r.s_m115");
  for (int dial = 0; dial < 4; ++dial) {
    // A dial step is 45 degrees, so a leg drawn at 135 takes three clicks. The legs are read
    // first, from another camera.
    for (int turn = 0; turn < legs[dial] / 45; ++turn) act(numbered("mc.r.m115.b", dial));
  }
  act("mc.r.m115");
  player_.snapshot("cash-box");
  act("mc.r.m115.mc1");
  player_.clickAt({30, 420});
  face(2);
  use(items::kMemoryStick, "mc.r.cam");
  cross(1, 308);
}

void Walkthrough::escape() {
  cross(1, 307);
  face(4);
  act("mc.r.m113");
  face(4);
  player_.snapshot("whiteboard");
  arrangeMagnets();
  act("mc.r.m113");
  player_.snapshot("roll");
  cross(1, 308);
  face(4);
  act("mc.r.m114");
  face(4);

  // The photograph's back, in the suits of the roll: 刀 ♠, 姐 ♥, 熊 ♣, 猴 ♦.
  const auto names = text::characters(
      "刀・猴・"
      "・姐・熊"
      "熊・・刀"
      "・猴姐・");
  for (int cell = 0; cell < 16; ++cell) {
    // The place of the name in this string is the number of presses: none for a dot, 1 for 刀, up
    // to 4 for 猴. Decoding first makes find() count characters and not bytes.
    const auto presses = text::decode("・刀姐熊猴").find(text::decode(names[cell]));
    // Cell 14 is the last that needs presses, so the picture is taken before the panel is
    // complete.
    if (cell == 14) player_.snapshot("suit-panel");
    for (std::size_t press = 0; press < presses; ++press) act(numbered("mc.r.m114.b", cell));
  }
  // The last press may already have ended play, and then there is no room left to click in.
  if (Main::begin) nudge();
}

// escape() depends on the calendar having been read, while exposeTheGang() adds the evidence and
// can be left out.
void Walkthrough::playToTheEscape() {
  getTheGoldRing();
  freeTheOthers();
  uncoverTheCalendar();
  exposeTheGang();
  escape();
}

}  // namespace merrowin
