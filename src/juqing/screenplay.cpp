/*
 * Turns the words of a scene script into `Entry` values and does nothing else: no state is read or
 * changed here. A scene lists these calls inside `write`, so their arguments are worked out when
 * the list is built, not when an entry's turn comes. Apart from the options of `choice`, strings
 * and lists are taken by value and moved into the entry.
 */
#include "juqing/screenplay.h"

#include <utility>

namespace merrowin::screenplay {

using namespace entry;

Entry hook(int argument) { return SetValue{argument}; }
Entry stopFastForward() { return StopFastForward{}; }
Entry noAutosave() { return NoAutosave{}; }
Entry learnNames(std::vector<int> characters) { return LearnNames{std::move(characters)}; }
Entry music(std::string key) { return Music{std::move(key)}; }
Entry ambience(std::string key) { return Ambience{std::move(key)}; }
Entry sound(std::string key, bool stopsMusic) { return Sound{std::move(key), stopsMusic}; }
Entry aside(std::string text) { return Aside{std::move(text)}; }

Entry say(int speaker, std::string text, std::string shownName) {
  return Dialogue{speaker, std::move(text), std::move(shownName)};
}
Entry tell(std::string text) { return Narration{std::move(text)}; }
// Each pass adds a pair of ellipsis characters, so a length of 3 gives six. Zero or less gives an
// empty narration.
Entry dots(int length) {
  std::string text;
  for (int pair = 0; pair < length; ++pair) text += "……";
  return tell(std::move(text));
}
Entry hold() { return Pause{}; }

Entry portraits(std::vector<Portrait> slots) { return Portraits{std::move(slots)}; }
Entry portrait(int character, std::string expression) {
  return portraits({Portrait{character, std::move(expression)}});
}
Entry hidePortraits() { return HidePortraits{}; }
Entry windows(std::vector<int> characters) { return Windows{std::move(characters)}; }
Entry vanish() { return Vanish{}; }
Entry clear() { return Clear{}; }
// With the empty text, a `Strike` reveal falls back on the scene layer's own cry; the false makes
// autoplay wait for the picture's animation.
Entry pic(std::string label, Reveal reveal) { return Picture{std::move(label), reveal, "", false}; }
// Also a `Picture`, but with a `Place` as its subject, by which `SceneLayer::showPicture` tells it
// from a label.
Entry backdrop(int floor, int room, int cam, Reveal reveal) {
  return Picture{Place{floor, room, cam}, reveal, "", false};
}
Entry movie(Film film) { return Movie{film}; }
Entry jolt(std::string text) { return Jolt{std::move(text)}; }

// Keeps the order, since scripts test the pick by its position: in the prologue, `select` is 2 for
// the second line. The number of options is not checked here.
Entry choice(const std::vector<std::string>& options) {
  Choice lines;
  for (const auto& text : options) lines.options.push_back({text});
  return lines;
}
Entry jump() { return Jump{}; }
Entry achievement(int row) { return Achievement{row}; }
Entry ending(int row) { return Ending{row}; }
Entry gameOver() { return GameOver{}; }
Entry tip(int number, std::string text) { return Tip{number, std::move(text)}; }

// Floor and room are left unset here, while the overload below names all three.
Entry move(int cam, std::string caption) { return Move{std::nullopt, std::nullopt, cam, std::move(caption)}; }
Entry move(int floor, int room, int cam) { return Move{floor, room, cam, ""}; }
Entry moveThrough(int door) { return MoveThrough{door}; }
Entry crossTheDoor(int door) { return CrossDoor{door}; }
Entry changeTheDoor() { return ChangeDoor{}; }
Entry lock(int door, int state) { return Lock{door, state}; }
Entry unlock(int door, int otherDoor) { return Unlock{door, otherDoor}; }

Entry addMan(std::vector<int> characters) { return Join{std::move(characters)}; }
Entry subMan(std::vector<int> characters, bool forGood) { return Leave{std::move(characters), forGood}; }
Entry changeCam(int character) { return Viewpoint{character}; }
Entry gain(int item) { return Gain{item}; }
Entry give(int character, int item) { return Give{character, item}; }
Entry subItem(int item, std::string verb, int giver, int receiver) {
  return UseItem{item, std::move(verb), giver, receiver};
}
Entry changeWpl(int character, std::string text) { return ShowBag{character, std::move(text)}; }
Entry inspect(int item) { return Inspect{item}; }

}  // namespace merrowin::screenplay
