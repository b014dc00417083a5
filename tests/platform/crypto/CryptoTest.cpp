/*
 * Compares hashing, key derivation and block encryption with published test vectors, written as
 * hex text and turned into bytes by small helpers. Each primitive with parameters is also given
 * sizes or counts that it must refuse with a typed exception. Generated identifiers have no fixed
 * value, so only their shape and their difference are checked.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/base/Exceptions.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Md5Hash.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/Uuid.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes two digits for each byte, so "0c60" gives 0x0c, 0x60; expects an even number of digits.
Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

Bytes BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Crypto, Md5MatchesRfc1321) {
  const auto digest = platform::Md5Hash::Compute(BytesOf("abc"));
  EXPECT_EQ(Bytes(digest.begin(), digest.end()), FromHex("900150983cd24fb0d6963f7d28e17f72"));
}

TEST(Crypto, Pbkdf2MatchesRfc6070) {
  EXPECT_EQ(platform::Pbkdf2::DeriveHmacSha1(BytesOf("password"), BytesOf("salt"), 1, 20),
            FromHex("0c60c80f961f0e71f3a9b524af6012062fe037a6"));
  // A single iteration never combines one round with the next; this count does.
  EXPECT_EQ(platform::Pbkdf2::DeriveHmacSha1(BytesOf("password"), BytesOf("salt"), 4096, 20),
            FromHex("4b007901b765489abead49d926f721d065a429c1"));
  // An empty password is accepted, and the key is cut to 16 of the 20 bytes that one SHA-1 block
  // gives.
  EXPECT_EQ(platform::Pbkdf2::DeriveHmacSha1({}, BytesOf("salt"), 1, 16).size(), 16u);
  EXPECT_THROW(platform::Pbkdf2::DeriveHmacSha1(BytesOf("p"), BytesOf("s"), 0, 16),
               platform::ArgumentOutOfRangeException);
}

TEST(Crypto, AesCbcMatchesSp800_38a) {
  const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  // Two blocks of 16 bytes, so that the second depends on the first through the chaining.
  const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  // Key sizes of 16 and 32 bytes, for AES-128 and AES-256.
  const struct {
    const char* key;
    const char* cipher;
  } cases[] = {
      {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
      {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
       "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::AesCbc::Encrypt(FromHex(c.key), iv, plain), FromHex(c.cipher)) << c.key;
    EXPECT_EQ(platform::AesCbc::Decrypt(FromHex(c.key), iv, FromHex(c.cipher)), plain) << c.key;
  }
  // No padding is added: nothing in gives nothing out, and 32 bytes above give 32.
  EXPECT_TRUE(platform::AesCbc::Encrypt(FromHex(cases[0].key), iv, {}).empty());
  // The input to decrypt must be whole blocks, a key 16, 24 or 32 bytes long, and the initial
  // vector one block.
  EXPECT_THROW(platform::AesCbc::Decrypt(FromHex(cases[0].key), iv, Bytes(15)), platform::CryptographicException);
  EXPECT_THROW(platform::AesCbc::Encrypt(Bytes(20), iv, plain), platform::ArgumentException);
  EXPECT_THROW(platform::AesCbc::Encrypt(FromHex(cases[0].key), Bytes(8), plain), platform::ArgumentException);
}

TEST(Crypto, UuidsAreRandomVersion4) {
  const std::string first = platform::Uuid::NewText();
  // The fixed 4 is the version digit; 8, 9, a or b holds the variant bits.
  EXPECT_TRUE(
      std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
      << first;
  EXPECT_NE(first, platform::Uuid::NewText());
}

}  // namespace
