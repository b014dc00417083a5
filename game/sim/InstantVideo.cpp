/*
 * Reports Finished for any placement through ServiceAnswers::Later, not from within Show, and
 * skips an empty callback.
 */
#include "game/sim/InstantVideo.h"

#include <utility>

#include "platform/services/ServiceAnswers.h"

namespace game {

void InstantVideo::Show(std::string_view, std::function<void(platform::ShowResult)> onResult) {
  platform::ServiceAnswers::Later(_context, [onResult = std::move(onResult)] {
    if (onResult) onResult(platform::ShowResult::Finished);
  });
}

}  // namespace game
