#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace game {

// Keeps the Label on its object showing what `Source` says, while it is active: for texts made
// of a localized pattern and a value (the name of an unlocked item). The label is drawn anew
// only when the text changes.
class LiveText final : public platform::Component {
 public:
  std::function<std::string()> Source = [] { return std::string(); };

  void OnEnable() override;
  void Update() override;

 private:
  void Refresh();
};

}  // namespace game
