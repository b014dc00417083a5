#pragma once

#include <future>
#include <utility>

#include "platform/core/SceneSystem.h"
#include "platform/render/SpriteAtlas.h"

namespace platform {

class Scene;

// The atlas that a scene's sprites are drawn from: its sprite renderers, particles and UI
// sprites name their sprites in it, and every canvas that draws the scene (the window's, a
// render texture's, a screenshot's) takes them from there. Whoever builds the scene hands
// it over, made or still in the making on another thread; the first drawing waits for it.
class SceneAtlas final : public SceneSystem {
 public:
  explicit SceneAtlas(Scene&) {}

  void Use(std::shared_future<SpriteAtlas> atlas) noexcept { _atlas = std::move(atlas); }
  // The atlas handed over; not valid() when there is none. Its get() waits until it is made
  // and throws what making it threw.
  const std::shared_future<SpriteAtlas>& Atlas() const noexcept { return _atlas; }

 private:
  std::shared_future<SpriteAtlas> _atlas;
};

}  // namespace platform
