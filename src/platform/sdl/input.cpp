/*
 * Translates SDL events into calls on the stage. Pointer positions go through the window-to-stage
 * matrix, key presses are sorted into editing keys and system keys, and typed or composed text is
 * passed on as text. Other event types are dropped.
 */
#include "platform/sdl/input.h"

#include "platform/sdl/handles.h"

namespace merrowin::sdl {
namespace {

std::optional<Key> editingKey(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_PASTE: return Key::Paste;
    // Without Ctrl or the GUI key this is no editing key; the letter itself arrives through
    // SDL_TEXTINPUT.
    case SDLK_v: return (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0 ? std::optional(Key::Paste) : std::nullopt;
    case SDLK_INSERT: return (key.mod & KMOD_SHIFT) != 0 ? std::optional(Key::Paste) : std::nullopt;
    default: return std::nullopt;
  }
}

void deliverKey(const SDL_KeyboardEvent& event, Stage& stage) {
  // Comes before the test for repeats, so a held Backspace keeps deleting, while a held Back or
  // Menu key is sent once.
  if (const auto key = editingKey(event.keysym)) return stage.pressKey(*key);
  if (event.repeat != 0) return;
  if (event.keysym.sym == SDLK_AC_BACK) stage.send(SystemEvent::BackKey);
  if (event.keysym.sym == SDLK_MENU) stage.send(SystemEvent::MenuKey);
}

}  // namespace

void deliver(const SDL_Event& event, const Matrix& windowToStage, Stage& stage) {
  // The half aims at the middle of the pixel: (10, 20) is mapped from (10.5, 20.5).
  const auto at = [&](int x, int y) { return windowToStage(Point{x + 0.5, y + 0.5}); };
  switch (event.type) {
    case SDL_MOUSEMOTION: return stage.move(at(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) stage.press(at(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) stage.release(at(event.button.x, event.button.y));
      return;
    case SDL_KEYDOWN: return deliverKey(event.key, stage);
    case SDL_TEXTINPUT: return stage.typeText(event.text.text);
    case SDL_TEXTEDITING: return stage.compose(event.edit.text, event.edit.start);
    // SDL leaves this text for the receiver to free. The temporary owner does so once compose has
    // returned, so such an event must be delivered only once.
    case SDL_TEXTEDITING_EXT: return stage.compose(Owned<char>(event.editExt.text).get(), event.editExt.start);
    case SDL_APP_WILLENTERBACKGROUND:
      stage.send(SystemEvent::Deactivated);
      // A phone may end a program in the background without another word.
      return platform().store.flushChanged();
    case SDL_APP_DIDENTERFOREGROUND: return stage.send(SystemEvent::Activated);
    default: return;
  }
}

}  // namespace merrowin::sdl
