#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "juqing/entry.h"
#include "stage/clip.h"
#include "world/view.h"

namespace merrowin {

/// What a scene shows over the room view: portraits, a picture and the cover, with their fades.
///
/// A fade holds the engine through `Plot::zt` and makes it ready again at its end, so only one runs at a time.
class SceneLayer {
 public:
  /// `portraitsSettled` is called at the end of every fade of the portraits.
  explicit SceneLayer(std::function<void()> portraitsSettled) : portraitsSettled_(std::move(portraitsSettled)) {}

  /// `Main::MC.jq`.
  static Clip clip();
  static void open();
  /// Whether the text box has finished opening.
  static bool opened();
  static void finishOpening();
  /// Forgets the backdrop's way back too, and leaves the view where it is.
  void close();
  /// Takes away the marks of the previous step.
  static void beginStep();
  /// Shows or hides the room title and the camera arrows.
  static void showNavigation(bool show);
  static void showTextEnd(bool show);

  void showPortraits(const entry::Portraits& portraits);
  static void markSpeaker(int character);
  void fadePortraitsOut();
  static void dropPortraits();
  static void showWindows(const std::vector<int>& characters);

  void showPicture(const entry::Picture& picture);
  static void dropPicture();
  /// Whether the picture's own animation is still playing.
  static bool pictureMoving();
  static void setCover(double alpha);
  /// The view has moved for good: a later clear step leaves it there.
  void forgetBackdrop() { wayBack_.reset(); }

  /// The clear step. `next` is the portrait list that follows it, if one does; the answer is whether the step has
  /// taken that list as well.
  bool clear(const entry::Portraits* next);

 private:
  void showCover(Color color, entry::Reveal reveal);
  void showBackdrop(entry::Place place);
  void reveal(const entry::Picture& picture);
  /// Runs `tick` until it answers true, and then makes the engine ready.
  void fade(int period, std::function<bool()> tick);
  /// Whoever stood in `before` is there at once; the others fade in.
  void showPortraits(const entry::Portraits& portraits, std::vector<int> before);
  void fadePortraits(double step);
  bool kept(int slot) const;

  std::function<void()> portraitsSettled_;
  Timer fade_;
  /// Where the player was before a backdrop was shown.
  std::optional<View> wayBack_;
  /// The portrait slots that a fade-out leaves standing.
  std::vector<int> keep_;
};

}  // namespace merrowin
