#pragma once

#include <string>
#include <string_view>

#include "stage/actor.h"

namespace merrowin {

/// Slides in from the left edge to say that the game was saved, and fades away.
class SaveBanner : public Actor {
 protected:
  /// `caption` labels a frame of the banner's art.
  explicit SaveBanner(std::string_view caption);

  /// Saves into the record. When the disk refuses, the message line says so in place of the banner.
  void save(const std::string& record);

 private:
  void tick();

  std::string_view caption_;
  Clip clip_;
  int t_ = 0;
  bool unwritten_ = false;
};

/// Writes the game in progress into the first slot, without asking.
class AutoSave final : public SaveBanner {
 public:
  AutoSave();

  static void start();
};

/// Writes the game in progress into the record of its route and chapter. The prologue has none.
class FlowChartSave final : public SaveBanner {
 public:
  FlowChartSave();

  static void start();
};

}  // namespace merrowin
