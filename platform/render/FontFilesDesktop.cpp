#include "platform/render/FontFiles.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/render/Font.h"

namespace platform {
namespace {

struct Wanted {
  // In fontconfig's name syntax.
  const char* pattern;
  bool color;
  // What the fonts draw, for the log.
  const char* use;
  const char* withoutFont;
};

constexpr Wanted EmojiFont{"Noto Color Emoji", true, "the sprites' glyphs", "they are drawn as plain shapes"};
constexpr Wanted TextFont{"DejaVu Sans:bold", false, "the labels", "they show no text"};

struct Candidate {
  std::filesystem::path file;
  // Whether it is the family and weight asked for.
  bool asked;
};

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

bool SameFamilyAndWeight(const FcPattern& asked, const FcPattern& font) {
  FcChar8 *askedFamily = nullptr, *family = nullptr;
  int askedWeight = 0, weight = 0;
  return FcPatternGetString(&asked, FC_FAMILY, 0, &askedFamily) == FcResultMatch &&
         FcPatternGetString(&font, FC_FAMILY, 0, &family) == FcResultMatch &&
         FcStrCmpIgnoreCase(askedFamily, family) == 0 &&
         FcPatternGetInteger(&asked, FC_WEIGHT, 0, &askedWeight) == FcResultMatch &&
         FcPatternGetInteger(&font, FC_WEIGHT, 0, &weight) == FcResultMatch && askedWeight == weight;
}

// The font files fontconfig offers for `wanted`, best match first, colour fonts only or none.
std::vector<Candidate> CandidatesFor(FcConfig* config, const Wanted& wanted) {
  std::vector<Candidate> candidates;
  if (!config) return candidates;
  const PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(wanted.pattern)));
  if (pattern && FcConfigSubstitute(config, pattern.get(), FcMatchPattern)) {
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    if (FcFontSet* const sorted = FcFontSort(config, pattern.get(), FcFalse, nullptr, &result)) {
      for (int i = 0; i < sorted->nfont; ++i) {
        const FcPattern& font = *sorted->fonts[i];
        FcChar8* file = nullptr;
        FcBool color = FcFalse;
        if (FcPatternGetString(&font, FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetBool(&font, FC_COLOR, 0, &color);
        if ((color == FcTrue) != wanted.color) continue;
        candidates.push_back({reinterpret_cast<const char*>(file), SameFamilyAndWeight(*pattern, font)});
      }
      FcFontSetDestroy(sorted);
    }
  }
  return candidates;
}

// The first candidate for `wanted` that opens; a warning when it is not the font asked for.
std::optional<std::filesystem::path> FirstReadable(FcConfig* config, const Wanted& wanted) {
  const std::string asked = std::string("The font ") + wanted.pattern + " for " + wanted.use;
  std::string problem = asked + " is not installed";
  bool failed = false;
  for (const Candidate& candidate : CandidatesFor(config, wanted)) {
    try {
      const Font probe(candidate.file, 16);
    } catch (const IOException& error) {
      if (!failed) problem = asked + " is missing or damaged (" + error.what() + ")";
      failed = true;
      continue;
    }
    if (failed || !candidate.asked) Log::Warning(problem + "; " + candidate.file.string() + " serves instead.");
    return candidate.file;
  }
  Log::Warning(problem + ", and no other font could be read; " + wanted.withoutFont + ".");
  return std::nullopt;
}

struct Found {
  std::optional<std::filesystem::path> emoji, text;
};

// Both fonts, looked up once per process with one load of fontconfig's configuration and font
// list (tens of milliseconds), which is let go of afterwards.
const Found& Lookups() {
  static const Found found = [] {
    FcConfig* const config = FcInitLoadConfigAndFonts();
    Found files{FirstReadable(config, EmojiFont), FirstReadable(config, TextFont)};
    if (config) FcConfigDestroy(config);
    return files;
  }();
  return found;
}

}  // namespace

const std::optional<std::filesystem::path>& FontFiles::Emoji() { return Lookups().emoji; }

const std::optional<std::filesystem::path>& FontFiles::Text() { return Lookups().text; }

}  // namespace platform
