#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace platform {

// A widget that shows a sprite of the atlas, chosen by name, stretched over its size (sprites
// with borders keep their corners). A name the atlas lacks draws nothing.
class Sprite : public Widget {
 public:
  const std::string& SpriteName() const noexcept { return _spriteName; }
  void SetSpriteName(std::string name) { _spriteName = std::move(name); }

 private:
  std::string _spriteName;
};

}  // namespace platform
