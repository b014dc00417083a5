#include "common/time/LocalClock.h"

namespace common {
namespace {

std::function<platform::DateTime()>& Source() {
  static std::function<platform::DateTime()> source;
  return source;
}

}  // namespace

platform::DateTime LocalClock::Now() { return Source() ? Source()() : platform::DateTime::Now(); }

void LocalClock::Set(std::function<platform::DateTime()> now) { Source() = std::move(now); }

}  // namespace common
