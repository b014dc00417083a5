#pragma once

#include <string>

#include "platform/anim/ColorTarget.h"
#include "platform/base/Bounds.h"
#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/core/Component.h"

namespace platform {

// Draws a sprite of the atlas in the world, centred on its object: `Size` world units before
// the object's scale, turned with its rotation about z, mirrored by a negative scale, tinted
// by its colour. Higher sorting orders draw on top; equal ones in the order they were enabled.
class SpriteRenderer final : public Component, public ColorTarget {
 public:
  const std::string& SpriteName() const noexcept { return _spriteName; }
  void SetSpriteName(std::string name) { _spriteName = std::move(name); }
  const Color& GetColor() const noexcept override { return _color; }
  void SetColor(const Color& color) noexcept override { _color = color; }
  Vector2 Size() const noexcept { return _size; }
  void SetSize(Vector2 size) noexcept { _size = size; }
  int SortingOrder() const noexcept { return _sortingOrder; }
  void SetSortingOrder(int order) noexcept { _sortingOrder = order; }

  // The world-space box around the drawn rectangle.
  Bounds GetBounds() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string _spriteName;
  Color _color = Color::White();
  Vector2 _size{1, 1};
  int _sortingOrder = 0;
};

}  // namespace platform
