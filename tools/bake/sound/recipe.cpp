/*
 * Reads scores and `.sfx` files into recipes, the plain data that rendering starts from. A score
 * becomes one looping recipe with a single layer, while a `.sfx` file is read line by line, each
 * line adding to the recipe begun last. Beside the parsed layers, a recipe gathers the text it was
 * made from, which must cover whatever shapes its sound because the cache key is built on it.
 * Random values are drawn while reading, so a finished recipe holds fixed times, gains, pans and
 * speeds.
 */
#include "recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <sstream>

#include "files.h"

namespace bake_sound {
namespace {

namespace fs = std::filesystem;

Words wordsOf(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), {}};
}

// A start beyond the end gives an empty list, so a bare 'effects' line is allowed and means none.
Words from(const Words& words, std::size_t first) {
  return {words.begin() + static_cast<std::ptrdiff_t>(std::min(first, words.size())), words.end()};
}

const std::string& word(const Words& words, std::size_t index) {
  if (index >= words.size()) throw std::runtime_error("a value is missing");
  return words[index];
}

double number(const Words& words, std::size_t index) {
  const std::string& text = word(words, index);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole word: '5dB' stops at the 'd' and is refused. Reading *end is in
  // bounds, since a string's data ends in a null character.
  if (error != std::errc() || *end != '\0') throw std::runtime_error("'" + text + "' is not a number");
  return value;
}

double positive(const Words& words, std::size_t index) {
  const double value = number(words, index);
  if (value <= 0) throw std::runtime_error("'" + words[index] + "' must be above 0");
  return value;
}

std::vector<double> numbersFrom(const Words& words, std::size_t first) {
  // The first value is read before the loop, so an empty list is an error.
  std::vector<double> values{number(words, first)};
  while (++first < words.size()) values.push_back(number(words, first));
  return values;
}

/// The number after `name`, or 0 when the option is not there.
double option(const Words& words, std::string_view name) {
  // An option named as the last word, with no number behind it, throws rather than counting as 0.
  const auto found = std::ranges::find(words, name);
  return found == words.end() ? 0 : number(words, static_cast<std::size_t>(found - words.begin()) + 1);
}

/// Chance that depends on nothing but the text of the line that asks for it.
class Dice {
 public:
  // The same line rolls the same numbers on every run and wherever it stands, so rendering again
  // does not change the sound. Any edit to the line rolls anew.
  explicit Dice(const std::string& line) {
    std::seed_seq seed(line.begin(), line.end());
    engine_.seed(seed);
  }
  // The engine yields 32 bits, so dividing by 2 to the 32nd gives a fraction from 0 to just below
  // 1.
  double between(double low, double high) { return std::lerp(low, high, static_cast<double>(engine_()) / 0x1p32); }

 private:
  std::mt19937 engine_;
};

// 'at 1 2.5' lists the times themselves, 'every 0.5 from 1 to 2' gives 1 and 1.5, and 'scatter 5
// from 1 to 3' rolls five times between 1 and 3, in no order.
std::vector<double> readTimes(const Words& words, Dice& dice) {
  if (words[0] == "at") return numbersFrom(words, 1);
  const double amount = positive(words, 1);
  const double start = option(words, "from");
  const double end = option(words, "to");
  // A missing 'to' reads as 0, so this also catches a line that forgot it, unless 'from' is
  // negative.
  if (end <= start) throw std::runtime_error("'to' must lie after 'from'");
  std::vector<double> times;
  if (words[0] == "every") {
    // Multiplying, not adding up, keeps rounding errors from growing along the row.
    for (int i = 0; start + i * amount < end; ++i) times.push_back(start + i * amount);
  } else {
    for (int i = 0; i < amount; ++i) times.push_back(dice.between(start, end));
  }
  return times;
}

// The dice first roll the times, if scattered, then gain, pan and speed for each hit in turn.
// Changing that order changes how existing lines sound.
std::vector<Placement> readHits(const Words& when, const Words& level, Dice dice) {
  constexpr double kDecibelsPerVariation = 40;
  const double variation = option(level, "vary");
  const double spread = option(level, "spread");
  std::vector<Placement> hits;
  for (const double seconds : readTimes(when, dice)) {
    if (seconds < 0) throw std::runtime_error("a time lies before the start");
    // Variation only ever makes a hit quieter, but shifts its speed both ways. With level -6 and
    // vary 0.1 the gain lies between -10 and -6 dB and the speed between about 0.93 and 1.07.
    hits.push_back({.seconds = seconds,
                    .gain = fromDecibels(number(level, 0) - kDecibelsPerVariation * dice.between(0, variation)),
                    .pan = dice.between(-spread, spread),
                    .speed = std::exp2(dice.between(-variation, variation))});
  }
  return hits;
}

/// A few notes on one instrument, as a score whose unit of length is a tenth of a second.
Score phrase(const Words& words, const Location& where) {
  // At 150 quarters a minute a quarter lasts 0.4 s, and a sixteenth, the unit here, 0.1 s.
  std::string abc = "X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI program " + word(words, 1) + "\n";
  for (const std::string& notes : from(words, 2)) abc += notes + " ";
  // The one mix entry stands for the phrase's single voice: perform refuses a score whose mixes
  // and voices differ in number.
  return {abc + "\n", {{.where = where}}, true};
}

/// The settings that scores and recipes have in common.
void readSetting(Recipe& recipe, const Words& words) {
  // word() throws on an empty list, which makes the plain words[0] below valid.
  if (word(words, 0) == "effects") {
    recipe.effects = from(words, 1);
  } else if (words[0] == "level") {
    recipe.decibels = number(words, 1);
  } else if (words[0] == "lead") {
    recipe.leadSeconds = positive(words, 1);
  } else {
    throw std::runtime_error("unknown setting '" + words[0] + "'");
  }
}

void forEachLine(const fs::path& file, const std::function<void(const std::string&, const Location&)>& read) {
  std::istringstream in(bake::contentsOf(file));
  Location where{file.string()};
  // The parsing helpers throw without saying where, so each line is read inside blaming, along
  // with its location.
  for (std::string line; std::getline(in, line); ++where.line) blaming(where, [&] { read(line, where); });
}

RecipePtr readScore(const fs::path& file) {
  auto recipe = std::make_shared<Recipe>();
  recipe->kind = Recipe::Kind::Music;
  recipe->name = file.stem();
  recipe->where = {file.string()};
  recipe->text = bake::contentsOf(file);
  recipe->loops = true;
  Score score{recipe->text, {}};
  forEachLine(file, [&](const std::string& line, const Location& where) {
    if (!line.starts_with("%%bake ")) return;
    const Words words = from(wordsOf(line), 1);
    if (word(words, 0) == "once") {
      recipe->loops = false;
    } else if (words[0] == "mix") {
      // Mix lines are matched to voices by order alone: perform gives the first to the first track
      // that has notes, and so on.
      score.voices.push_back({number(words, 1), option(words, "pan"), option(words, "pedal"), where});
    } else {
      readSetting(*recipe, words);
    }
  });
  // The score is moved away only now, after the lines have filled in its voices. It is placed
  // once, with the default placement.
  recipe->layers.push_back({recipe->where, std::move(score), {}, {Placement{}}});
  return recipe;
}

/// Reads one `.sfx` file. A recipe may use those above it in the same file.
class RecipeFile {
 public:
  explicit RecipeFile(const fs::path& file) {
    forEachLine(file, [this](const std::string& line, const Location& where) {
      // Cutting the comment off first keeps its words out of both the recipe's text and the seed
      // of the dice. A line with nothing else on it is then blank and skipped.
      readLine(line.substr(0, line.find('#')), where);
    });
  }

  const std::vector<std::shared_ptr<Recipe>>& recipes() const { return recipes_; }

 private:
  void readLine(const std::string& line, const Location& where) {
    const Words words = wordsOf(line);
    if (words.empty()) return;
    if (words[0] == "sound" || words[0] == "ingredient") return begin(words, where);
    if (recipes_.empty()) throw std::runtime_error("expected 'sound' or 'ingredient'");
    Recipe& recipe = *recipes_.back();
    // Added before the line is parsed, so that the text of a used recipe follows the line that
    // names it. The 'sound' line itself is not included, so a new name alone leaves the cache key
    // as it was.
    recipe.text += line + "\n";
    if (words[0] == "at" || words[0] == "every" || words[0] == "scatter") {
      recipe.layers.push_back(readLayer(line, where));
    } else if (words[0] == "loop") {
      recipe.loops = true;
      recipe.loopSeconds = positive(words, 1);
    } else {
      readSetting(recipe, words);
    }
  }

  void begin(const Words& words, const Location& where) {
    Recipe& recipe = *recipes_.emplace_back(std::make_shared<Recipe>());
    recipe.kind = words[0] == "sound" ? Recipe::Kind::Sound : Recipe::Kind::Ingredient;
    recipe.name = word(words, 1);
    recipe.where = where;
  }

  Layer readLayer(const std::string& line, const Location& where) {
    std::vector<Words> columns;
    std::istringstream in(line);
    for (std::string column; std::getline(in, column, ';');) columns.push_back(wordsOf(column));
    if (columns.size() < 3 || columns.size() > 4) throw std::runtime_error("expected WHEN; LEVEL; SOURCE[; EFFECTS]");
    // Without an effects column the fourth becomes an empty list.
    columns.resize(4);
    // Braces evaluate from left to right. The dice are seeded with the whole line, so a change of
    // source or effects also rolls the hits anew.
    return {where, readSource(columns[2], where), columns[3], readHits(columns[0], columns[1], Dice(line))};
  }

  decltype(Layer::source) readSource(const Words& words, const Location& where) {
    const std::string& kind = word(words, 0);
    if (kind == "synth") return Synth{from(words, 1), 1};
    if (kind == "wide") return Synth{from(words, 1), 2};
    if (kind == "ring") return Ring{positive(words, 1), numbersFrom(words, 2)};
    if (kind == "burst") return Burst{positive(words, 1)};
    if (kind == "play") return phrase(words, where);
    if (kind == "use") return use(word(words, 1));
    throw std::runtime_error("unknown source '" + kind + "'");
  }

  // The search stops short of the recipe being read, so none can use itself and no circle can
  // form. Adding the found text makes a change in an ingredient reach the key of each recipe that
  // uses it, also through other ingredients, as that text already holds theirs.
  RecipePtr use(const std::string& name) {
    const auto current = std::prev(recipes_.end());
    const auto found = std::ranges::find(recipes_.begin(), current, name, &Recipe::name);
    if (found == current) throw std::runtime_error("no recipe '" + name + "' stands above this one");
    (*current)->text += "{" + (*found)->text + "}";
    return *found;
  }

  std::vector<std::shared_ptr<Recipe>> recipes_;
};

// The set sorts the paths, so the order of recipes does not hang on how the system lists a folder.
std::set<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
  std::set<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.insert(entry.path());
  }
  return files;
}

}  // namespace

std::vector<RecipePtr> readRecipes(const fs::path& assets) {
  std::vector<RecipePtr> recipes;
  for (const auto& file : filesIn(assets / "music", ".abc")) recipes.push_back(readScore(file));
  std::set<std::string> names;
  for (const auto& file : filesIn(assets / "sounds", ".sfx")) {
    const RecipeFile read(file);
    for (const auto& recipe : read.recipes()) {
      // Names are unique over all `.sfx` files, ingredients included. Scores are not checked
      // against them, as their outputs go to another folder.
      if (!names.insert(recipe->name).second) throw SourceError(recipe->where, "this name is taken");
      // Ingredients get no output of their own; the layers that use them share ownership and keep
      // them alive once the RecipeFile is gone.
      if (recipe->kind == Recipe::Kind::Sound) recipes.push_back(recipe);
    }
  }
  return recipes;
}

}  // namespace bake_sound
