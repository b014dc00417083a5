/*
 * Keeps one observer pointer for the whole process; Current falls back to a shared do-nothing
 * observer, so callers need no null check.
 */
#include "game/run/RunObserver.h"

namespace game {
namespace {

RunObserver g_ignoreAll;
RunObserver* g_installed = nullptr;

}  // namespace

RunObserver& RunObserver::Current() noexcept { return g_installed ? *g_installed : g_ignoreAll; }

RunObserver* RunObserver::Install(RunObserver* observer) noexcept {
  RunObserver* previous = g_installed;
  g_installed = observer;
  return previous;
}

}  // namespace game
