// Any text as a play script: steps in time order, at finite times from 0 on, each with what
// its action needs; or FormatException.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/shell/PlayScript.h"
#include "platform/base/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using game::PlayScript;
  PlayScript script;
  try {
    script = PlayScript::Parse(text);
  } catch (const platform::FormatException& error) {
    // A message quotes the text with its control bytes escaped.
    for (const char c : std::string_view(error.what())) {
      if (static_cast<unsigned char>(c) < 0x20) std::abort();
    }
    return 0;
  }
  double last = 0;
  for (const PlayScript::Step& step : script.Steps()) {
    if (!std::isfinite(step.seconds) || step.seconds < last) std::abort();
    if (!std::isfinite(step.point.x) || !std::isfinite(step.point.y)) std::abort();
    const bool named = step.action == PlayScript::Action::Shot || step.action == PlayScript::Action::Language ||
                       step.action == PlayScript::Action::Seed;
    if (named == step.text.empty()) std::abort();
    last = step.seconds;
  }
  return 0;
}
