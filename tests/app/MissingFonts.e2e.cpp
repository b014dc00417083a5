#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "game/profile/ProfileText.h"
#include "platform/base/Image.h"
#include "platform/json/JsonText.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/render/Png.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Occurrences.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

using gptest::Occurrences;

const std::string Program = GP_BINARY_DIR "/gustpanda";
const std::filesystem::path SystemFonts = "/usr/share/fonts/truetype";

// A system whose fonts are missing or damaged. FONTCONFIG_FILE hands the game a font folder
// of the test's own; a damaged font is emptied after fontconfig has listed it, as when a
// package's file is replaced by a broken one.
struct FontCase {
  const char* name;
  // Below SystemFonts; the folder holds copies of them.
  std::vector<std::string> fonts;
  // The copy emptied once fontconfig has listed it; empty: none.
  std::string damaged;
  // What the log says, each once.
  std::vector<std::string> warnings;
};

const FontCase Cases[] = {
    {"DamagedTextFont",
     {"dejavu/DejaVuSans-Bold.ttf", "dejavu/DejaVuSans.ttf", "noto/NotoColorEmoji.ttf"},
     "DejaVuSans-Bold.ttf",
     {"for the labels is missing or damaged", "DejaVuSans.ttf serves instead"}},
    {"DamagedEmojiFont",
     {"dejavu/DejaVuSans-Bold.ttf", "noto/NotoColorEmoji.ttf"},
     "NotoColorEmoji.ttf",
     {"for the sprites' glyphs is missing or damaged"}},
    {"NoFontFolder",
     {},
     "",
     {"for the labels is not installed, and no other font could be read",
      "for the sprites' glyphs is not installed, and no other font could be read"}},
};

void PrintTo(const FontCase& fontCase, std::ostream* out) { *out << fontCase.name; }

class MissingFonts : public testing::TestWithParam<FontCase> {};

std::vector<std::string> EnvironmentWith(const std::string& entry) {
  std::vector<std::string> environment{entry};
  for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
  return environment;
}

TEST_P(MissingFonts, TheGameStartsSaysSoOnceAndPlaysWithAFallback) {
  const FontCase& fontCase = GetParam();
  const gptest::TempFolder folder;
  const std::filesystem::path fonts = folder / "fonts", data = folder / "data";
  std::filesystem::create_directories(data);
  if (!fontCase.fonts.empty()) std::filesystem::create_directories(fonts);
  for (const std::string& font : fontCase.fonts)
    std::filesystem::copy_file(SystemFonts / font, fonts / std::filesystem::path(font).filename());
  const std::filesystem::path config =
      folder.Write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + fonts.string() + "</dir><cachedir>" +
                                     (folder / "cache").string() + "</cachedir></fontconfig>\n");
  const std::vector<std::string> environment = EnvironmentWith("FONTCONFIG_FILE=" + config.string());
  ASSERT_EQ(gptest::RunProcess({"fc-cache", fonts.string()}, {}, environment).exitCode, 0);
  // Emptied in place: the folder's time stays, so fontconfig keeps listing the file.
  if (!fontCase.damaged.empty()) gptest::WriteFileBytes(fonts / fontCase.damaged, "");

  const std::string profile = R"({"BestScore": ["57", "1"], "Sound": ["False", "0"], "UnlockedItems": ["7"]})";
  platform::SqlitePreferences(data / "prefs.sqlite")
      .SetString("T", game::ProfileText::Encode(platform::JsonText::Parse(profile)));
  const std::filesystem::path shot = folder / "run.png";
  const std::filesystem::path script =
      folder.Write("play.txt", "0 seed 5\n1.5 key Return\n4.5 shot " + shot.string() + "\n6 key Escape\n9 quit\n");
  const gptest::ProcessResult result =
      gptest::RunProcess({Program, "--data-dir", data.string(), "--script", script.string()}, {}, environment);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  for (const std::string& warning : fontCase.warnings) EXPECT_EQ(Occurrences(result.err, warning), 1) << warning;

  // The run's first heart is drawn, from the emoji font or as a shape.
  const platform::Image run = platform::Png::Read(shot);
  const platform::Vector2 heart = platform::UIRoot::UIToScreen({-231, 432});
  const int y = run.Height() - 1 - static_cast<int>(heart.y);
  const platform::Color there = run.GetPixel(static_cast<int>(heart.x), y);
  const platform::Color sky = run.GetPixel(run.Width() / 2, y);
  EXPECT_GT(std::abs(there.r - sky.r) + std::abs(there.g - sky.g) + std::abs(there.b - sky.b), 0.3f);

  const gptest::ProcessResult shown = gptest::RunProcess({Program, "--data-dir", data.string(), "profile", "show"});
  EXPECT_EQ(shown.out, "{\"BestScore\": 57, \"Sound\": false, \"UnlockedItems\": [\"Hammer\"]}\n");
}

INSTANTIATE_TEST_SUITE_P(Fonts, MissingFonts, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

}  // namespace
