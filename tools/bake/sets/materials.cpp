/*
 * Turns the material names of a set description into Material values. A name is tried in turn as a
 * literal colour, a recolouring with a colon, a material defined earlier and a built-in pattern. A
 * definition starts from such a resolved base, changes what it mentions and is stored under its
 * own name, so later definitions can build on it.
 */
#include "builder.h"

namespace sets {
namespace {

struct PatternEntry {
  std::string_view name;
  Pattern pattern;
  Vec2 size;
};

constexpr PatternEntry kPatterns[] = {{"plain", Pattern::Plain, {30, 30}},     {"plaster", Pattern::Plaster, {30, 30}},
                                      {"concrete", Pattern::Concrete, {0, 0}}, {"wood", Pattern::Wood, {30, 30}},
                                      {"planks", Pattern::Planks, {170, 16}},  {"parquet", Pattern::Parquet, {40, 10}},
                                      {"tiles", Pattern::Tiles, {30, 30}},     {"checker", Pattern::Checker, {40, 40}},
                                      {"bricks", Pattern::Bricks, {28, 10}},   {"stones", Pattern::Stones, {55, 30}},
                                      {"panels", Pattern::Panels, {60, 90}},   {"stripes", Pattern::Stripes, {16, 16}},
                                      {"damask", Pattern::Damask, {30, 42}},   {"carpet", Pattern::Carpet, {36, 36}},
                                      {"fabric", Pattern::Fabric, {2, 2}},     {"plaid", Pattern::Plaid, {14, 14}},
                                      {"metal", Pattern::Metal, {0, 0}},       {"ribs", Pattern::Ribs, {14, 14}},
                                      {"tread", Pattern::Tread, {7, 7}},       {"mesh", Pattern::Mesh, {5, 5}},
                                      {"hazard", Pattern::Hazard, {24, 24}},   {"marble", Pattern::Marble, {0, 0}},
                                      {"earth", Pattern::Earth, {14, 14}},     {"water", Pattern::Water, {50, 22}}};

// Option keys and the field each one sets. The two names may differ: `shine` sets `mirror`.
constexpr std::pair<std::string_view, float Material::*> kQualities[] = {
    {"angle", &Material::angle}, {"wear", &Material::wear},   {"damp", &Material::damp},   {"rust", &Material::rust},
    {"peel", &Material::peel},   {"moss", &Material::moss},   {"gloss", &Material::gloss}, {"shine", &Material::mirror},
    {"glow", &Material::glow},   {"clear", &Material::clear}, {"ink", &Material::ink}};

}  // namespace

void Builder::defineMaterial(const Statement& statement, const Context& context) {
  if (statement.words.size() < 2) throw Error("write 'material name base colour'");
  Statement definition = statement;
  // The first word is the new name. Once it is gone, `arguments` meets the base first.
  definition.words.erase(definition.words.begin());
  Digest chance;
  Arguments arguments(definition, *context.variables, chance);
  Material made = material(arguments.word("base"));
  if (const auto color = arguments.word()) made.color = toColor(*color);
  if (const auto second = arguments.word()) made.second = toColor(*second);
  // A single number gives a square, as front and back are then the same: 30 becomes 30 by 30.
  if (const auto size = arguments.option("size")) made.size = {toNumber(size->front()), toNumber(size->back())};
  // The base's own value is the default, so qualities that are left out are inherited.
  for (const auto& [key, quality] : kQualities) made.*quality = arguments.option(key, made.*quality);
  arguments.finish();
  // Stored only after the base is resolved, so a material can be based on the earlier meaning of
  // its own name.
  materials_[statement.words.front()] = made;
}

Material Builder::material(const std::string& name) {
  if (name.starts_with('#')) return {.color = toColor(name)};
  // The last colon splits: in `wood:bricks:#802010` the colour on the right replaces that of
  // `wood:bricks`, while pattern, size and qualities stay those of `wood`.
  if (const auto colon = name.rfind(':'); colon != std::string::npos) {
    Material recoloured = material(name.substr(0, colon));
    recoloured.color = material(name.substr(colon + 1)).color;
    return recoloured;
  }
  // Searched before the patterns, so a defined material hides a pattern of the same name.
  if (const auto found = materials_.find(name); found != materials_.end()) return found->second;
  for (const auto& entry : kPatterns)
    if (entry.name == name) return {.pattern = entry.pattern, .size = entry.size};
  throw Error("unknown material '" + name + "'");
}

}  // namespace sets
