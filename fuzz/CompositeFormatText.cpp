// Any text as a composite format, with arguments of every kind in the two cultures of the
// game: a text, or FormatException.
#include <cstdint>
#include <string_view>

#include "platform/base/Exceptions.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/Culture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view format(reinterpret_cast<const char*>(data), size);
  for (const platform::Culture* culture : {&platform::Culture::English(), &platform::Culture::Russian()}) {
    try {
      platform::Format(*culture, format, 1234567, -0.5, "text", true, 'c', std::uint64_t{18446744073709551615u},
                       -9223372036854775807 - 1, 1e300, 0.1f);
    } catch (const platform::FormatException&) {
    }
  }
  return 0;
}
