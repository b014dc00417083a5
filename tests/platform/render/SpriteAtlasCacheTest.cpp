/*
 * Tests a cache that stores a built atlas in a file and reads it back in place of painting. A
 * global counter of painted pictures shows which of the two happened: 2 for a fresh build of the
 * table, 0 for a read. The file is written by the time the loaded atlas is destroyed, so tests let
 * one atlas go, by a scope or a discarded result, before they look at the file or load again.
 * Damaged files are made by patching single header fields at known offsets.
 */
#include "platform/render/SpriteAtlasCache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "platform/render/Painter.h"
#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteAtlas.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnprivilegedScope.h"

namespace {

using namespace platform;

// Never reset, and already raised by the fixture's own build, so tests compare its value before
// and after a step.
std::atomic<int> paintings{0};

// A picture coloured by where each pixel lies, so that a pixel out of place shows; counted.
Image Gradient() {
  ++paintings;
  return Painter::Paint(40, 24, [](float x, float y) { return Color(x / 40, y / 24, 0.5f, 1); });
}

// Two of the three sprites are painted by Gradient and counted; the glyph is not. That is why a
// full build adds 2.
constexpr std::array Table{
    SpriteArt::Painted("Gradient", Gradient, 5),
    SpriteArt::Glyph("Tomato", "\U0001F345"),
    SpriteArt::Painted("Bordered", Gradient, 3),
};
// The same sprites with one border changed: another atlas.
constexpr std::array OtherTable{
    SpriteArt::Painted("Gradient", Gradient, 6),
    SpriteArt::Glyph("Tomato", "\U0001F345"),
    SpriteArt::Painted("Bordered", Gradient, 3),
};

// Compares the pixel bytes through EXPECT_TRUE, which keeps a mismatch from printing the whole
// image. The name assertions leave this function, not the calling test.
void ExpectSameAtlas(const SpriteAtlas& actual, const SpriteAtlas& expected) {
  EXPECT_TRUE(actual.Pixels()->Bytes() == expected.Pixels()->Bytes()) << "the pixels differ";
  EXPECT_EQ(actual.Pixels()->Width(), expected.Pixels()->Width());
  for (const SpriteArt& art : Table) {
    const AtlasSprite* got = actual.Find(art.name);
    const AtlasSprite* wanted = expected.Find(art.name);
    ASSERT_NE(got, nullptr) << art.name;
    ASSERT_NE(wanted, nullptr) << art.name;
    EXPECT_EQ(std::tie(got->x, got->y, got->width, got->height, got->border),
              std::tie(wanted->x, wanted->y, wanted->width, wanted->height, wanted->border))
        << art.name;
  }
}

struct CacheFixture : ::testing::Test {
  gptest::TempFolder folder;
  // The cache folder does not exist at first, so storing an atlas has to create it.
  std::filesystem::path file = folder / "cache" / "atlas.bin";
  const SpriteAtlas painted = SpriteAtlas::Build(Table);

  // The atlas from the cache, and how many pictures were painted for it.
  std::pair<SpriteAtlas, int> Load(std::span<const SpriteArt> table = Table) const {
    // The difference counts what LoadOrBuild itself painted. Painting put off until after it
    // returns would be missed here.
    const int before = paintings;
    SpriteAtlas atlas = SpriteAtlasCache::LoadOrBuild(table, file);
    return {std::move(atlas), paintings - before};
  }
};

TEST_F(CacheFixture, AStoredAtlasIsReadBackAsPaintedAndLetGoOfPixelsComeBackTheSame) {
  const gptest::LogCapture log;
  {
    const auto [first, firstPaintings] = Load();
    // No file exists yet, so both pictures are painted.
    EXPECT_EQ(firstPaintings, 2);
    ExpectSameAtlas(first, painted);
  }
  // The atlas is gone, so its file is written.
  ASSERT_TRUE(std::filesystem::is_regular_file(file));
  const auto [read, readPaintings] = Load();
  EXPECT_EQ(readPaintings, 0);
  ExpectSameAtlas(read, painted);

  // Let go of, the pixels come back from the file, or painted when it is gone.
  read.LetGoOfPixels();
  const int before = paintings;
  // The unchanged counter after this line shows that the pixels came from the file.
  EXPECT_TRUE(read.Pixels()->Bytes() == painted.Pixels()->Bytes());
  EXPECT_EQ(paintings, before);
  {
    const std::shared_ptr<const Image> held = read.Pixels();
    // With the file gone, the same pointer can come only from the image the caller still holds.
    // Once that is released at the end of the scope, the atlas has nothing left and must paint
    // both pictures again.
    std::filesystem::remove(file);
    EXPECT_EQ(read.Pixels(), held) << "shared while a caller holds them";
  }
  EXPECT_TRUE(read.Pixels()->Bytes() == painted.Pixels()->Bytes());
  EXPECT_EQ(paintings, before + 2);
  EXPECT_EQ(log.Count(LogType::Warning), 0);
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(CacheFixture, AnotherTableIsPaintedAnewAndReplacesTheFileQuietly) {
  const gptest::LogCapture log;
  // The result is discarded, so the atlas is destroyed, and its file written, before the next line
  // runs.
  Load();
  EXPECT_EQ(Load(OtherTable).second, 2);
  EXPECT_EQ(Load(OtherTable).second, 0);
  // The file holds one atlas at a time: storing the other table's replaced this one, which is now
  // painted again. A file of another table is an ordinary event and logs no warning.
  const auto [again, paintedAgain] = Load();
  EXPECT_EQ(paintedAgain, 2);
  ExpectSameAtlas(again, painted);
  EXPECT_EQ(log.Count(LogType::Warning), 0);
}

// The file's fields, as the cache writes them: 8 bytes of magic, the format, the checksum of
// what follows it, the key's length, the width, the height, the number of sprites, the key.
std::uint32_t FieldAt(const std::string& bytes, std::size_t offset) {
  // Copies the bytes because an offset into a string need not be aligned for a 32-bit read. The
  // caller must leave four bytes after the offset.
  std::uint32_t value = 0;
  std::memcpy(&value, &bytes[offset], sizeof value);
  return value;
}
void SetField(std::string& bytes, std::size_t offset, std::uint32_t value) {
  std::memcpy(&bytes[offset], &value, sizeof value);
}
// Writes `bytes` with the checksum made right, as a crafted file would have it.
void Resealed(const std::filesystem::path& file, std::string bytes) {
  // The checksum sits at offset 12 and covers everything from 16 on, so fields must be changed
  // before this call. Fewer than 16 bytes would make the length wrap around.
  SetField(bytes, 12,
           static_cast<std::uint32_t>(
               crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + 16), static_cast<uInt>(bytes.size() - 16))));
  gptest::WriteFileBytes(file, bytes);
}

struct Damage {
  const char* what;
  std::function<void(const std::filesystem::path& file, std::string bytes)> make;
  // What the warning says besides the file's name.
  const char* says;
};

TEST_F(CacheFixture, ADamagedFileIsPaintedAnewWithOneWarningAndReplaced) {
  Load();
  // The key starts at offset 32 and the sprites follow it. A sprite has five 4-byte fields, x, y,
  // width, height and border, so its border is at + 16. The key length is the same for all cases,
  // as they use one table.
  const std::size_t firstSprite = 32 + FieldAt(gptest::ReadFileBytes(file), 16);
  const Damage cases[] = {
      {"empty", [](auto& file, auto) { gptest::WriteFileBytes(file, ""); }, "is not a sprite atlas cache"},
      {"cut short by a byte",
       [](auto& file, auto bytes) { gptest::WriteFileBytes(file, bytes.substr(0, bytes.size() - 1)); }, "checksum"},
      {"a pixel changed",
       [](auto& file, auto bytes) {
         // Flips the lowest bit of the last pixel byte and leaves the checksum as it was, so the
         // checksum has to catch it.
         bytes.back() ^= 1;
         gptest::WriteFileBytes(file, bytes);
       },
       "checksum"},
      {"another program's file",
       [](auto& file, auto bytes) {
         bytes[0] = 'X';
         gptest::WriteFileBytes(file, bytes);
       },
       "is not a sprite atlas cache"},
      {"a sprite moved off the image",
       [=](auto& file, auto bytes) {
         // Puts x 10 pixels before the right edge; the sprite is 40 wide and would reach 30 past
         // it. The checksum is made right again, so the check of the sprite's place is the one
         // tested.
         SetField(bytes, firstSprite, FieldAt(bytes, 20) - 10);
         Resealed(file, bytes);
       },
       "places the sprite Gradient outside its image"},
      {"a border other than its table's",
       [=](auto& file, auto bytes) {
         // The table gives Gradient a border of 5. A 4 would fit the image, but must still be
         // refused.
         SetField(bytes, firstSprite + 16, 4);
         Resealed(file, bytes);
       },
       "places the sprite Gradient"},
      {"an image taller than the file",
       [](auto& file, auto bytes) {
         // One more row is claimed than the file has pixels for.
         SetField(bytes, 24, FieldAt(bytes, 24) + 1);
         Resealed(file, bytes);
       },
       "is not of the length its header gives"},
      {"an image far too large",
       [](auto& file, auto bytes) {
         // 2147483648 is one more than a signed 32-bit number can hold. The warning has to name
         // the range, so the size is refused before it is used to work out a length.
         SetField(bytes, 20, 1u << 31);
         Resealed(file, bytes);
       },
       "gives an image size out of range"},
      {"a key longer than the file",
       [](auto& file, auto bytes) {
         // The key would begin at 32 and, being as long as the whole file, end 32 bytes beyond it.
         SetField(bytes, 16, static_cast<std::uint32_t>(bytes.size()));
         Resealed(file, bytes);
       },
       "gives a key length out of range"},
      {"a link to a device",
       [](auto& file, auto) {
         // The old file is removed first, since a link cannot be made over it. /dev/zero never
         // ends, so the cache must recognise the device before trying to read it whole.
         std::filesystem::remove(file);
         std::filesystem::create_symlink("/dev/zero", file);
       },
       "is a device"},
      {"larger than any atlas", [](auto& file, auto) { std::filesystem::resize_file(file, std::uintmax_t{1} << 30); },
       "is larger than"},
  };
  for (const Damage& damage : cases) {
    SCOPED_TRACE(damage.what);
    // Makes sure a good file is in place before it is damaged. The log capture starts after the
    // damage, so it holds just what the next load says.
    Load();
    damage.make(file, gptest::ReadFileBytes(file));
    const gptest::LogCapture log;
    {
      const auto [atlas, paintedNow] = Load();
      EXPECT_EQ(paintedNow, 2);
      ExpectSameAtlas(atlas, painted);
    }
    // The atlas is gone, so its file is written.
    ASSERT_EQ(log.Count(LogType::Warning), 1);
    const std::string& warning = log.Entries().back().message;
    EXPECT_NE(warning.find(file.string()), std::string::npos) << warning;
    EXPECT_NE(warning.find(damage.says), std::string::npos) << warning;
    // The link itself must be replaced, not written through to the device.
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(Load().second, 0) << "replaced";
  }
}

TEST_F(CacheFixture, AFolderThatCannotBeWrittenPaintsEveryTimeWithOneWarningEach) {
  std::filesystem::create_directories(file.parent_path());
  // The outer folder must stay open to other users, or the test would fail on reaching the cache
  // folder and not on writing in it.
  ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(file.parent_path().c_str(), 0555), 0);
  // Permission bits do not stop root, so privileges are given up after the folders are prepared.
  const gptest::UnprivilegedScope unprivileged;
  // Since nothing can be stored, the second start finds no file and paints again, with a warning
  // of its own.
  for (int start = 0; start < 2; ++start) {
    const gptest::LogCapture log;
    // The atlas goes at once, and with it the attempt to write its file.
    EXPECT_EQ(Load().second, 2);
    ASSERT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_NE(log.Entries().back().message.find("cannot be written"), std::string::npos);
  }
  // A failed write must leave nothing behind, not even a half-written or temporary file.
  EXPECT_TRUE(std::filesystem::is_empty(file.parent_path()));
}

}  // namespace
