#pragma once

#include "miti/games/interpreter.h"
#include "miti/miti.h"

namespace merrowin {

/// A terminal that runs the lines typed on it. `re` is the line being typed; `re_arr` is the number of log lines,
/// followed by each line that was run and its output.
class _77_BrainFKInterpreter final : public Miti {
 public:
  _77_BrainFKInterpreter();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;

 private:
  void press(std::string_view caption);
  void execute();
  std::string screenText() const;

  _77s_BF machine_;
};

}  // namespace merrowin
