/*
 * Derives the angle from absolute game time, so enabling does not restart it.
 */
#include "common/tweens/Rotation.h"

namespace common::tweens {

void Rotation::Update() { GetTransform().SetLocalRotation(About(Axis, Period + Speed * Clock().Time())); }

}  // namespace common::tweens
