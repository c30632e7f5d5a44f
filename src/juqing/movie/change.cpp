/*
 * Plays the cut-away that follows a solved puzzle, driven by the labels of its clip. At "change"
 * the view moves to the place in the puzzle's row, with that row's message and sound; at "end" it
 * returns to where the player stood. Room::room and Room::cam are really overwritten meanwhile, so
 * room_ and cam_ hold the way back, and running marks the time in which the position is borrowed.
 */
#include "juqing/movie/change.h"

#include <algorithm>

#include "item/wpl.h"
#include "juqing/plot.h"
#include "juqing/scene_layer.h"
#include "miti/miti.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "world/door.h"

namespace merrowin {

namespace {

constexpr int kTunnel = 1;
constexpr int kTreadmill = 80;
constexpr int kCoinPhone = 87;
constexpr int kTreadmillDoor = 33;
constexpr int kAny = -1;
/// The room or camera that the player is at.
constexpr int kHere = 0;

constexpr std::string_view kMechanism = "某处机关发生了改变。";
constexpr std::string_view kDoorOpen = "门锁解除。";
constexpr std::string_view kCabinet = "某处柜子解锁了。";
constexpr std::string_view kDropped = "掉落了什么……";
constexpr std::string_view kCorrect = "密码正确。";

// A place to show, with its message and sound. kAny fits every state, and kHere leaves that
// coordinate alone: the row of puzzle 75 stays in the room and goes to camera 3.
struct Row {
  int puzzle;
  int state;
  int room;
  int cam;
  std::string_view message;
  std::string_view sound;
};

/// The first row that fits the puzzle and its state is shown.
constexpr Row kRows[] = {
    {kTunnel, kAny, 151, 2, kMechanism, "挪动"},
    {22, kAny, 38, 2, kDropped, "物品掉落"},
    {27, kAny, 25, 1, "某处门锁发生了改变。", "unlock"},
    {36, kAny, 22, 5, kMechanism, "挪动"},
    {39, 1, 23, 2, kCabinet, "unlock"},
    {39, 2, 24, 2, kCabinet, "unlock"},
    {39, kAny, kHere, 2, kCabinet, "unlock"},
    {48, kAny, 16, 1, "门禁解除。", "unlock"},
    {51, kAny, 12, 2, "挂画松动了。", "lock"},
    {52, kAny, 16, 1, kMechanism, "确定"},
    {61, 1, 66, 2, "【回】被启动了。", "unlock"},
    {61, kAny, 66, 2, "【回】被关闭了。", "unlock"},
    {63, kAny, kHere, 2, kDoorOpen, "unlock"},
    {65, kAny, kHere, kHere, kCorrect, "on"},
    {71, kAny, kHere, kHere, kCorrect, "on"},
    {73, kAny, kHere, 2, kCabinet, "unlock"},
    {74, kAny, kHere, kHere, kCorrect, "on"},
    {75, kAny, kHere, 3, kMechanism, "unlock"},
    {78, 1, 55, 2, kDoorOpen, "unlock"},
    {78, 2, 53, 1, kDoorOpen, "unlock"},
    {78, 3, 54, 1, kDoorOpen, "unlock"},
    {78, 4, 54, 1, kDoorOpen, "unlock"},
    {78, kAny, kHere, kHere, kDoorOpen, "unlock"},
    {kTreadmill, static_cast<int>(DoorState::Held), 57, 2, kDoorOpen, "unlock"},
    {kTreadmill, kAny, 57, 2, "锁住了。", "lock"},
    {82, kAny, kHere, 1, kDoorOpen, "unlock"},
    {84, kAny, 154, 4, kMechanism, "挪动"},
    {kCoinPhone, kAny, kHere, 1, "传输完毕。", "确定"},
    {88, kAny, 52, 2, kMechanism, "确定"},
    {99, kAny, 111, 1, kDropped, "物品掉落"},
    {106, 1, 12, 2, kDoorOpen, "unlock"},
    {106, 2, 12, 2, kCabinet, "unlock"},
    {106, kAny, 12, 2, "", "unlock"},
    {109, kAny, 13, 2, "抖落了什么……", "物品掉落"},
    {111, 1, 206, 1, "水阀开启……", "井水"},
    {111, kAny, 206, 1, "水阀关闭……", "井水"},
    {112, kAny, kHere, kHere, "排气扇被取下了。", "on"},
};

const Row* rowOf(int puzzle) {
  // The treadmill's cut-away reports on its door, every other on the puzzle itself.
  const int state = puzzle == kTreadmill ? static_cast<int>(Main::door().state(kTreadmillDoor)) : Main::miti(puzzle).zt;
  // Rows for one exact state must stand before the kAny row of the same puzzle. Puzzle 61 in state
  // 1 stops at 启动 and in any other state falls through to 关闭; swapped, the first message would
  // never appear.
  const Row* row = std::ranges::find_if(
      kRows, [&](const Row& each) { return each.puzzle == puzzle && (each.state == kAny || each.state == state); });
  // Every puzzle in the table has a kAny row, so null means that the puzzle is not listed.
  // showPlace then keeps the room and camera and says nothing.
  return row == std::end(kRows) ? nullptr : row;
}

bool assisted() { return Plot::now_plot == Plot::kAssist; }

}  // namespace

void Change::start(int puzzle) { Main::cast().spawn<Change>(puzzle); }

Change::Change(int puzzle) : PlayMoviePlot({}, "ui/story/change"), puzzle_(puzzle) {
  // Set on construction, before the clip reaches its first label, and cleared in comeBack.
  running = true;
  Plot::auto_ = false;
  Wpl::sub_now_item();
}

void Change::enterFrame(const Clip& clip) {
  const std::string label = clip.label();
  if (label == "开始") {
    if (!assisted() && puzzle_ != kCoinPhone) Main::say("……");
  } else if (label == "change") {
    showPlace();
    // Assisted solving hides the scene layer while the place is shown; comeBack restores it in
    // either case.
    if (assisted()) SceneLayer::clip().setAlpha(0);
  } else if (label == "end") {
    comeBack();
  }
}

void Change::showPlace() {
  // Saved before anything below moves the view. A second call in the same cut-away would save the
  // borrowed place and lose the way back.
  room_ = Room::room;
  cam_ = Room::cam;
  Miti& puzzle = Main::miti(puzzle_);
  puzzle.duringCutAway();
  if (puzzle_ == kTunnel) puzzle.re = -1;
  if (puzzle_ == kCoinPhone) {
    // Passing by another camera builds the phone's view afresh, with its close-up shut.
    Room::cam = 2;
    // The phone's row sets camera 1 further down, so camera 2 lasts just until the closing turn.
    Main::room().turn({.markMap = false});
  }
  if (const Row* row = rowOf(puzzle_)) {
    // With neither a room nor a camera to go to, as for puzzle 65, the puzzle itself is brought
    // up.
    if (row->room == kHere && row->cam == kHere) puzzle.showMiti();
    if (row->room != kHere) Room::room = row->room;
    if (row->cam != kHere) Room::cam = row->cam;
    Main::say(row->message);
    Sounds::f_sound(row->sound);
  }
  // Reached without a row as well. The player has not walked here, so the map is not to be marked.
  Main::room().turn({.markMap = false});
}

void Change::comeBack() const {
  // Cleared before the turn, so that whatever the turn sets off finds the cut-away over.
  running = false;
  SceneLayer::clip().setAlpha(1);
  Room::room = room_;
  Room::cam = cam_;
  Main::room().turn({.costTeam = false});
}

}  // namespace merrowin
