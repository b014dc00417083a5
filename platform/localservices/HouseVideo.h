#pragma once

#include "platform/base/Ref.h"
#include "platform/localservices/HouseVideoScreen.h"
#include "platform/localservices/ServiceArt.h"
#include "platform/services/RewardedVideoClient.h"

namespace platform {

class Context;

// The game's own rewarded video on the desktop: HouseVideoScreen over the current scene of its
// context, its clip drawn with the game's `art`. It is ready once initialised, while a scene runs
// and no video is showing; an unavailable one (the setting PlatformSettingTable::HouseVideo false)
// is never ready. A show that cannot start fails in a later frame.
class HouseVideo final : public RewardedVideoClient {
 public:
  static constexpr float DefaultSeconds = 5;

  // Shows its screen in the current scene of `context`.
  explicit HouseVideo(Context& context, bool available = true, float seconds = DefaultSeconds, ServiceArt art = {});

  void Initialize(std::string_view gameId) override;
  bool IsReady(std::string_view placement = {}) const override;
  void Show(std::string_view placement, std::function<void(ShowResult)> onResult) override;

  // The video on screen, if one is.
  HouseVideoScreen* Showing() const { return _showing.Get(); }

 private:
  Context& _context;
  bool _available;
  float _seconds;
  ServiceArt _art;
  bool _initialized = false;
  Ref<HouseVideoScreen> _showing;
};

}  // namespace platform
