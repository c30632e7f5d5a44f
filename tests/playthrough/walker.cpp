#include "playthrough/walker.h"

#include <deque>
#include <map>
#include <stdexcept>

#include "core/text.h"
#include "juqing/plot.h"
#include "shell/main_screen.h"
#include "world/room.h"

namespace merrowin {
namespace {

/// The arrows and hotspots of a camera, as the parts to click, by the camera that each leads to.
std::map<int, std::string> waysFrom(int room, int cam) {
  const Clip copy = stage().document().add("rooms/" + std::to_string(room));
  copy.gotoAndStop(cam);
  std::map<int, std::string> ways;
  const std::string arrows = copy.property("arrows").value_or("");
  for (const std::string_view arrow : text::split(arrows, ' ')) {
    if (!arrow.empty()) ways[Value(arrow.substr(2)).integer()] = "fx.f" + std::string(arrow.substr(0, 1));
  }
  for (const Clip& part : copy.children()) {
    if (const auto to = part.property("to")) ways[Value(*to).integer()] = "mc.r." + part.name();
  }
  copy.remove();
  // Those that lead back, or by the world, name no camera.
  ways.erase(0);
  return ways;
}

/// What to click first on the way to each camera that can be walked to.
std::map<int, std::string> firstSteps() {
  std::map<int, std::string> firstStep{{Room::cam, ""}};
  for (std::deque open{Room::cam}; !open.empty(); open.pop_front()) {
    for (const auto& [next, part] : waysFrom(Room::room, open.front())) {
      if (firstStep.try_emplace(next, open.front() == Room::cam ? part : firstStep[open.front()]).second)
        open.push_back(next);
    }
  }
  return firstStep;
}

}  // namespace

std::vector<int> Walker::cameras() {
  std::vector<int> found;
  for (const auto& [cam, step] : firstSteps()) found.push_back(cam);
  return found;
}

void Walker::settle(bool sceneRan) {
  do {
    sceneRan |= Plot::now_plot != -1;
    player_.playScene();
    if (!Main::begin || Plot::showSelect) return;
    player_.waitUntil([] { return Main::inRoom() || Main::zt == Main::Inspecting || Plot::now_plot != -1; });
  } while (Plot::now_plot != -1);
  player_.waitFrames(1);
  if (sceneRan && afterScene_ && Main::zt == Main::Exploring) afterScene_();
}

void Walker::act(std::string_view part) {
  player_.click(part);
  settle();
}

void Walker::nudge() {
  player_.clickAt(kMessageBar);
  settle();
}

void Walker::use(int item, std::string_view part) {
  player_.select(item);
  act(part);
}

void Walker::face(int cam) {
  for (int steps = 0; Room::cam != cam; ++steps) {
    if (steps == 12)
      throw std::runtime_error(numbered("cannot reach camera ", cam) + numbered(" of room ", Room::room));
    act(firstSteps().at(cam));
  }
}

void Walker::cross(int cam, int door) {
  face(cam);
  act(numbered("mc.r.d", door));
  nudge();
}

}  // namespace merrowin
