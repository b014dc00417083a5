/*
 * Leaves the loop alone: making or destroying one has no effect here.
 */
#include "platform/core/PauseWhenHidden.h"

namespace platform {

PauseWhenHidden::PauseWhenHidden(GameLoop& /*loop*/) {}

PauseWhenHidden::~PauseWhenHidden() = default;

}  // namespace platform
