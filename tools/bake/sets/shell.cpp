/*
 * Builds the shell of a room from a set's arguments: floor, ceiling, walls with their trims, and
 * the openings through them. room() fixes the size and hands its Context to ceiling() and walls(),
 * which change only copies of it. hole() and pit() both end in cut(), which alters no surface: it
 * records a Hole in the scene, and the Tracer ignores hits inside it on pieces marked cuttable.
 */
#include "builder.h"

namespace sets {
namespace {

/// A strip along the walls, written `material,height`.
struct Trim {
  std::string material;
  float height;
};

std::optional<Trim> trim(Arguments& arguments, std::string_view key, float usualHeight) {
  const auto value = arguments.option(key);
  if (!value) return std::nullopt;
  return Trim{toText(value->front()), value->size() > 1 ? toNumber(value->back()) : usualHeight};
}

std::string wordOption(Arguments& arguments, std::string_view key, const std::string& fallback) {
  const auto value = arguments.option(key);
  return value ? toText(value->front()) : fallback;
}

// The outline is centred on x = 0, stands on y = 0 and does not repeat its first point. An arch
// 100 wide and 210 high rises by 50, so its sides are straight up to 160 and its curve ends at
// 210.
std::vector<Vec2> holeOutline(Vec2 size, Hole::Form form) {
  constexpr int kSteps = 16;
  const float half = size.x / 2;
  if (form == Hole::Square) return {{-half, 0}, {half, 0}, {half, size.y}, {-half, size.y}};
  std::vector<Vec2> loop;
  if (form == Hole::Arch) loop = {{-half, 0}, {half, 0}};
  const float rise = form == Hole::Arch ? std::min(half, size.y) : size.y / 2;
  for (int i = 0; i < (form == Hole::Arch ? kSteps + 1 : 2 * kSteps); ++i)
    loop.push_back({half * std::cos(kPi * i / kSteps), size.y - rise + rise * std::sin(kPi * i / kSteps)});
  return loop;
}

}  // namespace

void Builder::room(Arguments& arguments, Context& context) {
  const Vec3 size{arguments.number("width"), arguments.number("depth"), arguments.number("height")};
  // `first` must be worked out before firstRoom_ is set below. Only the first room gives the scene
  // its bounds and the globals W, D and H, and only its walls and ceiling are marked with a side
  // here.
  context.room = {context.frame, size, !firstRoom_};
  if (!firstRoom_) {
    firstRoom_ = context.room;
    for (const Vec3 corner : {Vec3{}, size}) scene_.room.add(context.frame.point(corner));
    globals_.values["W"] = {size.x};
    globals_.values["D"] = {size.y};
    globals_.values["H"] = {size.z};
  }
  Tags open;
  for (const Atom& side : arguments.option("open").value_or(Value{})) open.insert(toText(side));
  const Vec2 vault{arguments.option("vault", 0), arguments.option("vaultx", 0)};
  const Material floor = material(wordOption(arguments, "floor", "concrete"));
  if (!open.contains("floor")) add(mesh::quad({}, {size.x, 0, 0}, {0, size.y, 0}), floor, context).cuttable = true;
  if (!open.contains("ceiling")) ceiling(arguments, context, vault);
  walls(arguments, context, std::max(vault.x, vault.y), open);
}

// In a wall's own frame x runs along it, z up and y out of the room, so the strips are moved to
// negative y to stand inside.
void Builder::walls(Arguments& arguments, const Context& inside, float rise, const Tags& open) {
  const Vec3 size = inside.room->size;
  const std::string usual = wordOption(arguments, "wall", "plaster");
  const auto dado = trim(arguments, "dado", 110), skirting = trim(arguments, "skirting", 12);
  // Without a height of its own the rail follows the dado: at 110 it covers 107.5 to 112.5, and so
  // the joint between the two surfaces.
  const auto rail = trim(arguments, "rail", dado ? dado->height : 95), cornice = trim(arguments, "cornice", 12);
  const std::tuple<const char*, Side, Vec3, float, float> sides[] = {
      {"north", Side::North, {0, size.y, 0}, 0, size.x},
      {"east", Side::East, {size.x, size.y, 0}, -90, size.y},
      {"south", Side::South, {size.x, 0, 0}, 180, size.x},
      {"west", Side::West, {}, 90, size.y}};
  for (const auto& [name, side, corner, turn, length] : sides) {
    if (open.contains(name)) continue;
    Context context = inside;
    context.frame = inside.frame * Frame::at(corner) * Frame::turned(turn);
    context.chance.text(name);
    if (inside.room->first) context.wall = side;
    const float width = length, split = dado ? dado->height : 0;
    const auto face = [&](float from, float to, const std::string& surface) {
      add(mesh::quad({0, 0, from}, {width, 0, 0}, {0, 0, to - from}, {0, from}), material(surface), context).cuttable =
          true;
    };
    const auto strip = [&](const Trim& of, float depth, float height, float at) {
      const auto bar = mesh::moved(mesh::box({width, depth, height}), Frame::at({width / 2, -depth / 2, at}));
      add(bar, material(of.material), context).cuttable = true;
    };
    face(split, size.z + rise, wordOption(arguments, name, usual));
    if (dado) face(0, split, dado->material);
    if (skirting) strip(*skirting, 2, skirting->height, 0);
    if (rail) strip(*rail, 2.5f, 5, rail->height - 2.5f);
    if (cornice) strip(*cornice, 4, cornice->height, size.z - cornice->height);
    // For a cornice of 12 this deeper strip runs from 4.9 to .1 below the wall's height; the .1
    // keeps its top out of the plane of the first strip's top.
    if (cornice) strip(*cornice, 9, cornice->height * .4f, size.z - cornice->height * .4f - .1f);
  }
}

void Builder::ceiling(Arguments& arguments, Context context, Vec2 vault) {
  const Vec3 size = context.room->size;
  context.chance.text("ceiling");
  // `across` follows a half ellipse: 0 and 1 lie at the wall's height, .5 at mid-span with the
  // full rise. A positive vault.y spans the depth and wins over vault.x, which spans the width.
  const auto surface = [&](float along, float across) {
    const float angle = across * kPi, t = .5f - .5f * std::cos(angle), lift = std::sin(angle);
    return vault.y > 0 ? Vec3{along * size.x, t * size.y, size.z + vault.y * lift}
                       : Vec3{t * size.x, along * size.y, size.z + vault.x * lift};
  };
  const bool vaulted = vault.x > 0 || vault.y > 0;
  const auto shell = vaulted ? mesh::sheet(1, 28, surface) : mesh::quad({0, 0, size.z}, {size.x, 0, 0}, {0, size.y, 0});
  if (context.room->first) context.wall = Side::Ceiling;
  add(shell, material(wordOption(arguments, "ceiling", "plaster")), context).cuttable = true;

  const auto beams = trim(arguments, "beams", 3);
  // The second value of `beams` is a count, not a height: 3 beams lie at 1/4, 1/2 and 3/4.
  for (float k = 1; beams && k <= beams->height; ++k) {
    const float along = k / (beams->height + 1);
    auto beam = mesh::moved(mesh::box({size.x, 20, 24}), Frame::at({size.x / 2, along * size.y, size.z - 24}));
    if (vaulted) {
      // Under a vault the beam becomes a rib. Its first and last points have z set to 0, so it
      // climbs from the floor and returns to it.
      std::vector<Vec3> rib{surface(along, 0) * Vec3{1, 1, 0}};
      for (int i = 0; i <= 20; ++i) rib.push_back(surface(along, i / 20.f));
      rib.push_back(surface(along, 1) * Vec3{1, 1, 0});
      beam = mesh::tube(rib, 18, 18, 4);
    }
    add(beam, material(beams->material), context);
  }
}

void Builder::hole(Arguments& arguments, Context& context) {
  const float width = arguments.number("width"), height = arguments.number("height");
  cut({width, arguments.number(20.f), height}, false, arguments, context);
}

void Builder::pit(Arguments& arguments, Context& context) {
  const float width = arguments.number("width"), length = arguments.number("length");
  cut({width, arguments.number("depth"), length}, true, arguments, context);
}

// A hole's frame starts at the middle of its sill, with y as the depth. A pit is tilted first and
// then moved by half its length within the tilted frame, which centres it on its point; the other
// order would move it vertically.
void Builder::cut(Vec3 size, bool throughFloor, Arguments& arguments, Context context) {
  const Hole::Form form = arguments.flag("arch") ? Hole::Arch : arguments.flag("round") ? Hole::Round : Hole::Square;
  // A doorway's sill is lifted a little, or it would cut the floor that it stands on.
  context.frame =
      context.frame * (throughFloor ? Frame::tilted(-90) * Frame::at({0, 0, -size.z / 2}) : Frame::at({0, 0, .1f}));
  scene_.holes.push_back({context.frame, size, form, context.tag});
  const auto outline = holeOutline({size.x, size.z}, form);
  auto lining = mesh::band(outline, 0, size.y);
  // Courses of brick run round a pit, where they run into a doorway.
  for (Triangle& triangle : lining)
    for (Vec2& uv : triangle.uv) uv = throughFloor ? Vec2{uv.y, -uv.x} : uv;
  add(lining, material(arguments.word().value_or("concrete")), context);
  const auto cap = mesh::extrusion({outline}, 0);
  if (const auto back = arguments.option("back"))
    add(mesh::moved(cap, Frame::at({0, size.y, 0})), material(toText(back->front())), context);
  // Neither camera nor light meets a ghost, but Studio::outline counts it, so that an empty
  // opening can be clicked.
  addGhost(cap, context);
}

}  // namespace sets
