#include "platform/render/SpriteRenderer.h"

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderWorld.h"

namespace platform {

Bounds SpriteRenderer::GetBounds() const { return GetTransform().RectangleBounds({0, 0}, _size); }

void SpriteRenderer::OnEnable() { GetScene().System<RenderWorld>().Add(*this); }

void SpriteRenderer::OnDisable() { GetScene().System<RenderWorld>().Remove(*this); }

}  // namespace platform
