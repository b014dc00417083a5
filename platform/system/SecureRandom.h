#pragma once

#include <cstdint>
#include <span>

namespace platform {

// Cryptographically strong random bytes from OpenSSL's generator.
// Throws CryptographicException when the generator cannot deliver.
void FillSecureRandom(std::span<std::uint8_t> bytes);

}  // namespace platform
