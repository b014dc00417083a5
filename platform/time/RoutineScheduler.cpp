/*
 * Resumes coroutines when their game time comes. Step runs a routine to its next stop, then either
 * pushes its handle into the heap or destroys it; ResumeDue feeds due entries back into Step. The
 * heap owns the handles of waiting routines.
 */
#include "platform/time/RoutineScheduler.h"

#include <algorithm>

#include "platform/base/Guard.h"

namespace platform {

RoutineScheduler::~RoutineScheduler() {
  for (const Entry& entry : _heap) entry.routine.destroy();
}

void RoutineScheduler::Start(Routine routine, ObjectHandle host) {
  const Routine::Handle handle = routine.Release();
  if (handle) Step(handle, host);
}

void RoutineScheduler::Step(Routine::Handle routine, ObjectHandle host) {
  routine.resume();
  if (!routine.done()) {
    Push(routine, host);
    return;
  }
  // Copied first, because destroying the frame destroys the promise holding the error.
  const std::exception_ptr error = routine.promise().error;
  routine.destroy();
  if (error) Guarded([&] { std::rethrow_exception(error); });
}

void RoutineScheduler::Push(Routine::Handle routine, ObjectHandle host) {
  const float wait = routine.promise().waitSeconds;
  // The order number makes routines due at the same time resume in the order they began waiting.
  _heap.push_back({_clock.TimeAsDouble() + (wait > 0 ? wait : 0), _nextOrder++, _clock.FrameCount(), host, routine});
  std::push_heap(_heap.begin(), _heap.end(), Later);
}

void RoutineScheduler::ResumeDue() {
  const double now = _clock.TimeAsDouble();
  const std::int64_t frame = _clock.FrameCount();
  std::vector<Entry> laterThisFrame;
  while (!_heap.empty() && _heap.front().due <= now) {
    std::pop_heap(_heap.begin(), _heap.end(), Later);
    const Entry entry = _heap.back();
    _heap.pop_back();
    if (entry.frame >= frame) {
      // Set aside until the loop ends; pushed back now, it would still be due and be popped
      // forever.
      laterThisFrame.push_back(entry);
    } else if (!Object::IsAlive(entry.host)) {
      entry.routine.destroy();
    } else {
      Step(entry.routine, entry.host);
    }
  }
  for (const Entry& entry : laterThisFrame) {
    _heap.push_back(entry);
    std::push_heap(_heap.begin(), _heap.end(), Later);
  }
}

void RoutineScheduler::StopAll(ObjectHandle host) {
  const auto ended = std::partition(_heap.begin(), _heap.end(), [&](const Entry& e) { return !(e.host == host); });
  for (auto it = ended; it != _heap.end(); ++it) it->routine.destroy();
  _heap.erase(ended, _heap.end());
  // Partitioning disturbs the heap order, so it is rebuilt.
  std::make_heap(_heap.begin(), _heap.end(), Later);
}

}  // namespace platform
