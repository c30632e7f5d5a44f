/*
 * Runs the map panel from opening to the start of a journey. open() begins on the player's floor,
 * and draw() may replace that with the floor of a new objective. Each release first goes to the
 * flags and the information lines, then to at most one button. Unless that button is `back` or
 * `go`, pickDestination() comes last and decides whether a journey is offered.
 */
#include "world/big_map.h"

#include <array>
#include <string>

#include "item/shuang_ji.h"
#include "juqing/line.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "world/door.h"
#include "world/door_signs.h"
#include "world/move_ai.h"
#include "world/travel_prompts.h"

namespace merrowin {
namespace {

constexpr int kPrologueFloor = -2;
constexpr int kLowestFloor = -1;
constexpr int kTopFloor = 6;
constexpr int kWarehouse = 10;
constexpr int kCellar = 11;

constexpr double kZoom = 2;
constexpr Point kStageCentre{425, 250};
constexpr double kGoOffered = 0.6;

constexpr std::array<std::string_view, Line::kRouteCount + 1> kRouteNames{"新手线", "苏钰线", "安妮线", "殷颉线",
                                                                          "小鱼线", "凌紫线", "玲珑线"};

std::string floorLabel(int floor) {
  switch (floor) {
    case kWarehouse: return "1F";
    case kCellar: return "B1";
    case kLowestFloor: return "M0";
    case kPrologueFloor: return "M?";
    default: return "M" + std::to_string(floor);
  }
}

/// The floors -1 and 1 to 6 form one ring, and the warehouse's two another. `step` is 1 or -1.
int nextFloor(int floor, int step) {
  if (floor >= kWarehouse) return floor == kWarehouse ? kCellar : kWarehouse;
  // There is no floor 0: from 1 down leads to -1, and from -1 up to 1. At the ends, 6 up gives -1
  // and -1 down gives 6.
  const int next = floor + step == 0 ? step : floor + step;
  if (next > kTopFloor) return kLowestFloor;
  return next < kLowestFloor ? kTopFloor : next;
}

void write(const TextField& field, const door_signs::Line& line) {
  field.setText(line.text);
  field.setColor(line.color);
}

door_signs::Line symbolLine(const Door::Letter& group) {
  if (group.state == Door::Letter::Active) return {"符号门状态：已激活 \n符号：" + group.symbol, 0x00FF00};
  return {"符号门状态：未激活 \n符号：" + group.symbol, 0xFF66FF};
}

}  // namespace

void BigMap::open() {
  Main::zt = Main::BigMap;
  floor_ = Room::floor;
  panel_.gotoAndStop(kOpen);
  panel_.raise();
  flags_.deselect();
  draw();
  showLegend();
  showLine();
  describeRoom(Room::room);
  Sounds::f_sound("on");
}

void BigMap::close() {
  putAway();
  Sounds::f_sound("off");
}

void BigMap::putAway() {
  Map::bigger = false;
  panel_.gotoAndStop(kClosed);
  Main::zt = Main::Exploring;
}

void BigMap::draw() {
  if (const Objective* objective = map_.aim.current()) {
    // The flag is cleared by the first draw that uses it; otherwise showFloor() would be pulled
    // back to the objective's floor at each press. An objective without a floor leaves it set.
    if (map_.aim.newAim && objective->floor) {
      floor_ = *objective->floor;
      map_.aim.newAim = false;
    }
    panel_.field("t_aim").setText("当前任务：" + std::string(objective->description));
  }
  art().draw(map_, Main::door(), floor_);
  flags_.show(floor_);
  panel_.field("t").setText(floorLabel(floor_));
  for (const auto* button : {"btn1", "btn2"}) panel_[button].setVisible(floor_ != kPrologueFloor);
}

void BigMap::showLine() const {
  const bool known = Line::index >= 0 && Line::index < std::ssize(kRouteNames);
  const std::string route(known ? kRouteNames[Line::index] : "未知");
  panel_.field("t_line").setText("游戏线路：" + route + (Game::mode == Game::kEasy ? "【简】" : ""));
}

void BigMap::showLegend() const {
  const std::vector<Door::Letter>& groups = Main::door().letter;
  panel_["note"].setVisible(groups.size() > 1);
  int symbol = 0;
  for (const Clip& entry : panel_["note"].children()) {
    ++symbol;
    // Group 0 has no entry in the legend, so counting starts at 1. The third entry takes groups[3]
    // and frame 4; an entry without a group counts as inactive.
    const bool active = symbol < std::ssize(groups) && groups[symbol].state == Door::Letter::Active;
    entry.gotoAndStop(symbol + 1);
    entry["mc"].setFlatTint(active ? FloorArt::kActiveSymbol : FloorArt::kInactiveSymbol);
  }
}

void BigMap::takeRelease(const MouseEvent& event) {
  const Point at = event.at;
  flags_.takeRelease(at, floor_);
  f_tips(at);
  if (event.target == panel_["btn1"]) {
    showFloor(nextFloor(floor_, 1));
  } else if (event.target == panel_["btn2"]) {
    showFloor(nextFloor(floor_, -1));
  } else if (!Map::bigger && panel_["fd"].hit(at)) {
    zoomIn();
  } else if (Map::bigger && panel_["sx"].hit(at)) {
    zoomOut();
  } else if (panel_["back"].hit(at)) {
    // The button lies over the minimap, where this release would count as the first of a double click.
    ShuangJi::zt = ShuangJi::Consumed;
    return close();
  } else if (panel_["go"].hit(at) && panel_["go.mc"].alpha() != 0) {
    return go();
  }
  // Reached after a change of floor or zoom too, so an earlier offer is withdrawn and the point is
  // judged anew.
  pickDestination(at);
}

void BigMap::showFloor(int floor) {
  floor_ = floor;
  Sounds::f_sound("select");
  draw();
  if (Map::bigger) art().centre(kStageCentre, kZoom);
}

void BigMap::zoomIn() {
  const Clip plan = panel_["mc"];
  // Measured before the scale changes. Scaling doubles distances from the plan's origin, so moving
  // the plan back by this much keeps the middle in place: an origin at 100 and a middle at 50 give
  // 150 before, and 50 + 2 * 50 = 150 after. The plain subtraction fits only a zoom of 2.
  const Point middle = plan.toLocal(panel_["fw"].stageBounds().centre());
  Map::bigger = true;
  beforeZoom_ = plan.position();
  plan.setScale(kZoom);
  // A floor that the player is not on grows about the middle of the window.
  plan.moveTo(beforeZoom_ - middle);
  art().centre(kStageCentre, kZoom);
  Sounds::f_sound("on");
}

void BigMap::zoomOut() const {
  Map::bigger = false;
  panel_["mc"].setScale(1);
  panel_["mc"].moveTo(beforeZoom_);
  Sounds::f_sound("off");
}

void BigMap::f_tips(Point at) const {
  // A release here keeps the lines and the preview as they are.
  if (panel_["skin"].hit(at) || panel_["pic.mc"].hit(at)) return;
  for (const auto* line : {"t_lock", "t_note", "t_room"}) panel_.field(line).clear();
  panel_["pic.mc"].setAlpha(0);
  if (!panel_["fw"].hitBox(at)) return;

  // Stays when no visited room lies here. Where visited rooms overlap, the last one listed is
  // described.
  panel_.field("t_room").setText("未知区域");
  for (const int room : art().roomsAt(at)) {
    if (map_.visited(room)) describeRoom(room);
  }
  if (const auto door = art().doorAt(at)) describeDoor(*door);
}

void BigMap::describeRoom(int room) const {
  panel_.field("t_room").setText(Room::tt.at(room));
  panel_["pic.mc"].setAlpha(1);
  // The player's own room is previewed from the current camera, another from camera 1.
  Main::room().turn({.preview = panel_["pic"], .pRoom = room, .pCam = room == Room::room ? Room::cam : 1});
}

void BigMap::describeDoor(int door) const {
  const Door& doors = Main::door();
  // Frame 1 of the icon means no symbol; frame 4 stands for letter[3], the same numbering as in
  // the legend.
  if (const int symbol = art().icon(door)["mc"].frame() - 1; symbol > 0) {
    write(panel_.field("t_note"), symbolLine(doors.letter.at(symbol)));
  }
  if (const auto line = door_signs::lockLine(doors.d[door], doors.d[door + 1])) write(panel_.field("t_lock"), *line);
}

void BigMap::pickDestination(Point at) {
  // takeRelease() reads alpha 0 as no offer, so destination_ may keep its old value.
  panel_["go.mc"].setAlpha(0);
  if (panel_["skin"].hit(at)) return;
  for (const int room : art().roomsAt(at)) {
    if (!map_.visited(room) || room == Room::room) continue;
    destination_ = room;
    panel_["go.mc"].setAlpha(kGoOffered);
    return;
  }
}

void BigMap::go() {
  // A refusal leaves the map open with the destination still chosen.
  if (Move_Ai::refused()) {
    Main::cast().spawn<TipsUnAutoMove>();
    return;
  }
  putAway();
  if (Move_Ai::start(destination_)) ++Map::autoMove;
}

}  // namespace merrowin
