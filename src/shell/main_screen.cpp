/*
 * Builds a game, drives it frame by frame and tears it down again. The constructor has `init` drop
 * what the last game left, reset the story, build the world and fill the registries, and then
 * starts the clock. From there the frame listener runs `EnterFrame`, which refreshes the text
 * grounds, carries a running scene on and turns the resuming states into free ones. Once `begin`
 * is false and no curtain runs, it hands over to `gameOver`, which drops the game before it shows
 * a result or the menu. The state is class-level, so `withRegistries` can use the same setup
 * outside a game.
 */
#include "shell/main_screen.h"

#include <utility>

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/common/get_tips.h"
#include "juqing/common/kuai_jin.h"
#include "juqing/line.h"
#include "juqing/movie/change.h"
#include "juqing/plot.h"
#include "miti/miti.h"
#include "shell/camera/album.h"
#include "shell/game.h"
#include "shell/light.h"
#include "shell/new_object.h"
#include "shell/play_time.h"
#include "shell/score.h"
#include "shell/sounds.h"
#include "shell/staff.h"
#include "shell/waiting.h"
#include "sl/sl.h"
#include "stage/stage.h"
#include "world/door.h"
#include "world/map.h"
#include "world/room.h"
#include "world/special.h"
#include "world/worlds.h"

namespace merrowin {

std::vector<std::unique_ptr<Item>> Main::_item;
std::vector<std::unique_ptr<Miti>> Main::_miti;
std::vector<std::unique_ptr<Plot>> Main::_plot;
std::unique_ptr<Room> Main::_room;
std::unique_ptr<Door> Main::_door;
std::unique_ptr<Map> Main::_map;

namespace {

constexpr View kFirstView{.floor = -2, .room = 1, .cam = 3};
constexpr int kFirstItem = 20;
constexpr int kPlayer = 0;

void startStory() {
  Main::loadTime = 0;
  Main::world = worlds::kNormal;
  Room::setView(kFirstView);
  Line::reset();
  Plot::newGame();
  GetTips::reset();
  Change::reset();
}

void buildWorld() {
  Main::_door = std::make_unique<Door>();
  Main::_map = std::make_unique<Map>();
  Main::_room = std::make_unique<Room>();
}

void showFirstView() {
  Wpl::rw_get[kPlayer].front() = kFirstItem;
  Wpl::now_wpl = Plot::now_js;
  Wpl::f_load(Plot::now_js);
  Main::room().turn({.showMiti = false});
  Main::MC["wpl.xz"].gotoAndStop(1);
}

void prepareLines() {
  Main::t_t = true;
  Main::messageLine().clear();
  Main::clearChoices();
  Main::messageLine().setTakesMouse(false);
  Main::dialogueLine().setTakesMouse(false);
  for (int line = 1; line <= Main::kChoiceLines; ++line) Main::choiceLine(line).setTakesMouse(false);
}

void backLine(const TextField& line, bool backed) {
  line.setBackground(backed ? std::optional<Color>(0x000000) : std::nullopt);
  if (backed) line.setAlpha(0.75);
}

/// Puts a dark ground behind whatever text there is, so that it can be read over any view.
void backLines() {
  bool choices = false;
  for (int line = 1; line <= Main::kChoiceLines; ++line) {
    const bool offered = !Main::choiceLine(line).empty();
    Main::MC.part("plate", line).setVisible(offered);
    choices = choices || offered;
  }
  const bool scene = Plot::now_plot != -1;
  const bool message = !Main::messageLine().empty();
  // A scene's narration can grow out of the bar as well as any message, and then needs a ground of its own.
  const bool narration = scene && message && Main::dialogueLine().empty();
  // Outside a scene the message line gets the ground for its own text or for choices. In a scene
  // exactly one of the two lines has it: the message line while it has text and the dialogue line
  // is empty, otherwise the dialogue line.
  backLine(Main::messageLine(), narration || (!scene && (message || choices)));
  backLine(Main::dialogueLine(), scene && !narration);
}

/// The input is locked for as long as a journey hides behind the black fade.
void followBlackFade() {
  const Clip black = Main::MC["black"];
  if (black.atLastFrame()) {
    Main::zt = Main::Exploring;
    Main::scene()["t_room"].setAlpha(1);
  } else if (black.frame() == 2) {
    Main::zt = Main::Locked;
  }
}

void runScene() {
  // Stopped again on each frame of a scene, so that a clock started in the meantime does not run
  // on through it.
  Time::stopTime();
  Plot& script = Main::plot(Plot::now_plot);
  if (Plot::auto_ && Plot::zt == Plot::State::Ready && !script.atChoice()) script.playPlot();
}

void showArrows() {
  Main::MC["fx"].setVisible(Main::zt == Main::Exploring);
  const bool waitsForClick = Plot::zt == Plot::State::Ready || Main::MC["textEnd"].alpha() == 1;
  Main::MC["next_tt"].setVisible(waitsForClick && !Plot::auto_);
}

void showResults() {
  Settings::countEnding(Line::now_ending);
  switch (Game::getEndingClass()) {
    // `showScore` does its own scoring, the default case has to score before the credits, and an
    // unscored ending records just the player's name.
    case Line::kBadEnd: return Game::showScore();
    case Line::kUnscored: Settings::setBestPlayer(Line::now_ending, Settings::playerName()); return Game::showGallery();
    default:
      Game::updateScoreAndRating();
      Game::show(Game::Credits);
      stage().cast().spawn<Staff>();
  }
}

}  // namespace

Main::Main() {
  init();
  Time{MC["time_mc"]};
  // `Time::endTime` leaves the last game's count standing for the score, so a new game has to zero
  // it.
  Time::s = 0;
  Time::startTime();
  MC["time_mc"].hide();
  Waiting::start();
}

void Main::init() {
  dropGame();
  startStory();
  buildWorld();
  Wpl::init();
  cast().spawn<KuaiJin>();
  NewObject();
  Album::p.clear();
  mouse_down = false;
  showFirstView();
  SL::s0_init_2();
  prepareLines();
  listen();
  cast().spawn<Special>();
  cast().spawn<Light>();
}

void Main::listen() {
  keep(MC.onRelease(MouseUp));
  keep(MC.onPress(mouseD));
  keep(MC.onMove(mouseM));
  keep(MC.onFrame([this] { EnterFrame(); }));
}

void Main::EnterFrame() {
  backLines();
  if (!begin) {
    if (!waiting) gameOver();
    return;
  }
  followBlackFade();
  if (Plot::now_plot != -1) runScene();
  showArrows();
  // These two steps come last, so a state set before this frame still counts as not free in
  // `showArrows`.
  if (zt == Resuming) zt = Exploring;
  if (zt == ResumingCloseUp) zt = CloseUp;
}

void Main::gameOver() {
  Game::status = Game::kNoNewGame;
  zt = Locked;
  Wpl::now_item = items::kNone;
  Miti::now_miti = -1;
  Plot::now_plot = -1;
  Plot::zt = Plot::State::Idle;
  Time::endTime();
  dismiss();
  dropGame();
  Waiting::clearMusic();
  Sounds::f_bgh(Sounds::kClear);
  Sounds::f_sound(Sounds::kClear);

  // A story that ends without having named its ending has nothing to score, and counts as a quit.
  if (!ending.empty() && Line::now_ending != -1) {
    showResults();
  } else {
    Line::arr = Value::emptyList();
    Line::now_ending = -1;
    Game::show(Game::Menu);
  }
  ending.clear();
  if (Game::zt != Game::Gallery) Waiting::start();
}

// Takes things down in the reverse order of building: first the actors, then plots, puzzles and
// items, and the world at the end.
void Main::dropGame() {
  cast().clear();
  _plot.clear();
  _miti.clear();
  _item.clear();
  _room.reset();
  _map.reset();
  _door.reset();
}

void Main::withRegistries(const std::function<void()>& work) {
  // `_door` stands for the whole set, since `buildWorld` makes it first and `dropGame` lets it go
  // last. A call from within `work` therefore uses the set that is already there.
  if (_door) return work();
  // While the temporary set is built and asked, `MC` is an empty clip, so nothing done through it
  // reaches the screen that is showing.
  const Clip screen = std::exchange(MC, {});
  // The gallery, which may be showing, tells of the last game's ending.
  const int lastEnding = Line::now_ending;
  startStory();
  buildWorld();
  Wpl::init();
  NewObject();
  work();
  dropGame();
  Line::now_ending = lastEnding;
  MC = screen;
}

Cast& Main::cast() {
  static Cast actors;
  return actors;
}

void Main::pause() {
  Time::stopTime();
  zt = Locked;
  messageLine().clear();
  Door::door = -1;
}

void Main::resume() {
  Time::startTime();
  zt = Resuming;
}

// Goes further than the end of a game: it also switches expert mode off and lets go of the screen.
void Main::reset() {
  dropGame();
  zt = Locked;
  begin = waiting = t_t = kj = mouse_down = false;
  MC = {};
  world.clear();
  ending.clear();
  loadTime = 0;
}

}  // namespace merrowin
