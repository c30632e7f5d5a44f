#pragma once

#include "stage/actor.h"
#include "stage/clip.h"

namespace merrowin {

enum class SystemEvent;
struct Result;

/// The front end: everything from the title to the gallery that is not a game in progress, as one state machine.
class Game final : public Actor {
 public:
  enum State {
    Title,
    /// The name entry, the load screen, a character card or the exit dialog has the clicks.
    Overlay,
    /// The notice and the monologue.
    Notice,
    Menu,
    /// `Playing` from the next frame.
    Starting,
    Playing,
    Gallery,
    Credits,
    LeavingCredits,
    Score,
    /// The information panel over the menu.
    Information,
  };

  // Values of `mode`.
  static constexpr int kNoMode = -1;
  static constexpr int kEasy = 0;
  static constexpr int kNormal = 1;
  // Values of `status`.
  static constexpr int kNoNewGame = -1;
  static constexpr int kNewGame = 1;

  static constexpr double verson = 0.511;

  /// Opens the document on the title.
  Game();

  static inline State zt = Title;
  /// The title clip, and after it the content clip, which holds the current screen and the overlays above it.
  static inline Clip MC;
  static inline int mode = kNoMode;
  /// `kNewGame` from the menu's new-game button until that game ends. Only then does the opening play.
  static inline int status = kNoNewGame;
  /// The phone build.
  static inline bool AND = false;

  /// Enters a state that has a screen of its own, shows that screen and takes `Main::MC` from it.
  static void show(State state);
  /// Shows the play screen and sets up a game on it.
  static void play();
  /// Hands the clicks back to the menu or the gallery, whichever an overlay lay over.
  static void closeOverlay();

  // After a game.

  /// The class of the ending reached, or 0 without one.
  static int getEndingClass();
  /// Scores the game that has just ended, and keeps the result if it is the best for its ending.
  static Result updateScoreAndRating();
  /// These two show their screens and fill them.
  static void showScore();
  static void showGallery();

  static void reset();

 private:
  void onRelease(Point at);
  void releaseOnGallery(Point at);
  static void releaseOnMenu(Point at);
  static void onFrame();
  static void onSystemEvent(SystemEvent event);
  static void openLoadScreen();
  static void showEnding();
  static void showRw();
  static void showObj();

  /// A character card was opened from the gallery, and the release that closes it is still to come.
  bool cardOpened_ = false;
};

}  // namespace merrowin
