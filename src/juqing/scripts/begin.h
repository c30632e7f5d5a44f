#pragma once

#include "juqing/plot.h"

namespace merrowin {

/// The storyteller's prologue, the choice at the photo wall, and the opening of each route.
class _0_Begin final : public Plot {
 public:
  /// Scenes 1 to 6 are the openings of the routes.
  enum Scene { kStoryteller = 7, kPhotoChosen = 8, kSkipQuestion = 9, kSkip = 10, kPhotoWall = 12 };

  /// On a new game this starts the first scene.
  _0_Begin();

 private:
  void trigger(Point at) override;
  void build(int scene) override;
  void branch() override;

  void skipTutorial();
  void enterRoute();

  void module_1();
  void module_2();
  void module_3();
  void module_4();
  void module_5();
  void module_6();
  void module_7();
  void module_8();
  void module_9();
  void module_10();
  void module_12();
};

}  // namespace merrowin
