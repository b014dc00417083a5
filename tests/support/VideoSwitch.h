#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/services/RewardedVideoClient.h"

namespace gptest {

// A rewarded-video client that is ready when the test says so and notes the game id it was
// given; a show fails at once.
class VideoSwitch final : public platform::RewardedVideoClient {
 public:
  bool ready = false;
  std::string gameId;

  void Initialize(std::string_view id) override { gameId = id; }
  bool IsReady(std::string_view) const override { return ready; }
  void Show(std::string_view, std::function<void(platform::ShowResult)> onResult) override {
    onResult(platform::ShowResult::Failed);
  }
};

}  // namespace gptest
