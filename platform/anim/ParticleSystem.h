#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/core/Component.h"

namespace platform {

// How a particle system emits: for `Duration` seconds after Play, `Rate` particles a second
// (plus `Burst` at once), each born at a random point of a box of `AreaSize` around the
// object, with a random velocity and lifetime between the bounds, drawn as the sprite
// `SpriteName` of `ParticleSize` (length along its motion x thickness), its colour going
// from `StartColor` to `EndColor` over its life. With a `Spin`, each particle starts at a
// random angle and turns at a random rate of up to `Spin` degrees a second either way
// instead of pointing along its motion (leaves, stars).
struct ParticleSettings {
  float Duration = 0.5f;
  float Rate = 40;
  int Burst = 0;
  Vector2 AreaSize{0, 0};
  Vector2 VelocityMin{10, -1};
  Vector2 VelocityMax{14, 1};
  float LifetimeMin = 0.6f;
  float LifetimeMax = 1.0f;
  Vector2 ParticleSize{1.5f, 0.08f};
  Color StartColor{1, 1, 1, 0.8f};
  Color EndColor{1, 1, 1, 0};
  std::string SpriteName = "Streak";
  float Spin = 0;
  int SortingOrder = 0;
};

// A simple particle effect in world space, run on the scaled game time (the wind gust:
// streaks blown across the screen from one side). Particles live on after emission stops.
// Playing a system also plays the systems on the objects below it, so that one effect can be
// made of several (streaks and leaves). In a scene that nothing draws, no particle is born.
class ParticleSystem final : public Component {
 public:
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    // Degrees, and degrees a second, when the settings give a spin.
    float angle = 0;
    float spin = 0;
  };

  const ParticleSettings& Settings() const noexcept { return _settings; }
  void SetSettings(ParticleSettings settings) { _settings = std::move(settings); }
  // The same seed gives the same particles.
  void SetSeed(std::uint32_t seed) { _random.seed(seed); }

  // Starts emitting from the beginning, here and in the systems below; particles still
  // alive stay.
  void Play();
  // Stops emitting; particles still alive stay.
  void Stop() noexcept { _emitting = false; }
  // Emitting, or particles still alive.
  bool IsPlaying() const noexcept { return _emitting || !_particles.empty(); }
  const std::vector<Particle>& Particles() const noexcept { return _particles; }
  // The angle to draw a particle at, in degrees counter-clockwise.
  float AngleOf(const Particle& particle) const;
  // A particle's colour at its age.
  Color ColorOf(const Particle& particle) const;

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Emit(int count);
  void PlayHere();
  float Between(float low, float high);

  ParticleSettings _settings;
  std::minstd_rand _random{1};
  std::vector<Particle> _particles;
  bool _emitting = false;
  float _emitTime = 0;
  float _owed = 0;
};

}  // namespace platform
