#pragma once

#include "juqing/movie/play_movie_plot.h"

namespace merrowin {

/// The cut-away that shows the place where solving a puzzle changed something.
class Change final : public PlayMoviePlot {
 public:
  static void start(int puzzle);

  /// From the start until the view has come back. A scene that ends meanwhile makes no autosave.
  static inline bool running = false;
  static void reset() { running = false; }

  explicit Change(int puzzle);

 private:
  void enterFrame(const Clip& clip) override;
  void showPlace();
  void comeBack() const;

  int puzzle_;
  int room_ = 0;
  int cam_ = 0;
};

}  // namespace merrowin
