#include "platform/services/NeverReadyVideo.h"

#include <string>

#include "platform/base/Log.h"

namespace platform {

void NeverReadyVideo::Show(std::string_view placement, std::function<void(ShowResult)> onResult) {
  Log::Warning("No rewarded video to show for the placement \"" + std::string(placement) + "\".");
  if (onResult) onResult(ShowResult::Failed);
}

}  // namespace platform
