/*
 * Keeps the flag clips in step with the list of flags, which outlives them: a flag has a clip only
 * while its floor is shown. A release may change the list, the chosen colour or neither.
 */
#include "world/map_flags.h"

#include <algorithm>
#include <utility>

#include "shell/sounds.h"

namespace merrowin {
namespace {

/// The foot of the pole within a flag's clip.
constexpr Point kFoot{3, 20};

enum SwatchFrame { kIdle = 1, kSelected };

}  // namespace

void MapFlags::show(int floor) {
  for (Map::Flag& flag : flags_) {
    std::exchange(flag.mc, {}).remove();
    if (flag.floor == floor) putUp(flag);
  }
}

void MapFlags::putUp(Map::Flag& flag) const {
  flag.mc = panel_["mc"].add("maps/flag");
  flag.mc.moveTo(flag.at);
  flag.mc.gotoAndStop(flag.colour);
}

void MapFlags::takeRelease(Point at, int floor) {
  // Planting comes first, so the release that picks a first colour cannot also plant with it.
  if (selected_ && panel_["mc"].hit(at) && !panel_["skin"].hit(at)) plantOrPull(at, floor);
  if (panel_["flag"].hitBox(at)) pickColour(at);
}

void MapFlags::plantOrPull(Point at, int floor) {
  const auto hit = std::ranges::find_if(flags_, [at](const Map::Flag& flag) { return flag.mc.hitBox(at); });
  if (hit != flags_.end()) {
    hit->mc.remove();
    flags_.erase(hit);
  } else if (flags_.size() < Map::kMaxFlags) {
    // Positions count from 0 and frames from 1. A release at (50, 60) in the art puts the clip at
    // (47, 40), so that the pole's foot stands on the point.
    flags_.push_back({.at = panel_["mc"].toLocal(at) - kFoot, .colour = *selected_ + 1, .floor = floor});
    putUp(flags_.back());
  }
}

void MapFlags::pickColour(Point at) {
  const std::vector<Clip> swatches = panel_["flag"].children();
  // The old choice is dropped before the test, so a release on the same swatch or between swatches
  // leaves none chosen.
  const std::optional<int> before = std::exchange(selected_, std::nullopt);
  if (before) swatches[*before].gotoAndStop(kIdle);

  const auto hit = std::ranges::find_if(swatches, [at](const Clip& swatch) { return swatch.hitBox(at); });
  const int position = static_cast<int>(hit - swatches.begin());
  if (hit == swatches.end() || position == before) return;
  selected_ = position;
  hit->gotoAndStop(kSelected);
  Sounds::f_sound("select");
}

}  // namespace merrowin
