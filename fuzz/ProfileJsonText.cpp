// A JSON text as `profile encode` takes it: the parser gives a document of texts or a
// FormatException, never a crash, leak or hang; the writer's text of a document parses back
// to it; and a document that the stored form holds comes back the same through `profile
// decode`, while a larger one is refused.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/profile/ProfileText.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/json/JsonText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::JsonNode document;
  try {
    document = platform::JsonText::Parse(text);
  } catch (const platform::FormatException&) {
    return 0;
  }
  if (!(platform::JsonText::Parse(platform::JsonText::Write(document)) == document)) std::abort();
  std::string stored;
  try {
    stored = game::ProfileText::Encode(document);
  } catch (const platform::ArgumentOutOfRangeException&) {
    return 0;
  }
  if (!(game::ProfileText::Decode(stored) == document)) std::abort();
  return 0;
}
