#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/SceneSystem.h"

namespace platform {

class AudioSource;
class Scene;

// Moves the scene's audio sources on once per frame, in real time: sound goes on while the
// game's time scale is 0.
class AudioSystem final : public SceneSystem {
 public:
  explicit AudioSystem(Scene&) {}

  void Add(AudioSource& source);
  void LateFrame(float unscaledDeltaSeconds) override;

 private:
  std::vector<Ref<AudioSource>> _sources;
};

}  // namespace platform
