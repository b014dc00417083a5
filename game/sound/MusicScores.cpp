/*
 * Holds the in-game tunes as plain data and hands them out as one shared list. The pattern strings
 * have sixteen characters, one for each step, because the synth reads all sixteen by index without
 * checking. The lengths in each melody that is not empty add up to sixteen steps as well; nothing
 * enforces this, and a longer one would run into the next bar. The texts are views of string
 * literals, so they stay valid for the life of the program.
 */
#include "game/sound/MusicScores.h"

namespace game {
namespace {

using Bar = MusicScore::Bar;

// C major, 128 beats a minute: a square-wave lead over off-beat chords.
MusicScore BreezyBranch() {
  // Chords fall on steps 2, 6, 10 and 14, halfway between the kicks, together with the accented
  // hi-hats. Two bars without melody open the tune, and fills close bars 2, 10 and 18, where a new
  // section starts. The last bar is on G, so the closing bar, which takes its chord from the first
  // bar, resolves to C.
  return {
      .name = "BreezyBranch",
      .beatsPerMinute = 128,
      .lead = MusicScore::Lead::Pulse,
      .chords = MusicScore::Chords::Stabs,
      .bass = "R...R.O.R...R.5.",
      .chordSteps = "..x...x...x...x.",
      .kick = "x...x...x...x...",
      .snare = "....x.......x...",
      .hat = "o.x.o.x.o.x.o.xo",
      .clap = true,
      .bars =
          {
              Bar{"C", ""},
              Bar{"G", "", true, true},
              Bar{"C", "E5 G5 C6:4 B5 G5 E5:4"},
              Bar{"G", "D5 G5 B5:4 A5 G5 D5:4"},
              Bar{"Am", "C5 E5 A5:4 G5 E5 C5 E5"},
              Bar{"F", "F5:4 A5 G5 F5 E5 D5:4"},
              Bar{"C", "E5 G5 C6:4 D6 C6 B5 G5"},
              Bar{"G", "B5 A5 G5:4 D5 G5 B5:4"},
              Bar{"Am", "A5 B5 C6:4 B5 A5 E5:4"},
              Bar{"F", "F5 E5 F5 A5 G5:6 r", true, true},
              Bar{"F", "A5:3 A5:1 G5 F5 A5:4 C6:4"},
              Bar{"G", "B5:3 B5:1 A5 G5 B5:4 D6:4"},
              Bar{"Em", "G5 E5 B4 E5 G5:4 B5:4"},
              Bar{"Am", "A5 G5 E5 C5 A4:4 r:4"},
              Bar{"F", "F5 A5 C6:4 A5 C6 F6:4"},
              Bar{"G", "D6 C6 B5 A5 G5:4 B5:4"},
              Bar{"C", "C6:4 G5 E5 G5 E5 C5:4"},
              Bar{"G", "D5 G5 B5 D6 B5:4 G5:4", true, true},
              Bar{"C", "E5 G5 C6:4 B5 G5 E5:4"},
              Bar{"G", "D5 G5 B5:4 A5 B5 D6:4"},
          },
  };
}

// G major, 140 beats a minute: a marimba hopping over a bouncing bass.
MusicScore BambooHop() {
  // "G5:1 r:1" takes the same two steps as a plain "G5" but sounds for only one, which gives the
  // hopping effect. The last four bars repeat bars 3 to 6, so a change to the theme has to be made
  // in both places. With 22 bars and the closing one, the tune lasts about 40.4 s.
  return {
      .name = "BambooHop",
      .beatsPerMinute = 140,
      .lead = MusicScore::Lead::Marimba,
      .chords = MusicScore::Chords::Stabs,
      .bass = "R.R.O.R.R.R.O.5.",
      .chordSteps = "..x..x....x..x..",
      .kick = "x.....x...x.....",
      .snare = "....x.......x...",
      .hat = "xoxoxoxoxoxoxoxo",
      .clap = false,
      .bars =
          {
              Bar{"G", ""},
              Bar{"Em", "", true, true},
              Bar{"G", "G5:1 r:1 B5:1 r:1 D6 B5 G5 A5 B5:4"},
              Bar{"Em", "E5:1 r:1 G5:1 r:1 B5 G5 E5 F#5 G5:4"},
              Bar{"C", "C6 B5 A5 G5 E5 G5 C6:4"},
              Bar{"D", "D6 C6 B5 A5 F#5 A5 D6:4"},
              Bar{"G", "B5 D6 G6:4 F#6 D6 B5:4"},
              Bar{"Em", "G5 B5 E6:4 D6 B5 G5:4"},
              Bar{"C", "A5 G5 E5 G5 A5 B5 C6:4"},
              Bar{"D", "D6 B5 A5 F#5 A5:6 r", true, true},
              Bar{"C", "E6 D6 C6 G5 E5 G5 C6:4"},
              Bar{"D", "F#6 E6 D6 A5 F#5 A5 D6:4"},
              Bar{"Bm", "D6 B5 F#5 B5 D6:4 F#6:4"},
              Bar{"Em", "E6:4 D6 B5 G5:4 E5:4"},
              Bar{"C", "C6 E6 G6:4 E6 C6 G5:4"},
              Bar{"D", "A5 D6 F#6:4 E6 D6 C6 A5"},
              Bar{"G", "B5 G5 D6 B5 G6:4 D6:4"},
              Bar{"G", "G6 r D6 r G5 r:6", true, true},
              Bar{"G", "G5:1 r:1 B5:1 r:1 D6 B5 G5 A5 B5:4"},
              Bar{"Em", "E5:1 r:1 G5:1 r:1 B5 G5 E5 F#5 G5:4"},
              Bar{"C", "C6 B5 A5 G5 E5 G5 C6:4"},
              Bar{"D", "D6 C6 B5 A5 F#5 A5 D6:4"},
          },
  };
}

// F major, 116 beats a minute: a bell melody over a soft pad.
MusicScore SunnyGusts() {
  // The single chord mark is enough because a pad is held for all sixteen steps. In the bass, 3
  // follows the chord of the bar, so it is a minor third in Dm and a major one in F. Claps replace
  // the snare except in the fills at bars 1, 9 and 17.
  return {
      .name = "SunnyGusts",
      .beatsPerMinute = 116,
      .lead = MusicScore::Lead::Bell,
      .chords = MusicScore::Chords::Pad,
      .bass = "R...5...O...5.3.",
      .chordSteps = "x...............",
      .kick = "x.......x.x.....",
      .snare = "....x.......x...",
      .hat = "x.o.x.o.x.o.x.oo",
      .clap = true,
      .bars =
          {
              Bar{"F", "", true, true},
              Bar{"F", "A5:4 C6:4 A5 G5 F5:4"},
              Bar{"C", "G5:4 E5:4 G5 A5 G5:4"},
              Bar{"Dm", "F5 A5 D6:4 C6 A5 F5:4"},
              Bar{"Bb", "D5 F5 Bb5:4 A5:4 G5:4"},
              Bar{"F", "A5 C6 F6:4 E6 C6 A5:4"},
              Bar{"C", "G5 C6 E6:4 D6 C6 G5:4"},
              Bar{"Dm", "F5 A5 D6:4 E6 F6 D6:4"},
              Bar{"Bb", "D6:4 C6:4 Bb5 A5 G5:4", true, true},
              Bar{"Bb", "F5 Bb5 D6:4 C6 Bb5 D6:4"},
              Bar{"C", "E5 G5 C6:4 Bb5 A5 G5:4"},
              Bar{"Am", "A5:4 E5 A5 C6:4 E6:4"},
              Bar{"Dm", "D6:4 C6 A5 F5:4 D5:4"},
              Bar{"Bb", "Bb5 D6 F6:4 D6 Bb5 F5:4"},
              Bar{"C", "C6 E6 G6:4 E6 D6 C6:4"},
              Bar{"F", "A5 C6 F6:4 C6 A5 F5:4"},
              Bar{"C", "G5 C6 E6 G6 E6:4 C6:4", true, true},
          },
  };
}

}  // namespace

// Built once, on first use, even when several threads ask at the same time. The list stays in
// place afterwards, so the rendering threads can keep references into it. Its order is the
// playlist's order, and GameSounds matches its pending clips to the scores by index.
const std::vector<MusicScore>& MusicScores::Ingame() {
  static const std::vector<MusicScore> scores{BreezyBranch(), BambooHop(), SunnyGusts()};
  return scores;
}

}  // namespace game
