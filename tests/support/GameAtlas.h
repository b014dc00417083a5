#pragma once

#include <future>

#include "game/scene/SpriteTable.h"
#include "platform/core/Scene.h"
#include "platform/render/SceneAtlas.h"

namespace gptest {

// Draws `scene` from the game's atlas, made once in the process by the first drawing.
inline void UseGameAtlas(platform::Scene& scene) {
  static const std::shared_future<platform::SpriteAtlas> atlas = game::SpriteTable::MakeAtlas(std::launch::deferred);
  scene.System<platform::SceneAtlas>().Use(atlas);
}

}  // namespace gptest
