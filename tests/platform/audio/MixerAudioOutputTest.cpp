/*
 * Runs MixerAudioOutput on a dummy device and checks voice ids, counts and positions. SetUp opens
 * the device afresh for each test and skips the test when that fails, so the bodies can use the
 * mixer without a null check. The device consumes samples on its own clock, so positions are
 * checked as ranges.
 */
#include "platform/audio/MixerAudioOutput.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/base/Exceptions.h"

namespace {

using platform::AudioClip;
using platform::AudioOutput;

// SDL's dummy driver: a real mixer that plays to nowhere, in real time. The clips are long
// enough never to end while a test runs.
class MixerAudioOutputTest : public testing::Test {
 protected:
  void SetUp() override {
    try {
      mixer = std::make_unique<platform::MixerAudioOutput>("dummy");
    } catch (const platform::IOException& error) {
      GTEST_SKIP() << error.what();
    }
  }

  std::unique_ptr<platform::MixerAudioOutput> mixer;
  const platform::AudioClipRef tune = AudioClip::Silence("Tune", 30.0f);
};

TEST_F(MixerAudioOutputTest, VoicesPlayUntilStopped) {
  std::vector<AudioOutput::Voice> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(mixer->Start({tune, 0, 0.5f, 1, false}));
  EXPECT_EQ(mixer->SoundingVoices(), 40u);
  for (const AudioOutput::Voice voice : voices) EXPECT_TRUE(mixer->IsPlaying(voice));
  mixer->Stop(voices[3]);
  EXPECT_FALSE(mixer->IsPlaying(voices[3]));
  const AudioOutput::Voice reused = mixer->Start({tune, 0, 1, 1, false});
  // Forty voices sound again, yet the new one gets an id of its own, so the stale id can't reach
  // it.
  EXPECT_NE(reused, voices[3]);
  EXPECT_TRUE(mixer->IsPlaying(reused));
  EXPECT_FALSE(mixer->IsPlaying(voices[3]));
  EXPECT_EQ(mixer->SoundingVoices(), 40u);
}

TEST_F(MixerAudioOutputTest, PositionsStartWhereAsked) {
  const AudioOutput::Voice later = mixer->Start({tune, 12.0f, 1, 1, true});
  const AudioOutput::Voice faster = mixer->Start({tune, 3.0f, 1, 2.0f, false});
  mixer->Advance(later, 1.0 / 60);
  EXPECT_TRUE(mixer->IsPlaying(later));
  EXPECT_TRUE(mixer->IsPlaying(faster));
  EXPECT_GE(mixer->Position(later), 12.0f);
  // Time passes between Start and this query; the 5 s margin leaves room for a slow machine.
  EXPECT_LT(mixer->Position(later), 17.0f);
  EXPECT_GE(mixer->Position(faster), 3.0f);
  EXPECT_EQ(mixer->Position(AudioOutput::None), 0.0f);
}

TEST_F(MixerAudioOutputTest, AVoiceNeedsAClip) {
  EXPECT_THROW(mixer->Start({nullptr}), platform::ArgumentNullException);
}

}  // namespace
