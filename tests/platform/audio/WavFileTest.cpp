/*
 * Writes clips to a temporary WAV file, reads the raw bytes back and checks header fields and
 * samples at their fixed offsets. It also covers a clip that holds no samples and a path that
 * can't be opened.
 */
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/base/Exceptions.h"

namespace {

std::uint32_t Read32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Little-endian: the last byte goes in first and ends up highest.
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

TEST(WavFile, WritesMono16BitPcm) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("gp-wav-" + std::to_string(::getpid()) + ".wav");
  platform::WavFile::Write(path, platform::AudioClip("Beep", {0, 1000, -32768, 32767}, 22050));
  std::ifstream stream(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  ASSERT_EQ(bytes.size(), 44u + 8u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  // The RIFF size leaves out the first 8 bytes: 52 - 8 = 44.
  EXPECT_EQ(Read32(bytes, 4), 44u);
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  // Two 16-bit fields share these 32 bits, hence the mask.
  EXPECT_EQ(Read32(bytes, 20) & 0xFFFF, 1u);
  EXPECT_EQ(Read32(bytes, 22) & 0xFFFF, 1u);
  EXPECT_EQ(Read32(bytes, 24), 22050u);
  EXPECT_EQ(Read32(bytes, 28), 44100u);
  EXPECT_EQ(bytes.substr(36, 4), "data");
  EXPECT_EQ(Read32(bytes, 40), 8u);
  // 1000 is 0x03E8, stored low byte first; the explicit length keeps the zero bytes from ending
  // the string.
  EXPECT_EQ(bytes.substr(44), std::string("\x00\x00\xE8\x03\x00\x80\xFF\x7F", 8));
  // Silence holding no samples is written out as zeros of its length.
  platform::WavFile::Write(path, *platform::AudioClip::Silence("Pause", 0.0001f));
  std::ifstream silent(path, std::ios::binary);
  const std::string silentBytes((std::istreambuf_iterator<char>(silent)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  EXPECT_EQ(Read32(silentBytes, 40), 8u);
  EXPECT_EQ(silentBytes.substr(44), std::string(8, '\0'));
  EXPECT_THROW(platform::WavFile::Write("/nonexistent-folder/x.wav", platform::AudioClip("Beep", {0})),
               platform::IOException);
}

}  // namespace
