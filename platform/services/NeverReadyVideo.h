#pragma once

#include "platform/services/RewardedVideoClient.h"

namespace platform {

class Context;

// A rewarded-video client without videos: never ready; a show fails in a later frame.
class NeverReadyVideo final : public RewardedVideoClient {
 public:
  // Answers in the current scene of `context`.
  explicit NeverReadyVideo(Context& context) : _context(context) {}

  void Initialize(std::string_view) override {}
  bool IsReady(std::string_view) const override { return false; }
  void Show(std::string_view placement, std::function<void(ShowResult)> onResult) override;

 private:
  Context& _context;
};

}  // namespace platform
