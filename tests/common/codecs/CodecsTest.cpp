/*
 * Checks the codecs in two ways: against fixed outputs, and by feeding each encoder's result back
 * to its decoder. Base64 comes first because the later tests lean on it: it carries the ciphertext
 * of both password ciphers and the masked bytes of B64X. The ciphers take a Settings object for
 * salt and IV, so one test runs on empty settings and another on parsed ones. Inputs that can't be
 * decoded must end in a typed exception.
 */
#include <gtest/gtest.h>

#include "common/codecs/AES.h"
#include "common/codecs/B64R.h"
#include "common/codecs/B64X.h"
#include "common/codecs/Base64.h"
#include "common/codecs/Md5.h"
#include "common/codecs/Rfc2898.h"
#include "platform/base/Exceptions.h"
#include "platform/system/Settings.h"
#include "tests/support/LogCapture.h"

namespace {

using common::Base64;

TEST(Md5, EncodesAsciiBytesAsUppercaseHex) {
  EXPECT_EQ(common::Md5::Encode("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(common::Md5::Encode(""), "D41D8CD98F00B204E9800998ECF8427E");
  // The two UTF-8 bytes of the accented letter are one character outside ASCII, so a single
  // question mark is hashed in their place.
  EXPECT_EQ(common::Md5::Encode("caf\xC3\xA9"), "333027B148FC48B3494F9B895F9C857A");       // as "caf?"
  EXPECT_EQ(common::Md5::Encode("\xF0\x9F\x90\xBC"), "D1457B72C3FB323A2671125AEF3EAB5D");  // one "?"
}

TEST(Base64, EncodesAndDecodesRfc4648Vectors) {
  const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"},
                                                         {"abc", "YWJj"}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64::Encode(plain), encoded);
    EXPECT_EQ(Base64::Decode(encoded), plain);
  }
  // 256 is 85 * 3 + 1, so besides covering each byte value this input ends in a one-byte group
  // with two padding characters.
  const std::vector<std::uint8_t> allBytes = [] {
    std::vector<std::uint8_t> bytes(256);
    for (int i = 0; i < 256; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    return bytes;
  }();
  EXPECT_EQ(Base64::DecodeBytes(Base64::EncodeBytes(allBytes)), allBytes);
}

TEST(Base64, DecodingIsStrict) {
  // "YWJ" is not a multiple of four long. "YR==" has the right shape, but R is 010001 and only its
  // top two bits belong to the byte; the leftover 0001 must be zero, as in "YQ==". "AAC=" breaks
  // the same rule with two leftover bits.
  for (const char* text :
       {"YWJ", "YW=j", "YWJj\n", " YWJj", "Y===", "YR==", "AE==", "AI==", "AAC=", "YWJ!", "YWJ=", "====", "YWJj===="}) {
    EXPECT_THROW(Base64::DecodeBytes(text), platform::FormatException) << text;
  }
}

TEST(Base64, WeakEncryptSwapsNeighbours) {
  // "abc" is "YWJj" in Base64, and swapping each pair of neighbours gives "WYjJ".
  EXPECT_EQ(Base64::WeakEncrypt("abc"), "WYjJ");
  // With an odd length the last character has no partner and stays in place.
  EXPECT_EQ(Base64::SwapPairs("abcde"), "badce");
}

TEST(B64R, ReturnsTextsUnchanged) {
  EXPECT_EQ(common::B64R::Encode("42"), "42");
  EXPECT_EQ(common::B64R::Decode("not Base64!"), "not Base64!");
}

TEST(B64X, RoundTripsTextsWithTheProcessKeyAndGivenKeys) {
  // The 20 byte text is longer than the 16 bytes of a UUID and the four bytes of the given key, so
  // positions past the key's end are covered too.
  for (const char* text : {"", "a", "Gust Panda \xF0\x9F\x90\xBC", "0123456789abcdefghij"}) {
    EXPECT_EQ(common::B64X::Decode(common::B64X::Encode(text)), text);
    EXPECT_EQ(common::B64X::Decrypt(common::B64X::Encrypt(text, "k\xC3\xA9y"), "k\xC3\xA9y"), text);
  }
  // The same text under the same key masks to the same bytes: "a" ^ "k" = 0x0A.
  EXPECT_EQ(common::B64X::Encrypt("a", "k"), "Cg==");
  // The upper half of byte 6 holds a UUID's version, which is 4 for random ones.
  EXPECT_EQ(common::B64X::Key()[6] >> 4, 4);  // the process key is a random UUID
  EXPECT_EQ(common::B64X::Encrypt("", ""), "");
  // One byte of text needs a key byte and there is none, whereas the empty text above needs none.
  EXPECT_THROW(common::B64X::Encrypt("a", ""), platform::IndexOutOfRangeException);
  EXPECT_THROW(common::B64X::Decode("**"), platform::FormatException);
}

TEST(PasswordCiphers, MatchAnIndependentImplementationAndRoundTrip) {
  const platform::Settings settings;
  // PBKDF2-HMAC-SHA1 of "password" with the default salt, AES-CBC with the default IV, as
  // computed by OpenSSL's command line.
  EXPECT_EQ(common::AES::Encrypt(settings, "Gust Panda", "password"), "mQ3fOlNqe0PHbQ6anfXCHb==");
  EXPECT_EQ(common::Rfc2898::Encrypt(settings, "Gust Panda", "password"), "Lwd7zWadmQZj/WWnD2rpgc==");
  for (const char* text : {"", "exactly16chars!!", "the panda dodges a hammer \xF0\x9F\x94\xA8"}) {
    EXPECT_EQ(common::AES::Decrypt(settings, common::AES::Encrypt(settings, text, "p"), "p"), text);
    EXPECT_EQ(common::Rfc2898::Decrypt(settings, common::Rfc2898::Encrypt(settings, text, "p"), "p"), text);
  }
  // A text that fills its block gets no extra padding block.
  EXPECT_EQ(Base64::DecodeBytes(common::AES::Encrypt(settings, "exactly16chars!!", "p")).size(), 16u);
  // A mismatched key gives other text rather than an exception, so callers can't rely on a throw
  // to notice it.
  EXPECT_NE(common::AES::Decrypt(settings, common::Rfc2898::Encrypt(settings, "secret text", "p"), "p"), "secret text");
  EXPECT_NE(common::AES::Decrypt(settings, common::AES::Encrypt(settings, "secret text", "p"), "q"), "secret text");
  // The explicit length 6 keeps both zero bytes in the input; decrypting drops them together with
  // the zero padding.
  EXPECT_EQ(common::AES::Decrypt(settings, common::AES::Encrypt(settings, std::string_view("ends\0\0", 6), "p"), "p"),
            "ends");
  // 20 bytes is not a whole number of 16 byte blocks.
  EXPECT_THROW(common::AES::Decrypt(settings, Base64::EncodeBytes(std::vector<std::uint8_t>(20)), "p"),
               platform::CryptographicException);
  EXPECT_THROW(common::Rfc2898::Decrypt(settings, "not base64", "p"), platform::FormatException);
}

TEST(PasswordCiphers, SaltAndIvComeFromTheSettings) {
  const gptest::LogCapture log;
  const auto settings =
      platform::Settings::Parse(R"({"SaltKey": "Other.Salt.16chr", "VIKey": "too short IV"})", "the test's settings");
  const std::string encrypted = common::AES::Encrypt(settings, "Gust Panda", "password");
  // The IV falls back to its default here, so the difference from the earlier ciphertext comes
  // from the salt alone.
  EXPECT_NE(encrypted, "mQ3fOlNqe0PHbQ6anfXCHb==");
  EXPECT_EQ(common::AES::Decrypt(settings, encrypted, "password"), "Gust Panda");
  EXPECT_TRUE(
      log.Contains("The setting VIKey in the test's settings is not 16 ASCII characters; its default is used."));
  // The warning names the setting but must not repeat its value.
  EXPECT_FALSE(log.Contains("too short IV"));
  EXPECT_FALSE(log.Contains("SaltKey"));
}

}  // namespace
