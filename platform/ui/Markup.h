#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"

namespace platform {

// A stretch of text in one colour; no colour means the label's own.
struct TextRun {
  std::string text;
  std::optional<Color> color;
  bool operator==(const TextRun&) const = default;
};

using TextLine = std::vector<TextRun>;

// The toolkit's inline mark-up: "[rrggbb]" (six hexadecimal digits) colours what follows,
// "[-]" goes back to the colour before it, a line feed starts a new line. Colours carry on
// across line feeds. Anything else in brackets is plain text.
class Markup {
 public:
  static std::vector<TextLine> Parse(std::string_view text);
};

}  // namespace platform
