#pragma once

#include "juqing/plot.h"

namespace merrowin {

/// The hints: someone thinks aloud about a puzzle or an item. Each plays once by itself, and again from the hint icon.
class _4_MitiPlot final : public Plot {
 public:
  static constexpr int kNoHint = -1;
  static constexpr int kTileWriting = 29;
  static constexpr int kWhiteboard = 32;
  static constexpr int kSuitPanel = 33;

  _4_MitiPlot();

 private:
  void trigger(Point at) override;
  void build(int scene) override;
  void setValue(int argument) override;
  void log(int scene) const;

  // The hint that is due, by whose eyes the game is played through.
  int hintDue(Point at) const;
  int hintOfSuYu() const;
  int hintOfAnnie() const;
  int hintOfDaming() const;
  int hintOfXiaoyu() const;
  bool tileWasRead() const;

  // The scenes, by whose they are. Each answers nothing for a scene of someone else's.
  Entries suYuThinks(int scene) const;
  Entries annieThinks(int scene) const;
  static Entries damingThinks(int scene);
  static Entries xiaoyuThinks(int scene);
  static Entries lingZiThinks(int scene);
  Entries linglongThinks(int scene) const;
  Entries leadThinks(int scene) const;
  static Entries tileWriting();
};

}  // namespace merrowin
