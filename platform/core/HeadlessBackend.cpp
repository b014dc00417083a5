#include "platform/core/HeadlessBackend.h"

#include <utility>

namespace platform {

Backend::Events HeadlessBackend::PollInput(Input& input) {
  _script.Poll(input);
  return {std::exchange(_closeRequested, false), std::exchange(_pause, std::nullopt)};
}

}  // namespace platform
