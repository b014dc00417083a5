#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace game {

// Keeps the Label on its object showing the profile's best score in the localized pattern
// "Result.Best", while it is active. The text is made anew only when the profile changes (its
// Changed event) or the language does, never in a frame in which neither did.
class BestScoreText final : public platform::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Refresh();

  int _subscription = 0;
  std::uint64_t _revision = 0;
};

}  // namespace game
