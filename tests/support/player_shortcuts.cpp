/*
 * Builds longer stretches of play from the basic clicks and waits of Player. reachMenu, startGame,
 * playScene and the bag methods act as a person would, while explore and standIn write the game's
 * state directly. Most of them end by waiting for a state of the game, so the next call can act at
 * once.
 */
#include <stdexcept>

#include "item/item.h"
#include "item/shuang_ji.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/plot.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "sl/sl.h"
#include "support/player.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

/// On the message bar, where a click can do nothing but step a scene.
constexpr Point kBlankSpot{300, 490};

/// The state in which the route choice and the route's opening leave a game.
void enterRoute(int route) {
  constexpr int kPhotoChosen = 8;
  Main::plot(Plot::kOpening).done.at(kPhotoChosen) = 1;
  // Copies the old power, so it must run before the next line overwrites it with 50.
  Main::plot(Plot::kWarehouse).re = {Plot::power[cast::Daming], 0, 0};
  Plot::power[cast::Daming] = 50;
  Plot::set_dress(cast::Daming, 2, 2);
  Main::world = worlds::kPast;
  Line::index = route;
  Line::part = Line::kChapterPart;
  const bool warehouse = route == Line::kWarehouseRoute;
  Plot::now_js = warehouse ? cast::Lead : route;
  // Outside the warehouse route the route number is also the protagonist's character number. The
  // braces make a list holding that one number, not a list of that length.
  Plot::f_addMan(warehouse ? std::vector<int>{cast::Lead, cast::Daming} : std::vector{route});
  Wpl::changeWpl();
}

}  // namespace

void Player::reachMenu() {
  click("/mc.t_chinese");
  clickAt(kBlankSpot);
  waitUntil([this] { return sees("ok"); });
  click("ok");
  waitUntil([] { return Game::zt == Game::Menu; });
}

void Player::startGame() {
  if (Game::zt == Game::Title) reachMenu();
  click("t_newGame");
  click("/mc.nameEntry.ok");
  waitUntil([] { return Main::begin; });
}

void Player::playScene() {
  constexpr int kMostClicks = 20'000;
  // Each click also lets one frame pass. The limit turns a scene that never ends into a thrown
  // error instead of a hang.
  for (int clicks = 0; Main::begin && Plot::now_plot != -1 && !Plot::showSelect; ++clicks) {
    if (clicks == kMostClicks) throw std::runtime_error("the scene does not end");
    clickAt(kBlankSpot);
  }
}

void Player::settle() {
  // This click lets a frame pass, so that a scene starting in it is already running when playScene
  // looks.
  clickAt(kBlankSpot);
  playScene();
  waitUntil([] { return Main::zt == Main::Exploring; });
}

void Player::openOption(std::string_view entry) {
  click("b_option");
  click(std::string("options.").append(entry));
}

void Player::choose(std::string_view line) {
  for (int number = 1; number <= Main::kChoiceLines; ++number) {
    if (Main::choiceLine(number).text() != line) continue;
    click(Main::choiceLine(number));
    return playScene();
  }
  // Reached only when no line matches the text exactly.
  throw std::runtime_error("no choice says " + std::string(line));
}

Point Player::aimAtItem(int item) {
  const auto cell = Wpl::cellOf(item);
  if (!cell) throw std::runtime_error("item " + std::to_string(item) + " is not in the bag");
  // Cells count from 0 and pages from 1: cell gz_total - 1 is the last on page 1, and cell
  // gz_total the first on page 2.
  if (const int page = *cell / Wpl::gz_total + 1; page != Wpl::page) click(Main::MC.part("wpl.p", page));
  waitUntil([] { return ShuangJi::zt == ShuangJi::Closed; });
  return aim(Wpl::slotShowing(item));
}

void Player::select(int item) {
  clickAt(aimAtItem(item));
  // Waiting here keeps this click apart from a later one; inspect sends its two clicks without
  // such a wait.
  waitUntil([] { return ShuangJi::zt == ShuangJi::Closed; });
}

void Player::inspect(int item) {
  const Point at = aimAtItem(item);
  clickAt(at);
  clickAt(at);
}

void Player::explore(const Start& start) {
  // The clicks below need the title with this entry still on show, so any other state calls for a
  // fresh program.
  if (Game::zt != Game::Title || !sees("/mc.t_chinese")) restart();
  click("/mc.t_chinese");
  clickAt(kBlankSpot);
  Settings::setShowTipsBox(false);
  Plot::name.at(0) = Settings::playerName();
  Game::mode = Settings::mode();
  Game::play();
  if (start.route != Line::kPrologue) enterRoute(start.route);
  // Comes after enterRoute, which sets a world of its own that the caller's choice must replace.
  if (!start.world.empty()) Main::world = start.world;
  standIn(start.room, start.cam);
  if (!start.items.empty()) {
    // Only now, since the first redraw in another world empties the protagonist's bag.
    for (const int item : start.items) Main::item(item).gt(-1, false);
    // Turns to the view once more, now that the items have been given.
    standIn(start.room, start.cam);
  }
  waitUntil([] { return Main::begin; });
  Main::t_t = false;
  waitFrames(1);
}

void Player::standIn(int room, int cam) {
  Room::setView({floorOf(room), room, cam});
  Main::room().turn({.costTeam = false});
}

}  // namespace merrowin
