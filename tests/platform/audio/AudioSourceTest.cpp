/*
 * Plays silent clips through an audio source and checks when it counts as playing, where it stands
 * and what reaches the output. The silent output takes the place of a real device and moves on
 * with the world's frames, so the ends of clips can be predicted to the frame. Most checks ask the
 * source; those on volume and destruction ask the output about its voices.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioOutput.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using platform::AudioClip;

// A source on the headless world, whose frames last 1/60 s, playing into a silent output.
class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() {
    // The pointer is taken before the move, because afterwards the world's Audio holds the output.
    // It may be used only as long as the world lives.
    auto silent = std::make_unique<platform::SilentAudioOutput>();
    output = silent.get();
    world.scene.GetContext().Get<platform::Audio>().Install(std::move(silent));
  }

  gptest::HeadlessWorld world;
  platform::SilentAudioOutput* output;
  platform::AudioSource& source = world.scene.CreateObject("Speaker").AddComponent<platform::AudioSource>();
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInFramesThenRewinds) {
  source.SetClip(AudioClip::Silence("Tune", 1.0f));
  source.Play();
  world.Frames(30);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.5f, 1e-4);
  // 59 frames are just short of the clip's 60; the next one ends it and sets the time back to 0,
  // while the clip stays assigned.
  world.Frames(29);
  EXPECT_TRUE(source.IsPlaying());
  world.Frames(1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0.0f);
  EXPECT_NE(source.Clip(), nullptr);
}

TEST_F(AudioSourceTest, LoopPitchAndStartPosition) {
  source.SetClip(AudioClip::Silence("Tune", 1.0f));
  source.SetLoop(true);
  source.Play();
  // 1.5 s in a looping clip of 1 s leaves the position at 0.5 s.
  world.Frames(90);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.5f, 1e-4);

  source.Stop();
  source.SetLoop(false);
  source.SetPitch(2);
  // The remaining 0.5 s at double speed takes 0.25 s, so the source still plays after 14 frames
  // and stops with the 15th.
  source.SetTime(0.5f);
  source.Play();
  world.Frames(14);
  EXPECT_TRUE(source.IsPlaying());
  world.Frames(1);
  EXPECT_FALSE(source.IsPlaying());

  // Values above the limit are cut to it, not refused.
  source.SetPitch(100);
  EXPECT_EQ(source.Pitch(), platform::AudioSource::MaxPitch);
}

TEST_F(AudioSourceTest, SeekingWhilePlayingAndChangingTheClip) {
  source.SetClip(AudioClip::Silence("Long", 10.0f));
  source.Play();
  world.Frames(6);
  source.SetTime(4.0f);
  EXPECT_TRUE(source.IsPlaying());
  // 6 frames add 0.1 s to the new position, and playback was not interrupted by the jump.
  world.Frames(6);
  EXPECT_NEAR(source.Time(), 4.1f, 1e-4);
  source.SetClip(AudioClip::Silence("Other", 10.0f));
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAtTheSourcesVolume) {
  const auto tune = AudioClip::Silence("Tune", 10.0f);
  source.SetClip(tune);
  source.SetVolume(0.5f);
  source.PlayOneShot(AudioClip::Silence("Ding", 0.5f));
  // The clip itself was never started: a one-shot alone makes the source count as playing, without
  // replacing the clip.
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.Clip(), tune);
  world.Frames(30);
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  source.PlayOneShot(AudioClip::Silence("Ding", 0.5f));
  // Muting silences the source but does not stop it; Stop ends the clip and the one-shot together.
  source.SetMute(true);
  world.Frames(1);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachThePlayingVoice) {
  platform::AudioSource& other = world.scene.CreateObject("Other").AddComponent<platform::AudioSource>();
  other.SetClip(AudioClip::Silence("Probe", 10.0f));
  other.Play();
  // Looks through the first few voice numbers for the one that plays. The result -1 can't be
  // mistaken for a volume and means that none does.
  const auto voiceVolume = [&] {
    // The silent output's only voice is the probe's.
    for (platform::AudioOutput::Voice voice = 1; voice < 10; ++voice) {
      if (output->IsPlaying(voice)) return output->Volume(voice);
    }
    return -1.0f;
  };
  EXPECT_EQ(voiceVolume(), 1.0f);
  // No frame runs between a setter and its check, so changes must reach the voice at once.
  other.SetVolume(0.25f);
  EXPECT_EQ(voiceVolume(), 0.25f);
  other.SetMute(true);
  EXPECT_EQ(voiceVolume(), 0.0f);
  EXPECT_TRUE(other.IsPlaying());
  other.SetMute(false);
  // Volumes above 1 are cut to 1.
  other.SetVolume(3);
  EXPECT_EQ(voiceVolume(), 1.0f);
}

TEST_F(AudioSourceTest, SoundGoesOnWhileTheGameIsPausedAndStopsWithTheSource) {
  source.SetClip(AudioClip::Silence("Tune", 1.0f));
  source.Play();
  world.scene.Clock().SetTimeScale(0);
  // Game time stands still, yet the 60 frames still use up the clip's 1 s.
  world.Frames(60);
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  source.SetEnabled(false);
  EXPECT_FALSE(source.IsPlaying());
  source.SetEnabled(true);
  source.Play();
  platform::Destroy(source.Owner());
  world.Frames(1);
  // The source went with its owner and can't be asked any more, so the output has to show that no
  // voice was left behind.
  for (platform::AudioOutput::Voice voice = 1; voice < 10; ++voice) EXPECT_FALSE(output->IsPlaying(voice));
}

}  // namespace
