#pragma once

#include "juqing/movie/play_movie_plot.h"

namespace merrowin {

/// The cut-away in which a voice speaks to 玲珑 while a dandelion sheds its seeds.
class Dandelion final : public PlayMoviePlot {
 public:
  Dandelion();

 private:
  void enterFrame(const Clip& clip) override;
};

}  // namespace merrowin
