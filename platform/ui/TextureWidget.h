#pragma once

#include <memory>

#include "platform/base/Image.h"
#include "platform/ui/Widget.h"

namespace platform {

// A widget that shows an image of its own, stretched over its size. No image draws nothing.
class TextureWidget : public Widget {
 public:
  const std::shared_ptr<const Image>& MainTexture() const noexcept { return _mainTexture; }
  void SetMainTexture(std::shared_ptr<const Image> texture) { _mainTexture = std::move(texture); }

 private:
  std::shared_ptr<const Image> _mainTexture;
};

}  // namespace platform
