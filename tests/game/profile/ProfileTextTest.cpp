/*
 * Checks the profile's text form against the command-line tools base64 and bzip2 in both
 * directions, so a mistake shared by Encode and Decode cannot hide. One fixed document feeds both
 * tests, and its binary JSON is the reference for the bytes inside the layers.
 */
#include "game/profile/ProfileText.h"

#include <gtest/gtest.h>

#include "game/profile/Profile.h"
#include "platform/core/Context.h"
#include "platform/json/BinaryJsonWriter.h"
#include "platform/json/JsonText.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/ChildProcess.h"

namespace {

const char* const Document = R"({"BestScore": ["57", "1"], "Sound": ["False", "0"], "UnlockedItems": ["7", "13"]})";

std::string Bytes(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(ProfileText, OurTextsDecodeWithTheStandardTools) {
  const platform::JsonNode document = platform::JsonText::Parse(Document);
  // The outer layer is base64 and the inner one bzip2, so the tools must peel them in this order.
  const gptest::ProcessResult compressed = gptest::RunProcess({"base64", "-d"}, game::ProfileText::Encode(document));
  ASSERT_EQ(compressed.exitCode, 0) << compressed.err;
  const gptest::ProcessResult decoded = gptest::RunProcess({"bzip2", "-dc"}, compressed.out);
  ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
  EXPECT_EQ(decoded.out, Bytes(platform::BinaryJsonWriter::Write(document)));
}

TEST(ProfileText, TextsOfTheStandardToolsDecodeHere) {
  const platform::JsonNode document = platform::JsonText::Parse(Document);
  const gptest::ProcessResult compressed =
      gptest::RunProcess({"bzip2", "-9", "-c"}, Bytes(platform::BinaryJsonWriter::Write(document)));
  ASSERT_EQ(compressed.exitCode, 0) << compressed.err;
  // -w0 keeps the text on one line; base64 would otherwise wrap it with newlines.
  const gptest::ProcessResult encoded = gptest::RunProcess({"base64", "-w0"}, compressed.out);
  ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
  EXPECT_EQ(game::ProfileText::Decode(encoded.out), document);

  platform::Context context;
  // The text is in the prefs before the profile is fetched, so the values below come from it: "57"
  // becomes 57, and 7 and 13 become Hammer and Rugby.
  context.Get<platform::Prefs>().SetString("T", encoded.out);
  const game::Profile& profile = context.Get<game::Profile>();
  EXPECT_EQ(profile.BestScore.Long(), 57);
  EXPECT_FALSE(profile.Sound.Bool());
  EXPECT_EQ(profile.UnlockedItems, (std::vector<game::BallId>{game::BallId::Hammer, game::BallId::Rugby}));
}

}  // namespace
