#include "platform/system/PageState.h"

namespace platform {

void PageState::Set(std::string_view /*name*/, std::string_view /*value*/) {}

}  // namespace platform
