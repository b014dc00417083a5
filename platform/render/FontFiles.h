#pragma once

#include <filesystem>

namespace platform {

// The font files the game draws with (Debian's fonts-noto-color-emoji and fonts-dejavu-core).
class FontFiles {
 public:
  // Noto Color Emoji: the atlas's glyphs.
  static const std::filesystem::path& Emoji();
  // DejaVu Sans Bold: labels, Latin and Cyrillic.
  static const std::filesystem::path& Text();
};

}  // namespace platform
