#include <gtest/gtest.h>

#include "platform/render/Png.h"
#include "platform/render/SpriteAtlas.h"

TEST(Scratch, Atlas) {
  const platform::SpriteAtlas& atlas = platform::SpriteAtlas::Instance();
  platform::Png::Write(GP_BINARY_DIR "/atlas.png", atlas.Pixels());
  EXPECT_NE(atlas.Find("Tomato"), nullptr);
}
