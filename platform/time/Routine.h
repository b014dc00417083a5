#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

#include "platform/time/RoutineFrames.h"

namespace platform {

// A routine: a coroutine that a component starts and that waits in scaled game time with
// `co_await WaitForSeconds(s)`. The engine resumes it in the first frame after the wait and
// ends it when its host component is destroyed.
//
//   platform::Routine Blink(float delay) {
//     co_await platform::WaitForSeconds(delay);
//     ...
//   }
//   StartRoutine(Blink(1));
class Routine {
 public:
  struct promise_type {
    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
    // Frames are kept for reuse (RoutineFrames).
    static void* operator new(std::size_t size) { return RoutineFrames::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Give(frame, size); }

    std::exception_ptr error;
    // Set by the last WaitForSeconds the routine stopped at.
    float waitSeconds = 0;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (_handle) _handle.destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  // Hands the coroutine over to whoever runs it.
  Handle Release() noexcept { return std::exchange(_handle, {}); }

 private:
  explicit Routine(Handle handle) noexcept : _handle(handle) {}
  Handle _handle;
};

// Suspends a routine for `seconds` of scaled game time (0 or less: until the next frame).
struct WaitForSeconds {
  // A constructor, not aggregate initialisation from parentheses, which clang 14 lacks.
  explicit constexpr WaitForSeconds(float waitSeconds) noexcept : seconds(waitSeconds) {}

  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const noexcept { routine.promise().waitSeconds = seconds; }
  void await_resume() const noexcept {}
};

}  // namespace platform
