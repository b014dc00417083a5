/*
 * Turns the text of a score into numbers: melodies into timed notes, chord names into triads and
 * keys into hertz. Both parsers read the letter and accidental through PitchClass, and text they
 * cannot read ends in an ArgumentException.
 */
#include "game/sound/MusicScore.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/base/Exceptions.h"

namespace game {
namespace {

// Semitones above C of a note letter, or -1.
int Semitone(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      return -1;
  }
}

[[noreturn]] void Unreadable(std::string_view what, std::string_view text) {
  throw platform::ArgumentException("Cannot read the " + std::string(what) + " \"" + std::string(text) + "\".");
}

// A letter and an optional sharp or flat at the start of `text`: semitones above C, and the
// characters it took.
std::pair<int, std::size_t> PitchClass(std::string_view text) {
  // Zero characters used tells the callers that there is no pitch here.
  if (text.empty() || Semitone(text[0]) < 0) return {-1, 0};
  int semitone = Semitone(text[0]);
  std::size_t used = 1;
  if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
    // May leave 0 to 11: Cb gives -1 and B# gives 12.
    semitone += text[1] == '#' ? 1 : -1;
    used = 2;
  }
  return {semitone, used};
}

}  // namespace

std::vector<MusicScore::Note> MusicScore::ParseMelody(std::string_view melody) {
  std::vector<Note> notes;
  int step = 0;
  std::size_t at = 0;
  while (at < melody.size()) {
    if (melody[at] == ' ') {
      ++at;
      continue;
    }
    // The last token has no space after it, so the end is clamped to the text.
    const std::size_t end = std::min(melody.find(' ', at), melody.size());
    const std::string_view token = melody.substr(at, end - at);
    at = end;
    const std::size_t colon = token.find(':');
    const std::string_view pitch = token.substr(0, colon);
    int length = 2;
    if (colon != std::string_view::npos) {
      const std::string_view digits = token.substr(colon + 1);
      const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
      // Trailing characters are refused, and so are lengths below 1, which keeps the steps moving
      // forward.
      if (error != std::errc() || last != digits.data() + digits.size() || length <= 0) Unreadable("note", token);
    }
    int key = -1;
    if (pitch != "r") {
      const auto [semitone, used] = PitchClass(pitch);
      int octave = 0;
      const std::string_view digits = pitch.substr(used);
      const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), octave);
      if (used == 0 || digits.empty() || error != std::errc() || last != digits.data() + digits.size()) {
        Unreadable("note", token);
      }
      // A4 gives 12 * 5 + 9 = 69. An accidental may cross the octave: Cb4 is 59, the same key as
      // B3.
      key = 12 * (octave + 1) + semitone;
    }
    // Rests are kept as notes too; their length moves the following notes along.
    notes.push_back({step, length, key});
    step += length;
  }
  return notes;
}

// Twelve keys double the frequency: 69 gives 440 Hz, 81 gives 880 Hz.
double MusicScore::Frequency(int key) { return 440.0 * std::exp2((key - 69) / 12.0); }

MusicScore::Chord MusicScore::ParseChord(std::string_view name) {
  const auto [semitone, used] = PitchClass(name);
  const std::string_view quality = name.substr(used);
  if (used == 0 || (quality != "" && quality != "m")) Unreadable("chord", name);
  // Wraps the root into 60 to 71: Bb gives 70, and Cb, at -1, gives 71.
  const int root = 60 + (semitone + 12) % 12;
  // Am gives 69, 72 and 76; a major third would be 73.
  return {root, root + (quality == "m" ? 3 : 4), root + 7};
}

}  // namespace game
