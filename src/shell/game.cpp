/*
 * Runs the front end as a state machine in Game::zt. Releases on the document go to a handler for
 * the current state, while onFrame makes the changes that wait for an animation or for the next
 * frame. Show moves the content clip to the state's frame and takes Main::MC from it, so it has to
 * run before the new screen is filled. Overlays set a state without a screen of its own, and
 * closeOverlay works out from the clip which screen lies below.
 */
#include "shell/game.h"

#include "core/text.h"
#include "juqing/line.h"
#include "shell/ckgl.h"
#include "shell/exit_game.h"
#include "shell/main_screen.h"
#include "shell/name_entry.h"
#include "shell/play_time.h"
#include "shell/sounds.h"
#include "sl/sl.h"
#include "stage/stage.h"
#include "world/room.h"

namespace merrowin {
namespace {

constexpr Color kUnavailable = 0x666666;

/// The frame of the content clip that holds a state's screen.
int frameOf(Game::State state) {
  switch (state) {
    case Game::Notice: return 1;
    case Game::Menu: return 2;
    case Game::Playing: return 3;
    case Game::Gallery: return 4;
    case Game::Credits: return 5;
    case Game::Score: return 6;
    // A state without a screen of its own keeps the frame that is showing.
    default: return Game::MC.frame();
  }
}

void releaseOnTitle(Point at) {
  // The title takes two releases: the language choice on frame 1 leads to frame 2, where a release
  // on the clip opens the notice.
  if (Game::MC.frame() == 1) {
    if (Game::MC["t_chinese"].visibleAndHit(at)) Game::MC.gotoAndStop(2);
    return;
  }
  if (!Game::MC.hit(at)) return;
  SL::s0_init();
  const Clip document = stage().document();
  document.gotoAndStop(2);
  const TextField version = document.field("t_ver");
  version.setText("Quorvel3：Merrowin篇测试版  版本号v" + text::number(Game::verson));
  version.setTakesMouse(false);
  // The document has just changed frame, so the clip is fetched again before show uses it.
  Game::MC = document["mc"];
  Game::show(Game::Notice);
}

/// Nobody gets past the notice on a machine that cannot keep their game, and the notice says why.
void releaseOnNotice(Point at) {
  if (!Main::MC.find("ok").hitBox(at)) return;
  const TextField why = Main::MC.field("tips.tt");
  // Writing the settings is the test of the disk. On failure the notice stays, with the reason on
  // it, and the next release on the button tries again.
  if (!platform().store.flush(SL::settingsName())) {
    return why.setText("无法写入存档：" + std::string(SL::kUnwritable) + "。腾出空间或改好权限后，请再点“我知道了”。");
  }
  why.clear();
  // Lets the notice run to its last frame, where onFrame switches to the menu.
  Main::MC.play();
}

void fillNotice(const Clip& tips) {
  const std::string aids = Game::AND ? "工具或软件" : "工具或软件（例如色盲助手）";
  tips.field("title").setText("友情提示");
  tips.field("note").setHtml(
      "1.本游戏带有浓重的悬疑氛围，身体不适者请谨慎游玩，16岁以下玩家需在家长陪同下游玩；\n"
      "2.本游戏纯属虚构，剧中所及“G市”为架空设定，切勿直接对号入座；\n"
      "<font color='#00ffff'>3.本游戏为《Quorvel3：Sunderfall》的一个主题篇章，以供玩家体验试玩为主。"
      "该篇章可达成两个结局和一个成就，欢迎探索；</font>\n"
      "4.本游戏中部分谜题需要辨别颜色，色盲或色弱玩家可能需要其他人、" +
      aids + "的帮助。");
}

// The back key opens the quit dialog, and pressed again takes it back as its own back button
// would. Only a dialog of the quit kind counts as open.
void toggleExitDialog() {
  // The dialog would take the state that the curtain reads at its end to start play.
  if (Main::waiting) return;
  ExitGame* dialog = stage().cast().find<ExitGame>();
  if (dialog && dialog->kind == ExitGame::QuitProgram) {
    dialog->f_back();
  } else {
    stage().cast().spawn<ExitGame>(ExitGame::QuitProgram);
  }
}

}  // namespace

Game::Game() {
  const Clip document = stage().open("ui/document");
  AND = platform().system.version().find("AND") != std::string::npos;
  // Only the phone build listens to system events, so pausing on deactivation and the back key
  // work there alone.
  if (AND) keep(stage().onSystemEvent(onSystemEvent));
  zt = Title;
  MC = document["mc"];
  MC.field("t_ver").setText("版本号：ver " + text::number(verson));
  Room::f_tt();
  keep(document.onRelease([this](const MouseEvent& event) { onRelease(event.at); }));
  keep(document.onFrame(onFrame));
}

void Game::show(State state) {
  zt = state;
  MC.gotoAndStop(frameOf(state));
  // Looked up after the frame change, since the clip of that name belongs to the screen just
  // entered.
  Main::MC = MC["mc"];
  // The epilogue belongs to the full game.
  if (state == Menu) Main::MC.field("t_hrt").setColor(kUnavailable);
}

void Game::play() {
  show(Playing);
  stage().cast().spawn<Main>();
}

// The content clip still stands on the screen under the overlay, so its label tells which state to
// restore: "end" means the gallery, anything else the menu.
void Game::closeOverlay() { zt = MC.label() == "end" ? Gallery : Menu; }

void Game::reset() {
  zt = Title;
  MC = {};
  mode = kNoMode;
  status = kNoNewGame;
  AND = false;
}

void Game::onRelease(Point at) {
  // While Main is waiting, releases are dropped so that none can change the state under it.
  if (Main::waiting) return;
  switch (zt) {
    case Title: return releaseOnTitle(at);
    case Notice: return releaseOnNotice(at);
    case Menu: return releaseOnMenu(at);
    case Gallery: return releaseOnGallery(at);
    case Credits:
      if (Main::MC["t_skip"].visibleAndHit(at)) zt = LeavingCredits;
      return;
    case Score:
      if (Main::MC["back"].hit(at)) showGallery();
      return;
    default: return;
  }
}

void Game::releaseOnMenu(Point at) {
  if (Main::MC["t_newGame"].hit(at)) {
    // Set before the name entry is spawned; Overlay has no case in onRelease, so the menu beneath
    // ignores the clicks.
    zt = Overlay;
    status = kNewGame;
    stage().cast().spawn<ID>();
  } else if (Main::MC["t_loadGame"].hit(at)) {
    openLoadScreen();
  } else if (Main::MC["t_finish"].hit(at)) {
    showGallery();
    Sounds::f_sound("page");
  } else if (Main::MC["t_lxzz"].hitBox(at)) {
    zt = Information;
    stage().cast().spawn<Ckgl>();
  }
}

void Game::openLoadScreen() {
  SL::sl_mode = SL::Load;
  zt = Overlay;
  SL::openScreen();
}

void Game::onFrame() {
  // The notice's tips are filled again on each frame while the clip has them, and its last frame
  // opens the menu.
  if (zt == Notice) {
    if (Main::MC.atLastFrame()) {
      show(Menu);
    } else if (const Clip tips = Main::MC.find("tips")) {
      fillNotice(tips);
    }
  }
  // Starting lasts until this check, so the play screen is built from the frame event and not
  // inside the handler that asked for it.
  if (zt == Starting) play();
  // Endings count from 0, so -1 matches none: a gallery opened from the menu marks no badge as
  // just reached.
  if (zt == Menu) Line::now_ending = -1;
}

// Deactivation stops the play clock, suspends the music and clears the sounds; activation restarts
// the first two only.
void Game::onSystemEvent(SystemEvent event) {
  switch (event) {
    case SystemEvent::Deactivated:
      Time::stopTime();
      Sounds::suspendMusic();
      Sounds::f_sound(Sounds::kClear);
      break;
    case SystemEvent::Activated:
      Time::startTime();
      Sounds::resumeMusic();
      break;
    case SystemEvent::BackKey: toggleExitDialog(); break;
    case SystemEvent::MenuKey: break;
  }
}

}  // namespace merrowin
