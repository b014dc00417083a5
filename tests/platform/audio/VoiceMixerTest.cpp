/*
 * Feeds short clips with known samples to a VoiceMixer and compares the mixed output number for
 * number. No device or clock is involved: Mix moves the voices on by as many output samples as the
 * buffer holds, so a test places a voice exactly by the counts it passes to Mixed. The checks
 * cover resampling, summing, the end of voices, clips without samples and the voice limit.
 */
#include "platform/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Exceptions.h"

namespace {

using platform::AudioClip;
using platform::AudioOutput;
using platform::VoiceMixer;

// One sample lasts 10 ms at this rate, so 0.05 s is index 5 of a clip.
constexpr int Rate = 100;

// 100, 200, 300 ... at the mixer's rate: each mixed sample shows where in the clip a voice is.
platform::AudioClipRef Ramp(int count, int rate = Rate) {
  std::vector<std::int16_t> samples;
  for (int i = 0; i < count; ++i) samples.push_back(static_cast<std::int16_t>((i + 1) * 100));
  return std::make_shared<const AudioClip>("Ramp", std::move(samples), rate);
}

std::vector<std::int16_t> Mixed(VoiceMixer& mixer, std::size_t count) {
  // Starts at -1, so a sample that Mix leaves unwritten can't pass for silence.
  std::vector<std::int16_t> out(count, -1);
  mixer.Mix(out);
  return out;
}

TEST(VoiceMixer, ReadsEachClipFromItsPositionAtItsPitchAndVolume) {
  // The step per output sample is pitch times clip rate over mixer rate, and a position between
  // two samples blends them. Looping from index 3 at pitch 0.5 visits 3, 3.5, 0 and 0.5: 400, (400
  // + 100) / 2 = 250, 100, 150. Without the loop the neighbour after the last sample counts as 0,
  // so 3.5 gives 200 and the voice is over.
  const struct {
    const char* what;
    int samples, rate;
    float position, volume, pitch;
    bool loop;
    std::vector<std::int16_t> expected;
  } cases[] = {
      {"as recorded", 8, Rate, 0, 1, 1, false, {100, 200, 300, 400}},
      {"from 0.05 s on, to the end", 8, Rate, 0.05f, 1, 1, false, {600, 700, 800, 0}},
      {"half as loud", 8, Rate, 0, 0.5f, 1, false, {50, 100, 150, 200}},
      {"an octave up", 8, Rate, 0, 1, 2, false, {100, 300, 500, 700}},
      {"an octave down, between samples", 8, Rate, 0, 1, 0.5f, false, {100, 150, 200, 250}},
      {"recorded at twice the rate", 8, 2 * Rate, 0, 1, 1, false, {100, 300, 500, 700}},
      {"looping past the end", 4, Rate, 0.02f, 1, 1, true, {300, 400, 100, 200}},
      {"looping, between the last sample and the first", 4, Rate, 0.03f, 1, 0.5f, true, {400, 250, 100, 150}},
      {"fading out after the last sample", 4, Rate, 0.03f, 1, 0.5f, false, {400, 200, 0, 0}},
      {"louder than allowed: full volume", 8, Rate, 0, 3, 1, false, {100, 200, 300, 400}},
  };
  for (const auto& c : cases) {
    VoiceMixer mixer(Rate);
    mixer.Start({Ramp(c.samples, c.rate), c.position, c.volume, c.pitch, c.loop});
    EXPECT_EQ(Mixed(mixer, 4), c.expected) << c.what;
  }
}

TEST(VoiceMixer, SumsVoicesAndClipsTheSumToTheSampleRange) {
  const auto level = [](std::int16_t value) {
    return std::make_shared<const AudioClip>("Level", std::vector<std::int16_t>(4, value), Rate);
  };
  VoiceMixer mixer(Rate);
  mixer.Start({Ramp(4), 0, 1, 1, false});
  mixer.Start({Ramp(4), 0, 1, 1, false});
  mixer.Start({level(-150), 0, 1, 1, false});
  // The first sample is 100 + 100 - 150 = 50, the last 400 + 400 - 150 = 650.
  EXPECT_EQ(Mixed(mixer, 4), (std::vector<std::int16_t>{50, 250, 450, 650}));
  // Two voices add up to 60000 or -60000, which would wrap round in 16 bits if the sum weren't
  // clamped.
  for (const std::int16_t value : {30000, -30000}) {
    VoiceMixer loud(Rate);
    loud.Start({level(value), 0, 1, 1, false});
    loud.Start({level(value), 0, 1, 1, false});
    EXPECT_EQ(Mixed(loud, 1), (std::vector<std::int16_t>{value > 0 ? std::int16_t{32767} : std::int16_t{-32768}}));
  }
}

TEST(VoiceMixer, AVoiceEndsAfterItsClipUnlessItLoopsAndItsIdIsNeverReused) {
  VoiceMixer mixer(Rate);
  const AudioOutput::Voice once = mixer.Start({Ramp(4), 0, 1, 1, false});
  const AudioOutput::Voice looping = mixer.Start({Ramp(4), 0, 1, 1, true});
  Mixed(mixer, 3);
  EXPECT_TRUE(mixer.IsPlaying(once));
  EXPECT_FLOAT_EQ(mixer.Position(once), 0.03f);
  // The fourth sample ends one voice and brings the other back to its start, so both positions
  // read 0 and only IsPlaying tells them apart.
  Mixed(mixer, 1);
  EXPECT_FALSE(mixer.IsPlaying(once));
  EXPECT_EQ(mixer.Position(once), 0.0f);
  EXPECT_TRUE(mixer.IsPlaying(looping));
  EXPECT_FLOAT_EQ(mixer.Position(looping), 0.0f);
  EXPECT_EQ(mixer.SoundingVoices(), 1u);
  mixer.Advance(once, 0.1);
  mixer.Stop(looping);
  EXPECT_FALSE(mixer.IsPlaying(looping));
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<std::int16_t>{0, 0}));
  const AudioOutput::Voice next = mixer.Start({Ramp(4), 0, 1, 1, false});
  EXPECT_GT(next, looping);
  EXPECT_FALSE(mixer.IsPlaying(once));
}

TEST(VoiceMixer, ASilentClipHoldingNoSamplesPlaysSilenceForItsLength) {
  const platform::AudioClipRef silence = AudioClip::Silence("Silence", 0.04f);
  ASSERT_TRUE(silence->Samples().empty());
  // 0.04 s at 44100 samples a second.
  ASSERT_EQ(silence->SampleCount(), 1764u);
  VoiceMixer mixer(AudioClip::DefaultSampleRate);
  const AudioOutput::Voice once = mixer.Start({silence, 0, 1, 1, false});
  const AudioOutput::Voice looping = mixer.Start({silence, 0.03f, 1, 1, true});
  mixer.Start({Ramp(2, AudioClip::DefaultSampleRate), 0, 1, 1, false});
  EXPECT_EQ(Mixed(mixer, 3), (std::vector<std::int16_t>{100, 200, 0}));
  // With the 3 samples before, 1763 of 1764 are played and one is left.
  Mixed(mixer, 1760);
  EXPECT_TRUE(mixer.IsPlaying(once));
  Mixed(mixer, 1);
  EXPECT_FALSE(mixer.IsPlaying(once));
  EXPECT_TRUE(mixer.IsPlaying(looping));
  EXPECT_EQ(Mixed(mixer, 4), (std::vector<std::int16_t>(4, 0)));
}

TEST(VoiceMixer, APendingClipPlaysSilenceUntilItIsFilledThenItsSamples) {
  const std::shared_ptr<AudioClip> pending = AudioClip::Pending("Later", 8);
  VoiceMixer mixer(AudioClip::DefaultSampleRate);
  const AudioOutput::Voice voice = mixer.Start({pending, 0, 1, 1, false});
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<std::int16_t>{0, 0}));
  // A fill of the wrong length is refused and leaves the clip pending, as the next one succeeds.
  EXPECT_THROW(pending->Fill({1, 2, 3}), platform::ArgumentException);
  pending->Fill({100, 200, 300, 400, 500, 600, 700, 800});
  // The voice moved on by two samples while the clip was pending, so the third is heard first.
  EXPECT_EQ(Mixed(mixer, 3), (std::vector<std::int16_t>{300, 400, 500}));
  EXPECT_TRUE(mixer.IsPlaying(voice));
  EXPECT_THROW(pending->Fill({1, 2, 3, 4, 5, 6, 7, 8}), platform::InvalidOperationException);
  EXPECT_EQ(pending->Samples()[0], 100);
}

TEST(VoiceMixer, VolumeChangesApplyToWhatFollows) {
  VoiceMixer mixer(Rate);
  const AudioOutput::Voice voice = mixer.Start({Ramp(8), 0, 1, 1, false});
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<std::int16_t>{100, 200}));
  mixer.SetVolume(voice, 0);
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<std::int16_t>{0, 0}));
  EXPECT_TRUE(mixer.IsPlaying(voice)) << "a muted voice plays on";
  // The muted voice passed 300 and 400 unheard; 500 and 600 come out at half.
  mixer.SetVolume(voice, 0.5f);
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<std::int16_t>{250, 300}));
}

TEST(VoiceMixer, StartsNoMoreVoicesThanItMixesAndNoneWithoutAClip) {
  VoiceMixer mixer(Rate);
  for (std::size_t i = 0; i < VoiceMixer::MostVoices; ++i) {
    ASSERT_NE(mixer.Start({Ramp(2), 0, 1, 1, false}), AudioOutput::None);
  }
  // A full mixer returns None rather than throwing.
  EXPECT_EQ(mixer.Start({Ramp(2), 0, 1, 1, false}), AudioOutput::None);
  Mixed(mixer, 2);
  EXPECT_NE(mixer.Start({Ramp(2), 0, 1, 1, false}), AudioOutput::None) << "ended voices make room";
  EXPECT_THROW(mixer.Start({nullptr}), platform::ArgumentNullException);
}

}  // namespace
