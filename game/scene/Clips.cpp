/*
 * Builds the keyframed clips of the panda, the branches and the beads from (time, value) points
 * written in code. Smooth and Straight turn such points into curves; PandaPose, BranchClip and the
 * two bead builders then put the curves on tracks, each addressed by an object path and a
 * property. Each call makes a new clip and no state is kept between calls.
 */
#include "game/scene/Clips.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace game {
namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::Keyframe;

// Torso and Head lie below Body, so position, turn and scale are animated once on Body and carry
// both sprites along, while the tint needs a track for each sprite.
constexpr const char* Body = "Pose/Body";
constexpr const char* Torso = "Pose/Body/Torso";
constexpr const char* Head = "Pose/Body/Head";

// A curve through (time, value) points with flat tangents at every key: eased in and out.
AnimationCurve Smooth(std::initializer_list<std::pair<float, float>> points) {
  // Zero tangents also keep the curve level between two keys of equal value: the beads' alpha
  // stays at 1 from 0 to 1.12 s in BeadFall.
  std::vector<Keyframe> keys;
  for (const auto& [time, value] : points) keys.push_back({time, value, 0, 0});
  return AnimationCurve(std::move(keys));
}

// A curve through the points with straight segments between them.
AnimationCurve Straight(std::initializer_list<std::pair<float, float>> points) {
  std::vector<Keyframe> keys;
  const std::vector<std::pair<float, float>> list(points);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The slope to the neighbouring key, 0 at either end of the list. In PandaHit the first
    // segment gives (-0.32 - 0) / (0.04 - 0) = -8. Times must differ from one point to the next,
    // or this divides by zero.
    const float in = i > 0 ? (list[i].second - list[i - 1].second) / (list[i].first - list[i - 1].first) : 0;
    const float out =
        i + 1 < list.size() ? (list[i + 1].second - list[i].second) / (list[i + 1].first - list[i].first) : 0;
    keys.push_back({list[i].first, list[i].second, in, out});
  }
  return AnimationCurve(std::move(keys));
}

AnimationCurve Constant(float value) { return AnimationCurve::Constant(value); }

// The pose every panda clip starts from, with the given tracks replaced.
struct PandaPose {
  // The rest values. A clip that leaves a curve alone still writes it: PandaEvade keeps the tint
  // at 1, which clears the red of a hit that was cut short.
  AnimationCurve x = Constant(0), y = Constant(0), turn = Constant(0), scaleY = Constant(1);
  AnimationCurve tint = Constant(1);

  AnimationClip Make(std::string name, float length, bool loop = false) const {
    AnimationClip clip(std::move(name), length, loop);
    clip.AddTrack(Body, AnimatedProperty::PositionX, x);
    clip.AddTrack(Body, AnimatedProperty::PositionY, y);
    clip.AddTrack(Body, AnimatedProperty::RotationZ, turn);
    clip.AddTrack(Body, AnimatedProperty::ScaleY, scaleY);
    // The red flash: green and blue drop on both sprites.
    for (const char* sprite : {Torso, Head}) {
      clip.AddTrack(sprite, AnimatedProperty::ColorG, tint);
      clip.AddTrack(sprite, AnimatedProperty::ColorB, tint);
    }
    return clip;
  }
};

AnimationClip BranchClip(std::string name, float length, AnimationCurve turn, AnimationCurve scale) {
  AnimationClip clip(std::move(name), length);
  clip.AddTrack("", AnimatedProperty::RotationZ, std::move(turn));
  clip.AddTrack("", AnimatedProperty::ScaleY, std::move(scale));
  return clip;
}

// A sway: pushed over by the gust, then swinging back and settling. `sign` is the direction.
AnimationClip Sway(std::string name, float sign) {
  // With a sign of 1 the turn runs 7, -3, 1.5, 0; with -1 it is mirrored. The scale takes no sign,
  // so the branch squashes alike to both sides.
  return BranchClip(std::move(name), 0.9f,
                    Smooth({{0, 0}, {0.18f, 7 * sign}, {0.42f, -3 * sign}, {0.64f, 1.5f * sign}, {0.9f, 0}}),
                    Smooth({{0, 1}, {0.18f, 0.96f}, {0.42f, 1.02f}, {0.9f, 1}}));
}

}  // namespace

// First and last keys are equal and flat, so the loop closes without a jump.
AnimationClip Clips::PandaStand() {
  PandaPose pose;
  pose.scaleY = Smooth({{0, 1}, {1.1f, 1.025f}, {2.2f, 1}});
  pose.y = Smooth({{0, 0}, {1.1f, 0.02f}, {2.2f, 0}});
  return pose.Make("PandaStand", 2.2f, true);
}

// The inner keys reach 0.34 s, so EvadeLength has to stay above that for the keys to remain in
// time order.
AnimationClip Clips::PandaEvade() {
  PandaPose pose;
  // Out fast, a moment aside, and back before the clip ends.
  pose.x = Smooth({{0, 0}, {0.1f, -1.3f}, {0.34f, -1.2f}, {EvadeLength, 0}});
  pose.y = Smooth({{0, 0}, {0.1f, -0.45f}, {0.34f, -0.4f}, {EvadeLength, 0}});
  pose.turn = Smooth({{0, 0}, {0.1f, 28}, {0.34f, 24}, {EvadeLength, 0}});
  pose.scaleY = Smooth({{0, 1}, {0.1f, 0.92f}, {0.32f, 0.94f}, {EvadeLength, 1}});
  return pose.Make("PandaEvade", EvadeLength);
}

AnimationClip Clips::PandaHit() {
  PandaPose pose;
  // Straight segments keep the shake sharp, and its swings shrink from 0.32 to 0.02 before it
  // comes to rest.
  pose.x = Straight({{0, 0},
                     {0.04f, -0.32f},
                     {0.1f, 0.2f},
                     {0.16f, -0.18f},
                     {0.22f, 0.12f},
                     {0.3f, -0.06f},
                     {0.4f, 0.02f},
                     {HitLength, 0}});
  pose.turn = Smooth({{0, 0}, {0.05f, 12}, {0.25f, 6}, {HitLength, 0}});
  pose.tint = Smooth({{0, 1}, {0.04f, 0.45f}, {0.2f, 0.55f}, {0.45f, 1}});
  return pose.Make("PandaHit", HitLength);
}

// Unlike the evade and the hit, this clip ends away from the rest pose, 12 units down, so another
// clip has to play to bring the panda back.
AnimationClip Clips::PandaFall() {
  PandaPose pose;
  pose.y = Smooth({{0, 0}, {0.22f, 0.7f}, {1.3f, -12}});
  pose.x = Smooth({{0, 0}, {1.3f, -1.5f}});
  // Straight keeps the spin at an even speed; Smooth would ease it in and out.
  pose.turn = Straight({{0, 0}, {1.3f, 540}});
  pose.tint = Smooth({{0, 1}, {0.05f, 0.3f}, {0.5f, 1}});
  return pose.Make("PandaFall", 1.3f);
}

AnimationClip Clips::BranchStand() { return BranchClip("BranchStand", 0.1f, Constant(0), Constant(1)); }

AnimationClip Clips::BranchLeft() { return Sway("BranchLeft", 1); }

AnimationClip Clips::BranchRight() { return Sway("BranchRight", -1); }

platform::Vector2 Clips::BeadPosition(int index) {
  // A loose arc across the panda's chest, lowest in the middle.
  const float t = (index - (BeadCount - 1) / 2.0f) / ((BeadCount - 1) / 2.0f);
  // t runs from -1 to 1 over the beads: bead 0 is at (-0.5, 0), bead 3 at (0, -0.14) and bead 6 at
  // (0.5, 0).
  return {0.5f * t, -0.14f * (1 - t * t)};
}

AnimationClip Clips::BeadStand() {
  AnimationClip clip("BeadStand", 0.1f);
  for (int i = 0; i < BeadCount; ++i) {
    const std::string bead = "Bead" + std::to_string(i);
    const platform::Vector2 rest = BeadPosition(i);
    clip.AddTrack(bead, AnimatedProperty::PositionX, Constant(rest.x));
    clip.AddTrack(bead, AnimatedProperty::PositionY, Constant(rest.y));
    // Makes the beads visible again after BeadFall has faded them to 0.
    clip.AddTrack(bead, AnimatedProperty::ColorA, Constant(1));
  }
  return clip;
}

AnimationClip Clips::BeadFall() {
  constexpr float length = 1.6f;
  AnimationClip clip("BeadFall", length);
  for (int i = 0; i < BeadCount; ++i) {
    const std::string bead = "Bead" + std::to_string(i);
    const platform::Vector2 rest = BeadPosition(i);
    // The string breaks: each bead jumps a little its own way and drops.
    const float spread = rest.x * 1.6f + 0.15f * std::sin(i * 2.3f);
    // Outer beads fly farther out. Bead 0 has a spread of -0.8 and ends at x = -1.3; the middle
    // bead rests at 0 and is moved by the sine term alone.
    clip.AddTrack(bead, AnimatedProperty::PositionX, Smooth({{0, rest.x}, {length, rest.x + spread}}));
    // Later beads peak later and drop farther, so the string comes apart: bead 0 peaks at 0.15 s
    // and falls 9 below its rest, bead 6 at 0.27 s and 11.4.
    clip.AddTrack(bead, AnimatedProperty::PositionY,
                  Smooth({{0, rest.y}, {0.15f + 0.02f * i, rest.y + 0.35f}, {length, rest.y - 9 - 0.4f * i}}));
    clip.AddTrack(bead, AnimatedProperty::ColorA, Smooth({{0, 1}, {length * 0.7f, 1}, {length, 0}}));
  }
  return clip;
}

}  // namespace game
