/*
 * Shows the information panel and puts a version line on the clipboard on request. Over a game it
 * pauses Main on opening and resumes it on closing; otherwise closing returns the front end to the
 * menu.
 */
#include "shell/ckgl.h"

#include "core/text.h"
#include "platform/platform.h"
#include "shell/game.h"
#include "shell/main_screen.h"

namespace merrowin {

Ckgl::Ckgl() : clip_(keep(Main::MC.add("ui/panels/info", "info"))) {
  if (Game::zt == Game::Playing) Main::pause();
  keep(clip_.onRelease([this](const MouseEvent& event) {
    if (clip_["t_copy"].hitBox(event.at)) copyContact();
    if (clip_["t_back"].hitBox(event.at)) close();
  }));
}

void Ckgl::close() {
  if (Game::zt == Game::Playing) {
    Main::resume();
  } else {
    Game::zt = Game::Menu;
  }
  dismiss();
}

void Ckgl::copyContact() const {
  System& system = platform().system;
  system.setClipboard("Quorvel3：Merrowin篇 v" + text::number(Game::verson) + "（" + system.version() + "）");
  // The button itself confirms the copy, by its text and colours; they stay that way until the
  // panel closes.
  const TextField button = clip_.field("t_copy");
  button.setText("复制成功");
  button.setColor(0xFFFFFF);
  button.setBackground(0x000000);
  button.setBorder(0xFFFFFF);
}

}  // namespace merrowin
