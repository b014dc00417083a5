#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/Object.h"
#include "platform/time/GameClock.h"
#include "platform/time/Routine.h"

namespace platform {

// Runs the routines of one scene. Waiting routines sit in a heap ordered by the game time
// they are due, so a frame in which none is due costs one comparison however many wait.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const GameClock& clock) : _clock(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs `routine` at once up to its first wait, on behalf of the object behind `host`.
  void Start(Routine routine, ObjectHandle host);
  // The frame's routine phase: resumes every routine whose wait has passed, except those that
  // began waiting in this very frame.
  void ResumeDue();
  // Ends every routine of `host` (its component is being destroyed).
  void StopAll(ObjectHandle host);
  std::size_t Waiting() const noexcept { return _heap.size(); }

 private:
  struct Entry {
    double due;
    std::uint64_t order;
    std::int64_t frame;
    ObjectHandle host;
    Routine::Handle routine;
  };
  static bool Later(const Entry& a, const Entry& b) noexcept {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
  }
  // Resumes `routine` once; it either waits again (back into the heap) or ends.
  void Step(Routine::Handle routine, ObjectHandle host);
  void Push(Routine::Handle routine, ObjectHandle host);

  const GameClock& _clock;
  std::vector<Entry> _heap;
  std::uint64_t _nextOrder = 0;
};

}  // namespace platform
