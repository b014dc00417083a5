#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The font files the game draws with, found through fontconfig (so FONTCONFIG_FILE chooses
// the fonts a process sees): the best match for the family asked for that opens as a font.
// When that family is missing or its file damaged, the next match that opens serves instead,
// and the log says so once.
class FontFiles {
 public:
  // Noto Color Emoji (Debian's fonts-noto-color-emoji), or another colour font; none when the
  // system has no colour font that opens.
  static const std::optional<std::filesystem::path>& Emoji();
  // DejaVu Sans Bold (Debian's fonts-dejavu-core) for labels, Latin and Cyrillic, or the
  // nearest other font; none when no font at all opens.
  static const std::optional<std::filesystem::path>& Text();
};

}  // namespace platform
