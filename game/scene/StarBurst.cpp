/*
 * Builds a glow with ten stars and animates them from a single progress value between 0 and 1.
 * OnEnable sets the clock back, Update advances it in unscaled time, and Place computes every star
 * afresh from the progress, so no star carries state of its own.
 */
#include "game/scene/StarBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/Quaternion.h"
#include "platform/core/GameObject.h"
#include "platform/time/GameClock.h"

namespace game {
namespace {

constexpr int StarCount = 10;

}  // namespace

StarBurst& StarBurst::Build(Widgets& w, platform::GameObject& parent, platform::Vector2 at, float glowSize,
                            float glowAlpha, float starSize) {
  platform::GameObject& burst = w.Object("Stars", parent, at);
  w.Sprite("Glow", burst, {0, 0}, {glowSize, glowSize}, "Glow", RgbHex(0xFFE27A, glowAlpha));
  auto& stars = burst.AddComponent<StarBurst>();
  for (int i = 0; i < StarCount; ++i) {
    stars.Stars.push_back(w.Sprite("Star", burst, {0, 0}, {starSize, starSize}, "Star"));
  }
  return stars;
}

void StarBurst::OnEnable() {
  _time = 0;
  // Progress 0 gives scale 0, which keeps the stars unseen during the delay.
  Place(0);
}

void StarBurst::Update() {
  _time += Clock().UnscaledDeltaTime();
  // Negative until Delay has passed, hence the clamp; after the end it stays at 1, where alpha is
  // 0.
  Place(std::clamp((_time - Delay) / Duration, 0.0f, 1.0f));
}

void StarBurst::Place(float progress) {
  const float count = static_cast<float>(Stars.size());
  // Fast out, slowing down: an ease-out along each star's ray.
  const float travel = 1 - (1 - progress) * (1 - progress);
  for (std::size_t i = 0; i < Stars.size(); ++i) {
    platform::Sprite* star = Stars[i].Get();
    if (!star) continue;
    // Ten stars stand 36 degrees apart, the first at 0.3 * 36 = 10.8 degrees.
    const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.3f) / count;
    // Every other star flies a little less far, so that the burst is not a ring.
    const float reach = Reach * (i % 2 == 0 ? 1.0f : 0.7f) * travel;
    platform::Transform& transform = star->GetTransform();
    transform.SetLocalPosition({reach * std::cos(angle), reach * std::sin(angle), 0});
    transform.SetLocalEulerAngles({0, 0, 240 * travel * (i % 2 == 0 ? 1.0f : -1.0f)});
    // Swells from 0.6 to 1.2 at progress 0.36, and is back at 0.6 from 0.71 on.
    const float scale =
        progress <= 0 ? 0 : 0.6f + 0.6f * std::sin(std::numbers::pi_v<float> * std::min(1.0f, progress * 1.4f));
    transform.SetLocalScale({scale, scale, 1});
    // Opaque until progress 0.6, where 0.4 * 2.5 = 1, then fades out.
    star->SetAlpha(progress >= 1 ? 0 : std::min(1.0f, (1 - progress) * 2.5f));
  }
}

}  // namespace game
