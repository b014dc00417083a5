#include "platform/render/FontFiles.h"

#include <system_error>

#include "platform/base/Log.h"

namespace platform {

// The page has no font of its own to find: the text font comes in the game's data file at
// GP_TEXT_FONT (web/Web.cmake), and no emoji font at all, since the sprite atlas is shipped
// painted.
const std::optional<std::filesystem::path>& FontFiles::Emoji() {
  static const std::optional<std::filesystem::path> none;
  return none;
}

const std::optional<std::filesystem::path>& FontFiles::Text() {
  static const std::optional<std::filesystem::path> text = []() -> std::optional<std::filesystem::path> {
    const std::filesystem::path file = GP_TEXT_FONT;
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file;
    Log::Warning("The text font " + file.string() + " is missing from the game's data; the labels show no text.");
    return std::nullopt;
  }();
  return text;
}

}  // namespace platform
