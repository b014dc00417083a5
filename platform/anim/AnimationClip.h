#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/base/Ref.h"

namespace platform {

class ColorTarget;
class Component;
class GameObject;

// What a track of a clip animates: a component of the local position, of the local rotation
// (Euler angles in degrees), of the local scale, or of the colour (the object's first
// ColorTarget: its sprite renderer or its widget).
enum class AnimatedProperty {
  PositionX,
  PositionY,
  PositionZ,
  RotationX,
  RotationY,
  RotationZ,
  ScaleX,
  ScaleY,
  ScaleZ,
  ColorR,
  ColorG,
  ColorB,
  ColorA,
};

// One animated value: the object it applies to, as a path of child names from the animated
// object ("" is the object itself, "Body/Head" a grandchild), and its curve over the clip's time.
struct AnimationTrack {
  std::string path;
  AnimatedProperty property;
  AnimationCurve curve;
};

// What a track of a clip was found to apply to, kept between samples (see AnimationClip::Sample).
struct TrackTarget {
  Ref<GameObject> object;
  // For a colour track: the component of the object that shows its colour.
  Ref<Component> colorComponent;
  ColorTarget* color = nullptr;
};

// A named animation of a length in seconds: keyframed tracks, played once or looped.
class AnimationClip {
 public:
  AnimationClip() = default;
  AnimationClip(std::string name, float length, bool loop = false);

  const std::string& Name() const noexcept { return _name; }
  float Length() const noexcept { return _length; }
  bool Loop() const noexcept { return _loop; }
  const std::vector<AnimationTrack>& Tracks() const noexcept { return _tracks; }

  AnimationClip& AddTrack(std::string path, AnimatedProperty property, AnimationCurve curve);
  // Sets every track's value at `time` seconds on `root` and the objects below it. `targets`
  // keeps what each track applies to between calls, in track order: its object is looked up by
  // its path, and a colour track's component on it, while unset or destroyed, and reused after
  // that, so that a clip sampled every frame searches neither names nor components. Tracks
  // whose object or colour component does not exist are skipped, and colour tracks altogether
  // unless `colors`.
  void Sample(GameObject& root, float time, std::vector<TrackTarget>& targets, bool colors = true) const;

 private:
  std::string _name;
  float _length = 0;
  bool _loop = false;
  std::vector<AnimationTrack> _tracks;
};

}  // namespace platform
