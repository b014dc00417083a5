/*
 * Plays the game's own rewarded video as a screen over the current scene. Initialize has to come
 * before Show, which asks IsReady and then either opens a HouseVideoScreen, handing it the
 * callback, or answers Failed later.
 */
#include "platform/localservices/HouseVideo.h"

#include <string>
#include <utility>

#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/ServiceAnswers.h"

namespace platform {

HouseVideo::HouseVideo(Context& context, bool available, float seconds, ServiceArt art)
    : _context(context), _available(available), _seconds(seconds), _art(std::move(art)) {}

// The house video needs no identifier; it is not kept or written anywhere.
void HouseVideo::Initialize(std::string_view) { _initialized = true; }

bool HouseVideo::IsReady(std::string_view) const {
  // A screen that still exists but is already closing does not block the next video.
  return _available && _initialized && _context.CurrentScene() && !(_showing && !_showing->Closing());
}

void HouseVideo::Show(std::string_view placement, std::function<void(ShowResult)> onResult) {
  if (!IsReady(placement)) {
    Log::Warning("The house video for the placement \"" + std::string(placement) + "\" is not ready.");
    // The answer is deferred so that the callback never runs inside the caller's own Show.
    ServiceAnswers::Later(_context, [onResult = std::move(onResult)] {
      if (onResult) onResult(ShowResult::Failed);
    });
    return;
  }
  _showing = &ServiceScreen::Open<HouseVideoScreen>(*_context.CurrentScene(), "HouseVideo", _seconds, _art,
                                                    std::move(onResult));
}

}  // namespace platform
