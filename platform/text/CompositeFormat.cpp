/*
 * Expands numbered placeholders in one pass from left to right. AppendTo copies literal text up to
 * the next brace, resolves doubled braces itself and gives a single opening brace to
 * PlaceholderReader. The Placeholder that comes back selects the argument, which AppendAligned
 * writes and pads, and its end tells the loop where to continue. Output is appended as the scan
 * proceeds, so errors in later placeholders surface after earlier text has been written.
 */
#include "platform/text/CompositeFormat.h"

#include <algorithm>

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

[[noreturn]] void Malformed(std::string_view format, std::size_t position, std::string_view reason) {
  throw FormatException("Invalid format \"" + std::string(format) + "\" at position " + std::to_string(position) +
                        ": " + std::string(reason) + ".");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// For "{1,-5:x}" at the start of a text, the index is 1, the alignment -5, the format "x" and the
// end 8. The format is a view into the caller's text and must not outlive it.
struct Placeholder {
  std::size_t index = 0;
  int alignment = 0;
  std::string_view format;
  // Just behind the closing brace.
  std::size_t end = 0;
};

class PlaceholderReader {
 public:
  // Takes the whole format text rather than the placeholder alone, so the positions in error
  // messages count from its beginning.
  PlaceholderReader(std::string_view text, std::size_t open) : _text(text), _at(open + 1) {}

  Placeholder Read() {
    Placeholder item;
    if (!More() || !IsDigit(Peek())) Fail("a placeholder must start with an argument index");
    item.index = static_cast<std::size_t>(Number("the argument index"));
    SkipSpaces();
    if (More() && Peek() == ',') {
      ++_at;
      SkipSpaces();
      const bool left = More() && Peek() == '-';
      if (left) ++_at;
      if (!More() || !IsDigit(Peek())) Fail("an alignment must be a whole number");
      const int width = Number("the alignment");
      item.alignment = left ? -width : width;
      SkipSpaces();
    }
    if (More() && Peek() == ':') {
      const std::size_t start = ++_at;
      // The first closing brace ends the format, and doubling does not escape it here: "{0:x}}}"
      // is a placeholder followed by one literal brace.
      while (More() && Peek() != '}') {
        if (Peek() == '{') Fail("a format must not hold a brace");
        ++_at;
      }
      item.format = _text.substr(start, _at - start);
    }
    if (!More()) Fail("the placeholder is not closed");
    if (Peek() != '}') Fail("unexpected character in a placeholder");
    item.end = _at + 1;
    return item;
  }

 private:
  bool More() const { return _at < _text.size(); }
  char Peek() const { return _text[_at]; }
  void SkipSpaces() {
    while (More() && Peek() == ' ') ++_at;
  }
  int Number(std::string_view what) {
    int value = 0;
    while (More() && IsDigit(Peek())) {
      value = value * 10 + (Peek() - '0');
      // Checked after each digit, so the value is at most 999999 before the next multiplication
      // and cannot overflow an int, however many digits follow.
      if (value >= CompositeFormat::Limit) Fail(std::string(what) + " is too large");
      ++_at;
    }
    return value;
  }
  [[noreturn]] void Fail(std::string_view reason) const { Malformed(_text, _at, reason); }

  std::string_view _text;
  std::size_t _at;
};

void AppendAligned(std::string& out, const FormatArgument& argument, const Placeholder& item, const Culture& culture) {
  // The output may already hold earlier text, so only what follows this point is measured and
  // padded.
  const std::size_t start = out.size();
  argument.AppendTo(out, item.format, culture);
  const std::size_t width = static_cast<std::size_t>(item.alignment < 0 ? -item.alignment : item.alignment);
  const std::size_t length = CharacterCount(std::string_view(out).substr(start));
  // The width is a minimum: longer values are kept whole, and alignment 0 always ends here.
  if (length >= width) return;
  if (item.alignment > 0) {
    // Width counts characters, so "Zoë", which is 4 bytes but 3 characters, gets 2 spaces for
    // alignment 5.
    out.insert(start, width - length, ' ');
  } else {
    out.append(width - length, ' ');
  }
}

}  // namespace

std::string CompositeFormat::Apply(const Culture& culture, std::string_view format,
                                   std::span<const FormatArgument> arguments) {
  std::string out;
  out.reserve(format.size() + 16 * arguments.size());
  AppendTo(out, culture, format, arguments);
  return out;
}

void CompositeFormat::AppendTo(std::string& out, const Culture& culture, std::string_view format,
                               std::span<const FormatArgument> arguments) {
  std::size_t at = 0;
  while (at < format.size()) {
    const std::size_t brace = format.find_first_of("{}", at);
    out.append(format.substr(at, brace == std::string_view::npos ? std::string_view::npos : brace - at));
    if (brace == std::string_view::npos) return;
    const char c = format[brace];
    // Pairs are tested before placeholders, so "{{0}}" yields the literal text "{0}" and uses no
    // argument.
    if (brace + 1 < format.size() && format[brace + 1] == c) {
      out += c;
      at = brace + 2;
      continue;
    }
    if (c == '}') Malformed(format, brace, "a lone '}' must be doubled");
    const Placeholder item = PlaceholderReader(format, brace).Read();
    if (item.index >= arguments.size()) {
      throw FormatException(
          "Invalid format \"" + std::string(format) + "\": placeholder {" + std::to_string(item.index) +
          "} refers to argument " + std::to_string(item.index) + ", but there " +
          (arguments.size() == 1 ? "is 1 argument" : "are " + std::to_string(arguments.size()) + " arguments") + ".");
    }
    AppendAligned(out, arguments[item.index], item, culture);
    at = item.end;
  }
}

}  // namespace platform
