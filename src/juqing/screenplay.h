#pragma once

#include <string>
#include <vector>

#include "juqing/cast.h"
#include "juqing/entry.h"

/// The words that scenes are written in, one entry to a line. Every entry takes one click, except the prefixes.
namespace merrowin::screenplay {

using namespace cast;
using enum entry::Reveal;

// Prefixes are played together with the entry after them. Several may stand before one entry, in this order only.

/// Calls the script's `setValue`.
Entry hook(int argument = 0);
Entry stopFastForward();
Entry noAutosave();
Entry learnNames(std::vector<int> characters);
/// Starts a piece from its beginning; "clear" is silence, and "bgm" the room's own music.
Entry music(std::string key);
Entry ambience(std::string key);
Entry sound(std::string key, bool stopsMusic = false);
/// A narration that does not wait for a click.
Entry aside(std::string text);

// Text.

/// A typed line of dialogue. `shownName` stands in for the speaker's name.
Entry say(int speaker, std::string text, std::string shownName = "");
/// A narration in the message line; it may hold markup.
Entry tell(std::string text);
/// A narration of time passing: a pause in ellipses, the longer the more of them, all on one line.
Entry dots(int length);
/// Waits for a click and leaves both lines as they are.
Entry hold();

// The scene layer.

/// Portraits side by side, such as `portraits({{Daming}, {Weichen, "惊"}})`.
Entry portraits(std::vector<entry::Portrait> slots);
Entry portrait(int character, std::string expression = "一般");
Entry hidePortraits();
Entry windows(std::vector<int> characters);
/// Takes portraits and picture away without a fade.
Entry vanish();
/// Fades out the cover, the picture or the portraits, and returns from a backdrop. Before a portrait list with empty
/// slots it fades only those slots.
Entry clear();
/// A picture by its label. "黑屏" and "白屏" are the full cover, "章节" is the chapter card, and "clear" removes all.
Entry pic(std::string label, entry::Reveal reveal = Fade);
/// Shows another view as a picture, until the next `clear()`.
Entry backdrop(int floor, int room, int cam, entry::Reveal reveal = Fade);
Entry movie(entry::Film film);
Entry jolt(std::string text = "");

// The course of the scene and of the game.

/// Up to four lines to pick from; the pick is the slot's `select`. A `jump()` follows it.
Entry choice(const std::vector<std::string>& options);
/// Lets the script's `branch` decide how the scene goes on.
Entry jump();
Entry achievement(int row);
Entry ending(int row);
Entry gameOver();
Entry tip(int number, std::string text = "");

// The world.

/// Turns to another camera of the room.
Entry move(int cam, std::string caption = "");
Entry move(int floor, int room, int cam);
/// Jumps to where a door leads. Here and below, door 0 is `Door::door`.
Entry moveThrough(int door = 0);
/// Walks through a door, with the crossing's transition.
Entry crossTheDoor(int door = 0);
Entry changeTheDoor();
Entry lock(int door, int state = 0);
Entry unlock(int door = 0, int otherDoor = 0);

// The party and its bags.

Entry addMan(std::vector<int> characters);
Entry subMan(std::vector<int> characters, bool forGood = false);
Entry changeCam(int character);
Entry gain(int item);
Entry give(int character, int item);
/// Uses an item up. With the verb "交出" it passes from `giver` to `receiver`.
Entry subItem(int item, std::string verb = "", int giver = -1, int receiver = -1);
Entry changeWpl(int character, std::string text = "");
/// Opens the inspection view on an item; -1 closes it.
Entry inspect(int item);

}  // namespace merrowin::screenplay
