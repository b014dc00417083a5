/*
 * Splits marked-up text into lines of coloured runs in a single pass. Plain characters gather in a
 * pending run, which is closed in the colour on top of a stack at each tag, at each line feed and
 * at the end.
 */
#include "platform/ui/Markup.h"

#include <cctype>

namespace platform {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

// The colour of a "[rrggbb]" tag at the start of `text`.
std::optional<Color> ColorTag(std::string_view text) {
  // The size test comes first, so that index 7 exists when the closing bracket is checked.
  if (text.size() < 8 || text[0] != '[' || text[7] != ']') return std::nullopt;
  float channels[3];
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigit(text[1 + 2 * i]);
    const int low = HexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    // For the digits c8 this is 12 * 16 + 8 = 200, and 200 / 255 is about 0.78.
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Color(channels[0], channels[1], channels[2]);
}

constexpr std::string_view EndTag = "[-]";

}  // namespace

std::vector<TextLine> Markup::Parse(std::string_view text) {
  // Starting with one line keeps lines.back() valid; an empty text gives one empty line.
  std::vector<TextLine> lines(1);
  std::vector<Color> colors;
  std::string pending;
  const auto flush = [&] {
    if (pending.empty()) return;
    lines.back().push_back({std::move(pending), colors.empty() ? std::nullopt : std::optional(colors.back())});
    pending.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    if (const auto color = ColorTag(rest)) {
      // Flushed before the push, so the text ahead of the tag keeps the colour it was written in.
      flush();
      colors.push_back(*color);
      i += 8;
    } else if (rest.starts_with(EndTag)) {
      flush();
      // An end tag with no colour open is still removed from the text but changes no colour.
      if (!colors.empty()) colors.pop_back();
      i += EndTag.size();
    } else if (text[i] == '\n') {
      flush();
      lines.emplace_back();
      ++i;
    } else {
      if (text[i] != '\r') pending += text[i];
      ++i;
    }
  }
  flush();
  return lines;
}

}  // namespace platform
