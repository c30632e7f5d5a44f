#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "stage/listener.h"

namespace merrowin {

struct Objective {
  std::string_view title;
  std::string_view description;
  /// The maps mark these rooms,
  std::vector<int> rooms{};
  /// or this floor.
  std::optional<int> floor{};
};

/// Keeps the current objective, and announces a new one as soon as the player is free to act.
class Aim {
 public:
  static constexpr int kNone = -1;
  static constexpr int kCount = 26;

  /// The objectives by number.
  static const std::vector<Objective> tt;

  Aim();
  Aim(const Aim&) = delete;
  Aim& operator=(const Aim&) = delete;

  int aim = kNone;
  /// The objective announced last.
  int s_aim = kNone;
  /// The big map has not yet opened on the floor of the objective announced last.
  bool newAim = true;

  /// Null while there is none.
  const Objective* current() const;
  /// Hears of the end of a scene, which may set the next objective.
  void f_newAim(int plot, int scene);

 private:
  void announce();

  Listener frames_;
};

}  // namespace merrowin
