// Any bytes as a time server's reply: a time within the date range, or FormatException.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "common/time/TimeHelper.h"
#include "platform/base/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const platform::DateTime time = common::TimeHelper::ReplyTime(std::span(data, size));
    if (time.Ticks() < 0 || time.Ticks() > platform::DateTime::MaxTicks) std::abort();
  } catch (const platform::FormatException&) {
  }
  return 0;
}
