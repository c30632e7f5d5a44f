/*
 * Puts the thing that a statement names into the scene, once for each mirror image, and then the
 * lines indented under it. Builder::place works out a frame from the place, the repeat and the
 * turn, opens a tag, lets make() build, and pushes the result clear of the wall or ceiling if it
 * hangs on one. It then measures what was added since a mark, to give the tag its bounds and the
 * indented lines a top to stand on. A Context carries frame, room, wall and tag downwards by copy,
 * so changes made for one thing do not leak to the lines beside it.
 */
#include "builder.h"

namespace sets {
namespace {

// Points are scaled first, then rolled, tilted and turned.
Frame orientation(Arguments& arguments) {
  Frame frame = Frame::turned(arguments.option("turn", 0)) * Frame::tilted(arguments.option("tilt", 0)) *
                Frame::rolled(arguments.option("roll", 0));
  if (const auto scale = arguments.option("scale")) {
    // toPoint leaves z at 0 when only two numbers are given, so `scale=2,3` is refused below as
    // well.
    const Vec3 factors = scale->size() == 1 ? grey(toNumber(scale->front())) : toPoint(*scale);
    if (factors.x * factors.y * factors.z == 0) throw Error("a scale is one number or three, and none is 0");
    frame = frame * Frame::scaled(factors);
  }
  return frame;
}

/// Where this copy of a repeated thing goes, from the place that the line names.
Frame copyOffset(Arguments& arguments, const Variables& variables, Digest& chance) {
  // Without `repeat` the copy number is 0 and `step` moves nothing. With it, the variable `i` must
  // already be set.
  const float copy = arguments.option("repeat") ? toNumber(variables.find("i")->front()) : 0;
  Frame frame;
  if (const auto step = arguments.option("step")) frame.origin = toPoint(*step) * copy;
  if (const auto area = arguments.option("scatter")) {
    // The braces fix the order of the draws, so the same digest gives the same spot. The area is
    // centred on the place: a draw of .75 in a width of 100 moves it by 25.
    const Vec3 offset{chance.chance() - .5f, chance.chance() - .5f, chance.chance() - .5f};
    frame = frame * Frame::at(offset * toPoint(*area)) * Frame::turned(chance.chance() * 360);
  }
  return frame;
}

// The first frame changes nothing and stands for the thing itself. Each axis doubles the list, so
// `xy` gives four.
std::vector<Frame> mirrors(Arguments& arguments) {
  std::vector<Frame> frames(1);
  const auto axes = arguments.option("mirror");
  for (const char axis : axes ? toText(axes->front()) : "") {
    if (axis != 'x' && axis != 'y') throw Error("a mirror is x, y or xy");
    // The count is taken before the loop, because the list grows inside it.
    for (std::size_t i = 0, count = frames.size(); i < count; ++i)
      frames.push_back(frames[i] * Frame::scaled(axis == 'x' ? Vec3{-1, 1, 1} : Vec3{1, -1, 1}));
  }
  return frames;
}

}  // namespace

void Builder::place(const Statement& statement, Arguments arguments, Context outer) {
  const Value at = arguments.option("@").value_or(Value{0.f, 0.f});
  const Frame pose = copyOffset(arguments, *outer.variables, outer.chance) * orientation(arguments);
  arguments.option("seed");  // It has done its work by being part of the line.
  const auto prop = props_.find(statement.command);
  const bool fixture = prop != props_.end() && prop->second->command == "fixture";
  // These go into a surface, lie on it or have no body of their own to push, so they stay exactly
  // where they are put.
  const bool solid =
      !fixture && !Tags{"group", "hole", "pit", "decal", "text", "stroke", "tube"}.contains(statement.command);

  for (const Frame& mirror : mirrors(arguments)) {
    Context context = outer;
    // Mirrored ahead of the place, so numbers are mirrored too: `@30,0` with `mirror=x` also lands
    // at -30, 0.
    context.frame = context.frame * mirror;
    const Frame surface = position(at, context);
    context.frame = surface * pose;
    // Building takes the arguments out one by one, and the next mirror image needs the full set.
    Arguments own = arguments;
    const Mark start = mark();
    const bool tagged = openTag(own, context);
    std::optional<Vec3> top;
    // A prop's own lines work in this copy. They may set `top`, and their tags are named after the
    // prop's tag, or dropped if it has none.
    Context inside = context;
    if (prop != props_.end()) {
      inside.top = &top;
      inside.tagPrefix = tagged ? std::optional(scene_.tags[context.tag].name + ".") : std::nullopt;
    }
    make(statement, own, inside);
    // A room made just now has to be known to the lines indented under it.
    context.room = inside.room;
    if (solid && std::holds_alternative<std::string>(at[0]))
      standClear(start, surface, at[0] == Atom("ceiling"), context);

    const bool plainGroup = statement.command == "group" || statement.command == "room";
    // The contents of a group run in its own frame, and before the measuring, so that they count
    // towards its tag's bounds.
    if (plainGroup) run(statement.body, context);
    if (!tagged && (plainGroup || statement.body.empty())) continue;
    Bounds bounds = boundsSince(start, context.frame);
    // Something without triangles, such as a light, still gets bounds: a single point at its
    // origin.
    if (bounds.empty()) bounds.add(Vec3{});
    if (tagged) scene_.tags[context.tag].frame = context.frame, scene_.tags[context.tag].bounds = bounds;
    if (plainGroup) continue;
    // Set before the frame moves, since the bounds are in the thing's own frame. Then the origin
    // goes to the middle of the top: bounds from -30, -20, 0 to 30, 20, 75 put it at 0, 0, 75.
    context.parent = {context.frame, bounds};
    context.frame = context.frame * Frame::at(top.value_or(Vec3{bounds.centre().x, bounds.centre().y, bounds.high.z}));
    run(statement.body, context);
  }
}

// Numbers count from the current frame; names refer to a face of the parent or to the room. For a
// wall it also notes the side in the context.
Frame Builder::position(const Value& at, Context& context) const {
  const auto* name = std::get_if<std::string>(&at[0]);
  if (!name) return context.frame * Frame::at(toPoint(at));
  const auto number = [&](std::size_t i, float fallback = 0) { return i < at.size() ? toNumber(at[i]) : fallback; };
  // The frame's y points into the face. `@north,100,120,5` is 100 along the wall, 120 up and 5 out
  // from it.
  const auto facing = [&](const Frame& base, Vec3 point, float turn) {
    return base * Frame::at(point) * Frame::turned(turn) * Frame::at({0, -number(3), number(2)});
  };

  if (Tags{"front", "back", "left", "right"}.contains(*name)) {
    if (!context.parent) throw Error("'@" + *name + "' belongs on a line indented under a thing");
    const auto& [frame, b] = *context.parent;
    if (*name == "front") return facing(frame, {number(1), b.low.y, 0}, 0);
    if (*name == "back") return facing(frame, {number(1), b.high.y, 0}, 180);
    return *name == "left" ? facing(frame, {b.low.x, number(1), 0}, -90) : facing(frame, {b.high.x, number(1), 0}, 90);
  }

  const auto& room = context.room ? context.room : firstRoom_;
  if (!room) throw Error("'@" + *name + "' needs a room above it");
  const Vec3 size = room->size;
  // On a wall the first number runs along it, whichever way it faces, and the middle is the
  // default.
  const float x = number(1, size.x / 2), y = number(1, size.y / 2);
  if (*name == "ceiling") return room->frame * Frame::at({x, number(2, size.y / 2), size.z - number(3)});
  const std::tuple<const char*, Side, Vec3, float> walls[] = {{"north", Side::North, {x, size.y, 0}, 0},
                                                              {"south", Side::South, {x, 0, 0}, 180},
                                                              {"west", Side::West, {0, y, 0}, 90},
                                                              {"east", Side::East, {size.x, y, 0}, -90}};
  for (const auto& [wall, side, point, turn] : walls) {
    if (*name != wall) continue;
    if (room->first) context.wall = side;
    return facing(room->frame, point, turn);
  }
  throw Error("unknown place '" + *name + "'");
}

// The option is taken even where tags are dropped, or finish() would object to it. The new tag
// gets the current one as its parent before it becomes the current one.
bool Builder::openTag(Arguments& arguments, Context& context) {
  const auto loose = arguments.option("loose");
  const auto name = loose ? loose : arguments.option("tag");
  if (!name || !context.tagPrefix) return false;
  scene_.tags.push_back({*context.tagPrefix + toText(name->front()), context.tag, loose.has_value(), {}, {}});
  context.tag = static_cast<int>(scene_.tags.size()) - 1;
  return true;
}

// Props are looked up first, so a prop hides a built-in command or shape of the same name.
void Builder::make(const Statement& statement, Arguments& arguments, Context& context) {
  static const std::map<std::string, Command> commands = {
      {"room", &Builder::room},   {"hole", &Builder::hole}, {"pit", &Builder::pit},       {"spot", &Builder::spot},
      {"decal", &Builder::decal}, {"text", &Builder::text}, {"stroke", &Builder::stroke}, {"light", &Builder::light},
      {"beam", &Builder::beam},   {"sun", &Builder::sun},   {"air", &Builder::air}};
  const std::string& name = statement.command;
  if (const auto prop = props_.find(name); prop != props_.end()) {
    callProp(*prop->second, arguments, context);
  } else if (const auto command = commands.find(name); command != commands.end()) {
    (this->*command->second)(arguments, context);
  } else if (name != "group" && !makeShape(name, arguments, context)) {
    throw Error("unknown prop '" + name + "'");
  }
  arguments.finish();
}

/// Moves what was just built out of the wall, or down from the ceiling, until it only touches it.
void Builder::standClear(const Mark& start, const Frame& surface, bool ceiling, Context& context) {
  // Measured in the surface's frame, where y goes into the wall. A thing reaching from -20 to 20
  // is moved out by 20, and one that ends short of the surface is drawn up to it.
  const Bounds bounds = boundsSince(start, surface);
  if (bounds.empty()) return;
  const Vec3 by = surface.direction(ceiling ? Vec3{0, 0, -bounds.high.z} : Vec3{0, -bounds.high.y, 0});
  for (std::size_t i = start.triangles; i < scene_.triangles.size(); ++i)
    for (Vec3& point : scene_.triangles[i].point) point += by;
  // Triangles hold world points, but these hold frames, so moving the origin is enough.
  const auto shift = [&](auto& things, std::size_t from) {
    for (std::size_t i = from; i < things.size(); ++i) things[i].frame.origin += by;
  };
  shift(scene_.holes, start.holes);
  shift(scene_.decals, start.decals);
  shift(scene_.lights, start.lights);
  shift(scene_.tags, start.tags);
  context.frame.origin += by;
}

// Sizes are enough to tell what is new as long as building only appends.
Builder::Mark Builder::mark() const {
  return {scene_.triangles.size(), scene_.holes.size(), scene_.decals.size(), scene_.lights.size(), scene_.tags.size()};
}

// Ghost shapes count only if nothing solid was added.
Bounds Builder::boundsSince(const Mark& start, const Frame& frame) const {
  const Frame toLocal = frame.inverse();
  Bounds solid, ghostly;
  for (std::size_t i = start.triangles; i < scene_.triangles.size(); ++i) {
    const Triangle& triangle = scene_.triangles[i];
    for (const Vec3 point : triangle.point)
      (scene_.pieces[triangle.piece].ghost ? ghostly : solid).add(toLocal.point(point));
  }
  return solid.empty() ? ghostly : solid;
}

}  // namespace sets
