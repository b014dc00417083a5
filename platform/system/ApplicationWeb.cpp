#include "platform/system/Application.h"

#include <emscripten/emscripten.h>

#include <string>

#include "platform/base/Log.h"

namespace platform {

bool Application::SavesScreenshots() noexcept { return false; }

pid_t Application::OpenUrl(std::string_view url, std::string_view /*opener*/,
                           std::shared_ptr<std::atomic<LinkOutcome>> outcome) {
  const auto told = [&outcome](LinkOutcome how) {
    if (outcome) outcome->store(how);
    return how == LinkOutcome::Opened ? 0 : -1;
  };
  // Anything but https (a javascript: link above all) would run or show in the page's own name.
  if (!url.starts_with("https://")) {
    Log::Error("Cannot open a link that is not https in the browser.");
    return told(LinkOutcome::Failed);
  }
  const std::string link(url);
  // The new tab gets no hold on this page; window.open says null when a pop-up blocker stopped it.
  const bool opened = MAIN_THREAD_EM_ASM_INT(
                          {
                            const tab = window.open(UTF8ToString($0), '_blank');
                            if (!tab) return 0;
                            tab.opener = null;
                            return 1;
                          },
                          link.c_str()) != 0;
  if (!opened) Log::Error("Cannot open a link: the browser opened no new tab (a pop-up blocker?).");
  return told(opened ? LinkOutcome::Opened : LinkOutcome::Failed);
}

}  // namespace platform
