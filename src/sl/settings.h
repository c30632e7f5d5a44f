#pragma once

#include <optional>
#include <string>

#include "core/value.h"

namespace merrowin {

/// Typed access to the settings record, which outlives every game.
class Settings {
 public:
  static constexpr int kCharacters = 30;
  static constexpr int kRows = 50;
  /// The prologue counts as route 0.
  static constexpr int kRoutes = 7;
  static constexpr int kCodeSlices = 12;
  static constexpr int kLongestName = 10;
  static constexpr const char* kDefaultName = "佚名玩家";

  /// The best game that reached one ending.
  struct Best {
    int score = 0;
    std::string player{};
    std::string level{};
    int autoMove = 0;
    std::string time{};
    int time_s = 0;
  };

  /// Typed by the player: escape it before it goes into markup.
  static std::string playerName();
  static void setPlayerName(const std::string& name);

  /// The opening has once been played as far as the route choice.
  static bool openingSeen();
  static void setOpeningSeen();
  static int mode();
  static bool showPath();
  static void setShowPath(bool show);
  static bool showTipsBox();
  static void setShowTipsBox(bool show);
  /// What the player answered to the help pages of the save/load screen.
  static double showTips();
  static void setShowTips(double answer);
  static bool creditsSeen();
  static void setCreditsSeen();

  /// The code sheet: a 6 x 6 Latin square as 36 digits.
  static std::string password36();
  /// Which three digits of the sheet are live, from 0.
  static int passwordN();
  /// A new game moves on to the next three digits.
  static void noteNewGame();

  // By character number.

  static bool knowName(int character);
  static void setKnowName(int character);
  /// How many outfits are unlocked.
  static int dress(int character);
  static void setDress(int character, int outfits);
  /// The outfit worn, from 1.
  static int now_dress(int character);
  static void setNowDress(int character, int outfit);

  /// How often a scene was played to its end on a route, in any game.
  static int plotDone(int slot, int scene, int route);
  static void countPlotDone(int slot, int scene, int route);
  /// The counters of a scene that nobody has finished yet.
  static Value unplayedScene();

  static bool collectionGot(int achievement);
  /// Who reached it last.
  static std::string collector(int achievement);
  static void countCollection(int achievement);

  static bool endingGot(int ending);
  /// The first ending also switches the beginner tips off.
  static void countEnding(int ending);
  /// Nothing until a player's name stands beside the ending.
  static std::optional<Best> best(int ending);
  static void setBest(int ending, const Best& best);
  /// For an ending that is not scored.
  static void setBestPlayer(int ending, const std::string& name);
  /// The sum of the best scores.
  static int total();
  static void updateTotals();
};

}  // namespace merrowin
