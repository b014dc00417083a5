/*
 * Accepts page state and drops it: both overloads do nothing.
 */
#include "platform/system/PageState.h"

namespace platform {

void PageState::Set(std::string_view, std::string_view) {}

void PageState::Set(std::string_view, std::int64_t) {}

}  // namespace platform
