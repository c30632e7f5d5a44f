/*
 * Leads a beginner's tip through a small state machine. A release moves it on through
 * afterRelease, and a frame can do so too once the item a tip waits for is selected. Both go
 * through become, which sets picture, wording and place, or dismisses the box at kFinished. Hiding
 * is separate: a tip that does not fit the screen turns invisible but keeps its state.
 */
#include "juqing/common/tips_box.h"

#include <array>

#include "item/item.h"
#include "item/wpl.h"
#include "shell/camera/album.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "sl/settings.h"
#include "world/door.h"
#include "world/map.h"

namespace merrowin {

namespace {

constexpr int kPrologueDoor = 211;
constexpr int kKeyholeDoor = 82;
constexpr int kBadge = items::kPoleStarBadge;
constexpr int kTooth = items::kPlainTooth;

struct Wording {
  std::string_view text;
  /// Where the phone, on which nothing is dragged, says it differently.
  std::string_view onPhone{};
};

// Tip n reads row n - 1, so the order must follow the enum: kSelectOtherPart is 7 and finds row 6,
// the second step of combining.
constexpr std::array<Wording, 16> tt{{
    {"点击按钮查看游戏目标"},
    {"双击地图，可使用传送功能"},
    {"点击地图上的绿色区域可进行快速传送"},
    {"点击按钮，开始传送"},
    {"当前目标介绍"},
    {"物品组合方法：1.双击一个物品"},
    {"2.单击或拖动另一个物品", "2.单击另一个物品"},
    {"3.单击或拖动到此处，完成组合", "3.单击此处，完成组合"},
    {"点击此处，拾取物品"},
    {"物品使用方法：1.点击或拖动物品", "物品使用方法：1.点击物品"},
    {"2.点击或拖动到此处，解开门锁", "2.点击此处，解开门锁"},
    {"双击打开地图查看使用钥匙的地方"},
    {"点击按钮可执行快捷移动"},
    {"使用相机功能拍下谜题线索"},
    {"进入相册可查看拍下的照片"},
    {"卡关时点击此按钮，可让角色自行解谜。"},
}};

bool mapOpen() { return Main::MC["map"].frame() > 1; }
bool viewOpen() { return Main::MC["ck"].frame() > 1; }
bool exploring() { return Main::zt == Main::Exploring; }
bool inspectingPart() { return viewOpen() && (Wpl::ck_item == kBadge || Wpl::ck_item == kTooth); }
// Answers the badge for every item but the badge itself, which is why bothPartsInHand asks
// inspectingPart first.
int otherPart() { return Wpl::ck_item == kBadge ? kTooth : kBadge; }
bool bothPartsInHand() { return inspectingPart() && Wpl::now_item == otherPart(); }
bool keySelected() { return Wpl::now_item == items::kMasterKey; }

bool onReachableRoom(Point at) {
  const Clip marks = Main::MC.find("map.mc");
  for (int room = 1; room <= Room::total; ++room) {
    if (room != Room::room && Main::map().visited(room) && marks.find("m", room).hit(at)) return true;
  }
  return false;
}

}  // namespace

TipsBox::TipsBox(int tip) : zt(static_cast<Tip>(tip)), clip_(keep(Main::MC.add("ui/story/tip", "tipsBox"))) {
  clip_.setVisible(Settings::showTipsBox() && fitsTheScreen());
  become(zt);
  keep(Game::MC.onRelease([this](const MouseEvent& event) { onRelease(event.at); }));
  keep(Game::MC.onFrame([this] { onFrame(); }));
}

void TipsBox::onFrame() {
  if (!Main::begin) return dismiss();
  clip_.setVisible(Settings::showTipsBox() && fitsTheScreen());
  if (clip_.visible() && Main::MC.children().back() != clip_) clip_.raise();
  // These two checks advance the tip without waiting for a release. They also bring it forward
  // again when afterRelease has sent it back while the item is still selected.
  if (zt == kSelectOtherPart && bothPartsInHand()) become(kCombine);
  if (zt == kSelectKey && keySelected()) become(kUnlockDoor);
}

bool TipsBox::fitsTheScreen() const {
  if (exploring()) return zt != kPickUp || Room::cam == 1;
  // Both range tests rely on the enum's order: map tips are 3 to 5 and view tips 6 to 8. A tip
  // inserted between them would inherit their screen.
  if (zt >= kPickRoom && zt <= kReadObjective) return mapOpen();
  if (zt >= kInspectPart && zt <= kCombine) return viewOpen();
  return zt == kOpenObjective;
}

void TipsBox::onRelease(Point at) {
  become(afterRelease(at));
  // Set after afterRelease has read it. The release that made the box finds false and leaves
  // kAskForHelp standing; the next one finds true and finishes it.
  onStage_ = true;
}

// Works out the next tip and changes nothing itself. Steps can lead back as well as forward, so a
// player who shuts the map while picking a room is told to open it again.
TipsBox::Tip TipsBox::afterRelease(Point at) const {
  const auto finishedIf = [this](bool done) { return done ? kFinished : zt; };
  switch (zt) {
    case kOpenObjective: return finishedIf(mapOpen());
    case kOpenMap: return mapOpen() ? kPickRoom : zt;
    case kPickRoom: return !mapOpen() ? kOpenMap : onReachableRoom(at) ? kTravel : zt;
    // Finishes when the map is shut and the player is not exploring either; exploring with the map
    // shut leads back to opening it.
    case kTravel: return mapOpen() ? kPickRoom : exploring() ? kOpenMap : kFinished;
    case kReadObjective: return finishedIf(!mapOpen() || Main::MC.find("map.t_aim").hitBox(at));
    case kInspectPart: return inspectingPart() ? kSelectOtherPart : zt;
    case kSelectOtherPart: return bothPartsInHand() ? kCombine : inspectingPart() ? zt : kInspectPart;
    case kCombine:
      if (!viewOpen()) return exploring() ? kInspectPart : zt;
      // Having the key is the proof that the parts were combined. Without it the tip returns to
      // choosing the other part.
      return Main::item(items::kMasterKey).taken() ? kFinished : kSelectOtherPart;
    case kPickUp: return finishedIf(Main::item(items::kCodeBox).taken());
    case kSelectKey: return keySelected() ? kUnlockDoor : zt;
    case kUnlockDoor: return Main::door().state(kPrologueDoor) == DoorState::Locked ? kSelectKey : kFinished;
    case kFindKeyhole: return finishedIf(mapOpen() || Main::door().isOpen(kKeyholeDoor));
    case kTakePhoto: return exploring() && Main::MC["b_takePic"].hitBox(at) ? kOpenAlbum : zt;
    case kOpenAlbum: return finishedIf(Album::isOpen());
    case kAskForHelp: return finishedIf(onStage_);
    case kQuickMove:
    case kFinished: break;
  }
  return kFinished;
}

void TipsBox::become(Tip tip) {
  zt = tip;
  // Must precede the lookup: kFinished is 0, and its row number of -1 would make at() throw.
  if (zt == kFinished) return dismiss();
  clip_.gotoAndStop(zt);
  const Wording& wording = tt.at(zt - 1);
  clip_.field("t").setText(Game::AND && !wording.onPhone.empty() ? wording.onPhone : wording.text);
  switch (zt) {
    case kInspectPart: return Wpl::DingWei(clip_, kBadge);
    case kSelectOtherPart: return Wpl::DingWei(clip_, otherPart());
    case kSelectKey: return Wpl::DingWei(clip_, items::kMasterKey);
    // Tips not tied to an item stand at the origin, wherever an earlier tip of this box has left
    // the clip.
    default: return clip_.moveTo({0, 0});
  }
}

}  // namespace merrowin
