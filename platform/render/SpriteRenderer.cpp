/*
 * Adds the renderer to its scene's enabled sprite renderers and takes it out again, and derives
 * its world box from its transform and size.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/EnabledComponents.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace platform {

Bounds SpriteRenderer::GetBounds() const { return GetTransform().RectangleBounds({0, 0}, _size); }

void SpriteRenderer::OnEnable() { GetScene().System<EnabledComponents<SpriteRenderer>>().Add(*this); }

void SpriteRenderer::OnDisable() { GetScene().System<EnabledComponents<SpriteRenderer>>().Remove(*this); }

}  // namespace platform
