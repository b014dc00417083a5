#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/SceneSystem.h"

namespace platform {

class Context;
class Scene;

// The answers of the service clients, run on the main thread in a frame after the one that
// asked, as an online service's answers would arrive. Each scene keeps its own: they run in
// its UI phase, in the order they were posted, and go with the scene when it goes.
class ServiceAnswers final : public SceneSystem {
 public:
  explicit ServiceAnswers(Scene& scene) : _scene(scene) {}

  // Posts `answer` to the current scene of `context`; with no scene at all it runs at once.
  static void Later(Context& context, std::function<void()> answer);

  void Post(std::function<void()> answer);
  std::size_t PendingCount() const noexcept { return _pending.size(); }

  void LateFrame(float unscaledDeltaSeconds) override;

 private:
  struct Pending {
    std::int64_t postedInFrame;
    std::function<void()> answer;
  };

  Scene& _scene;
  std::vector<Pending> _pending;
};

}  // namespace platform
