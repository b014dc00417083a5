/*
 * Logs each show request and answers Failed through ServiceAnswers; with no current scene, the
 * callback runs before Show returns.
 */
#include "platform/services/NeverReadyVideo.h"

#include <string>
#include <utility>

#include "platform/base/Log.h"
#include "platform/services/ServiceAnswers.h"

namespace platform {

void NeverReadyVideo::Show(std::string_view placement, std::function<void(ShowResult)> onResult) {
  Log::Warning("No rewarded video to show for the placement \"" + std::string(placement) + "\".");
  ServiceAnswers::Later(_context, [onResult = std::move(onResult)] {
    // Calling an empty std::function would throw, so a missing callback is skipped.
    if (onResult) onResult(ShowResult::Failed);
  });
}

}  // namespace platform
