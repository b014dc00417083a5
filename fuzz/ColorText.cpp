// Any text as a hexadecimal colour: a colour with channels in 0 ... 1 and alpha 1, or
// ArgumentOutOfRangeException.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/values/ColorHelper.h"
#include "platform/base/Exceptions.h"

namespace {

bool InUnitRange(float channel) { return channel >= 0 && channel <= 1; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const platform::Color color =
        common::ColorHelper::GetColor(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!InUnitRange(color.r) || !InUnitRange(color.g) || !InUnitRange(color.b) || color.a != 1) std::abort();
  } catch (const platform::ArgumentOutOfRangeException&) {
  }
  return 0;
}
