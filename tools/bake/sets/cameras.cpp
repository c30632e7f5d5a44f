/*
 * Handles the 'camera' statement and adds one camera to the scene. A camera either frames a tagged
 * subject, or stands at a given place or at one derived from the room. Rooms and tags must
 * therefore come earlier in the script than the cameras that refer to them. Frames here look along
 * their y axis, and lens sizes are slopes, that is, offsets at distance 1.
 */
#include "builder.h"

namespace sets {
namespace {

constexpr float kAspect = 2.f / 3;
constexpr float kEyeHeight = 150;

float compassTurn(const std::string& side) {
  constexpr std::string_view kSides[] = {"north", "west", "south", "east"};
  const auto found = std::ranges::find(kSides, side);
  if (found == std::end(kSides)) throw Error("a camera faces north, east, south or west, not '" + side + "'");
  // Turns run anticlockwise seen from above: north 0, west 90, south 180, east 270.
  return 90.f * static_cast<float>(found - kSides);
}

Tags tagList(Arguments& arguments, std::string_view key, const Scene& scene) {
  Tags names;
  for (const Atom& atom : arguments.option(key).value_or(Value{})) {
    const std::string name = toText(atom);
    if (std::ranges::count(scene.tags, name, &Tag::name) == 0)
      throw Error("no tag '" + name + "' stands above this line");
    names.insert(name);
  }
  return names;
}

/// Stands back until the far wall fills most of the picture, if need be behind the near wall, but never so far that
/// the picture takes in the outside of the room.
Vec3 wideStand(const Bounds& room, float turn, const Camera& camera) {
  const Vec3 forward = Frame::turned(turn).y, size = room.size();
  // Holds only for quarter turns, which the caller ensures by rounding. In a room of 400 by 300
  // seen westwards the depth is 400, and the width is 400 + 300 - 400 = 300.
  const float depth = std::abs(dot(size, forward)), width = size.x + size.y - depth;
  const float eye = std::min(kEyeHeight, size.z * .6f), tall = camera.spread * kAspect;
  // The distance to the far wall at which it takes up at most 74% of the picture's width and 72%
  // of its height. It is never less than the depth less 20, which puts the eye near the near wall.
  const float wanted = std::max({width / 2 / camera.spread / .74f, size.z / 2 / tall / .72f, depth - 20});
  // How far back the edges of the view still pass inside the near wall's outline, less a margin of
  // 4%. A negative shift shows more below the eye and less above, hence the two vertical terms.
  const float behind = .96f * std::min({width / 2 / camera.spread, eye / (tall * (1 - 2 * camera.shift)),
                                        (size.z - eye) / (tall * (1 + 2 * camera.shift))});
  const Vec3 centre{room.centre().x, room.centre().y, room.low.z + eye};
  return centre + forward * (depth / 2 - std::min(wanted, depth + behind));
}

/// Looks at a tagged thing from its front, near enough for it to fill the picture.
Frame closeStand(const Tag& tag, float turn, float pitch, float distance, const Camera& camera) {
  const Vec3 back = tag.frame.y;
  Frame frame = Frame::turned(std::atan2(-back.x, back.y) * 180 / kPi + turn) * Frame::tilted(pitch);
  const Vec3 centre = tag.frame.point(tag.bounds.centre());
  float fit = 20;
  for (int i = 0; i < 8; ++i) {
    const Vec3 p = frame.inverse().direction(tag.frame.point(tag.bounds.corner(i)) - centre);
    // The distance at which this corner falls within 80% of the picture. With a spread of .445, a
    // corner 50 to the side and 10 nearer than the centre asks for 50 / .356 + 10, about 150.
    fit = std::max(fit, std::max(std::abs(p.x), std::abs(p.z) / kAspect) / (camera.spread * .8f) - p.y);
  }
  frame.origin = centre - frame.y * (distance > 0 ? distance : fit);
  return frame;
}

}  // namespace

void Builder::camera(const Statement& statement, Context context) {
  if (statement.words.empty()) throw Error("a camera needs a name");
  // Works on a copy without the first word, or the camera's name would be taken for the side it
  // faces.
  Statement rest = statement;
  rest.words.erase(rest.words.begin());
  Arguments arguments(rest, *context.variables, context.chance);
  const auto at = arguments.option("@"), look = arguments.option("look");
  const Tags subject = tagList(arguments, "on", scene_);
  const float turn = compassTurn(arguments.word().value_or("north")) + arguments.option("turn", 0);
  float pitch = arguments.option("pitch", 0);

  Camera camera;
  camera.name = statement.words.front();
  // Half the picture's width at distance 1: a field of view of 68 degrees gives tan 34, about .67.
  camera.spread = std::tan(radians(std::clamp(arguments.option("fov", subject.empty() ? 68 : 48), 5.f, 130.f)) / 2);
  // The slight downward shift is a default only for cameras that nothing else aims.
  camera.shift = arguments.option("shift", look || !subject.empty() || pitch != 0 ? 0 : -.06f);
  camera.exposure = arguments.option("exposure", 1);
  camera.with = tagList(arguments, "with", scene_);
  camera.without = tagList(arguments, "without", scene_);

  if (!subject.empty()) {
    const Tag& tag = *std::ranges::find(scene_.tags, *subject.begin(), &Tag::name);
    camera.frame = closeStand(tag, turn, pitch, arguments.option("distance", 0), camera);
  } else {
    if (!at && scene_.room.empty()) throw Error("a camera needs a place, or a room above it");
    // The standing place is chosen for the nearest quarter turn, while the heading keeps the exact
    // one.
    Vec3 eye = at ? toPoint(*at) : wideStand(scene_.room, std::round(turn / 90) * 90, camera);
    if (at && at->size() == 2) eye.z = kEyeHeight;
    float heading = turn;
    if (look) {
      const Vec3 to = toPoint(*look) - eye;
      // The lower bound avoids dividing by zero when the target is straight above or below the
      // eye.
      const float slope = to.z / std::max(std::hypot(to.x, to.y), 1e-3f);
      heading = std::atan2(-to.x, to.y) * 180 / kPi;
      if (arguments.flag("level")) {
        // Slides the picture instead of tilting the camera, so upright edges stay parallel. A
        // slope of .3 at a spread of .67 shifts it by about a third of its height.
        camera.shift += slope / (2 * camera.spread * kAspect);
      } else {
        pitch = std::atan(slope) * 180 / kPi;
      }
    }
    camera.frame = Frame::at(eye) * Frame::turned(heading) * Frame::tilted(pitch);
  }
  camera.frame = camera.frame * Frame::rolled(arguments.option("roll", 0));
  arguments.finish();
  // A later camera of the same name replaces the earlier one and goes to the end of the list.
  std::erase_if(scene_.cameras, [&](const Camera& other) { return other.name == camera.name; });
  scene_.cameras.push_back(std::move(camera));
}

}  // namespace sets
