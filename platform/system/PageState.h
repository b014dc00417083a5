#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// What the game shows the page it runs in, for the page's scripts and its tests: attributes
// of document.body.dataset, such as "gpFrames" (web/README.md lists them). The desktop has no
// page, and its build drops them. Called on the thread that runs the frames.
class PageState {
 public:
  static void Set(std::string_view key, std::string_view value);
  static void Set(std::string_view key, std::int64_t value);
};

}  // namespace platform
