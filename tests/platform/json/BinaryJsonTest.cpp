/*
 * Checks the binary form of JSON documents in both directions, down to single bytes. A node begins
 * with a tag: 1 for an array and 2 for an object, each followed by a four-byte count, 3 for a
 * string with its length, and 4, 5, 6 and 7 for int32, double, bool and float. In memory a leaf is
 * text, so the writer picks the tag by looking at the text, and the reader turns the value back
 * into text, both by the current culture. Small builders put the expected bytes together.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/json/BinaryJsonReader.h"
#include "platform/json/BinaryJsonWriter.h"
#include "platform/text/Culture.h"

namespace {

using platform::BinaryJsonReader;
using platform::BinaryJsonWriter;
using platform::JsonNode;
using Bytes = std::vector<std::uint8_t>;

JsonNode Array(std::initializer_list<const char*> texts) {
  JsonNode array = JsonNode::MakeArray();
  for (const char* text : texts) array.Add(JsonNode(text));
  return array;
}

JsonNode ProfileDocument(const char* score, const char* sound, std::initializer_list<const char*> items) {
  JsonNode document = JsonNode::MakeObject();
  document.Set("BestScore", Array({score, "1"}));
  document.Set("Sound", Array({sound, "0"}));
  document.Set("UnlockedItems", Array(items));
  return document;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Fills the whole vector with the length and then overwrites all but the first byte, so "a" gives
// {1, 'a'}. Good for names below 128 bytes, whose length fits in one byte.
Bytes Key(const std::string& text) {
  Bytes bytes(1 + text.size(), static_cast<std::uint8_t>(text.size()));
  std::copy(text.begin(), text.end(), bytes.begin() + 1);
  return bytes;
}

// Fills with the tag and copies the value over the rest in the machine's own byte order, so
// Leaf<std::int32_t>(4, 57) is {4, 57, 0, 0, 0} on a little-endian machine. With tag 1 or 2 the
// same layout serves as the header of a container.
template <class Number>
Bytes Leaf(std::uint8_t tag, Number value) {
  Bytes bytes(1 + sizeof(Number), tag);
  std::memcpy(bytes.data() + 1, &value, sizeof(Number));
  return bytes;
}

TEST(BinaryJson, WritesProfileDocumentsByteForByte) {
  const Bytes defaultProfile = {
      0x02, 0x03, 0x00, 0x00, 0x00,                                                              // object, 3 members
      0x09, 'B',  'e',  's',  't',  'S',  'c',  'o',  'r',  'e',  0x01, 0x02, 0x00, 0x00, 0x00,  // BestScore: [
      0x04, 0x00, 0x00, 0x00, 0x00, 0x04, 0x01, 0x00, 0x00, 0x00,                                // 0, 1]
      0x05, 'S',  'o',  'u',  'n',  'd',  0x01, 0x02, 0x00, 0x00, 0x00,                          // Sound: [
      0x03, 0x04, 'T',  'r',  'u',  'e',  0x04, 0x00, 0x00, 0x00, 0x00,                          // True, 0]
      0x0D, 'U',  'n',  'l',  'o',  'c',  'k',  'e',  'd',  'I',  't',  'e',  'm',  's',         // UnlockedItems:
      0x01, 0x00, 0x00, 0x00, 0x00,                                                              // []
  };
  ASSERT_EQ(defaultProfile.size(), 71u);
  EXPECT_EQ(BinaryJsonWriter::Write(ProfileDocument("0", "True", {})), defaultProfile);

  // "57" becomes a number, while "False" with its capital stays a string, because a bool would
  // read back as "false".
  const Bytes played = Concat({{0x02, 0x03, 0, 0, 0},
                               Key("BestScore"),
                               {0x01, 0x02, 0, 0, 0},
                               Leaf<std::int32_t>(4, 57),
                               Leaf<std::int32_t>(4, 1),
                               Key("Sound"),
                               {0x01, 0x02, 0, 0, 0},
                               {0x03, 0x05, 'F', 'a', 'l', 's', 'e'},
                               Leaf<std::int32_t>(4, 0),
                               Key("UnlockedItems"),
                               {0x01, 0x02, 0, 0, 0},
                               Leaf<std::int32_t>(4, 7),
                               Leaf<std::int32_t>(4, 13)});
  EXPECT_EQ(BinaryJsonWriter::Write(ProfileDocument("57", "False", {"7", "13"})), played);
}

struct LeafCase {
  const char* text;
  Bytes bytes;
};

TEST(BinaryJson, PicksTheCompactTagOnlyWhenTheTextReadsBackTheSame) {
  // The compact form must give back the exact text. "007" would return as "7" and "1e5" in another
  // spelling, so both stay strings. An int32 comes before a float and a float before a double:
  // 2147483648 is one past the int32 range and takes the double, as does 0.333333333333333, which
  // has more digits than a float can hold.
  const LeafCase cases[] = {
      {"0", Leaf<std::int32_t>(4, 0)},
      {"-2147483648", Leaf<std::int32_t>(4, INT32_MIN)},
      {"2147483648", Leaf<double>(5, 2147483648.0)},
      {"0.5", Leaf<float>(7, 0.5f)},
      {"0.1", Leaf<float>(7, 0.1f)},
      {"1E+16", Leaf<float>(7, 1e16f)},
      {"NaN", Leaf<float>(7, std::numeric_limits<float>::quiet_NaN())},
      {"0.333333333333333", Leaf<double>(5, 0.333333333333333)},
      {"true", {6, 1}},
      {"false", {6, 0}},
      {"007", {3, 3, '0', '0', '7'}},
      {"+5", {3, 2, '+', '5'}},
      {" 5", {3, 2, ' ', '5'}},
      {"1e5", {3, 3, '1', 'e', '5'}},
      {"True", {3, 4, 'T', 'r', 'u', 'e'}},
      {"1,5", {3, 3, '1', ',', '5'}},
      {"", {3, 0}},
  };
  for (const LeafCase& c : cases) {
    const Bytes written = BinaryJsonWriter::Write(JsonNode(c.text));
    EXPECT_EQ(written, c.bytes) << c.text;
    EXPECT_EQ(BinaryJsonReader::Read(written).Text(), c.text) << c.text;
  }
}

TEST(BinaryJson, NumbersFollowTheCurrentCulture) {
  platform::Culture::SetCurrent(platform::Culture::Russian());
  EXPECT_EQ(BinaryJsonWriter::Write(JsonNode("0,5")), Leaf<float>(7, 0.5f));
  // With a decimal comma in force, the point no longer makes a number.
  EXPECT_EQ(BinaryJsonWriter::Write(JsonNode("0.5")), (Bytes{3, 3, '0', '.', '5'}));
  EXPECT_EQ(BinaryJsonReader::Read(Leaf<double>(5, 2.25)).Text(), "2,25");
  // The setting would otherwise last into later tests.
  platform::Culture::SetCurrent(platform::Culture::Invariant());
}

TEST(BinaryJson, LongStringsHaveSevenBitLengths) {
  const std::string text(300, 'x');
  const Bytes written = BinaryJsonWriter::Write(JsonNode(text));
  // One tag byte, two length bytes, then the text. The length goes out seven bits at a time,
  // lowest first, and 0x80 marks that more follow: 300 = 2 x 128 + 44, so 44 + 0x80 = 0xAC and
  // then 2.
  ASSERT_EQ(written.size(), 1 + 2 + text.size());
  EXPECT_EQ(written[1], 0xAC);  // 300 = 0b10_0101100
  EXPECT_EQ(written[2], 0x02);
  EXPECT_EQ(BinaryJsonReader::Read(written).Text(), text);
}

// One byte holds up to 127 and two hold up to 128 x 128 - 1 = 16383, so each pair of cases sits on
// both sides of a step.
TEST(BinaryJson, StringLengthsAtTheSevenBitBoundaries) {
  const struct {
    std::size_t length;
    Bytes prefix;
  } cases[] = {
      {127, {0x7F}},
      {128, {0x80, 0x01}},
      {16383, {0xFF, 0x7F}},
      {16384, {0x80, 0x80, 0x01}},
  };
  for (const auto& c : cases) {
    const std::string text(c.length, 'x');
    const Bytes written = BinaryJsonWriter::Write(JsonNode(text));
    ASSERT_EQ(written.size(), 1 + c.prefix.size() + c.length) << c.length;
    EXPECT_EQ(Bytes(written.begin() + 1, written.begin() + 1 + static_cast<std::ptrdiff_t>(c.prefix.size())), c.prefix)
        << c.length;
    EXPECT_EQ(BinaryJsonReader::Read(written).Text(), text) << c.length;
  }
}

TEST(BinaryJson, ReadsEveryLeafAsText) {
  EXPECT_EQ(BinaryJsonReader::Read(Leaf<std::int32_t>(4, -12)).Text(), "-12");
  EXPECT_EQ(BinaryJsonReader::Read(Leaf<double>(5, 1e16)).Text(), "1E+16");
  EXPECT_EQ(BinaryJsonReader::Read(Leaf<float>(7, 0.1f)).Text(), "0.1");
  // The writer uses 1 for true, but the reader takes 2 as well.
  EXPECT_EQ(BinaryJsonReader::Read(Bytes{6, 2}).Text(), "true");
  EXPECT_EQ(BinaryJsonReader::Read(Bytes{6, 0}).Text(), "false");
}

TEST(BinaryJson, ReadsContainersForgivingly) {
  // {"a": "1", "b": "2", "a": "3"}: the repeated key keeps its first place.
  const JsonNode repeated = BinaryJsonReader::Read(
      Concat({{2, 3, 0, 0, 0}, Key("a"), {3, 1, '1'}, Key("b"), {3, 1, '2'}, Key("a"), {3, 1, '3'}}));
  EXPECT_EQ(repeated.Keys(), (std::vector<std::string>{"a", "b"}));
  // The later value wins.
  EXPECT_EQ(repeated.Find("a")->Text(), "3");

  const JsonNode emptyKeys =
      BinaryJsonReader::Read(Concat({{2, 2, 0, 0, 0}, Key(""), {3, 1, 'x'}, Key(""), {3, 1, 'y'}}));
  ASSERT_EQ(emptyKeys.Count(), 2u);
  // An empty key gets a generated name as long as a UUID's text, so that two of them do not merge
  // into one member.
  EXPECT_EQ(emptyKeys.Keys()[0].size(), 36u);
  EXPECT_NE(emptyKeys.Keys()[0], emptyKeys.Keys()[1]);

  // Leaf builds a bare container header here. A count of zero or less gives an empty container,
  // not a failure.
  for (const std::int32_t count : {0, -1, INT32_MIN}) {
    EXPECT_EQ(BinaryJsonReader::Read(Leaf<std::int32_t>(1, count)).Count(), 0u);
    EXPECT_TRUE(BinaryJsonReader::Read(Leaf<std::int32_t>(2, count)).IsObject());
  }
  // Bytes after the root node are ignored.
  EXPECT_EQ(BinaryJsonReader::Read(Bytes{3, 1, 'x', 0xFF, 0xFF, 9}).Text(), "x");
}

// Joins the exception's kind and message, so that a case can name just the kind or part of the
// message too. Other exception types pass through and fail the test.
std::string FailureOf(const Bytes& bytes) {
  try {
    BinaryJsonReader::Read(bytes);
  } catch (const platform::Exception& error) {
    return std::string(error.Kind()) + ": " + error.what();
  }
  return "no failure";
}

// Each level is an array with one element, and an empty string sits in the innermost: Nested(1) is
// {1, 1, 0, 0, 0, 3, 0}.
Bytes Nested(int depth) {
  Bytes bytes;
  for (int i = 0; i < depth; ++i) bytes.insert(bytes.end(), {1, 1, 0, 0, 0});
  bytes.insert(bytes.end(), {3, 0});
  return bytes;
}

TEST(BinaryJson, RejectsMalformedBytesWithTypedFailures) {
  // Counts and lengths that promise more than is there must end as a missing-bytes failure. Five
  // length bytes ending in 0x07 make 2^31 - 1, still a valid length; ending in 0x0F they make 2^32
  // - 1, which is refused, as is a sixth byte.
  const struct {
    Bytes bytes;
    const char* failure;
  } cases[] = {
      {{}, "EndOfStreamException"},
      {{4, 1, 0}, "EndOfStreamException"},
      {{1, 0xFF, 0xFF, 0xFF, 0x7F}, "EndOfStreamException"},             // 2^31 - 1 elements, none there
      {{3, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'x'}, "EndOfStreamException"},  // a 2^31 - 1 byte string
      {{3, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, "FormatException: A string length"},
      {{3, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, "FormatException: A string length"},  // beyond int32
      {{0}, "FormatException: Unknown node tag 0 at byte 0"},
      {{1, 1, 0, 0, 0, 8}, "FormatException: Unknown node tag 8 at byte 5"},
      {Nested(256), "FormatException: The binary JSON nests deeper than 256 levels."},
  };
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  for (const auto& c : cases) EXPECT_EQ(FailureOf(c.bytes).rfind(c.failure, 0), 0u) << FailureOf(c.bytes);
  // 255 arrays and the string inside make 256 levels, the deepest allowed.
  EXPECT_EQ(FailureOf(Nested(255)), "no failure");
}

}  // namespace
