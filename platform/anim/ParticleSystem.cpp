/*
 * Simulates short-lived particles and decides how many are born each frame. Play restarts the
 * emission state and emits the burst; Update then ages and moves the living, removes the expired
 * and emits what the rate has built up. Particle state is plain data, from which ColorOf and
 * AngleOf derive the look on demand.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/EnabledComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace platform {

void ParticleSystem::Play() {
  PlayHere();
  for (const Transform* child : GetTransform().Children()) {
    child->Owner().ForEachComponent<ParticleSystem>([](ParticleSystem& system) { system.Play(); });
  }
}

void ParticleSystem::PlayHere() {
  _emitting = true;
  _emitTime = 0;
  _owed = 0;
  Emit(_settings.Burst);
}

float ParticleSystem::Between(float low, float high) {
  // The distribution requires its low bound not to exceed the high one, so bounds given in reverse
  // are put in order.
  return std::uniform_real_distribution<float>(std::min(low, high), std::max(low, high))(_random);
}

void ParticleSystem::Emit(int count) {
  // Particles only show.
  if (!GetScene().Drawn()) return;
  const Vector2 origin = GetTransform().Position().XY();
  const Vector2 half = _settings.AreaSize * 0.5f;
  for (int i = 0; i < count; ++i) {
    Particle particle;
    particle.position = origin + Vector2(Between(-half.x, half.x), Between(-half.y, half.y));
    particle.velocity = {Between(_settings.VelocityMin.x, _settings.VelocityMax.x),
                         Between(_settings.VelocityMin.y, _settings.VelocityMax.y)};
    particle.lifetime = Between(_settings.LifetimeMin, _settings.LifetimeMax);
    if (_settings.Spin != 0) {
      particle.angle = Between(0, 360);
      particle.spin = Between(-_settings.Spin, _settings.Spin);
    }
    _particles.push_back(particle);
  }
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  // A lifetime of 0 counts as fully aged, which avoids dividing by zero.
  const float t = particle.lifetime > 0 ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
  return Color::Lerp(_settings.StartColor, _settings.EndColor, t);
}

float ParticleSystem::AngleOf(const Particle& particle) const {
  if (_settings.Spin != 0) return particle.angle;
  // The factor turns radians into degrees: a velocity of (1, 1) gives 45.
  return std::atan2(particle.velocity.y, particle.velocity.x) * 57.29578f;
}

void ParticleSystem::Update() {
  const float step = Clock().DeltaTime();
  for (Particle& particle : _particles) {
    particle.age += step;
    particle.position = particle.position + particle.velocity * step;
    particle.angle += particle.spin * step;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!_emitting) return;
  // Only the part of the step inside the duration counts: with 0.5 s in all, 0.4 s gone and a step
  // of 0.25 s, 0.1 s emits.
  const float emitting = std::min(step, _settings.Duration - _emitTime);
  _emitTime += step;
  _owed += std::max(0.0f, emitting) * _settings.Rate;
  // The fraction is carried over: at 40 a second and steps of 0.02 s, 0.8 is owed and none is
  // born, then 1.6 gives one and keeps 0.6.
  const int due = static_cast<int>(_owed);
  _owed -= static_cast<float>(due);
  Emit(due);
  if (_emitTime >= _settings.Duration) _emitting = false;
}

void ParticleSystem::OnEnable() { GetScene().System<EnabledComponents<ParticleSystem>>().Add(*this); }

void ParticleSystem::OnDisable() { GetScene().System<EnabledComponents<ParticleSystem>>().Remove(*this); }

}  // namespace platform
