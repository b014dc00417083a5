#pragma once

#include "platform/core/Component.h"

namespace platform {

// A container of widgets: its alpha multiplies the alpha of everything below its object,
// nested panels included.
class Panel : public Component {
 public:
  float Alpha() const noexcept { return _alpha; }
  void SetAlpha(float alpha) noexcept { _alpha = alpha; }

 private:
  float _alpha = 1;
};

}  // namespace platform
