#pragma once

#include <string>
#include <vector>

#include "stage/actor.h"

namespace merrowin {

/// The credits. They roll page by page on their screen, and lead to the score screen once they are skipped.
class Staff final : public Actor {
 public:
  Staff();

 private:
  void onFrame();
  void roll();
  void showPage(std::size_t page);

  Clip roll_;
  std::vector<std::string> pages_;
  std::size_t page_ = 0;
  int waited_ = 0;
};

}  // namespace merrowin
