/*
 * Steps an AudioPlayer frame by frame with silent clips of known length and reads its sources.
 * Music has one source: PlayMusic and PlayMusicNext are checked a frame after the call, StopMusic
 * fades the volume, and a watchdog moves the playlist on once a tune has ended. Effects take free
 * sources from the pool and, when the call allows it, the reserved one. The random source is set
 * on CRandom itself, so a test must call Draw before the frame that picks a tune.
 */
#include "game/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "common/runtime/CRandom.h"
#include "platform/audio/Audio.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using game::AudioPlayer;
using game::GameMusic;
using platform::AudioClip;
using platform::AudioSource;

// A player on the headless world (60 frames a second, silent audio that keeps time) with
// three pool sources and a reserved one. The random source draws `draw` every time.
class AudioPlayerTest : public testing::Test {
 protected:
  // Each group of four bytes is {draw, 0, 0, 0}, which is the number `draw` when read as a
  // little-endian 32-bit value. Draw(2) therefore makes the first tune tunes[2].
  void Draw(std::uint8_t draw) {
    common::CRandom::SetByteSource([draw](std::span<std::uint8_t> bytes) {
      for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = i % 4 == 0 ? draw : 0;
    });
  }

  // The construction scope stays open until the return, so the sources and the playlist are in
  // place before the object is released to the scene.
  AudioPlayer& Build(AudioPlayer::ClipList music) {
    const platform::Scene::ConstructionScope construction(world.scene);
    platform::GameObject& object = world.scene.CreateObject("Audio");
    AudioPlayer& made = object.AddComponent<AudioPlayer>();
    made.MusicAudioSource = object.AddComponent<AudioSource>();
    for (int i = 0; i < 3; ++i) made.EffectAudioSources.emplace_back(object.AddComponent<AudioSource>());
    made.EffectAudioSourceReserved = object.AddComponent<AudioSource>();
    made.IngameMusic = std::move(music);
    return made;
  }

  // Counts the pool only. The reserved source is checked by itself.
  int BusyPool() const {
    return static_cast<int>(std::count_if(player.EffectAudioSources.begin(), player.EffectAudioSources.end(),
                                          [](const auto& source) { return source->IsPlaying(); }));
  }
  AudioSource& Music() const { return *player.MusicAudioSource; }

  gptest::HeadlessWorld world;
  const AudioPlayer::ClipList tunes{AudioClip::Silence("One", 1), AudioClip::Silence("Two", 1),
                                    AudioClip::Silence("Three", 1)};
  // Members are initialised in the order of their declaration: the player needs the world and the
  // tunes above it. The comma expression sets the draw before the player exists, so the default
  // first tune is tunes[0].
  AudioPlayer& player = (Draw(0), Build(tunes));
  const platform::AudioClipRef ding = AudioClip::Silence("Ding", 1);
};

TEST_F(AudioPlayerTest, TheGameStartsARandomTuneAtOnceWhenTheVolumeIsSet) {
  Draw(2);
  world.Frames(1);
  EXPECT_EQ(AudioPlayer::Instance(world.scene).Get(), &player);
  EXPECT_EQ(Music().Clip(), nullptr);
  player.SetVolume(true);
  player.PlayMusic(GameMusic::Ingame);
  world.Frames(1);
  EXPECT_EQ(Music().Clip(), tunes[2]);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_EQ(Music().Volume(), 0.5f);
  // Exactly one frame has been played, and the volume is already full: a first start has no
  // fade-in.
  EXPECT_NEAR(Music().Time(), 1.0f / 60, 1e-4);
}

TEST_F(AudioPlayerTest, ThePlaylistMovesOnWithinTwoSecondsAndWrapsAround) {
  world.Frames(1);
  player.SetVolume(true);
  player.PlayMusic(GameMusic::Ingame);
  // The tune lasts 1 s, so it has ended by 1.5 s, and the source stays silent until the watchdog
  // looks at 2 s. The next check is at 2.1 s.
  world.Seconds(1.5);
  EXPECT_FALSE(Music().IsPlaying());
  EXPECT_EQ(Music().Clip(), tunes[0]);
  world.Seconds(0.6);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_EQ(Music().Clip(), tunes[1]);

  // The next tune is found from the clip now on the source: after the last comes the first, and a
  // clip that is not in the playlist also leads to the first.
  Music().SetClip(tunes[2]);
  player.PlayMusicNext(GameMusic::Ingame);
  world.Frames(1);
  EXPECT_EQ(Music().Clip(), tunes[0]);
  Music().SetClip(AudioClip::Silence("Elsewhere", 1));
  player.PlayMusicNext(GameMusic::Ingame);
  world.Frames(1);
  EXPECT_EQ(Music().Clip(), tunes[0]);
  EXPECT_EQ(Music().Time(), 1.0f / 60);
}

TEST_F(AudioPlayerTest, FadesRunPerFrameAndTheFadedOutTuneResumesWhereItWas) {
  // At 30 s each, no tune ends during the test, so each change of clip comes from the calls and
  // not from the watchdog.
  const AudioPlayer::ClipList longTunes{AudioClip::Silence("Long", 30), AudioClip::Silence("Longer", 30)};
  player.IngameMusic = longTunes;
  world.Frames(1);
  player.SetVolume(true);
  player.PlayMusic(GameMusic::Ingame);
  world.Frames(60);
  player.StopMusic();
  // A fade takes ten frames: after nine the volume is still above zero, and the tenth brings it to
  // exactly zero.
  world.Frames(9);
  EXPECT_GT(Music().Volume(), 0.0f);
  world.Frames(1);
  EXPECT_EQ(Music().Volume(), 0.0f);
  EXPECT_TRUE(Music().IsPlaying());
  const float stoppedAt = Music().Time();

  // Faded out, the tune plays on silently; PlayMusic only fades it back in.
  player.PlayMusic(GameMusic::Ingame);
  world.Frames(9);
  EXPECT_LT(Music().Volume(), 0.5f);
  world.Frames(1);
  EXPECT_EQ(Music().Volume(), 0.5f);
  EXPECT_NEAR(Music().Time(), stoppedAt + 10.0f / 60, 1e-3);

  // Once another clip took the source, PlayMusic resumes the recorded tune at its place.
  player.StopMusic();
  world.Frames(10);
  const float recorded = Music().Time();
  Music().SetClip(AudioClip::Silence("Jingle", 5));
  player.PlayMusic(GameMusic::Ingame);
  world.Frames(1);
  EXPECT_EQ(Music().Clip(), longTunes[0]);
  // The place was recorded in the last fade frame, before that frame moved the tune on.
  EXPECT_NEAR(Music().Time(), recorded, 1e-3);
}

// The audio plays on while the time scale is 0, so the 1 s tune ends, but the watchdog waits for
// game time and leaves the source silent. The fade counts frames and finishes in ten as usual. The
// faded-out playlist still moves on once game time runs again.
TEST_F(AudioPlayerTest, APauseHoldsTheWatchdogButNotTheFades) {
  world.Frames(1);
  player.SetVolume(true);
  player.PlayMusic(GameMusic::Ingame);
  world.Frames(1);
  world.scene.Clock().SetTimeScale(0);
  world.Seconds(5);
  EXPECT_FALSE(Music().IsPlaying());
  EXPECT_EQ(Music().Clip(), tunes[0]);
  player.StopMusic();
  world.Frames(10);
  EXPECT_EQ(Music().Volume(), 0.0f);
  world.scene.Clock().SetTimeScale(1);
  world.Seconds(2.1);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_EQ(Music().Clip(), tunes[1]);
}

TEST_F(AudioPlayerTest, MutingLeavesEverythingPlaying) {
  world.Frames(1);
  player.SetVolume(false);
  player.PlayMusic(GameMusic::Ingame);
  player.PlayEffect(ding, 1, false, false);
  world.Frames(1);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_TRUE(Music().Mute());
  EXPECT_TRUE(player.EffectAudioSources[0]->Mute());
  EXPECT_TRUE(player.EffectAudioSourceReserved->Mute());
  EXPECT_EQ(BusyPool(), 1);
  // A wrong volume set by hand, to show that switching the sound on writes the volumes again as
  // well as clearing the mute.
  Music().SetVolume(0.1f);
  player.SetVolume(true);
  EXPECT_FALSE(Music().Mute());
  EXPECT_FALSE(player.EffectAudioSources[2]->Mute());
  EXPECT_EQ(Music().Volume(), 0.5f);
  EXPECT_EQ(player.EffectAudioSources[1]->Volume(), 1.0f);
}

TEST_F(AudioPlayerTest, AClipStartsAtMostOnceAFrameByName) {
  world.Frames(1);
  player.PlayEffect(ding, 1, false, false);
  player.PlayEffect(ding, 1, false, false);
  // A different clip object with the same name is refused too: the name is what counts within a
  // frame.
  player.PlayEffect(AudioClip::Silence("Ding", 1), 1, false, false);
  EXPECT_EQ(BusyPool(), 1);
  player.PlayEffect(AudioClip::Silence("Dong", 1), 1, false, false);
  EXPECT_EQ(BusyPool(), 2);
  world.Frames(1);
  // A new frame lets "Ding" start again while its first copy still plays, so it takes the third
  // source. The source is not set to loop, despite the method's name.
  player.PlayEffectLoop(ding, 1.5f);
  EXPECT_EQ(BusyPool(), 3);
  EXPECT_EQ(player.EffectAudioSources[2]->Pitch(), 1.5f);
  EXPECT_FALSE(player.EffectAudioSources[2]->Loop());

  // Stops both sources that play "Ding", the one started as a plain effect included, and clears
  // their clip. "Dong" plays on.
  player.StopEffectLoop(ding);
  EXPECT_EQ(BusyPool(), 1);
  EXPECT_EQ(player.EffectAudioSources[0]->Clip(), nullptr);
  EXPECT_EQ(player.EffectAudioSources[1]->Clip()->Name(), "Dong");
}

TEST_F(AudioPlayerTest, ABusyPoolFallsBackToTheReservedSourceOnlyWhenAsked) {
  world.Frames(1);
  for (const char* name : {"A", "B", "C"}) player.PlayEffect(AudioClip::Silence(name, 1), 1, false, false);
  ASSERT_EQ(BusyPool(), 3);
  player.PlayEffect(AudioPlayer::ClipList{ding}, true);
  EXPECT_FALSE(player.EffectAudioSourceReserved->IsPlaying());
  // Dropped, so not recorded: the same clip may still go to the reserved source this frame.
  player.PlayEffect(ding, 1, true, false);
  EXPECT_TRUE(player.EffectAudioSourceReserved->IsPlaying());
  // The reserved source plays the effect without holding it as its clip.
  EXPECT_EQ(player.EffectAudioSourceReserved->Clip(), nullptr);
  world.Frames(1);
  const platform::AudioClipRef dong = AudioClip::Silence("Dong", 1);
  // The reserved source is still busy with the first effect, so this one must be dropped. 60
  // frames after the first began, its 1 s is over. Had "Dong" been started a frame later, the
  // source would still be playing.
  player.PlayEffect(dong, 1, true, false);
  world.Frames(59);
  EXPECT_FALSE(player.EffectAudioSourceReserved->IsPlaying());
  player.PlayEffect(AudioPlayer::ClipList{}, true);
  EXPECT_EQ(BusyPool(), 0);
}

TEST(AudioPlayer, AnEmptyPlaylistIsReportedAtStartUpAndEffectsStillPlay) {
  // Declared before the world, so that it already captures when the player starts and reports the
  // missing music.
  gptest::LogCapture log;
  gptest::HeadlessWorld world;
  AudioPlayer* player;
  {
    const platform::Scene::ConstructionScope construction(world.scene);
    platform::GameObject& object = world.scene.CreateObject("Audio");
    player = &object.AddComponent<AudioPlayer>();
    player->MusicAudioSource = object.AddComponent<AudioSource>();
    player->EffectAudioSources.emplace_back(object.AddComponent<AudioSource>());
    player->EffectAudioSourceReserved = object.AddComponent<AudioSource>();
  }
  world.Frames(1);
  EXPECT_TRUE(log.Contains("InvalidOperationException: The audio player has no in-game music"));
  player->SetVolume(true);
  player->PlayMusic(GameMusic::Ingame);
  player->PlayEffect(AudioPlayer::ClipList{AudioClip::Silence("Ding", 1)}, false);
  world.Seconds(3);
  EXPECT_EQ(player->MusicAudioSource->Clip(), nullptr);
  // Still one exception after 3 s: neither PlayMusic nor the watchdog reports the empty playlist
  // again.
  EXPECT_EQ(log.Count(platform::LogType::Exception), 1);
}

}  // namespace
