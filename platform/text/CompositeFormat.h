#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/Culture.h"
#include "platform/text/FormatArgument.h"

namespace platform {

// Composite formatting: a text with placeholders "{index[,alignment][:format]}" for the
// arguments, counted from 0. A positive alignment is a minimum width filled with leading
// spaces, a negative one fills behind the value; the format is one of the argument's (see
// FormatArgument). "{{" and "}}" stand for single braces. A malformed placeholder, a lone
// brace or an index beyond the arguments throws FormatException with what is wrong and where.
class CompositeFormat {
 public:
  // Index and alignment are below this.
  static constexpr int Limit = 1000000;

  static std::string Apply(const Culture& culture, std::string_view format, std::span<const FormatArgument> arguments);
  // Appends to `out`; on failure `out` may hold part of the text.
  static void AppendTo(std::string& out, const Culture& culture, std::string_view format,
                       std::span<const FormatArgument> arguments);
};

template <class... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... arguments) {
  const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
  return CompositeFormat::Apply(culture, format, list);
}

// In the current culture.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
  return Format(Culture::Current(), format, arguments...);
}

}  // namespace platform
