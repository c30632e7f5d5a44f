#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

/// The forms that a scene's entries take. Scenes are written with the words of screenplay.h, which also says what each
/// form does.
namespace merrowin::entry {

struct Place {
  int floor = 0;
  int room = 0;
  int cam = 0;
};

// Prefixes, in the one order in which a step recognises them.
struct SetValue {
  int argument = 0;
};
struct StopFastForward {};
struct NoAutosave {};
struct LearnNames {
  std::vector<int> characters;
};
struct Music {
  std::string key;
};
struct Ambience {
  std::string key;
};
struct Sound {
  std::string key;
  bool stopsMusic = false;
};
struct Aside {
  std::string text;
};

// Text.
struct Narration {
  std::string text;
};
struct Dialogue {
  int speaker = 0;
  std::string text;
  std::string shownName;
};
struct Pause {};

// The scene layer.
struct Portrait {
  int character = 0;  ///< 0 leaves the slot empty
  std::string expression = "一般";
  int outfit = 0;  ///< 0 is the outfit being worn
};
struct Portraits {
  std::vector<Portrait> slots;
};
struct HidePortraits {};
struct Windows {
  std::vector<int> characters;
};
struct Vanish {};
struct Clear {};
enum class Reveal { Fade, FromWhite, Strike, AtOnce };
struct Picture {
  std::variant<std::string, Place> subject;
  Reveal reveal = Reveal::Fade;
  std::string strikeText{};
  bool skippable = false;  ///< fast-forward does not wait for the picture's own animation
};
enum class Film { Dandelion, Treadmill };
struct Movie {
  Film film = Film::Dandelion;
};
struct Jolt {
  std::string text;
};
struct Bounce {
  std::string clip;  ///< dotted path from the play screen
  int reversals = 0;
  int direction = 1;  ///< 1 down, -1 up
  double bottom = 0;
  double top = 0;
  double speed = 1;
  int period = 30;
};

// The course of the scene and of the game.
struct Option {
  std::string text;
  int needs = -1;  ///< a character who must be in the party for the line to show
};
struct Choice {
  std::vector<Option> options;
};
struct Jump {};
struct Achievement {
  int row = 0;
};
struct Ending {
  int row = 0;
};
struct GameOver {};
struct Tip {
  int number = 0;
  std::string text;
};

// The world.
struct Move {
  std::optional<int> floor, room, cam;
  std::string caption;
};
struct MoveThrough {
  int door = 0;
};
struct CrossDoor {
  int door = 0;
};
struct ChangeDoor {};
struct Lock {
  int door = 0;
  int state = 0;
};
struct Unlock {
  int door = 0;
  int otherDoor = 0;
};

// The party and its bags.
struct Join {
  std::vector<int> characters;
};
struct Leave {
  std::vector<int> characters;
  bool forGood = false;
};
struct Viewpoint {
  int character = 0;
};
struct Gain {
  int item = 0;
};
struct Give {
  int character = 0;
  int item = 0;
};
struct UseItem {
  int item = 0;
  std::string verb;
  int giver = -1;
  int receiver = -1;
};
struct ShowBag {
  int character = 0;
  std::string text;
};
struct Inspect {
  int item = -1;
};

}  // namespace merrowin::entry

namespace merrowin {

using Entry =
    std::variant<entry::SetValue, entry::StopFastForward, entry::NoAutosave, entry::LearnNames, entry::Music,
                 entry::Ambience, entry::Sound, entry::Aside, entry::Narration, entry::Dialogue, entry::Pause,
                 entry::Portraits, entry::HidePortraits, entry::Windows, entry::Vanish, entry::Clear, entry::Picture,
                 entry::Movie, entry::Jolt, entry::Bounce, entry::Choice, entry::Jump, entry::Achievement,
                 entry::Ending, entry::GameOver, entry::Tip, entry::Move, entry::MoveThrough, entry::CrossDoor,
                 entry::ChangeDoor, entry::Lock, entry::Unlock, entry::Join, entry::Leave, entry::Viewpoint,
                 entry::Gain, entry::Give, entry::UseItem, entry::ShowBag, entry::Inspect>;

using Entries = std::vector<Entry>;

}  // namespace merrowin
