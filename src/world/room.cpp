#include "world/room.h"

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/markup.h"
#include "item/item.h"
#include "juqing/plot.h"
#include "miti/miti.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "sl/sl.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "world/camera_links.h"
#include "world/door.h"
#include "world/map.h"

namespace merrowin {
namespace {

/// Its stairs lead back into itself, so there crossing them enters the room that was shown.
constexpr int kEndlessStairs = 16;

/// Shows the current room and camera, and answers whether that enters a room.
bool showCamera(bool crossed) {
  const int roomBefore = Main::scene().frame();
  Main::scene().gotoAndStop(Room::room);
  const Clip view = Main::view();
  view.gotoAndStop(Room::cam);
  for (int slot = 1; slot <= Room::kItemSlots; ++slot) view.find("mc", slot).hide();
  return Room::room != roomBefore || (crossed && Room::room == kEndlessStairs);
}

void chargeEntry() {
  constexpr double kHeadache = 4;
  constexpr double kSewerHeadache = 8;
  const bool inSewer = Room::room >= 151 && Room::room <= 157;
  for (const int member : Plot::getRanks()) {
    Plot::f_change({member}, Room::entryCost(member), member == cast::Linglong && inSewer ? kSewerHeadache : kHeadache);
  }
}

void showPuzzles() {
  for (const auto& puzzle : Main::_miti) {
    puzzle->f_canShow();
    if (puzzle->canShow) puzzle->showMiti();
  }
}

void showItems() {
  for (const auto& item : Main::_item) {
    item->showItem();
    item->special(Item::kNowhere);
  }
}

std::optional<Color> viewpointColor(int character) {
  switch (character) {
    case cast::SuYu: return 0xffff00;
    case cast::Annie:
    case cast::Lilia: return 0x00ff00;
    case cast::Daming: return 0x0099ff;
    case cast::Xiaoyu: return 0xff9900;
    case cast::LingZi: return 0x9999ff;
    case cast::Linglong:
    case cast::Lead:
    case 11: return 0xff99ff;
    default: return std::nullopt;
  }
}

std::string viewpointLabel() {
  const auto color = viewpointColor(Plot::now_js);
  return color ? markup::colored("【" + Plot::fullName.at(Plot::now_js) + "视角】", *color) : "";
}

}  // namespace

/// For as long as it lives, everything that draws the view draws into the preview. A puzzle's redraw may note what it
/// sees in the values that a game saves; those are given back as they were, so a look at a room on the map counts for
/// nothing. What a redraw keeps elsewhere (a timer, a sound, a door, a half-typed entry) it leaves alone itself while
/// `previewing()`.
class Room::PreviewScope {
 public:
  PreviewScope(const Clip& preview, int room, int cam)
      : screen_(std::exchange(Main::MC, preview)),
        room_(std::exchange(Room::room, room)),
        cam_(std::exchange(Room::cam, cam)) {
    kept_.reserve(Main::_miti.size());
    for (const auto& miti : Main::_miti) kept_.push_back({miti->zt, miti->re, miti->re_arr, miti->canShow});
    previewing_ = true;
  }
  PreviewScope(const PreviewScope&) = delete;
  PreviewScope& operator=(const PreviewScope&) = delete;
  ~PreviewScope() {
    previewing_ = false;
    for (std::size_t index = 0; index < kept_.size(); ++index) {
      Miti& miti = *Main::_miti[index];
      std::tie(miti.zt, miti.re, miti.re_arr, miti.canShow) =
          std::tie(kept_[index].zt, kept_[index].re, kept_[index].re_arr, kept_[index].canShow);
    }
    Main::MC = screen_;
    Room::room = room_;
    Room::cam = cam_;
  }

 private:
  /// A puzzle's saved values.
  struct Kept {
    int zt;
    Value re;
    Value re_arr;
    bool canShow;
  };

  Clip screen_;
  int room_;
  int cam_;
  std::vector<Kept> kept_;
};

Room::Room() {
  Main::scene().gotoAndStop(room);
  camShow();
}

Room::~Room() = default;

void Room::reset() {
  setView({});
  s_cam = 0;
  previewing_ = false;
}

void Room::setView(View view) {
  floor = view.floor;
  room = view.room;
  cam = view.cam;
}

double Room::entryCost(int character) {
  const bool frail = character == cast::SuYu || character == cast::Linglong ||
                     (character == cast::Xiaoyu && Plot::dress.at(cast::Xiaoyu) == 0);
  return frail ? 0.4 : 0.1;
}

const CameraLinks& Room::links(int inRoom, int atCam) {
  static const CameraLinks kNone;
  const auto [entry, added] = links_.try_emplace(inRoom);
  std::vector<CameraLinks>& cameras = entry->second;
  if (added) {
    if (const art::Symbol* art = stage().library().find("rooms/" + std::to_string(inRoom))) {
      cameras = readCameraLinks(*art);
    }
  }
  return atCam >= 1 && atCam <= std::ssize(cameras) ? cameras[atCam - 1] : kNone;
}

void Room::turn(const Redraw& how) {
  showWorld(Main::MC.find("xg"), Main::scene().find("xg2"));
  if (!how.preview) return draw(how);

  const Clip scene = how.preview.part("mc");
  scene.field("t_room").clear();
  scene["xg"].show();
  showWorld(scene["xg"], scene["xg2"]);
  const PreviewScope scope(how.preview, how.pRoom, how.pCam);
  draw(how);
}

void Room::draw(const Redraw& how) {
  const bool entered = showCamera(how.crossed);
  const bool real = !how.preview && floor != 0;
  if (real) {
    if (entered && how.markMap && how.costTeam && !SL::loadingStatus) chargeEntry();
    Plot::show_change();
    if (how.markMap) {
      Main::map().room.at(room) = 1;
      Main::map().mapShow();
    }
    camShow();
  }
  if (how.showMiti) showPuzzles();
  if (real) showItems();
  if (how.sound) Sounds::f_sound("转向");
  Main::door().showLetter();
}

void Room::camShow() {
  enum ArrowFrame { Usable = 1, Unusable };
  const Clip arrows = Main::MC.find("fx");
  for (int n = 1; n <= CameraLink::kArrows; ++n) arrows.part("f", n).gotoAndStop(Unusable);
  for (const CameraLink& arrow : links(room, cam).f) arrows.part("f", arrow.n).gotoAndStop(Usable);
  Main::scene().field("t_room").setHtml(std::string(tt.at(room)) + viewpointLabel());
}

}  // namespace merrowin
