#pragma once

#include <string_view>
#include <vector>

namespace bake_sound {

struct MidiEvent {
  enum Type { NoteOff = 0x80, NoteOn = 0x90, Control = 0xB0, Program = 0xC0, Pressure = 0xD0, Bend = 0xE0 };

  double beat = 0;  ///< in quarter notes from the start
  int type = 0;
  int channel = 0;
  int first = 0;
  int second = 0;
};

struct MidiTrack {
  std::vector<MidiEvent> events;
  double beats = 0;  ///< closing rests included
};

/// A standard MIDI file as abc2midi writes it, in one tempo.
struct Midi {
  std::vector<MidiTrack> voices;  ///< the tracks that have notes
  double secondsPerBeat = 0;
};

Midi parseMidi(std::string_view bytes);

}  // namespace bake_sound
