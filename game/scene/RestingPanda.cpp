/*
 * Cross-fades two sets of sprites from one number, the stage's depth, at every update; their
 * alphas add up to 1.
 */
#include "game/scene/RestingPanda.h"

#include <algorithm>
#include <utility>

#include "platform/core/Transform.h"

namespace game {

namespace {

void Fade(const RestingPanda::Sprites& sprites, float alpha) {
  for (const auto& sprite : sprites) {
    platform::Color color = sprite->GetColor();
    color.a = alpha;
    sprite->SetColor(color);
    // A fully faded sprite is switched off, not just drawn transparent.
    sprite->SetEnabled(alpha > 0);
  }
}

}  // namespace

RestingPanda::RestingPanda(platform::Ref<platform::GameObject> stage, Sprites own, Sprites runPanda)
    : _stage(std::move(stage)), _own(std::move(own)), _runPanda(std::move(runPanda)) {}

float RestingPanda::Shown() const {
  if (!_stage) return 0;
  // Down is negative y: at y -0.6 this gives 0.6 / 1.5 = 0.4, and above home it clamps to 0.
  return std::clamp(-_stage->GetTransform().LocalPosition().y / FadeDepth, 0.0f, 1.0f);
}

void RestingPanda::Update() {
  const float shown = Shown();
  Fade(_own, shown);
  Fade(_runPanda, 1 - shown);
}

}  // namespace game
