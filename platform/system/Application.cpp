#include "platform/system/Application.h"

#include <atomic>
#include <csignal>

namespace platform {
namespace {

// Set by signal handlers, so it must be lock-free.
std::atomic<bool> g_quitRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void RequestQuit(int) { g_quitRequested = true; }

}  // namespace

void Application::Quit() noexcept { g_quitRequested = true; }
bool Application::QuitRequested() noexcept { return g_quitRequested; }
void Application::ClearQuitRequest() noexcept { g_quitRequested = false; }

void Application::QuitOnSignals() noexcept {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    std::signal(signal, RequestQuit);
    sigaddset(&signals, signal);
  }
  // A launcher may have left them blocked; one that came meanwhile is taken now.
  pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

}  // namespace platform
