#pragma once

#include <vector>

namespace game {

// The voices of the music. Each renders one note held for `seconds` (and its ring or release
// after that) at `hertz`, at full level: the tune scales and places it.
class Instruments {
 public:
  // A square wave of quarter pulse width with a late vibrato, softened by a low-pass.
  static std::vector<float> PulseLead(double seconds, double hertz);
  // A struck bar: the fundamental ringing, its fourth harmonic fading fast, a click of the
  // tenth; damped soon after the note's length so that fast runs stay clear.
  static std::vector<float> Marimba(double seconds, double hertz);
  // A bell: a sine whose phase a sine at 3.5 times its frequency bends, less and less, over a
  // triangle an octave down for body; damped a little after the note's length.
  static std::vector<float> Bell(double seconds, double hertz);
  // A plucked square with a sine below it, low-passed.
  static std::vector<float> Bass(double seconds, double hertz);
  // A short, soft saw chord note.
  static std::vector<float> Stab(double seconds, double hertz);
  // A slowly swelling saw chord note, dark and quiet.
  static std::vector<float> Pad(double seconds, double hertz);
};

}  // namespace game
