/*
 * Asks for the player's name and, on "ok", hands a new game its mode, name and starting state. The
 * placeholder text doubles as the sign for "no name", both in the field and in `str`. Going back
 * stores nothing.
 */
#include "shell/name_entry.h"

#include "juqing/plot.h"
#include "shell/game.h"
#include "shell/sounds.h"
#include "sl/settings.h"

namespace merrowin {
namespace {

constexpr const char* placeholder = "请输入玩家名称";
constexpr const char* kErasedName = "匿名玩家";

void fill(const TextField& input, const std::string& text) {
  input.setText(text);
  input.setColor(text == placeholder ? 0x666666 : 0xFFFFFF);
}

}  // namespace

ID::ID() : clip_(keep(Game::MC.add("ui/front/name-entry", "nameEntry"))), input_(clip_.field("t")) {
  const std::string stored = Settings::playerName();
  str = stored == Settings::kDefaultName ? placeholder : stored;
  input_.setMaxChars(Settings::kLongestName);
  fill(input_, str);
  keep(input_.onFocus([this](bool gained) { onFocus(gained); }));
  keep(Game::MC.onRelease([this](const MouseEvent& event) { onRelease(event.at); }));
}

void ID::onFocus(bool gained) const {
  if (input_.empty() || input_.text() == placeholder) fill(input_, gained ? "" : placeholder);
}

void ID::onRelease(Point at) {
  if (clip_["ok"].hit(at)) {
    confirm();
    dismiss();
  } else if (clip_["back"].hit(at)) {
    Game::zt = Game::Menu;
    Game::status = Game::kNoNewGame;
    dismiss();
  }
}

void ID::confirm() const {
  Game::mode = Settings::mode();
  Game::zt = Game::Starting;
  Settings::noteNewGame();
  const std::string typed = input_.empty() ? placeholder : input_.text();
  // A field left as it opened writes nothing, so an unnamed player keeps the default name.
  // Clearing a stored name makes `typed` the placeholder, which differs from `str`, and stores
  // `kErasedName` instead.
  if (typed != str) Settings::setPlayerName(typed == placeholder ? kErasedName : typed);
  Plot::name.at(0) = Settings::playerName();
  Sounds::f_bgm(Sounds::kClear);
}

}  // namespace merrowin
