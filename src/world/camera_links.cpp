/*
 * Turns the camera notes in a room's art into arrows and hotspots, one pair of lists for each
 * camera. A camera is a frame of the room's first timeline: arrows come from a property of that
 * timeline that may differ by frame, and hotspots from the children standing in the frame. Targets
 * are checked against the frame count, and entries that fail are reported and skipped.
 */
#include "world/camera_links.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "core/diagnostic.h"
#include "core/text.h"

namespace merrowin {
namespace {

std::optional<int> numberIn(std::string_view digits, int most) {
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole word has to be a number from 1 to `most`: `3a`, `0` and an empty word all give
  // nothing.
  if (error != std::errc() || end != digits.data() + digits.size() || number < 1 || number > most) return std::nullopt;
  return number;
}

std::optional<int> targetIn(std::string_view word, int cameras) {
  if (word == "s_cam") return CameraLink::kPrevious;
  if (word == "val") return CameraLink::kByWorld;
  return numberIn(word, cameras);
}

const std::string* findProperty(const std::vector<art::Property>& properties, std::string_view key, int frame) {
  for (const art::Property& property : properties) {
    if (property.key == key && property.frames.contains(frame)) return &property.value;
  }
  return nullptr;
}

std::vector<CameraLink> arrowsAt(const art::Timeline& cameras, int cam) {
  std::vector<CameraLink> arrows;
  const std::string* list = findProperty(cameras.properties, "arrows", cam);
  if (!list) return arrows;
  for (const std::string_view entry : text::split(*list, ' ')) {
    if (entry.empty()) continue;
    const auto halves = text::split(entry, ':');
    const auto n = numberIn(halves.front(), CameraLink::kArrows);
    // `2:5` sends arrow 2 to camera 5; `2` and `2:5:1` have no target and are reported.
    const auto target = halves.size() == 2 ? targetIn(halves.back(), cameras.frameCount) : std::nullopt;
    if (n && target) {
      arrows.push_back({*n, *target});
    } else {
      diagnostic("data-arrows=\"" + *list + "\" needs an arrow and a camera of its room in " + std::string(entry));
    }
  }
  return arrows;
}

const std::string* destinationOf(const art::Symbol& room, const art::Child& child) {
  // The child's own setting wins over that of the timeline it is drawn with.
  if (const std::string* own = findProperty(child.properties, "to", 1)) return own;
  const auto* drawn = std::get_if<art::InlineClip>(&child.content);
  return drawn ? findProperty(room.timelines[drawn->timeline].properties, "to", 1) : nullptr;
}

std::vector<CameraLink> hotspotsAt(const art::Symbol& room, int cam) {
  constexpr int kHighestNumber = 99;
  const art::Timeline& cameras = room.timelines.front();
  std::vector<CameraLink> hotspots;
  for (const art::Child& child : cameras.children) {
    const std::string* to = child.frames.contains(cam) ? destinationOf(room, child) : nullptr;
    if (!to) continue;
    const std::string_view name = child.name;
    // The test for `h` guards substr(1), which throws on the empty name of scenery.
    const auto n = name.starts_with('h') ? numberIn(name.substr(1), kHighestNumber) : std::nullopt;
    const auto target = targetIn(*to, cameras.frameCount);
    // A hotspot may depend on the world but may not lead back to the previous camera.
    if (n && target && *target != CameraLink::kPrevious) {
      hotspots.push_back({*n, *target});
    } else {
      diagnostic("data-to=\"" + *to + "\" on " + child.name + " needs a hotspot and a camera of its room");
    }
  }
  return hotspots;
}

}  // namespace

std::vector<CameraLinks> readCameraLinks(const art::Symbol& room) {
  const art::Timeline& cameras = room.timelines.front();
  std::vector<CameraLinks> links;
  // Cameras count from 1 and the list from 0, so camera 3 is links[2]. A malformed hotspot is
  // reported once for each camera it stands in.
  for (int cam = 1; cam <= cameras.frameCount; ++cam) links.push_back({arrowsAt(cameras, cam), hotspotsAt(room, cam)});
  return links;
}

}  // namespace merrowin
