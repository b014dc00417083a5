#pragma once

#include <functional>
#include <string_view>

namespace platform {

// How a rewarded video ended: watched to its end, closed before it, or not shown at all.
enum class ShowResult { Finished, Skipped, Failed };

// A rewarded-video advertising client. Its answers arrive on the main thread in a later
// frame, as an online service's would.
class RewardedVideoClient {
 public:
  virtual ~RewardedVideoClient() = default;

  // Prepares the client for the game with this identifier.
  virtual void Initialize(std::string_view gameId) = 0;
  // Whether a video of `placement` can be shown now; an empty name is the default placement.
  virtual bool IsReady(std::string_view placement = {}) const = 0;
  // Shows a video of `placement`; `onResult` hears how it ended, once.
  virtual void Show(std::string_view placement, std::function<void(ShowResult)> onResult) = 0;
};

}  // namespace platform
