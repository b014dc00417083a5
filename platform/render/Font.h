#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Image.h"

namespace platform {

// One font file opened at one size, optionally drawing the outline of its letters.
class Font {
 public:
  // Throws IOException when the file cannot be read.
  Font(const std::filesystem::path& file, int pointSize, int outline = 0);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool HasGlyph(char32_t codePoint) const;
  // UTF-8 text in one colour, anti-aliased (colour glyphs keep their colours). Text without
  // width (empty, or only zero-width characters) gives an empty image.
  Image Render(std::string_view text, const Color& color) const;
  // The distance from one line's top to the next.
  int LineHeight() const;

  // The first code point of UTF-8 text (0 for empty text).
  static char32_t FirstCodePoint(std::string_view text);

 private:
  struct NativeFont;
  std::unique_ptr<NativeFont> _native;
};

}  // namespace platform
