#pragma once

#include <filesystem>
#include <span>

#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteAtlas.h"

namespace platform {

// A painted atlas kept in a file, so that a start reads it instead of painting it again. The
// file records what the pixels were made from: the program's build (its painters and its
// table are code, so any change to them changes the build), the font files the glyphs came
// from, and the table's names, glyphs, borders and rims; it serves only an atlas made from the
// same. Two tables of one program that differ in their painters alone need files of their own.
// Every part of it is checked (a checksum covers all of it) before it is believed.
class SpriteAtlasCache {
 public:
  // The atlas of `entries` from `file` when it holds that atlas; else built, and `file`
  // replaced by it (written beside it first and renamed, so that a file is always whole).
  // A file that cannot be used, or written, is named in one warning.
  static SpriteAtlas LoadOrBuild(std::span<const SpriteArt> entries, const std::filesystem::path& file);
};

}  // namespace platform
