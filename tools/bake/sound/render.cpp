#include "render.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numbers>
#include <sstream>

#include "loudness.h"
#include "mastering.h"
#include "performance.h"

namespace bake_sound {
namespace {

// Loudness in LUFS. An effect at its level 0 is heard, at the game's volumes, as loud as the exploration music,
// which plays a little softer than the rest; a place's sound lies under both.
constexpr double kMusicLoudness = -18;
constexpr double kAmbienceLoudness = -23;
constexpr double kEffectLoudness = -20;
/// The true peak, in decibels against full scale, that a limited sound is held under. The encoder lifts some peaks
/// a little, by up to a decibel, and the decoded sound must stay under `kHighestTruePeak`: a converter that is driven
/// to full scale between the samples rings or clips.
constexpr double kCeiling = -2.5;
constexpr double kHighestTruePeak = -1;
/// Deeper than this, the limiter would flatten the attacks that make a sound what it is.
constexpr double kDeepestCut = 12;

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
    const double aim = loudnessOf(recipe) + recipe.decibels;
    const Mastered done = master(sound, aim, fromDecibels(kCeiling), recipe.loops);
    if (done.cut > kDeepestCut || std::abs(done.lufs - aim) > 0.1) {
      throw SourceError(recipe.where, "cannot reach " + decibels(aim) + " LUFS without cutting its peaks by " +
                                          decibels(done.cut) + " dB; lower its level or soften its attacks");
    }
    std::string encoded = workshop_.encode(sound);
    if (const double heard = bake::truePeakOf(interleaved(workshop_.decode(encoded))); heard >= kHighestTruePeak) {
      throw SourceError(recipe.where,
                        "the encoder lifts its true peak to " + decibels(heard, 2) + " dB; soften its attacks");
    }
    return encoded;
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
    if (score.centred) centre(performance.sound);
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

  static double loudnessOf(const Recipe& recipe) {
    if (recipe.kind == Recipe::Kind::Music) return kMusicLoudness;
    return recipe.loops ? kAmbienceLoudness : kEffectLoudness;
  }

  static std::string decibels(double value, int decimals = 1) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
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
