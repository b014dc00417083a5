/*
 * Turns a score into one mixed clip. A TuneWriter lives for a single render: it walks the bars,
 * converts steps to seconds and adds each sound to one buffer, drum hits coming from the kit and
 * pitched notes from a cache. Making the clip comes last because it scales the whole mix to its
 * peak, so the gains here matter only relative to each other.
 */
#include "game/sound/MusicSynth.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "game/sound/Instruments.h"
#include "game/sound/MixBuffer.h"

namespace game {
namespace {

// The closing bar's notes ring this long past its end.
constexpr double TailSeconds = 1.0;

// Lead stands for whichever instrument the score names; that is unambiguous in the note cache
// because each writer has its own.
enum class Voice { Lead, Bass, Stab, Pad };

// Mixes the score bar by bar. Notes of the same voice, key and length sound the same
// wherever they fall, so each is rendered once and mixed in as often as it is played.
class TuneWriter {
 public:
  TuneWriter(const MusicScore& score, const DrumKit& drums)
      : _score(score), _drums(drums), _mix(MusicSynth::Length(score)), _step(score.StepSeconds()) {}

  // Call once per writer: a second call would add every note to the mix again.
  platform::AudioClipRef Write() {
    for (std::size_t bar = 0; bar < _score.bars.size(); ++bar) WriteBar(bar);
    WriteClosingBar();
    return _mix.ToClip(std::string(_score.name), MusicSynth::Peak);
  }

 private:
  // Multiplied out rather than summed bar by bar, so rounding does not build up: at 120 beats a
  // minute a step is 0.125 s and bar index 3 starts at 6 s.
  double BarStart(std::size_t bar) const { return static_cast<double>(bar) * 16 * _step; }

  void WriteBar(std::size_t index) {
    const MusicScore::Bar& bar = _score.bars[index];
    const double start = BarStart(index);
    const MusicScore::Chord chord = MusicScore::ParseChord(bar.chord);
    if (bar.drums) WriteDrums(start, bar.fill);
    WriteBass(start, chord);
    WriteChords(start, chord);
    for (const MusicScore::Note& note : MusicScore::ParseMelody(bar.melody)) {
      if (note.key >= 0) Play(Voice::Lead, start + note.step * _step, note.length * _step, note.key, 0.28f);
    }
  }

  void WriteClosingBar() {
    const double start = BarStart(_score.bars.size());
    // Needs at least one bar. For a C chord the root is key 60, the bass 36 and the lead 72.
    const MusicScore::Chord chord = MusicScore::ParseChord(_score.bars.front().chord);
    _mix.Add(_drums.Kick(), start, 0.45f);
    _mix.Add(_drums.Crash(), start, 0.3f);
    Play(Voice::Bass, start, 8 * _step, chord.root - 24, 0.32f);
    for (const int key : {chord.root, chord.third, chord.fifth}) {
      Play(Voice::Stab, start, 8 * _step, key, 0.075f);
      Play(Voice::Pad, start, 12 * _step, key, 0.06f);
    }
    Play(Voice::Lead, start, 8 * _step, chord.root + 12, 0.25f);
  }

  void WriteDrums(double start, bool fill) {
    // Pattern strings are indexed without a bounds check, here and for bass and chords, so each
    // must hold 16 characters.
    for (int step = 0; step < 16; ++step) {
      const double at = start + step * _step;
      if (_score.kick[step] == 'x') _mix.Add(_drums.Kick(), at, 0.45f);
      // A fill hits steps 8, 10 and 12 to 15, its gain growing from 0.36 to 0.5.
      const bool snare = fill ? step >= 8 && (step % 2 == 0 || step >= 12) : _score.snare[step] == 'x';
      if (snare) {
        const float gain = fill ? 0.2f + 0.02f * step : 0.35f;
        _mix.Add(_score.clap && !fill ? _drums.Clap() : _drums.Snare(), at, gain);
      }
      if (_score.hat[step] == 'x') _mix.Add(_drums.Hat(), at, 0.16f);
      if (_score.hat[step] == 'o') _mix.Add(_drums.Hat(), at, 0.08f);
    }
  }

  void WriteBass(double start, const MusicScore::Chord& chord) {
    for (int step = 0; step < 16; ++step) {
      const char mark = _score.bass[step];
      if (mark == '.') continue;
      // A bass note lasts through the dots after it, three steps at most and not past the bar:
      // `R.5` gives R two steps, `R....` three.
      int length = 1;
      while (step + length < 16 && _score.bass[step + length] == '.' && length < 3) ++length;
      const int key = mark == '3'   ? chord.third
                      : mark == '5' ? chord.fifth
                      : mark == 'O' ? chord.root + 12
                                    : chord.root;
      Play(Voice::Bass, start + step * _step, length * _step * 0.85, key - 24, 0.32f);
    }
  }

  void WriteChords(double start, const MusicScore::Chord& chord) {
    for (int step = 0; step < 16; ++step) {
      if (_score.chordSteps[step] != 'x') continue;
      for (const int key : {chord.root, chord.third, chord.fifth}) {
        if (_score.chords == MusicScore::Chords::Pad) {
          Play(Voice::Pad, start + step * _step, 16 * _step, key, 0.06f);
        } else {
          Play(Voice::Stab, start + step * _step, _step * 1.2, key, 0.075f);
        }
      }
    }
  }

  // Voice, key and length in samples.
  using NoteKey = std::tuple<Voice, int, long>;

  void Play(Voice voice, double start, double seconds, int key, float gain) {
    // Rounding to whole samples lets lengths that differ by floating-point error share a
    // rendering. Gain and start stay out of the key, as they are applied while mixing.
    const NoteKey noteKey{voice, key, static_cast<long>(std::lround(seconds * MixBuffer::SampleRate))};
    auto cached = _notes.find(noteKey);
    if (cached == _notes.end())
      cached = _notes.emplace(noteKey, Render(voice, seconds, MusicScore::Frequency(key))).first;
    _mix.Add(cached->second, start, gain);
  }

  std::vector<float> Render(Voice voice, double seconds, double hertz) const {
    switch (voice) {
      case Voice::Bass:
        return Instruments::Bass(seconds, hertz);
      case Voice::Stab:
        return Instruments::Stab(seconds, hertz);
      case Voice::Pad:
        return Instruments::Pad(seconds, hertz);
      default:
        break;
    }
    switch (_score.lead) {
      case MusicScore::Lead::Pulse:
        return Instruments::PulseLead(seconds, hertz);
      case MusicScore::Lead::Marimba:
        return Instruments::Marimba(seconds, hertz);
      default:
        return Instruments::Bell(seconds, hertz);
    }
  }

  const MusicScore& _score;
  const DrumKit& _drums;
  MixBuffer _mix;
  double _step;
  std::map<NoteKey, std::vector<float>> _notes;
};

}  // namespace

platform::AudioClipRef MusicSynth::Render(const MusicScore& score, const DrumKit& drums) {
  return TuneWriter(score, drums).Write();
}

double MusicSynth::Length(const MusicScore& score) {
  // The extra bar is the closing one: eight bars at 120 beats a minute give 9 * 2 + 1 = 19 s. The
  // mix buffer and the silent clips of GameSounds are both sized from this.
  return static_cast<double>(score.bars.size() + 1) * 16 * score.StepSeconds() + TailSeconds;
}

}  // namespace game
