/*
 * Holds the fixed absolute paths of the emoji and text fonts, each built on first use and returned
 * by reference.
 */
#include "platform/render/FontFiles.h"

namespace platform {

const std::filesystem::path& FontFiles::Emoji() {
  static const std::filesystem::path path = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  return path;
}

const std::filesystem::path& FontFiles::Text() {
  static const std::filesystem::path path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  return path;
}

}  // namespace platform
