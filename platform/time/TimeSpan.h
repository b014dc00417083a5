#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace platform {

// The platform's durations: whole ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

}  // namespace platform
