#include "render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "performance.h"

namespace bake_sound {
namespace {

// In decibels below full scale.
constexpr double kMusicLevel = -21;
constexpr double kAmbienceLevel = -27;
constexpr double kEffectLevel = -16;
constexpr double kCeiling = -2.5;  // the encoder overshoots a little

/// Falls by 60 dB as `progress` goes from 0 to 1.
double decay(double progress) { return fromDecibels(-60 * progress); }

class Renderer {
 public:
  std::string finish(const Recipe& recipe) {
    Samples sound = (*this)(recipe);
    sound.insert(sound.begin(), framesIn(recipe.leadSeconds), Frame{});
    if (recipe.loops) {
      sound = foldIntoLoop(sound, framesIn(recipe.kind == Recipe::Kind::Music ? scoreSeconds_ : recipe.loopSeconds));
    }
    // A sharp sound meets the ceiling before it reaches the common level; one meant to be softer still is.
    const double ceiling = fromDecibels(kCeiling) / peak(sound);
    amplify(sound, std::min(ceiling, std::min(ceiling, matchingGain(recipe, sound)) * fromDecibels(recipe.decibels)));
    return workshop_.encode(sound);
  }

  Samples operator()(const Recipe& recipe) {
    Samples mix;
    for (const Layer& layer : recipe.layers) blaming(layer.where, [&] { addLayer(mix, layer); });
    if (mix.empty()) throw SourceError(recipe.where, "this recipe has no layers");
    mix.resize(mix.size() + framesIn(kRoomSeconds));
    Words effects = recipe.effects;
    effects.insert(effects.end(), {"highpass", "30"});  // what nobody hears would still take up headroom
    mix = blaming(recipe.where, [&] { return workshop_.process(std::move(mix), effects); });
    trimTail(mix);
    return mix;
  }

  Samples operator()(const RecipePtr& used) { return (*this)(*used); }

  Samples operator()(const Score& score) {
    Performance performance = perform(score, layerPlace_, workshop_);
    scoreSeconds_ = performance.seconds;
    trimTail(performance.sound);
    return std::move(performance.sound);
  }

  Samples operator()(const Synth& synth) const { return workshop_.synthesize(synth.arguments, synth.channels); }

  Samples operator()(const Ring& ring) const {
    Samples sound(framesIn(ring.seconds));
    for (std::size_t i = 0; i < sound.size(); ++i) {
      const double seconds = static_cast<double>(i) / kRate;
      double sum = 0;
      double damping = 1;
      for (const double hertz : ring.partials) {
        sum += std::sin(2 * std::numbers::pi * hertz * seconds) * decay(damping * seconds / ring.seconds) / damping;
        damping += 0.35;
      }
      sound[i] = {static_cast<float>(sum), static_cast<float>(sum)};
    }
    return sound;
  }

  Samples operator()(const Burst& burst) const {
    Samples sound = workshop_.synthesize({std::to_string(burst.seconds), "whitenoise"}, 1);
    for (std::size_t i = 0; i < sound.size(); ++i) {
      sound[i].left *= static_cast<float>(decay(static_cast<double>(i) / static_cast<double>(sound.size())));
      sound[i].right = sound[i].left;
    }
    return sound;
  }

 private:
  /// Silence after the last layer, for reverberation to die away in.
  static constexpr double kRoomSeconds = 4;

  void addLayer(Samples& mix, const Layer& layer) {
    layerPlace_ = layer.where;
    Samples sound = workshop_.process(std::visit(*this, layer.source), layer.effects);
    if (peak(sound) == 0) throw std::runtime_error("this layer is silent");
    amplify(sound, 1 / peak(sound));
    for (const Placement& hit : layer.hits) mixInto(mix, sound, hit);
  }

  static double matchingGain(const Recipe& recipe, const Samples& sound) {
    if (recipe.kind == Recipe::Kind::Music) return fromDecibels(kMusicLevel) / lastingLevel(sound);
    if (recipe.loops) return fromDecibels(kAmbienceLevel) / lastingLevel(sound);
    return fromDecibels(kEffectLevel) / momentaryLevel(sound);
  }

  Workshop workshop_;
  Location layerPlace_;
  double scoreSeconds_ = 0;
};

}  // namespace

std::string render(const Recipe& recipe) {
  return blaming(recipe.where, [&] { return Renderer().finish(recipe); });
}

}  // namespace bake_sound
