/*
 * Writes keyframed values into the transforms and colours of an object tree. Sample goes through
 * the tracks, finds a track's object with FindByPath when its cached target is empty, evaluates
 * the curve and passes the value to Apply, which chooses a transform setter or SetColorChannel by
 * the order of the enum. The caller owns the cache, which is matched to tracks by index alone, so
 * it must be cleared before another clip or root is sampled with it.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/anim/ColorTarget.h"
#include "platform/core/GameObject.h"

namespace platform {
namespace {

GameObject* FindByPath(GameObject& root, std::string_view path) {
  GameObject* current = &root;
  // "Body/Head" looks for "Body" and leaves "Head" for the next round. Without a slash the whole
  // rest is the name and the path becomes empty, which ends the loop.
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    GameObject* next = nullptr;
    for (const Transform* child : current->GetTransform().Children()) {
      if (child->Owner().Name() == name) {
        next = &child->Owner();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return current;
}

float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

void SetColorChannel(GameObject& object, TrackTarget& target, int channel, float value) {
  // The Ref notices when the component is destroyed, which the raw pointer beside it cannot, so it
  // guards that pointer. An object without a ColorTarget is searched again at the next sample.
  if (!target.colorComponent) {
    target.color = object.GetComponent<ColorTarget>();
    target.colorComponent = dynamic_cast<Component*>(target.color);
    if (!target.colorComponent) return;
  }
  Color color = target.color->GetColor();
  (channel == 0 ? color.r : channel == 1 ? color.g : channel == 2 ? color.b : color.a) = value;
  target.color->SetColor(color);
}

void Apply(GameObject& object, TrackTarget& target, AnimatedProperty property, float value) {
  Transform& transform = object.GetTransform();
  const int index = static_cast<int>(property);
  if (property <= AnimatedProperty::PositionZ) {
    Vector3 position = transform.LocalPosition();
    Axis(position, index) = value;
    transform.SetLocalPosition(position);
  } else if (property <= AnimatedProperty::RotationZ) {
    Vector3 angles = transform.LocalEulerAngles();
    // RotationY is 4 and RotationX 3, so the axis is 1, which is y.
    Axis(angles, index - static_cast<int>(AnimatedProperty::RotationX)) = value;
    transform.SetLocalEulerAngles(angles);
  } else if (property <= AnimatedProperty::ScaleZ) {
    Vector3 scale = transform.LocalScale();
    Axis(scale, index - static_cast<int>(AnimatedProperty::ScaleX)) = value;
    transform.SetLocalScale(scale);
  } else {
    SetColorChannel(object, target, index - static_cast<int>(AnimatedProperty::ColorR), value);
  }
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(length), _loop(loop) {}

AnimationClip& AnimationClip::AddTrack(std::string path, AnimatedProperty property, AnimationCurve curve) {
  _tracks.push_back({std::move(path), property, std::move(curve)});
  return *this;
}

void AnimationClip::Sample(GameObject& root, float time, std::vector<TrackTarget>& targets, bool colors) const {
  targets.resize(_tracks.size());
  for (std::size_t i = 0; i < _tracks.size(); ++i) {
    const AnimationTrack& track = _tracks[i];
    if (!colors && track.property >= AnimatedProperty::ColorR) continue;
    TrackTarget& target = targets[i];
    GameObject* object = target.object.Get();
    if (!object) {
      object = FindByPath(root, track.path);
      target = TrackTarget{object, nullptr, nullptr};
    }
    if (object) Apply(*object, target, track.property, track.curve.Evaluate(time));
  }
}

}  // namespace platform
