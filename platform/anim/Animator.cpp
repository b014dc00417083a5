/*
 * Keeps the time of one clip and samples it onto the owner. Play selects the clip and restarts the
 * time, Update moves it on, and both end in SampleCurrent, which maps the running time into the
 * clip. The cached targets belong to the current clip's tracks, so they are cleared whenever that
 * clip may change.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/time/GameClock.h"

namespace platform {

void Animator::AddClip(AnimationClip clip) {
  for (AnimationClip& existing : _clips) {
    if (existing.Name() == clip.Name()) {
      existing = std::move(clip);
      // The replaced clip may have been the current one, with other tracks.
      _targets.clear();
      return;
    }
  }
  _clips.push_back(std::move(clip));
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
  for (const AnimationClip& clip : _clips) {
    if (clip.Name() == name) return &clip;
  }
  return nullptr;
}

void Animator::Play(std::string_view name) {
  const AnimationClip* clip = FindClip(name);
  if (!clip) {
    Log::Error("Animator on " + Name() + " has no state named " + std::string(name) + ".");
    return;
  }
  _current = name;
  // An index stays valid when AddClip makes the vector reallocate; a pointer would not.
  _currentClip = static_cast<std::size_t>(clip - _clips.data());
  _targets.clear();
  _time = 0;
  SampleCurrent();
}

bool Animator::IsPlaying() const {
  const AnimationClip* clip = Current();
  return clip && (clip->Loop() || _time < clip->Length());
}

void Animator::Update() {
  if (_current.empty()) return;
  _time += Clock().DeltaTime() * _speed;
  SampleCurrent();
}

void Animator::SampleCurrent() {
  const AnimationClip* clip = Current();
  const bool drawn = GetScene().Drawn();
  if (!clip || (_onlyShows && !drawn)) return;
  float at = _time;
  if (clip->Loop() && clip->Length() > 0) {
    // With a length of 2, time 5 samples at 1. A zero length would give NaN here, so it takes the
    // clamp below.
    at = std::fmod(_time, clip->Length());
  } else if (at > clip->Length()) {
    at = clip->Length();
  }
  clip->Sample(Owner(), at, _targets, drawn);
}

}  // namespace platform
