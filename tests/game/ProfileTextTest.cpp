/*
 * Checks the text form of a profile against the standard shell tools in both directions: binary
 * JSON, compressed with bzip2, then written as base64. Comparing with outside tools catches a
 * mistake that the encoder and the decoder share, which a round trip would miss. The machine that
 * runs the tests needs both tools.
 */
#include "game/ProfileText.h"

#include <gtest/gtest.h>

#include "game/Profile.h"
#include "platform/json/BinaryJsonWriter.h"
#include "platform/json/JsonText.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/Subprocess.h"

namespace {

const char* const kDocument = R"({"BestScore": ["57", "1"], "Sound": ["False", "0"], "UnlockedItems": ["7", "13"]})";

// The range copy keeps zero bytes, which would cut a C string short.
std::string Bytes(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(ProfileText, OurTextsDecodeWithTheStandardTools) {
  const platform::JsonNode document = platform::JsonText::Parse(kDocument);
  const gptest::SubprocessResult decoded = gptest::RunShell("base64 -d | bzip2 -dc", game::ProfileText::Encode(document));
  ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
  EXPECT_EQ(decoded.out, Bytes(platform::BinaryJsonWriter::Write(document)));
}

TEST(ProfileText, TextsOfTheStandardToolsDecodeHere) {
  const platform::JsonNode document = platform::JsonText::Parse(kDocument);
  const gptest::SubprocessResult encoded = gptest::RunShell("bzip2 -9 -c | base64 -w0", Bytes(platform::BinaryJsonWriter::Write(document)));
  ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
  EXPECT_EQ(game::ProfileText::Decode(encoded.out), document);

  // Load reads the text from the preference "T". The first string of BestScore gives 57, and items
  // 7 and 13 come out as Hammer and Rugby.
  platform::Prefs::SetString("T", encoded.out);
  const game::Profile& profile = game::Profile::Load();
  EXPECT_EQ(profile.BestScore.Long(), 57);
  EXPECT_FALSE(profile.Sound.Bool());
  EXPECT_EQ(profile.UnlockedItems, (std::vector<game::BallId>{game::BallId::Hammer, game::BallId::Rugby}));
}

}  // namespace
