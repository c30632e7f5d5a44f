// How the play screen routes the mouse. Each step of a release reads the state afresh, so whatever an earlier step
// starts (a scene, a crossing, a panel) keeps the later ones from acting.

#include <iterator>
#include <utility>

#include "item/item.h"
#include "item/shuang_ji.h"
#include "item/wpl.h"
#include "juqing/common/get_tips.h"
#include "juqing/common/ren_wu_jian_jie.h"
#include "juqing/plot.h"
#include "miti/miti.h"
#include "shell/camera/album.h"
#include "shell/camera/take_pic.h"
#include "shell/ckgl.h"
#include "shell/click_mc.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/option.h"
#include "shell/sounds.h"
#include "world/door.h"
#include "world/map.h"
#include "world/new_mission.h"
#include "world/room.h"

namespace merrowin {
namespace {

bool emptyHanded() { return Wpl::now_item == items::kNone; }

// The bag takes clicks in a room and also while an item is inspected, when items can be combined.
bool bagAnswers() { return Main::inRoom() || Main::zt == Main::Inspecting; }

// Compares both room and camera, so either a crossing or a turn counts as having moved.
bool stillAt(const View& view) { return Room::at(view.room, view.cam); }

bool onView(Point at) { return Main::scene().hit(at); }

// A lit choice is black on cyan; an unlit one is grey without a background.
void highlight(const TextField& choice, bool lit) {
  choice.setBackground(lit ? std::optional<Color>(0x00FFFF) : std::nullopt);
  choice.setColor(lit ? 0x000000 : 0x999999);
}

void s_mouseMove(Point at) {
  for (int line = 1; line <= Main::kChoiceLines; ++line) {
    if (const TextField choice = Main::choiceLine(line); !choice.empty()) highlight(choice, choice.hit(at));
  }
}

/// Gives a press or a move to the inspected item, or else to the puzzles in the view.
template <class Hook>
void offer(Hook hook) {
  // An inspected item takes the event alone. If none is found, the puzzles behind it still get
  // nothing.
  if (Main::zt == Main::Inspecting) {
    if (Item* item = Wpl::inspected()) hook(*item);
    return;
  }
  for (const auto& puzzle : Main::_miti) {
    if (puzzle->area()) hook(*puzzle);
  }
}

void beginExploringRelease(Point at) {
  if (Game::AND && onView(at)) Main::cast().spawn<Click_mc>(at);
  // A set t_t spares the message and the choices for one release; the exchange clears it, so the
  // next release wipes them.
  if (std::exchange(Main::t_t, false)) return;
  Main::messageLine().clear();
  Main::clearChoices();
}

void runPlots(Point at) {
  // Runs from the highest slot down to 0, so the higher slots see the release first and may change
  // the state for the lower ones.
  for (int slot = Plot::kCount - 1; slot >= 0; --slot) Main::plot(slot).f_plot(at);
}

void pickUp(const MouseEvent& event) {
  // Reset before the items are asked, so that afterwards it speaks of this release only;
  // turnOrCross relies on it.
  Wpl::haveGet = false;
  for (const auto& item : Main::_item) item->getItem(event);
}

// One release does one thing: a pickup rules out moving, and a turn of the camera rules out a
// crossing. With an item in hand the camera does not turn, but a door can still be tried.
void turnOrCross(const MouseEvent& event, const View& before) {
  Door::door = -1;
  if (Wpl::haveGet) return;
  if (emptyHanded()) Main::room().camTurn(event);
  if (Room::cam == before.cam) Main::room().roomTurn(event);
}

// Puzzles get no release while input is locked, during a resume or over the big map, nor when the
// "ck" clip is off its first frame.
bool puzzlesAnswer() {
  switch (Main::zt) {
    case Main::Locked:
    case Main::Resuming:
    case Main::ResumingCloseUp:
    case Main::BigMap: return false;
    default: return Main::MC["ck"].frame() == 1;
  }
}

void runPuzzles(const MouseEvent& event) {
  for (const auto& puzzle : Main::_miti) {
    puzzle->getMiti(event);
    puzzle->solve(event.at);
  }
}

void useBag(Point at) {
  // Combining comes before the bag is read, because getItem may change the selection.
  if (Main::zt == Main::Inspecting && Main::MC.find("ck.mc").hit(at)) {
    if (Item* item = Wpl::inspected()) item->f_zuhe();
  }
  Wpl::getItem(at);
}

void runItemHooks(Point at) {
  for (const auto& item : Main::_item) {
    // Checked again for each item: once a hook ends the game, the remaining ones are skipped.
    if (Main::begin) item->special(at);
  }
}

// The order decides what a portrait does. In a room, another character's portrait switches the
// bag; failing that, an open card is closed; failing that, a card opens, but only while exploring.
void takePortrait(int character) {
  if (Main::inRoom() && Wpl::now_wpl != character) {
    Wpl::changeWpl(character);
    Sounds::f_sound("select");
    Main::say("<font color='#00ff00'>【切换背包】</font>");
  } else if (RenWuJianJie* card = Main::cast().find<RenWuJianJie>()) {
    card->dismiss();
    Main::zt = Main::Exploring;
    Sounds::f_sound("off");
  } else if (Main::zt == Main::Exploring) {
    Main::cast().spawn<RenWuJianJie>(character);
  }
}

void tryPortraits(Point at) {
  if (Album::isOpen() || !emptyHanded()) return;
  for (int slot = 0; slot < std::ssize(Plot::now_ranks); ++slot) {
    const Clip portrait = Main::MC.find("ranks_mc.mc", slot);
    // A portrait on its first frame does not answer, nor does a hidden one.
    if (portrait.frame() > 1 && portrait.visibleAndHit(at)) return takePortrait(Plot::now_ranks[slot]);
  }
}

void openDoubleClickWindow(Point at) {
  if (ShuangJi::zt == ShuangJi::Closed && (Main::MC["wpl"].hit(at) || Main::MC["s_map"].hit(at))) ShuangJi::open();
}

/// A selection lasts for one release, unless that release is the click on the bag that made it.
void dropUnusedSelection(Point at) {
  if (emptyHanded() || !bagAnswers()) return;
  // With the double-click window open, the selection is kept unless it is being dragged.
  if (ShuangJi::zt != ShuangJi::Closed && !Wpl::dragging()) return;
  Wpl::sub_now_item(Main::zt != Main::Inspecting && onView(at));
}

void takePhoto() {
  if (TakePic::running()) return;
  // Checked before the shot, since TakePic appends without a limit: with 23 photos one more is
  // taken, with 24 the message appears instead.
  if (std::ssize(Album::p) < Album::totalPic) {
    Main::cast().spawn<TakePic>();
  } else {
    Main::say("相机内存已满");
  }
}

void tryButtons(Point at) {
  if (!Main::inRoom() || !emptyHanded() || Album::isOpen()) return;
  // The album and the camera work in any in-room state; the information panel and the options need
  // Exploring.
  const bool exploring = Main::zt == Main::Exploring;
  if (Main::MC["b_showPic"].hitBox(at)) {
    Main::cast().spawn<Album>();
  } else if (Main::MC["b_takePic"].hit(at)) {
    takePhoto();
  } else if (exploring && Main::MC["b_ckgl"].hitBox(at)) {
    Main::cast().spawn<Ckgl>();
  } else if (exploring && Main::MC["b_option"].hit(at)) {
    Option::open();
  }
}

}  // namespace

// Handles a release in a fixed order: message line, choices, plots and map, then pickup, movement,
// puzzles, bag and item hooks, and last the portraits, windows and buttons. Earlier steps win
// because later ones read the state that they leave, so moving a step changes which of two
// overlapping targets answers.
void Main::MouseUp(const MouseEvent& event) {
  mouse_down = false;
  if (!begin) return;
  const Point at = event.at;

  if (zt == Exploring) beginExploringRelease(at);
  Wpl::pressButtons(event);
  if (Plot::showSelect) plot(Plot::now_plot).s_mouseClick(at);
  runPlots(at);
  // A plot may just have locked the input; the item in hand is then dropped before anything can
  // use it.
  if (zt == Locked) Wpl::sub_now_item();
  map().mouseUp(event);

  // Taken after the plots and the map have run, so only a move made by the steps below counts as a
  // change of view.
  const View before = Room::view();
  if (inRoom()) pickUp(event);
  if (zt == Exploring) turnOrCross(event, before);
  Miti::now_miti = -1;
  // After a turn or a crossing the same point lies over another view, so its puzzles must not
  // receive this release.
  if (puzzlesAnswer() && stillAt(before)) runPuzzles(event);
  if (bagAnswers()) useBag(at);
  runItemHooks(at);
  // A second round for the plots, now that items and puzzles have acted. It needs an empty hand,
  // no plot under way and an unchanged view.
  if (emptyHanded() && Plot::now_plot == -1 && stillAt(before)) runPlots(at);

  tryPortraits(at);
  NewMission::mouseUp(at);
  GetTips::show(at);
  openDoubleClickWindow(at);
  dropUnusedSelection(at);
  tryButtons(at);
  // Consumed lasts until here, so the release that used the window cannot open it again in
  // openDoubleClickWindow.
  if (ShuangJi::zt == ShuangJi::Consumed) ShuangJi::zt = ShuangJi::Closed;
  Wpl::endRelease();
}

void Main::mouseD(const MouseEvent& event) {
  if (!begin) return;
  mouse_down = true;
  offer([&](auto& member) { member.mouseDown(event.at); });
  Wpl::changePage(event.at);
}

void Main::mouseM(const MouseEvent& event) {
  if (!begin) return;
  // Off the phone build, moving with the button held picks from the bag under the pointer, until a
  // drag has begun.
  if (mouse_down && !Wpl::dragging() && bagAnswers() && !Game::AND) Wpl::getItem(event.at);
  // While a choice is shown, moves only light its lines and reach neither items nor puzzles.
  if (Plot::showSelect || Item::showSelect) {
    s_mouseMove(event.at);
  } else {
    offer([&](auto& member) { member.mouseMove(event.at); });
  }
}

void Main::clearChoices() {
  for (int line = 1; line <= kChoiceLines; ++line) {
    choiceLine(line).clear();
    // The highlight is removed along with the text, so the next choice does not start with a lit
    // line.
    highlight(choiceLine(line), false);
  }
}

}  // namespace merrowin
