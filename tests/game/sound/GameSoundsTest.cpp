/*
 * Checks the game's scores as text first and then as sound. The first tests parse the bars of the
 * in-game scores and some hand-written notes and chords, good and bad. The last one synthesizes
 * the whole set of clips and measures loudness, length, silence at the end and unique names. It
 * then uses that set as the reference for two other ways of making the tunes, without samples and
 * on a background thread, so the comparisons hold only if synthesis gives the same samples on each
 * run.
 */
#include "game/sound/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <thread>

#include "game/sound/MusicScores.h"
#include "platform/base/Exceptions.h"

namespace {

using game::MusicScore;

TEST(MusicScores, EveryBarFillsItsSixteenSteps) {
  for (const MusicScore& score : game::MusicScores::Ingame()) {
    for (const std::string_view steps : {score.bass, score.chordSteps, score.kick, score.snare, score.hat}) {
      EXPECT_EQ(steps.size(), 16u) << score.name;
    }
    for (const MusicScore::Bar& bar : score.bars) {
      // The result is dropped on purpose: a chord that can't be read throws, and that fails the
      // test.
      MusicScore::ParseChord(bar.chord);
      const auto notes = MusicScore::ParseMelody(bar.melody);
      // A bar may have no melody at all; back() on its empty list would be undefined.
      if (notes.empty()) continue;
      // Notes follow each other without gaps, so the end of the last one is the length of the bar.
      EXPECT_EQ(notes.back().step + notes.back().length, 16) << score.name << ": " << bar.melody;
    }
  }
}

TEST(MusicScores, NotesAndChordsAreRead) {
  // A note without a length lasts 2 steps and each note starts where the one before ends: 0,
  // 0+2=2, 2+3=5, 5+1=6. Keys are MIDI numbers, A4 being 69, and a rest has the key -1.
  const auto notes = MusicScore::ParseMelody("A4 C#5:3 r:1 Bb3:4");
  ASSERT_EQ(notes.size(), 4u);
  const int expected[][3] = {{0, 2, 69}, {2, 3, 73}, {5, 1, -1}, {6, 4, 58}};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(notes[i].step, expected[i][0]);
    EXPECT_EQ(notes[i].length, expected[i][1]);
    EXPECT_EQ(notes[i].key, expected[i][2]);
  }
  // A minor third lies 3 semitones above the root and the fifth 7: 66, 69, 73. The major chord
  // below has its third 4 above the root, 70+4=74.
  const MusicScore::Chord minor = MusicScore::ParseChord("F#m");
  EXPECT_EQ(minor.root, 66);
  EXPECT_EQ(minor.third, 69);
  EXPECT_EQ(minor.fifth, 73);
  EXPECT_EQ(MusicScore::ParseChord("Bb").third, 74);
  for (const char* note : {"H4", "C", "C#x", "C4:", "C4:0", "C4:x"}) {
    EXPECT_THROW(MusicScore::ParseMelody(note), platform::ArgumentException) << note;
  }
  for (const char* chord : {"", "Cmaj", "X"})
    EXPECT_THROW(MusicScore::ParseChord(chord), platform::ArgumentException) << chord;
}

// Loudness as a share of full scale: a constant 16384 gives 0.5. The sum is a double because the
// squares of a long clip would overflow an int. An empty span would give 0/0, so callers check for
// samples first.
double Rms(std::span<const std::int16_t> samples) {
  double sum = 0;
  for (const std::int16_t sample : samples) sum += static_cast<double>(sample) * sample;
  return std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
}

TEST(GameSounds, TunesAndEffectsAreAudibleBelowFullScaleAndEndInSilence) {
  const game::GameSounds sounds = game::GameSounds::Synthesize();
  ASSERT_GE(sounds.IngameMusic.size(), 3u);
  for (const auto& tune : sounds.IngameMusic) {
    EXPECT_GE(tune->Length(), 30.0f) << tune->Name();
    EXPECT_LE(tune->Length(), 60.0f) << tune->Name();
  }
  for (const auto* list : {&sounds.Swing, &sounds.Hit, &sounds.Fall, &sounds.ItemUnlocked})
    EXPECT_GE(list->size(), 2u) << "variants, so that repeats differ";
  std::set<std::string> names;
  const std::vector<platform::AudioClipRef> all = sounds.All();
  EXPECT_EQ(all.size(), sounds.IngameMusic.size() + sounds.Swing.size() + sounds.Hit.size() + sounds.Fall.size() +
                            sounds.ItemUnlocked.size() + 1)
      << "the new record's fanfare too";
  for (const auto& clip : all) {
    ASSERT_NE(clip, nullptr);
    names.insert(clip->Name());
    const std::span<const std::int16_t> samples = clip->Samples();
    ASSERT_FALSE(samples.empty()) << clip->Name();
    // The comparator takes ints, so the absolute value of -32768 still fits.
    const int peak = std::abs(
        *std::max_element(samples.begin(), samples.end(), [](int a, int b) { return std::abs(a) < std::abs(b); }));
    EXPECT_LT(peak, 30000) << clip->Name();
    EXPECT_GT(peak, 16000) << clip->Name();
    EXPECT_GT(Rms(samples), 0.05) << clip->Name();
    // The last 10 ms: nothing left ringing that would click when the clip is cut.
    for (std::size_t i = samples.size() - 441; i < samples.size(); ++i)
      ASSERT_LT(std::abs(samples[i]), 330) << clip->Name();
  }
  // The set drops duplicates, so a name used twice makes it smaller than the list.
  EXPECT_EQ(names.size(), all.size()) << "every clip has a name of its own";
  // Where nothing is heard the tunes keep their names and lengths but hold no samples.
  const game::GameSounds silent = game::GameSounds::SilentTunes();
  ASSERT_EQ(silent.IngameMusic.size(), sounds.IngameMusic.size());
  for (std::size_t i = 0; i < sounds.IngameMusic.size(); ++i) {
    EXPECT_EQ(silent.IngameMusic[i]->Name(), sounds.IngameMusic[i]->Name());
    EXPECT_EQ(silent.IngameMusic[i]->SampleCount(), sounds.IngameMusic[i]->SampleCount());
    EXPECT_TRUE(silent.IngameMusic[i]->Samples().empty());
  }
  EXPECT_EQ(silent.Hit.size(), sounds.Hit.size());
  // Made in the background, the tunes end up as they are made at once.
  std::jthread rendering;
  const game::GameSounds later = game::GameSounds::TunesLater(rendering);
  // The samples may be compared only after the thread has finished writing them.
  rendering.join();
  ASSERT_EQ(later.IngameMusic.size(), sounds.IngameMusic.size());
  for (std::size_t i = 0; i < sounds.IngameMusic.size(); ++i) {
    EXPECT_EQ(later.IngameMusic[i]->Name(), sounds.IngameMusic[i]->Name());
    EXPECT_TRUE(std::ranges::equal(later.IngameMusic[i]->Samples(), sounds.IngameMusic[i]->Samples()))
        << sounds.IngameMusic[i]->Name();
  }
  EXPECT_EQ(later.Swing.size(), sounds.Swing.size());
}

}  // namespace
