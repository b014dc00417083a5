#pragma once

#include <cstddef>

namespace platform {

// Where routines keep their state between waits. A frame given back is kept for the next
// routine of the same size, on the same thread: a routine started every few frames (a timed
// task) then takes nothing from the heap once the first of its kind has ended. The frames kept
// are as many as were ever in use at once, and go back to the heap when the thread ends.
// Sanitizer builds take every frame from the heap, so that a use after the end is caught.
class RoutineFrames {
 public:
  static void* Take(std::size_t size);
  static void Give(void* frame, std::size_t size) noexcept;
};

}  // namespace platform
