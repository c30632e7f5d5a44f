/*
 * Turns the bytes of a MIDI file into voices of events timed in beats, plus one tempo for the
 * whole piece. parseMidi cuts the file into chunks; the first gives the ticks per beat, and each
 * later one is read as a track until its bytes run out. Tempo events may stand in any track and
 * are gathered in the shared Midi, even when that track has no notes and is dropped.
 */
#include "midi.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake_sound {
namespace {

// A view that shrinks from the front as it is read. It owns nothing, so the bytes must outlive it.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool done() const { return bytes_.empty(); }

  std::string_view take(int count) {
    const auto size = static_cast<std::size_t>(count);
    // A negative count turns into a huge size here and is refused too.
    if (size > bytes_.size()) throw std::runtime_error("the MIDI file is cut short");
    const auto taken = bytes_.substr(0, size);
    bytes_.remove_prefix(size);
    return taken;
  }

  int number(int size) {
    int value = 0;
    // Without the cast a byte above 0x7F could be negative and would set all the higher bits.
    for (const char byte : take(size)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
  }

  // Seven bits a byte, highest first, until a byte below 0x80: 0x81 0x48 gives 1 * 128 + 72 = 200.
  int variableNumber() {
    for (int value = 0;;) {
      const int byte = number(1);
      value = value << 7 | (byte & 0x7F);
      if (byte < 0x80) return value;
    }
  }

  Reader chunk() {
    take(4);  // its name
    return Reader(take(number(4)));
  }

 private:
  std::string_view bytes_;
};

void readMeta(Reader& in, Midi& midi) {
  constexpr int kTempo = 0x51;
  const int kind = in.number(1);
  // Taking the data by its stated length skips kinds that are not wanted as a whole.
  Reader data(in.take(in.variableNumber()));
  if (kind != kTempo) return;
  // Stored as microseconds per beat: 400000 becomes 0.4 s.
  const double tempo = data.number(3) / 1e6;
  if (midi.secondsPerBeat != 0 && midi.secondsPerBeat != tempo) throw std::runtime_error("a piece keeps one tempo");
  midi.secondsPerBeat = tempo;
}

MidiTrack readTrack(Reader in, double ticksPerBeat, Midi& midi) {
  constexpr int kMeta = 0xFF;
  MidiTrack track;
  int tick = 0;
  while (!in.done()) {
    tick += in.variableNumber();
    const int status = in.number(1);
    if (status == kMeta) {
      readMeta(in, midi);
      continue;
    }
    // Needs a status byte before every event. 0x93 splits into type 0x90, NoteOn, and channel 3.
    MidiEvent event{tick / ticksPerBeat, status & 0xF0, status & 0x0F, in.number(1)};
    if (event.type != MidiEvent::Program && event.type != MidiEvent::Pressure) event.second = in.number(1);
    track.events.push_back(event);
  }
  // abc2midi ends a track a few ticks after its last bar line.
  track.beats = std::round(tick / ticksPerBeat * 4) / 4;
  return track;
}

}  // namespace

Midi parseMidi(std::string_view bytes) {
  Reader file(bytes);
  Reader header = file.chunk();
  header.take(4);  // format and number of tracks
  const double ticksPerBeat = header.number(2);
  Midi midi;
  while (!file.done()) {
    MidiTrack track = readTrack(file.chunk(), ticksPerBeat, midi);
    if (std::ranges::count(track.events, MidiEvent::NoteOn, &MidiEvent::type) > 0) midi.voices.push_back(track);
  }
  return midi;
}

}  // namespace bake_sound
