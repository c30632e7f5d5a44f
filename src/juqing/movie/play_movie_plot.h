#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/actor.h"

namespace merrowin {

/// Plays a cut-away over the room view. It stops for a click at each frame whose label is the number of a caption,
/// and at the last frame hands control back to the scene or to free exploration, or ends the game.
class PlayMoviePlot : public Actor {
 public:
  /// Caption n is `captions[n - 1]`.
  PlayMoviePlot(std::vector<std::string> captions, std::string_view symbol);

 protected:
  /// The cut-away's own doings, once for each frame that its clip enters.
  virtual void enterFrame(const Clip& /*clip*/) {}

 private:
  void onFrame();
  void onRelease();
  void showCaption();
  void finish();

  std::vector<std::string> captions_;
  Clip clip_;
  int frameHandled_ = 0;
  /// A cut-away started in the inspection view returns to it.
  bool fromInspection_ = false;
};

}  // namespace merrowin
