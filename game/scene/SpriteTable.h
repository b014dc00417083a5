#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <span>

#include "platform/localservices/ServiceArt.h"
#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteAtlas.h"

namespace game {

// Every sprite of the game and what each one is drawn from: the thrown kinds (ThrownKinds), the
// buttons' icons, the screens' pieces, the scenery and the panda, the plain shapes; among them
// those the engine's service screens draw (ServiceScreen::SpriteNames).
class SpriteTable {
 public:
  static std::span<const platform::SpriteArt> Entries();
  // The atlas of Entries(), made at once on a thread of its own (std::launch::async) or by the
  // first that waits for it (std::launch::deferred); waiting for it throws what making it threw.
  // With a data folder, read from the cache of it kept there when that is up to date, and
  // painted and kept there when not.
  static std::shared_future<platform::SpriteAtlas> MakeAtlas(
      std::launch when, const std::optional<std::filesystem::path>& dataFolder = std::nullopt);
  // The game's sprites that the service screens show.
  static platform::ServiceArt ForServiceScreens();
};

}  // namespace game
