/*
 * Current always gives the same default observer; Install ignores its argument.
 */
#include "game/RunObserver.h"

namespace game {

RunObserver& RunObserver::Current() noexcept {
  static RunObserver none;
  return none;
}
RunObserver* RunObserver::Install(RunObserver*) noexcept { return nullptr; }

}  // namespace game
