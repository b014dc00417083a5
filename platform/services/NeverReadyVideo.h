#pragma once

#include "platform/services/RewardedVideoClient.h"

namespace platform {

// A rewarded-video client without videos: never ready; a show fails in a later frame.
class NeverReadyVideo final : public RewardedVideoClient {
 public:
  void Initialize(std::string_view) override {}
  bool IsReady(std::string_view) const override { return false; }
  void Show(std::string_view placement, std::function<void(ShowResult)> onResult) override;
};

}  // namespace platform
