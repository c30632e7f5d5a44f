#pragma once

#include "stage/actor.h"

namespace merrowin {

/// A beginner's tip: a pointer with one line of text, which follows what the player does from tip to tip.
/// The boxes live in the game's cast and end at the next curtain, so a new or loaded game starts without any.
class TipsBox final : public Actor {
 public:
  enum Tip {
    kFinished,
    kOpenObjective,
    kOpenMap,
    kPickRoom,
    kTravel,
    kReadObjective,
    kInspectPart,
    kSelectOtherPart,
    kCombine,
    kPickUp,
    kSelectKey,
    kUnlockDoor,
    kFindKeyhole,
    kQuickMove,
    kTakePhoto,
    kOpenAlbum,
    kAskForHelp,
  };

  explicit TipsBox(int tip);

  Tip zt;

 private:
  void onFrame();
  void onRelease(Point at);
  Tip afterRelease(Point at) const;
  bool fitsTheScreen() const;
  void become(Tip tip);

  Clip clip_;
  /// False until the release that made the box has passed.
  bool onStage_ = false;
};

}  // namespace merrowin
