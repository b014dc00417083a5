/*
 * Builds the whole file in memory, a 44-byte header and then the samples, and writes it in one go,
 * replacing what was at the path.
 */
#include "platform/audio/WavFile.h"

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

// Appends the low `bytes` bytes of `value`, lowest first as WAV requires: 44100 in 4 bytes becomes
// 44 AC 00 00 in hexadecimal.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

void WavFile::Write(const std::filesystem::path& path, const AudioClip& clip) {
  const auto dataBytes = static_cast<std::uint32_t>(clip.SampleCount() * 2);
  const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
  std::string file = "RIFF";
  // Counts what follows this field: 36 more header bytes and the samples.
  Put(file, 36 + dataBytes, 4);
  file += "WAVEfmt ";
  Put(file, 16, 4);
  Put(file, 1, 2);  // PCM
  Put(file, 1, 2);  // one channel
  Put(file, rate, 4);
  Put(file, rate * 2, 4);
  Put(file, 2, 2);
  Put(file, 16, 2);
  file += "data";
  Put(file, dataBytes, 4);
  file.reserve(file.size() + dataBytes);
  for (const std::int16_t sample : clip.Samples()) Put(file, static_cast<std::uint16_t>(sample), 2);
  // Silence holds no samples, so zeros stand in for them.
  file.resize(file.size() + (clip.SampleCount() - clip.Samples().size()) * 2, '\0');
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  stream.write(file.data(), static_cast<std::streamsize>(file.size()));
  if (!stream.flush()) throw IOException("Cannot write " + path.string() + ".");
}

}  // namespace platform
