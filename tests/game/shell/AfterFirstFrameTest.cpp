/*
 * Checks when the game swaps its silent audio output for a real device. Follow is given a factory
 * and does not call it at once; the frames run by the loop decide when it is called. Both tests
 * then look at the type of the output now in the scene's context.
 */
#include "game/shell/AfterFirstFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "game/scene/AudioRig.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/core/Context.h"
#include "platform/core/GameLoop.h"
#include "platform/core/HeadlessBackend.h"
#include "platform/core/Scene.h"
#include "tests/support/LogCapture.h"

namespace {

// A stand-in for a device that nobody hears, so that no heard set is made.
class Device final : public platform::AudioOutput {
 public:
  bool Audible() const noexcept override { return false; }
  Voice Start(const VoiceStart&) override { return None; }
  void Stop(Voice) override {}
  bool IsPlaying(Voice) const override { return false; }
  float Position(Voice) const override { return 0; }
  void SetVolume(Voice, float) override {}
  void Advance(Voice, double) override {}
};

// Members are built in the order written: the audio rig needs the scene, and the loop needs both
// the scene and the backend.
struct AfterFirstFrameTest : testing::Test {
  platform::Scene scene;
  game::AudioPlayer& player = game::AudioRig::Build(scene);
  platform::HeadlessBackend backend;
  platform::GameLoop loop{scene, backend};
  int opens = 0;

  // Looked up anew at each call, because the output is replaced during the test and a kept
  // reference would still mean the old one.
  platform::AudioOutput& Output() { return scene.GetContext().Get<platform::Audio>().Output(); }
};

TEST_F(AfterFirstFrameTest, TheDeviceOpensOnceInTheFrameAfterTheFirst) {
  scene.System<game::AfterFirstFrame>().Follow(player, [this] {
    ++opens;
    return std::make_unique<Device>();
  });
  loop.RunFrame();
  EXPECT_EQ(opens, 0) << "nothing is opened before the first frame is shown";
  EXPECT_NE(dynamic_cast<platform::SilentAudioOutput*>(&Output()), nullptr);
  // Five more frames with a count of one show that the factory is not called again once the device
  // is open.
  loop.RunFrames(5);
  EXPECT_EQ(opens, 1);
  EXPECT_NE(dynamic_cast<Device*>(&Output()), nullptr);
}

TEST_F(AfterFirstFrameTest, NoDeviceLeavesTheSilentOutputWithOneWarning) {
  const gptest::LogCapture log;
  scene.System<game::AfterFirstFrame>().Follow(
      player, []() -> std::unique_ptr<platform::AudioOutput> { throw std::runtime_error("No audio device here."); });
  // Ten frames leave room for repeated attempts; the single warning below shows that a failure is
  // reported once.
  loop.RunFrames(10);
  EXPECT_NE(dynamic_cast<platform::SilentAudioOutput*>(&Output()), nullptr);
  EXPECT_EQ(log.Count(platform::LogType::Warning), 1);
  EXPECT_TRUE(log.Contains("No audio device here. The game runs without sound."));
}

}  // namespace
