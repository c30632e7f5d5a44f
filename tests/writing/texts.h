#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/player.h"

/// The texts that the game shows, gathered for checks of the writing.
namespace merrowin::writing {

constexpr int kMostItemStates = 9;

/// A text as one entry of a scene shows it.
struct Shown {
  /// A notice is the game's own: an ending reached, an achievement.
  enum Kind { Line, Narration, Caption, Option, Notice };
  Kind kind;
  /// The field of the play screen that shows it.
  std::string field;
  std::string html;
  /// Without the speaker's name.
  std::string text;
  /// Slot and scene.
  std::string scene;
};

/// Every scene of every slot, as each would start on every route, with the story at several stages: none seen, each
/// seen once and more often, nothing and everything found, and each company the lead can have in the warehouse.
std::vector<Shown> sceneTexts(Player& player);

/// The messages that the code writes straight into the message line, with where each stands.
std::map<std::string, std::string> codeMessages(const std::string& sourceFolder);

/// Those who have a character card.
std::vector<int> charactersWithCards();

}  // namespace merrowin::writing
