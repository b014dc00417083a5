// Any bytes as settings.json: settings, or the defaults with a warning, and never an exception;
// every typed read gives a value or its fallback, also for a name taken from the input.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/system/Settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const platform::Settings settings = platform::Settings::Parse(text, "settings.json");
  // The text between the first two quotes is likely a member's name.
  const std::size_t open = text.find('"');
  const std::size_t close = open == std::string_view::npos ? open : text.find('"', open + 1);
  const std::string named(close == std::string_view::npos ? std::string_view("TimePort")
                                                          : text.substr(open + 1, close - open - 1));
  for (const std::string& name : {std::string("SaltKey"), std::string("TimeServers"), named}) {
    settings.Text(name, "fallback");
    settings.Texts(name, {"fallback"});
    settings.Integer(name, 123);
  }
  return 0;
}
