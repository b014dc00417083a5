#pragma once

#include <string_view>
#include <vector>

namespace game {

// One tune of the in-game music, written as bars of sixteen sixteenth-note steps.
struct MusicScore {
  enum class Lead { Pulse, Marimba, Bell };
  enum class Chords { Stabs, Pad };

  struct Bar {
    // "C", "Am", "F#m", "Bb".
    std::string_view chord;
    // Notes "E5:2 G5 r:4 C#6:3": a pitch or r (rest), then the length in steps (2 if none).
    std::string_view melody;
    bool drums = true;
    // A run of snare hits in place of the bar's snare pattern, leading into the next bar.
    bool fill = false;
  };

  struct Note {
    int step;
    int length;
    // MIDI key number (60 is middle C, C4; 69 is A4 at 440 Hz); -1 for a rest.
    int key;
  };

  struct Chord {
    // MIDI key numbers: root, third, fifth.
    int root;
    int third;
    int fifth;
  };

  std::string_view name;
  float beatsPerMinute;
  Lead lead;
  Chords chords;
  // Per step: R root, 3 third, 5 fifth, O the octave above, . nothing new.
  std::string_view bass;
  // Per step: x a chord.
  std::string_view chordSteps;
  // Per step: x a hit; for the hi-hat x is accented and o soft.
  std::string_view kick;
  std::string_view snare;
  std::string_view hat;
  bool clap;
  // The closing bar on the first bar's chord follows the last of these.
  std::vector<Bar> bars;

  // Throws ArgumentException for a note it cannot read.
  static std::vector<Note> ParseMelody(std::string_view melody);
  // The triad of a chord name with its root in the octave from middle C; ArgumentException when
  // the name is no chord.
  static Chord ParseChord(std::string_view name);

  // The pitch of a MIDI key number, in hertz.
  static double Frequency(int key);

  double StepSeconds() const noexcept { return 15.0 / beatsPerMinute; }
};

}  // namespace game
