/*
 * Writes a sprite atlas to a compressed file and reads it back, checking that pixels, places and
 * borders survive and that an unsuitable file is refused with a warning. The fixture paints the
 * atlas once for each test as the reference, and its two helpers take the file's bytes out and put
 * altered ones in.
 */
#include "platform/render/ShippedAtlas.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteAtlas.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace platform;

// A picture coloured by where each pixel lies, so that a pixel out of place shows.
Image Gradient() {
  return Painter::Paint(40, 24, [](float x, float y) { return Color(x / 40, y / 24, 0.5f, 1); });
}

constexpr std::array Table{
    SpriteArt::Painted("Gradient", Gradient, 5),
    SpriteArt::Painted("Bordered", Gradient, 3),
};
// The same sprites with one border changed: another atlas.
constexpr std::array OtherTable{
    SpriteArt::Painted("Gradient", Gradient, 6),
    SpriteArt::Painted("Bordered", Gradient, 3),
};

struct ShippedFixture : ::testing::Test {
  gptest::TempFolder folder;
  std::filesystem::path file = folder / "sprite-atlas.bin.z";
  const SpriteAtlas painted = SpriteAtlas::Build(Table);

  // Reads in binary mode up to the default-constructed iterator, which marks the end. A file that
  // cannot be opened gives an empty string.
  std::string Bytes() const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the next read.
  void Replace(const std::string& bytes) const { std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes; }
};

TEST_F(ShippedFixture, AWrittenAtlasIsReadBackAsPaintedAndCompressed) {
  ShippedAtlas::Write(Table, painted, file);
  const std::optional<SpriteAtlasFile::Contents> read = ShippedAtlas::Read(Table, file);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->pixels.Bytes() == painted.Pixels()->Bytes());
  // Asserted before the loop, which relies on the read sprites standing in the table's order.
  ASSERT_EQ(read->sprites.size(), Table.size());
  for (std::size_t i = 0; i < Table.size(); ++i) {
    const AtlasSprite& wanted = *painted.Find(Table[i].name);
    const AtlasSprite& got = read->sprites[i];
    EXPECT_EQ(std::tie(got.x, got.y, got.width, got.height, got.border),
              std::tie(wanted.x, wanted.y, wanted.width, wanted.height, wanted.border))
        << Table[i].name;
  }
  EXPECT_LT(std::filesystem::file_size(file), painted.Pixels()->Bytes().size());
}

// Each way the shipped file can fail to be this table's atlas: none is read, and the warning
// says why.
TEST_F(ShippedFixture, AFileThatIsNotThisTablesAtlasIsWarnedOfAndNotRead) {
  ShippedAtlas::Write(Table, painted, file);
  // Kept in memory because the cases below overwrite or delete the file.
  const std::string whole = Bytes();
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::span<const SpriteArt> table;
    std::string warning;
  };
  const std::vector<Case> cases{
      {"another table", [] {}, OtherTable, "was made by another build"},
      {"cut short", [&] { Replace(whole.substr(0, whole.size() / 2)); }, Table, "is not a whole zlib stream"},
      {"not compressed", [&] { Replace("GPATLAS\nplain bytes"); }, Table, "is not a whole zlib stream"},
      {"missing", [&] { std::filesystem::remove(file); }, Table, file.string()},
  };
  for (const Case& test : cases) {
    // Restores the good file, so each case suffers from its own damage alone. The first case
    // damages nothing: its table differs by one border, 6 for 5.
    Replace(whole);
    test.spoil();
    const gptest::LogCapture log;
    EXPECT_FALSE(ShippedAtlas::Read(test.table, file)) << test.what;
    EXPECT_TRUE(log.Contains(test.warning)) << test.what;
  }
}

}  // namespace
