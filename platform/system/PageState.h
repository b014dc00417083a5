#pragma once

#include <string_view>

namespace platform {

// What the game shows the page it runs in, for the page's own checks: named texts, set as
// attributes of the page's body (document.body.dataset.gpScore = "12"). The desktop has no
// page, and this does nothing there.
class PageState {
 public:
  // Sets the attribute `name` to `value`, on the browser's main thread before it returns.
  static void Set(std::string_view name, std::string_view value);
};

}  // namespace platform
