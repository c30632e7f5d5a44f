#include "performance.h"

#include <fluidsynth.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>

#include "files.h"
#include "midi.h"

namespace bake_sound {
namespace {

constexpr double kRingOutSeconds = 5;

/// One dry instrument of the sound font.
class Instrument {
 public:
  Instrument() {
    // Decoding the whole font takes ten times as long as playing a piece.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings_.get(), "synth.reverb.active", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kRate);
    synth_.reset(new_fluid_synth(settings_.get()));
    if (!synth_ || fluid_synth_sfload(synth_.get(), SOUND_FONT, 0) == FLUID_FAILED) {
      throw std::runtime_error("cannot load " SOUND_FONT);
    }
  }

  Samples play(const std::vector<MidiEvent>& events, double secondsPerBeat) {
    Samples sound;
    for (const MidiEvent& event : events) {
      renderUpTo(sound, event.beat * secondsPerBeat);
      send(event);
    }
    renderUpTo(sound, events.back().beat * secondsPerBeat + kRingOutSeconds);
    return sound;
  }

 private:
  void renderUpTo(Samples& sound, double seconds) {
    const std::size_t start = sound.size();
    if (framesIn(seconds) <= start) return;
    sound.resize(framesIn(seconds));
    Frame* out = &sound[start];
    fluid_synth_write_float(synth_.get(), static_cast<int>(sound.size() - start), out, 0, 2, out, 1, 2);
  }

  void send(const MidiEvent& event) {
    fluid_synth_t* synth = synth_.get();
    switch (event.type) {
      case MidiEvent::NoteOn: fluid_synth_noteon(synth, event.channel, event.first, touch(event.second)); break;
      case MidiEvent::NoteOff: fluid_synth_noteoff(synth, event.channel, event.first); break;
      case MidiEvent::Control: fluid_synth_cc(synth, event.channel, event.first, event.second); break;
      case MidiEvent::Program: fluid_synth_program_change(synth, event.channel, event.first); break;
      case MidiEvent::Bend: fluid_synth_pitch_bend(synth, event.channel, event.second << 7 | event.first); break;
      default: break;
    }
  }

  /// abc2midi's accents are steep and all alike; a player's are gentler and never quite the same.
  int touch(int velocity) { return velocity == 0 ? 0 : 24 + velocity * 2 / 3 + static_cast<int>(hand_() % 7); }

  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
  std::minstd_rand hand_;
};

/// The beats where a voice's harmony moves on: a chord struck that differs from the last one, or, under middle C,
/// a note below the bass since the pedal last came up or a step above it. A leap upwards from the bass is taken for
/// a broken chord, which the pedal is there to hold.
std::vector<double> harmonyChanges(const std::vector<MidiEvent>& events) {
  constexpr int kMiddleC = 60;
  constexpr int kStep = 2;
  constexpr double kTogetherBeats = 0.125;  // abc2midi strikes a chord's notes a few ticks apart
  std::map<double, std::vector<int>> onsets;
  for (const MidiEvent& event : events) {
    if (event.type != MidiEvent::NoteOn || event.second == 0) continue;
    const bool together = !onsets.empty() && event.beat - onsets.rbegin()->first < kTogetherBeats;
    onsets[together ? onsets.rbegin()->first : event.beat].push_back(event.first);
  }
  std::vector<double> changes;
  std::vector<int> chord;
  std::optional<int> bass;
  for (auto& [beat, notes] : onsets) {
    std::ranges::sort(notes);
    const int lowest = notes.front();
    const bool newChord = notes.size() > 1 && notes != chord;
    const bool newBass = bass && lowest < kMiddleC && lowest <= *bass + kStep;
    if (notes.size() > 1) chord = notes;
    if (newChord || newBass) changes.push_back(beat);
    if (newChord || newBass || !bass || lowest < *bass) bass = lowest;
  }
  return changes;
}

/// The pedal comes up every so many beats and wherever the harmony changes, and goes down again just after.
std::vector<MidiEvent> withPedal(const MidiTrack& track, double everyBeats) {
  constexpr int kSustain = 64;
  constexpr double kLiftBeats = 0.2;
  std::vector<MidiEvent> events = track.events;
  if (everyBeats <= 0) return events;
  const std::vector<double> changes = harmonyChanges(events);
  std::set<double> lifts(changes.begin(), changes.end());
  for (double beat = 0; beat < track.beats; beat += everyBeats) lifts.insert(beat);
  lifts.insert(track.beats);
  const int channel = events.back().channel;
  for (auto lift = lifts.begin(); lift != lifts.end(); ++lift) {
    const auto next = std::next(lift);
    events.push_back({*lift, MidiEvent::Control, channel, kSustain, 0});
    if (next == lifts.end() || *next > *lift + kLiftBeats) {
      events.push_back({*lift + kLiftBeats, MidiEvent::Control, channel, kSustain, 127});
    }
  }
  std::ranges::stable_sort(events, {}, &MidiEvent::beat);
  return events;
}

Midi transcribe(const Score& score, Location where, const Workshop& workshop) {
  bake::writeFile(workshop.file("score.abc"), score.abc);
  const std::string log = workshop.run({"abc2midi", workshop.file("score.abc"), "-o", workshop.file("score.mid")});
  const std::regex complaint(R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))");
  if (std::smatch found; std::regex_search(log, found, complaint)) {
    // A phrase in a recipe is a single line there, whatever its line in the score made up around it.
    if (where.file.ends_with(".abc")) where.line = std::stoi(found[1]);
    throw SourceError(where, found[2]);
  }
  return parseMidi(bake::contentsOf(workshop.file("score.mid")));
}

}  // namespace

Performance perform(const Score& score, const Location& where, const Workshop& workshop) {
  const Midi midi = transcribe(score, where, workshop);
  if (midi.voices.empty() || midi.voices.size() != score.voices.size()) {
    throw SourceError(where, "every voice needs notes and one '%%bake mix' line");
  }
  Performance performance{{}, midi.voices.front().beats * midi.secondsPerBeat};
  for (std::size_t i = 0; i < midi.voices.size(); ++i) {
    const VoiceMix& mix = score.voices[i];
    const Samples voice = Instrument().play(withPedal(midi.voices[i], mix.pedalBeats), midi.secondsPerBeat);
    if (peak(voice) < fromDecibels(-80)) throw SourceError(mix.where, "this voice is silent");
    mixInto(performance.sound, voice, {.gain = fromDecibels(mix.decibels) / lastingLevel(voice), .pan = mix.pan});
  }
  return performance;
}

}  // namespace bake_sound
