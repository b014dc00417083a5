/*
 * Holds the table of drawn sprites against the places that look sprites up by name, then checks
 * the atlas painted from it. The first two tests compare names and art only, while the last
 * renders the atlas and reads its pixels back. They share no state, so each can run alone.
 */
#include "game/scene/SpriteTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/kinds/ThrownKinds.h"
#include "game/services/GameServiceIds.h"
#include "platform/localservices/ServiceScreen.h"
#include "platform/render/Png.h"
#include "platform/system/Settings.h"

namespace {

using game::SpriteTable;

bool InTable(std::string_view name) {
  const auto table = SpriteTable::Entries();
  return std::any_of(table.begin(), table.end(), [name](const platform::SpriteArt& art) { return art.name == name; });
}

TEST(SpriteTable, StartsWithTheArtOfEveryKindInTheKindsOrderByItsName) {
  const auto table = SpriteTable::Entries();
  // The loop below indexes the table by kind, so a shorter table must end the test here.
  ASSERT_GT(table.size(), game::ThrownKinds.size());
  for (std::size_t i = 0; i < game::ThrownKinds.size(); ++i) {
    const game::ThrownKind& kind = game::ThrownKinds[i];
    EXPECT_EQ(table[i].name, kind.name);
    EXPECT_EQ(table[i].glyph, kind.art.glyph) << kind.name;
    EXPECT_EQ(table[i].paint, kind.art.paint) << kind.name;
    EXPECT_GT(table[i].rim.a, 0) << kind.name << " stands out from the sky by its rim";
  }
  std::set<std::string_view> names;
  // insert reports false for a name already in the set, so a second entry under one name fails.
  // Find is given nothing but a name and could not tell the two apart.
  for (const platform::SpriteArt& art : table) EXPECT_TRUE(names.insert(art.name).second) << art.name << " twice";
}

TEST(SpriteTable, HoldsEverySpriteTheServiceScreensDraw) {
  for (const std::string_view name : platform::ServiceScreen::SpriteNames) EXPECT_TRUE(InTable(name)) << name;
  const platform::ServiceArt art = SpriteTable::ForServiceScreens();
  std::vector<std::string> named{art.mascot, art.perch, art.cloud};
  named.insert(named.end(), art.balls.begin(), art.balls.end());
  const platform::Settings defaults = platform::Settings::Parse("{}", "defaults");
  for (const platform::AchievementEntry& entry : game::GameServiceIds::Read(defaults).Catalogue().achievements)
    named.push_back(entry.spriteName);
  for (const std::string& name : named) {
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(InTable(name)) << name;
  }
}

TEST(SpriteTable, EverySpriteOfTheGamesAtlasShowsSomething) {
  const platform::SpriteAtlas atlas = SpriteTable::MakeAtlas(std::launch::deferred).get();
  // This pointer shares ownership of the image and has to outlive the reference taken from it.
  const std::shared_ptr<const platform::Image> image = atlas.Pixels();
  const platform::Image& pixels = *image;
  for (const platform::SpriteArt& art : SpriteTable::Entries()) {
    const platform::AtlasSprite* sprite = atlas.Find(art.name);
    ASSERT_NE(sprite, nullptr) << art.name;
    // Something is drawn along its middle row.
    float opaque = 0;
    for (int x = sprite->x; x < sprite->x + sprite->width; ++x) {
      opaque = std::max(opaque, pixels.GetPixel(x, sprite->y + sprite->height / 2).a);
    }
    EXPECT_GT(opaque, 0.9f) << art.name;
  }
  // The tomato is red.
  const platform::AtlasSprite& tomato = *atlas.Find("Tomato");
  // In whole numbers the multiplication must come first: a height of 50 gives row 33, while 2 / 3
  // would give 0.
  const platform::Color middle = pixels.GetPixel(tomato.x + tomato.width / 2, tomato.y + tomato.height * 2 / 3);
  EXPECT_GT(middle.r, 0.7f);
  EXPECT_LT(middle.g, 0.4f);
  // Still written when a colour check above fails, since EXPECT goes on; a sprite missing from the
  // atlas ends the test earlier.
  platform::Png::Write(GP_BINARY_DIR "/atlas.png", pixels);
}

}  // namespace
