/*
 * Joins the scene's run events on waking and looks the analytics service up at each report. The
 * continued flag is ignored: a run lost at 12, continued and lost again at 15 sends both scores.
 */
#include "game/run/RunAnalytics.h"

#include <cstdint>

#include "game/run/RunEvents.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"

namespace game {

void RunAnalytics::Awake() { RunEvents::Of(*this).Listen(*this); }

void RunAnalytics::OnPlay() { GetContext().Get<platform::Services>().Analytics().ReportEvent("Play"); }

void RunAnalytics::OnStop(int score, bool /*continued*/) {
  GetContext().Get<platform::Services>().Analytics().ReportEvent("Score",
                                                                 {{"Score", static_cast<std::int32_t>(score)}});
}

}  // namespace game
