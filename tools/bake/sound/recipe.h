#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "samples.h"
#include "workshop.h"

namespace bake_sound {

struct Location {
  std::string file;
  int line = 1;
};

/// A fault in a score or a recipe, reported as `file:line: message`.
class SourceError : public std::runtime_error {
 public:
  SourceError(const Location& where, const std::string& message)
      : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + message) {}
};

/// Runs `work` and gives any failure that has no place yet the place `where`.
template <typename Work>
auto blaming(const Location& where, Work work) {
  try {
    return work();
  } catch (const SourceError&) {
    throw;
  } catch (const std::runtime_error& error) {
    throw SourceError(where, error.what());
  }
}

/// How one voice of a score stands in the mix. Voices are brought to one level first, whatever their instrument.
struct VoiceMix {
  double decibels = 0;
  double pan = 0;
  double pedalBeats = 0;  ///< the sustain pedal is changed every so many quarter notes; 0 leaves it up
  Location where;
};

struct Score {
  std::string abc;
  std::vector<VoiceMix> voices;
  /// A phrase of an effect stands in the middle, wherever the sound font places its notes.
  bool centred = false;
};

/// sox's `synth` effect.
struct Synth {
  Words arguments;
  int channels = 1;
};

/// A struck body: partials that die away, the later ones faster.
struct Ring {
  double seconds = 0;
  std::vector<double> partials;
};

/// Noise that dies away.
struct Burst {
  double seconds = 0;
};

struct Recipe;
using RecipePtr = std::shared_ptr<const Recipe>;

struct Layer {
  Location where;
  std::variant<Score, Synth, Ring, Burst, RecipePtr> source;
  Words effects;
  std::vector<Placement> hits;
};

struct Recipe {
  enum class Kind { Music, Sound, Ingredient };

  Kind kind = Kind::Sound;
  std::string name;
  Location where;
  std::string text;  ///< everything the result depends on, for the cache
  std::vector<Layer> layers;
  Words effects;
  bool loops = false;
  double loopSeconds = 0;  ///< music takes it from its score
  double leadSeconds = 0;
  double decibels = 0;  ///< against the level common to its kind
};

/// Everything under `assets` that becomes a file: `music/*.abc` and the sounds of `sounds/*.sfx`.
std::vector<RecipePtr> readRecipes(const std::filesystem::path& assets);

}  // namespace bake_sound
