/*
 * Opens font files through SDL_ttf and turns UTF-8 text into RGBA images. Each font object owns
 * one native handle from construction to destruction, while one process-wide lock guards the
 * library calls of all of them. The constructor starts the library on demand, so no separate setup
 * call is needed before the first font. Rendering draws to an SDL surface under the lock, then
 * converts and copies it into an image after the lock is released.
 */
#include "platform/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

// SDL_ttf and its one FreeType library serve every font and are not safe to use from two
// threads at once; the sprite atlas draws its glyphs while the main thread may draw text.
std::mutex& FontLibraryLock() {
  static std::mutex lock;
  return lock;
}

// The caller must hold the font library lock, since the check and the start are two separate
// steps.
void StartFontLibrary() {
  if (TTF_WasInit() > 0) return;
  if (TTF_Init() != 0) throw IOException(std::string("The font library did not start: ") + TTF_GetError());
}

// Clamping first keeps the rounded value within a byte: 0.5 gives 127.5, which rounds to 128, and
// 1.7 gives 255.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

Image FromSurface(SDL_Surface& surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) throw IOException(std::string("Rendered text could not be converted: ") + SDL_GetError());
  // The pitch goes along because a surface's rows may be padded beyond width * 4 bytes.
  Image image = Image::FromRows(rgba->w, rgba->h, rgba->pixels, rgba->pitch);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace

struct Font::NativeFont {
  TTF_Font* font;
};

Font::Font(const std::filesystem::path& file, int pointSize, int outline) {
  const std::lock_guard lock(FontLibraryLock());
  StartFontLibrary();
  TTF_Font* font = TTF_OpenFont(file.c_str(), pointSize);
  if (!font) throw IOException("The font " + file.string() + " could not be read: " + TTF_GetError());
  TTF_SetFontOutline(font, outline);
  _native = std::make_unique<NativeFont>(NativeFont{font});
}

Font::~Font() {
  const std::lock_guard lock(FontLibraryLock());
  TTF_CloseFont(_native->font);
}

bool Font::HasGlyph(char32_t codePoint) const {
  const std::lock_guard lock(FontLibraryLock());
  return TTF_GlyphIsProvided32(_native->font, codePoint) != 0;
}

Image Font::Render(std::string_view text, const Color& color) const {
  if (text.empty()) return {};
  const SDL_Color sdlColor{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  // A string_view need not end in a null byte, which SDL_ttf's C strings require.
  const std::string terminated(text);
  SDL_Surface* surface = nullptr;
  {
    const std::lock_guard lock(FontLibraryLock());
    // Text of nothing but invisible characters (a zero-width space) has no width, which the
    // renderer refuses; it is an empty image like empty text.
    int width = 0;
    // A failed measurement falls through, so that the render call below reports the error.
    if (TTF_SizeUTF8(_native->font, terminated.c_str(), &width, nullptr) == 0 && width == 0) return {};
    surface = TTF_RenderUTF8_Blended(_native->font, terminated.c_str(), sdlColor);
    if (!surface) throw IOException(std::string("Text could not be rendered: ") + TTF_GetError());
  }
  Image image = FromSurface(*surface);
  SDL_FreeSurface(surface);
  return image;
}

int Font::LineHeight() const {
  const std::lock_guard lock(FontLibraryLock());
  return TTF_FontLineSkip(_native->font);
}

// Decodes the leading UTF-8 sequence, its length chosen by the first byte: C3 A9 gives (0x03 << 6)
// | 0x29 = 0xE9. Empty text or a sequence cut short gives 0.
char32_t Font::FirstCodePoint(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
  if (text.empty()) return 0;
  if (byte(0) < 0x80) return byte(0);
  if (byte(0) < 0xE0 && text.size() >= 2) return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
  if (byte(0) < 0xF0 && text.size() >= 3) return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
  if (text.size() >= 4) {
    return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
  }
  return 0;
}

}  // namespace platform
