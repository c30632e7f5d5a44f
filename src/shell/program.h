#pragma once

#include "stage/stage.h"

namespace merrowin {

/// The whole game on a platform, from its start-up values to the title.
class Program {
 public:
  Program(Platform platform, const Library& library);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  Stage& stage() { return stage_; }

 private:
  Stage stage_;
};

}  // namespace merrowin
