/*
 * Carries out the script commands that put decals, lights and air into the scene. The decal, text
 * and stroke commands each write a fragment of SVG and pass it to project, which places it and
 * records it; the light commands fill in a Light, and air alters the settings that the whole scene
 * shares. Positional arguments are taken one after another, so the order of the reads is part of
 * the script's syntax.
 */
#include <sstream>

#include "builder.h"

namespace sets {
namespace {

// Squaring approximates the step from display values to linear light: a channel of .5 becomes .25.
Vec3 asLight(Vec3 color) { return color * color; }

Vec3 lightColor(Arguments& arguments, const char* usual) {
  const Vec3 color = asLight(toColor(arguments.word().value_or(usual)));
  // The strength multiplies after the squaring, so 2 gives twice the light.
  return color * arguments.number(1.f);
}

// A direction is given in the thing's own frame and so turns with it.
Vec3 heading(Arguments& arguments, const Frame& frame, Vec3 usual) {
  const auto given = arguments.option("dir");
  return unit(frame.direction(given ? toPoint(*given) : usual));
}

// These two characters are enough because the text ends up between tags, not inside an attribute.
std::string escaped(const std::string& text) {
  std::string safe;
  for (const char c : text) safe += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
  return safe;
}

/// A generous guess at a line's width, in ems.
float lineWidth(const std::string& line, float spacing) {
  float width = 0;
  // UTF-8 continuation bytes are skipped, so a character counts once however many bytes it takes.
  // Two ASCII letters and one Chinese character without spacing make .74 + .74 + 1 = 2.48 ems.
  for (const unsigned char c : line)
    if ((c & 0xc0) != 0x80) width += (c < 0x80 ? .74f : 1) + spacing;
  return width;
}

std::string fontAttributes(const std::string& font) {
  if (font == "sans") return R"(font-family="Noto Sans CJK SC" font-weight="bold")";
  if (font == "serif") return R"(font-family="Noto Serif CJK SC" font-weight="bold")";
  if (font == "hand") return R"(font-family="LXGW WenKai")";
  throw Error("a font is sans, serif or hand");
}

// The colour is pasted into the SVG as it stands, so toColor is called just for the error it
// throws on a bad one.
std::string checkedColor(const std::string& color) {
  if (color != "none") toColor(color);
  return color;
}

}  // namespace

// The content must begin with attributes of the svg element and close its opening tag, since
// drawFlat puts it there.
void Builder::project(const std::string& content, Vec2 size, float wear, Arguments& arguments, Context& context) {
  if (size.x <= 0 || size.y <= 0) throw Error("a decal needs a size");
  // Works on a copy, so that the tilt and the flip below don't carry over to the caller's context.
  Context at = context;
  if (arguments.flag("flat")) at.frame = at.frame * Frame::tilted(-90);
  // Lettering must not come out backwards on a mirrored thing.
  if (dot(at.frame.x, cross(at.frame.y, at.frame.z)) < 0) at.frame.x = -at.frame.x;
  // A crisp decal is unworn unless the script asks for wear.
  const bool crisp = arguments.flag("crisp");
  // A decal lies in its frame's x and z, so its height becomes the z size and y holds the depth.
  scene_.decals.push_back({at.frame,
                           {size.x, arguments.option("depth", 1.2f), size.y},
                           content,
                           arguments.option("opacity", 1),
                           arguments.option("wear", crisp ? 0 : wear),
                           arguments.option("glow", 0),
                           crisp,
                           at.tag});
  addGhost(mesh::quad({-size.x / 2, 0, -size.y / 2}, {size.x, 0, 0}, {0, 0, size.y}), at);
}

void Builder::decal(Arguments& arguments, Context& context) {
  const std::string id = arguments.word("drawing's id"), color = checkedColor(arguments.word().value_or("#222"));
  // With one number the decal is square.
  const float width = arguments.number("width"), height = arguments.number(width);
  const std::string drawing = library_.drawing(id, files_);
  pugi::xml_document document;
  document.load_string(drawing.c_str());
  std::istringstream viewBox(document.first_child().attribute("viewBox").value());
  float x = 0, y = 0, w = 0, h = 0;
  if (!(viewBox >> x >> y >> w >> h)) throw Error("the drawing '" + id + "' must be a <symbol> with a viewBox");
  std::ostringstream svg;
  // The symbol's own viewBox takes care of its origin, so only the size matters here: "10 10 40
  // 20" becomes "0 0 40 20" outside.
  svg << "viewBox=\"0 0 " << w << ' ' << h << "\"><defs>" << drawing << "</defs><use href=\"#" << id << "\" width=\""
      << w << "\" height=\"" << h << "\" color=\"" << color << "\"/>";
  project(svg.str(), {width, height}, .1f, arguments, context);
}

void Builder::text(Arguments& arguments, Context& context) {
  constexpr float kEm = 100, kLeading = 1.3f;
  std::istringstream whole(arguments.word("text"));
  const float size = arguments.number("size"), spacing = arguments.option("spacing", 0);
  const std::string color = checkedColor(arguments.word().value_or("#222"));
  const std::string font = toText(arguments.option("font").value_or(Value{"sans"}).front());
  std::ostringstream lines;
  // Both are in ems. The half em in the width is a margin, and it stays when there are no lines.
  float width = .5f, height = 0;
  for (std::string line; std::getline(whole, line, '|'); height += kLeading) {
    width = std::max(width, lineWidth(line, spacing) + .5f);
    // With two lines the baselines come at 102 and 232, and the height ends at 2.6 ems, or 26 for
    // a size of 10.
    lines << "<text y=\"" << (height + 1.02f) * kEm << "\">" << escaped(line) << "</text>";
  }
  // An empty text gives no lines at all, and project would refuse a height of zero.
  if (height == 0) height = kLeading;
  std::ostringstream svg;
  // The box is centred on x = 0, where the middle anchor puts the lines.
  svg << "viewBox=\"" << -width * kEm / 2 << " 0 " << width * kEm << ' ' << height * kEm << "\"><g "
      << fontAttributes(font) << " font-size=\"" << kEm << "\" text-anchor=\"middle\" letter-spacing=\""
      << spacing * kEm << "\" fill=\"" << color << "\">" << lines.str() << "</g>";
  project(svg.str(), {width * size, height * size}, .3f, arguments, context);
}

void Builder::stroke(Arguments& arguments, Context& context) {
  const std::string path = arguments.word("path"), color = checkedColor(arguments.word().value_or("#222"));
  const float width = arguments.number(1.f);
  const std::string fill = checkedColor(toText(arguments.option("fill").value_or(Value{"none"}).front()));
  // The box is symmetrical about the origin, which keeps the path's origin on the frame's. Points
  // 0,0 and 10,4 with a width of 2 give a reach of 12 by 6 and a box of 24 by 12. An empty path
  // leaves zero, which project refuses.
  Vec2 reach;
  for (const auto& loop : mesh::parsePath(path))
    for (const Vec2 p : loop)
      reach = {std::max(reach.x, std::abs(p.x) + width), std::max(reach.y, std::abs(p.y) + width)};
  std::ostringstream svg;
  // SVG's y points down, so the path is flipped to have its y point up.
  svg << "viewBox=\"" << -reach.x << ' ' << -reach.y << ' ' << reach.x * 2 << ' ' << reach.y * 2 << "\"><path d=\""
      << path << R"svg(" transform="scale(1 -1)" stroke-linecap="round" stroke-linejoin="round" stroke=")svg" << color
      << "\" stroke-width=\"" << width << "\" fill=\"" << fill << "\"/>";
  project(svg.str(), reach * 2, .3f, arguments, context);
}

void Builder::light(Arguments& arguments, Context& context) {
  const Vec3 color = lightColor(arguments, "#ffdfae");
  const float cone = arguments.option("cone", 0);
  const Light lamp{.kind = Light::Lamp,
                   .frame = context.frame,
                   .color = color,
                   .along = heading(arguments, context.frame, {0, 0, -1}),
                   .reach = arguments.option("reach", 220),
                   .radius = arguments.option("size", 9),
                   .cone = cone,
                   .halo = arguments.option("halo", 0),
                   .shaft = arguments.option("shaft", cone > 0 ? .5f : 0),
                   .window = {},
                   .tag = context.tag};
  // A strength of 0 switches the lamp off by leaving it out of the scene.
  if (luminance(color) > 0) scene_.lights.push_back(lamp);
}

void Builder::beam(Arguments& arguments, Context& context) {
  Light light;
  light.kind = Light::Beam;
  light.frame = context.frame;
  // Braces evaluate from left to right, so width is read before height.
  light.window = {arguments.number("width"), arguments.number("height")};
  light.color = lightColor(arguments, "#cfe4ff");
  light.along = heading(arguments, context.frame, {.35f, -1, -.8f});
  light.radius = arguments.option("size", 1.2f);
  light.shaft = arguments.option("shaft", 1);
  light.tag = context.tag;
  if (luminance(light.color) > 0) scene_.lights.push_back(light);
}

void Builder::sun(Arguments& arguments, Context& context) {
  Light light;
  light.kind = Light::Sun;
  light.color = lightColor(arguments, "#fff0d0");
  // The context's frame matters only for this direction; the light's own frame is left at its
  // default.
  light.along = heading(arguments, context.frame, {.6f, .5f, -.8f});
  light.radius = arguments.option("size", 2);
  light.tag = context.tag;
  scene_.lights.push_back(light);
}

void Builder::air(Arguments& arguments, Context&) {
  Air& air = scene_.air;
  if (const auto ambient = arguments.word()) {
    const Vec3 color = asLight(toColor(*ambient));
    // The word sets just the tint: it is scaled to the default ambient's luminance, so grey and
    // white come out alike. The floor keeps black from dividing by zero.
    air.ambient = color * (luminance(Air{}.ambient) / std::max(luminance(color), 1e-3f));
  }
  // This scales what is already there, so two commands of .5 without a colour leave a quarter.
  air.ambient = air.ambient * arguments.number(1.f);
  // A single colour is both front and back, which makes the sky even.
  if (const auto sky = arguments.option("sky")) air.zenith = toColor(sky->front()), air.horizon = toColor(sky->back());
  air.haze = arguments.color("haze", air.haze);
  air.hazeDepth = std::max(arguments.option("depth", air.hazeDepth), 1.f);
  air.exposure = arguments.option("exposure", air.exposure);
}

}  // namespace sets
