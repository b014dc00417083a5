#pragma once

#include "platform/services/RewardedVideoClient.h"

namespace platform {
class Context;
}

namespace game {

// The rewarded video of a sim that takes continues: always ready, and every video watched to
// its end at once, its result arriving in the next frame as a service's answer would.
class InstantVideo final : public platform::RewardedVideoClient {
 public:
  // Answers in the current scene of `context`.
  explicit InstantVideo(platform::Context& context) : _context(context) {}

  void Initialize(std::string_view) override {}
  bool IsReady(std::string_view) const override { return true; }
  void Show(std::string_view placement, std::function<void(platform::ShowResult)> onResult) override;

 private:
  platform::Context& _context;
};

}  // namespace game
