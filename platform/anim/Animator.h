#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/base/Ref.h"
#include "platform/core/Component.h"

namespace platform {

// Plays one state at a time on its object, by name: every clip added is a state named like
// the clip. Time runs with the scaled game time; a clip that does not loop holds its last
// frame when its length has passed.
class Animator final : public Component {
 public:
  // Adds a state, replacing one of the same name.
  void AddClip(AnimationClip clip);
  const AnimationClip* FindClip(std::string_view name) const;

  // Starts the state `name` from its beginning (also when it is already playing) and shows
  // its first frame at once. An unknown name is logged and changes nothing.
  void Play(std::string_view name);
  // The state playing, empty before the first Play.
  const std::string& CurrentState() const noexcept { return _current; }
  // Seconds since the current state started.
  float StateTime() const noexcept { return _time; }
  // A state is playing and, unless it loops, has not reached its end.
  bool IsPlaying() const;

  float Speed() const noexcept { return _speed; }
  void SetSpeed(float speed) noexcept { _speed = speed; }

  // What the clips move only shows: nothing that the game's rules read. In a scene that
  // nothing draws, such an animator plays its states and keeps their time, but sets nothing;
  // any other one sets all but colours there.
  void SetOnlyShows(bool onlyShows) noexcept { _onlyShows = onlyShows; }

  void Update() override;

 private:
  const AnimationClip* Current() const { return _currentClip < _clips.size() ? &_clips[_currentClip] : nullptr; }
  void SampleCurrent();

  std::vector<AnimationClip> _clips;
  std::string _current;
  // The index of the current state's clip in _clips (none before the first Play), and the
  // objects of its tracks, so that a frame looks up neither by name.
  std::size_t _currentClip = static_cast<std::size_t>(-1);
  std::vector<TrackTarget> _targets;
  float _time = 0;
  float _speed = 1;
  bool _onlyShows = false;
};

}  // namespace platform
