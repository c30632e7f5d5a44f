#include "miti/locks/picture_story.h"

#include "juqing/movie/change.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/room.h"

namespace merrowin {
namespace {

/// The captions tell the story in the order of the prints' frames.
constexpr std::array kStory{0, 1, 2, 3, 4};
constexpr int kMirror = 42;
constexpr int kMirrorDoor = 215;

}  // namespace

SavedShape _36_LianHuanHua::savedShape() const {
  const int prints = kViews.size();
  return {Shape::integer(Locked, Open), Shape::integer(0, prints - 1),
          Shape::list(0, prints, Shape::integer(0, prints - 1))};
}

void _36_LianHuanHua::showMiti() {
  for (int picture = 0; picture < std::ssize(kViews); ++picture) {
    if (!Room::at(kViews[picture].first, kViews[picture].second)) continue;
    for (const Clip& face : faces()) face.find("mc").gotoAndStop(picture + 1);
    if (Room::previewing()) continue;
    re = picture;
    if (click && zt == Locked) note(picture);
  }
}

void _36_LianHuanHua::solve(Point at) {
  if (closeUp(at) == Click::Inside && zt == Open) say("机关已破解。");
}

void _36_LianHuanHua::note(int picture) {
  re_arr.push(picture);
  play("lock");
  if (re_arr.size() < std::ssize(kStory)) return;
  if (re_arr.integers() != std::vector(kStory.begin(), kStory.end())) {
    re_arr = Value::emptyList();
    return play("off");
  }
  zt = Open;
  // This happens while the view is drawn, which then shows the open door: no second redraw.
  if (Main::zt != Main::BigMap) Main::zt = Main::Exploring;
  play("on");
  Main::miti(kMirror).zt = 1;
  Main::door().openPassage(kMirrorDoor);
  Change::start(index);
}

}  // namespace merrowin
