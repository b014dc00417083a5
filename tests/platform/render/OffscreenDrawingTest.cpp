/*
 * Draws small scenes into an offscreen texture and compares pixels with values worked out by hand
 * from the scale of the view. Tests on the fixture build objects in a headless world, set their
 * components and call Draw, which renders the camera and reads the target back; changing a
 * component and drawing again shows what the change did. Some also look at the canvas's count of
 * label images or at captured log entries. The tests outside the fixture check written PNG files
 * and packed atlas pictures directly, without a camera.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <future>
#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Painter.h"
#include "platform/render/Png.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SceneAtlas.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/DataFolder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PixelCount.h"
#include "tests/support/SmallAtlas.h"

namespace {

using namespace platform;

// A camera on a transparent background and a UI root, drawn into a 200 x 100 target: the
// view is 10 units high, 10 pixels a unit; a UI unit is 0.1 pixel.
struct DrawingFixture : ::testing::Test {
  // The order of these members matters: the camera and the UI object are made in the world's
  // scene, so the world has to be constructed before them.
  gptest::HeadlessWorld world;
  RenderTexture target{200, 100};
  Camera& camera = world.scene.CreateObject("Camera").AddComponent<Camera>();
  GameObject& ui = world.scene.CreateObject("UI");
  DrawingFixture() {
    // Sprites named White in these tests are looked up in the atlas the scene is given here.
    gptest::UseSmallAtlas(world.scene);
    // With nothing behind the objects, the alpha of a pixel alone tells whether something was
    // drawn there.
    camera.SetBackgroundColor(Color::Clear());
    camera.SetTargetTexture(&target);
    ui.AddComponent<UIRoot>();
  }
  // Renders anew at each call, so two calls show the scene before and after a change. Row 0 of the
  // image is the top, and a world point (x, y) lands on pixel (100 + 10x, 50 - 10y): the origin is
  // at (100, 50).
  Image Draw() {
    camera.Render();
    return target.ReadPixels();
  }
  // The default tolerance of 0.02 is about five steps of an 8-bit channel, room for rounding and
  // blending. Alpha is compared as well, so a right colour at a wrong opacity fails.
  static void ExpectColor(const Color& actual, const Color& expected, float tolerance = 0.02f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
  }
};

// Red covers columns 90 to 110 and blue, one unit to the right, 100 to 120, so column 100 lies in
// both and column 115 in blue alone. Red is created first: its sorting order, not its age, has to
// put it on top.
TEST_F(DrawingFixture, WorldSpritesByOrderOverATransparentBackground) {
  GameObject& red = world.scene.CreateObject("Red");
  auto& redSprite = red.AddComponent<SpriteRenderer>();
  redSprite.SetSpriteName("White");
  redSprite.SetColor({1, 0, 0, 1});
  redSprite.SetSize({2, 2});
  redSprite.SetSortingOrder(1);
  GameObject& blue = world.scene.CreateObject("Blue");
  blue.GetTransform().SetPosition({1, 0, 0});
  auto& blueSprite = blue.AddComponent<SpriteRenderer>();
  blueSprite.SetSpriteName("White");
  blueSprite.SetColor({0, 0, 1, 0.5f});
  blueSprite.SetSize({2, 2});

  const Image image = Draw();
  ExpectColor(image.GetPixel(100, 50), {1, 0, 0, 1});     // red is drawn over blue
  // Colours read back are not multiplied by alpha: blue at half opacity over nothing is blue 1
  // with alpha 0.5, not blue 0.5.
  ExpectColor(image.GetPixel(115, 50), {0, 0, 1, 0.5f});  // blue alone, half transparent
  ExpectColor(image.GetPixel(5, 5), Color::Clear());
  EXPECT_EQ(image.Width(), 200);
}

TEST_F(DrawingFixture, ParticlesDrawAmongTheSpritesWhileTheirSystemIsEnabled) {
  auto& sprite = world.scene.CreateObject("Red").AddComponent<SpriteRenderer>();
  sprite.SetSpriteName("White");
  sprite.SetColor({1, 0, 0, 1});
  sprite.SetSize({4, 4});
  auto& particles = world.scene.CreateObject("Gust").AddComponent<ParticleSystem>();
  ParticleSettings settings;
  settings.Burst = 1;
  // Equal minimum and maximum leave nothing to chance: the one particle stands still at the centre
  // and outlives both draws.
  settings.VelocityMin = settings.VelocityMax = {0, 0};
  settings.LifetimeMin = settings.LifetimeMax = 10;
  settings.ParticleSize = {2, 2};
  settings.StartColor = settings.EndColor = {0, 1, 0, 1};
  settings.SpriteName = "White";
  // The sprite keeps its default order, so 1 puts the particle in front. At 2 units against 4 it
  // covers just the middle of the red square.
  settings.SortingOrder = 1;
  particles.SetSettings(settings);
  particles.Play();

  ExpectColor(Draw().GetPixel(100, 50), {0, 1, 0, 1});
  // Disabling takes the living particle off the picture too, and the red square shows where it
  // was.
  particles.SetEnabled(false);
  ExpectColor(Draw().GetPixel(100, 50), {1, 0, 0, 1});
}

TEST_F(DrawingFixture, LabelsShowTheirMarkupColoursAndAreMadeOnlyWhenTheyChange) {
  GameObject& text = world.scene.CreateObject("Score", &ui.GetTransform());
  auto& label = text.AddComponent<Label>();
  label.SetSize({2000, 1000});
  label.SetFontSize(600);
  label.SetText("[c83232]\u2588\u2588[-]\u2588\u2588");

  const Image image = Draw();
  int red = 0, white = 0;
  // The middle row crosses all four blocks, the first two in the markup's colour and the last two,
  // after [-], in the label's own white.
  for (int x = 0; x < image.Width(); ++x) {
    const Color c = image.GetPixel(x, 50);
    // The markup's c83232 is 200, 50, 50 of 255, or about 0.78, 0.20, 0.20, which these bounds
    // enclose. Half-covered edge pixels fall out through the alpha bound.
    if (c.a > 0.9f && c.r > 0.7f && c.g < 0.25f && c.b < 0.25f) ++red;
    if (c.a > 0.9f && c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++white;
  }
  EXPECT_GT(red, 30);
  EXPECT_GT(white, 30);
  EXPECT_EQ(target.GetCanvas().LabelImagesMade(), 1);

  Draw();
  // Setting the text a label already has must not count as a change, and neither must drawing
  // again with nothing set.
  label.SetText(label.Text());
  Draw();
  EXPECT_EQ(target.GetCanvas().LabelImagesMade(), 1);
  // Four changes follow, with a draw after each so that none hides behind the next. The count may
  // rise by just three, from 1 to 4, so one of the four has to reuse the label image already made.
  label.SetText("[c83232]57");
  Draw();
  label.SetEffect(TextEffect::Outline);
  Draw();
  label.SetColor({0, 1, 0, 1});
  Draw();
  label.SetAlpha(0.5f);
  Draw();
  EXPECT_EQ(target.GetCanvas().LabelImagesMade(), 4);
}

// The box of the pixels drawn at least half opaque in rows [top, bottom).
struct Ink {
  // Both ends are inclusive, hence the + 1: ink in columns 50 to 149 is 100 wide.
  int left, right, top, bottom;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};
// Grows the box pixel by pixel from an inside-out start, so the first inked pixel sets all four
// sides. Rows without ink return that start, whose Width is negative: -200 for a 200-pixel image.
// A negative toRow means down to the last row.
Ink InkOf(const Image& image, int fromRow = 0, int toRow = -1) {
  Ink ink{image.Width(), -1, image.Height(), -1};
  for (int y = fromRow; y < (toRow < 0 ? image.Height() : toRow); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.GetPixel(x, y).a < 0.5f) continue;
      ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y), std::max(ink.bottom, y)};
    }
  }
  return ink;
}

TEST_F(DrawingFixture, ATextWiderThanItsLabelShrinksToFit) {
  GameObject& text = world.scene.CreateObject("Long", &ui.GetTransform());
  auto& label = text.AddComponent<Label>();
  label.SetFontSize(300);
  label.SetText("\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588");
  // 1000 units wide: 100 of the 200 pixels, about half what the text needs at its size.
  label.SetSize({1000, 1000});
  const Ink ink = InkOf(Draw());
  // The box is centred and spans columns 50 to 149; one pixel of slack on each side allows for
  // soft edges.
  EXPECT_GE(ink.left, 49);
  EXPECT_LE(ink.right, 150);
  EXPECT_GT(ink.right - ink.left, 80) << "it fills its width";
  EXPECT_LT(ink.bottom - ink.top, 30) << "and keeps its proportions: the letters are smaller";
}

// Text of nothing but zero-width characters (a player's name, a table's cell) draws nothing
// and is no failure; the labels beside it draw as ever.
TEST_F(DrawingFixture, ATextWithoutWidthDrawsNothing) {
  struct Invisible {
    const char* text;
    TextEffect effect;
  };
  static constexpr Invisible invisibles[] = {
      {"\u200B", TextEffect::None},
      {"\u200B\u200B\n\u200B", TextEffect::None},
      {"[c83232]\u200B[-]", TextEffect::Shadow},
      {"\u200B", TextEffect::Outline},
  };
  // These labels all sit at the centre, with boxes over columns 50 to 149. Between them they cover
  // no effect, a line break, markup with a shadow, and an outline, since effects could leave ink
  // even where the letters have none.
  for (const Invisible& invisible : invisibles) {
    auto& label = world.scene.CreateObject("Invisible", &ui.GetTransform()).AddComponent<Label>();
    label.SetSize({1000, 1000});
    label.SetFontSize(300);
    label.SetEffect(invisible.effect);
    label.SetText(invisible.text);
  }
  GameObject& visible = world.scene.CreateObject("Visible", &ui.GetTransform());
  // 750 units left of the centre is 75 pixels, so this label is centred on column 25 and its
  // 40-pixel box ends at column 45, clear of the invisible ones.
  visible.GetTransform().SetLocalPosition({-750, 0, 0});
  auto& label = visible.AddComponent<Label>();
  label.SetSize({400, 1000});
  label.SetFontSize(300);
  label.SetText("\u2588");

  // Captures from just before the draw, when the label images are made, so a warning about an
  // empty picture would be counted here.
  const gptest::LogCapture log;
  const Image image = Draw();
  EXPECT_EQ(log.Count(LogType::Warning), 0);
  EXPECT_GT(image.GetPixel(25, 50).a, 0.9f) << "the visible label";
  // Alpha must be exactly 0, as even a faint trace counts as drawing. The loop stops at the first
  // column that fails.
  for (int x = 50; x < 150; ++x) ASSERT_EQ(image.GetPixel(x, 50).a, 0) << x;
}

TEST_F(DrawingFixture, AShrinkingTextStopsAtItsSmallestSize) {
  auto& label = world.scene.CreateObject("Long", &ui.GetTransform()).AddComponent<Label>();
  label.SetFontSize(300);
  label.SetText("\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588");
  // 400 pixels is more than the text needs, so this draw measures it unshrunk, as the yardstick
  // for the cases below.
  label.SetSize({4000, 1000});
  const Ink natural = InkOf(Draw());
  // Above 150 pixels, fitting a 100-pixel box takes a scale below 0.67. That keeps the second case
  // meaningful: its floor of 0.8 is then reached before the text fits.
  ASSERT_GT(natural.Width(), 150) << "the text needs about 1.8 times the narrow box below";

  // 1000 units wide: 100 of the 200 pixels.
  label.SetSize({1000, 1000});
  const struct {
    float minFontSize;
    float expectedScale;
  } cases[] = {
      {0, 100.0f / static_cast<float>(natural.Width())},  // no floor: it fits the box
      {240, 0.8f},                                        // stops at 240 of its 300 and runs over
      {450, 1},                                           // a floor above its size never grows it
  };
  // One label goes through all the cases, so a new floor has to take effect on a label that was
  // already drawn. Width and height are both held to the same scale, which shows that shrinking
  // keeps the proportions.
  for (const auto& c : cases) {
    label.SetMinFontSize(c.minFontSize);
    const Ink ink = InkOf(Draw());
    EXPECT_NEAR(ink.Width(), natural.Width() * c.expectedScale, 3) << "floor " << c.minFontSize;
    EXPECT_NEAR(ink.Height(), natural.Height() * c.expectedScale, 2) << "floor " << c.minFontSize;
  }
}

TEST_F(DrawingFixture, LabelsOfOneSizeGroupShareTheSizeThatFitsThemAll) {
  // Makes a label 100 pixels wide and 33 high, centred 0.1 * y pixels above the middle. An empty
  // group name means the label belongs to no group.
  const auto make = [this](const char* text, float y, std::string group) -> Label& {
    auto& label = world.scene.CreateObject("Name", &ui.GetTransform()).AddComponent<Label>();
    label.GetTransform().SetLocalPosition({0, y, 0});
    label.SetFontSize(300);
    label.SetMinFontSize(0);
    label.SetSize({1000, 330});
    label.SetText(text);
    label.SetSizeGroup(std::move(group));
    return label;
  };
  // The eight blocks are too wide at size 300 and must shrink, while two blocks fit as they are.
  // The second label can therefore become smaller only through its group.
  make("\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588", 330, "Names");
  Label& shortName = make("\u2588\u2588", 0, "Names");
  make("\u2588\u2588", -330, "");

  Image image = Draw();
  // UI heights count upward and rows downward: y 330 is centred on row 17, 0 on row 50 and -330 on
  // row 83, so each band of rows holds one label.
  const Ink longInk = InkOf(image, 0, 33), shortInk = InkOf(image, 33, 66), alone = InkOf(image, 66, 100);
  EXPECT_LE(longInk.Width(), 101) << "the long name fits its box";
  EXPECT_NEAR(shortInk.Height(), longInk.Height(), 1) << "the short one is drawn at the long one's size";
  EXPECT_GT(alone.Height(), longInk.Height() + 4) << "a label of no group keeps its own size";

  // Leaving the group has to release the label from the long name's size at the next draw, without
  // its text or box being set again.
  shortName.SetSizeGroup("Other");
  image = Draw();
  EXPECT_NEAR(InkOf(image, 33, 66).Height(), alone.Height(), 1) << "a group of its own that fits needs no shrinking";
}

TEST_F(DrawingFixture, AWorldSpriteTurnedBelowAMirroredParentShowsItsMirrorImage) {
  // A bar 6 units long, turned 30 degrees counter-clockwise below a parent mirrored left to
  // right: it shows turned 30 degrees clockwise, its right end low.
  GameObject& mirror = world.scene.CreateObject("Mirror");
  // The mirroring applies after the child's own turn, so it flips the sense of the rotation as
  // well as the sides. Dropping the negative scale, or turning after it, would leave the right end
  // high.
  mirror.GetTransform().SetLocalScale({-1, 1, 1});
  GameObject& bar = world.scene.CreateObject("Bar", &mirror.GetTransform());
  bar.GetTransform().SetLocalEulerAngles({0, 0, 30});
  auto& sprite = bar.AddComponent<SpriteRenderer>();
  sprite.SetSpriteName("White");
  sprite.SetSize({6, 0.4f});
  const Image image = Draw();
  // 2.5 units right of the centre the bar lies 1.44 units below it (pixel row 64), not above.
  EXPECT_GT(image.GetPixel(125, 64).a, 0.9f);
  // Row 36 is where the unmirrored bar would pass, 14 pixels above the centre. The check at column
  // 75 finds the mirrored bar's other end at that height.
  EXPECT_LT(image.GetPixel(125, 36).a, 0.1f);
  EXPECT_GT(image.GetPixel(75, 36).a, 0.9f);
}

TEST_F(DrawingFixture, ABackgroundWithABottomColourIsAVerticalGradient) {
  camera.SetBackgroundColor({0, 0, 1, 1});
  camera.SetBackgroundBottomColor(Color{1, 1, 1, 1});
  const Image image = Draw();
  // The first colour belongs to the top row and the second to the bottom, with an even mix at row
  // 50. The columns differ from check to check, so a gradient running sideways would fail.
  ExpectColor(image.GetPixel(10, 0), {0, 0, 1, 1}, 0.03f);
  ExpectColor(image.GetPixel(190, 50), {0.5f, 0.5f, 1, 1}, 0.04f);
  ExpectColor(image.GetPixel(100, 99), {1, 1, 1, 1}, 0.03f);
}

TEST_F(DrawingFixture, PanelAlphaAppliesToEverythingBelow) {
  GameObject& panel = world.scene.CreateObject("Panel", &ui.GetTransform());
  panel.AddComponent<Panel>().SetAlpha(0.5f);
  GameObject& inner = world.scene.CreateObject("Inner", &panel.GetTransform());
  inner.AddComponent<Panel>().SetAlpha(0.5f);
  GameObject& fill = world.scene.CreateObject("Fill", &inner.GetTransform());
  auto& sprite = fill.AddComponent<Sprite>();
  sprite.SetSpriteName("White");
  sprite.SetSize({400, 400});

  // The alphas of nested panels multiply: 0.5 * 0.5 over a white sprite leaves 0.25.
  ExpectColor(Draw().GetPixel(100, 50), {1, 1, 1, 0.25f});
  sprite.SetEnabled(false);
  ExpectColor(Draw().GetPixel(100, 50), Color::Clear());
}

TEST_F(DrawingFixture, ScreenshotsAndPngFilesKeepThePixels) {
  const std::filesystem::path folder = std::filesystem::path(GP_BINARY_DIR) / "screenshot-test";
  // Clears what an earlier run left, so a picture found below was written by this one. The capture
  // must then create the folders itself.
  std::filesystem::remove_all(folder);
  world.scene.GetContext().Get<platform::DataFolder>().Set(folder);
  // Without a target texture the camera draws to the screen, which is what the capture takes.
  camera.SetTargetTexture(nullptr);
  camera.SetBackgroundColor({0, 0.5f, 0, 1});

  // The relative path is resolved against the data folder set above. The factor 2 enlarges the
  // picture, so 1080 x 1920 stands for a screen of 540 x 960.
  const std::filesystem::path written = ScreenCapture::CaptureScreenshot(world.scene, "shots/a.png", 2);
  EXPECT_EQ(written, folder / "shots/a.png");
  const Image read = Png::Read(written);
  EXPECT_EQ(read.Width(), 1080);
  EXPECT_EQ(read.Height(), 1920);
  ExpectColor(read.GetPixel(3, 3), {0, 0.5f, 0, 1});
  EXPECT_THROW(Png::Read(folder / "none.png"), IOException);
}

// The three files fail at different points: the first has no parent folder, the second is a folder
// itself, and /dev/full opens normally but refuses the data. The last shows that errors while
// writing are noticed, not just errors on opening.
TEST(Png, APictureThatCannotBeWrittenSaysWhy) {
  const std::filesystem::path folder = std::filesystem::path(GP_BINARY_DIR) / "png-failures";
  std::filesystem::create_directories(folder / "a folder");
  const struct {
    std::filesystem::path file;
    const char* reason;
  } cases[] = {
      {folder / "missing" / "shot.png", ": No such file or directory."},
      {folder / "a folder", ": Is a directory."},
      {"/dev/full", ": No space left on device."},
  };
  for (const auto& c : cases) {
    try {
      Png::Write(c.file, Image(2, 2));
      // Reached only when Write returns without throwing, which is a failure in all three cases.
      ADD_FAILURE() << c.file;
    } catch (const IOException& error) {
      EXPECT_EQ(error.what(), "The picture could not be written to " + c.file.string() + c.reason);
    }
  }
  std::filesystem::remove_all(folder);
}

// A picture of `width` x `height` pixels, each coloured by where it lies, so that a copy out
// of place shows.
platform::Image Gradient(int width, int height) {
  // Red grows to the right and green downward: halfway across a picture 700 wide red is 0.5,
  // whatever the row.
  return Painter::Paint(width, height, [=](float x, float y) { return Color(x / width, y / height, 0.5f, 1); });
}

TEST(SpriteAtlas, HoldsEachPictureOnceWhereItsSpriteSaysWithItsBorder) {
  // Has to exist before the atlas is built, because the warning about the missing glyph is logged
  // during the build.
  const gptest::LogCapture log;
  static constexpr std::array table{
      SpriteArt::Painted(
          "Wide", [] { return Gradient(700, 40); }, 12),
      SpriteArt::Painted("Tall", [] { return Gradient(30, 90); }),
      SpriteArt::Painted("Next", [] { return Gradient(500, 20); }),
      SpriteArt::Glyph("Tomato", "\U0001F345"),
      SpriteArt::GlyphWithOverlay("Dizzy", "\U0001F345", "\U0001F4AB", 0.3f, 0, 0.45f),
      SpriteArt::Glyph("Private", "\uE000"),
  };
  const SpriteAtlas atlas = SpriteAtlas::Build(table);
  const std::shared_ptr<const Image> image = atlas.Pixels();
  const Image& pixels = *image;
  EXPECT_EQ(atlas.Find("Nothing"), nullptr);

  std::vector<const AtlasSprite*> sprites;
  for (const SpriteArt& art : table) {
    const AtlasSprite* sprite = atlas.Find(art.name);
    ASSERT_NE(sprite, nullptr) << art.name;
    EXPECT_GE(sprite->x, 0) << art.name;
    EXPECT_GE(sprite->y, 0) << art.name;
    EXPECT_LE(sprite->x + sprite->width, pixels.Width()) << art.name;
    EXPECT_LE(sprite->y + sprite->height, pixels.Height()) << art.name;
    EXPECT_EQ(sprite->border, art.border) << art.name;
    for (const AtlasSprite* other : sprites) {
      // Two rectangles are apart when one ends at or before the other's start on either axis.
      // Touching is allowed: a sprite at x 0 with width 700 and another at x 700 do not overlap.
      const bool apart = sprite->x >= other->x + other->width || other->x >= sprite->x + sprite->width ||
                         sprite->y >= other->y + other->height || other->y >= sprite->y + sprite->height;
      EXPECT_TRUE(apart) << art.name << " overlaps another sprite";
    }
    sprites.push_back(sprite);
    // Glyph entries have no paint function, so there is no picture to compare them with; they are
    // checked by colour further down.
    if (!art.paint) continue;
    const Image picture = art.paint();
    ASSERT_EQ(sprite->width, picture.Width()) << art.name;
    ASSERT_EQ(sprite->height, picture.Height()) << art.name;
    // Samples every seventh pixel both ways. The sizes are asserted first, since the loops walk
    // the picture and use the same offsets inside the atlas.
    for (int y = 0; y < picture.Height(); y += 7) {
      for (int x = 0; x < picture.Width(); x += 7) {
        ASSERT_EQ(pixels.GetPixel(sprite->x + x, sprite->y + y), picture.GetPixel(x, y))
            << art.name << " " << x << " " << y;
      }
    }
  }

  // The glyph is drawn from the emoji font (the tomato is red), the overlay over it.
  const AtlasSprite& tomato = *atlas.Find("Tomato");
  const Color middle = pixels.GetPixel(tomato.x + tomato.width / 2, tomato.y + tomato.height * 2 / 3);
  EXPECT_GT(middle.r, 0.7f);
  EXPECT_LT(middle.g, 0.4f);
  const AtlasSprite& dizzy = *atlas.Find("Dizzy");
  int differing = 0;
  for (int y = 0; y < tomato.height; ++y) {
    for (int x = 0; x < tomato.width; ++x) {
      // Both sprites start from the same glyph, so any pixel that differs comes from the overlay.
      differing += pixels.GetPixel(tomato.x + x, tomato.y + y) == pixels.GetPixel(dizzy.x + x, dizzy.y + y) ? 0 : 1;
    }
  }
  EXPECT_GT(differing, 100) << "the overlay is drawn";
  // A glyph the font lacks is a plain disc with the name's initial in white, and said.
  const AtlasSprite& missing = *atlas.Find("Private");
  EXPECT_EQ(pixels.GetPixel(missing.x + 4, missing.y + 4).a, 0) << "outside the disc";
  const Color disc = pixels.GetPixel(missing.x + missing.width / 2, missing.y + 10);
  EXPECT_EQ(disc.a, 1);
  // One weak channel is enough to tell the disc from white. The sample lies near the top of the
  // disc, above the initial.
  EXPECT_LT(std::min({disc.r, disc.g, disc.b}), 0.6f) << "a colour, not white";
  const int white =
      gptest::CountPixels(pixels, missing.x, missing.y, missing.x + missing.width, missing.y + missing.height,
                          [](const Color& c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; });
  EXPECT_GT(white, 200) << "the initial";
  EXPECT_TRUE(log.Contains("no glyph for the sprite Private"));
}

TEST_F(DrawingFixture, EachSceneIsDrawnFromTheAtlasItIsGiven) {
  auto& sprite = world.scene.CreateObject("Square").AddComponent<SpriteRenderer>();
  sprite.SetSpriteName("White");
  sprite.SetSize({4, 4});
  ExpectColor(Draw().GetPixel(100, 50), Color::White());

  static constexpr std::array redTable{
      SpriteArt::Painted("White", [] { return Painter::Paint(8, 8, [](float, float) { return Color(1, 0, 0, 1); }); })};
  // A deferred future does its work when first waited for, so the atlas is built once drawing asks
  // for it. The table is static and therefore still exists then.
  world.scene.System<SceneAtlas>().Use(
      std::async(std::launch::deferred, [] { return SpriteAtlas::Build(redTable); }).share());
  ExpectColor(Draw().GetPixel(100, 50), {1, 0, 0, 1});

  const gptest::LogCapture log;
  // An empty future leaves the scene with no atlas: the sprite is skipped and the draw goes on.
  world.scene.System<SceneAtlas>().Use({});
  ExpectColor(Draw().GetPixel(100, 50), Color::Clear());
  Draw();
  int said = 0;
  for (const auto& entry : log.Entries()) said += entry.message == "The atlas has no sprite named White." ? 1 : 0;
  // Two draws ran without the sprite, yet the message may appear once, so a missing sprite does
  // not fill the log frame after frame.
  EXPECT_EQ(said, 1) << "once";
}

// The first canvas lets go of the atlas's image once the renderer has it; another canvas
// still draws from the same atlas.
TEST_F(DrawingFixture, ASecondCanvasDrawsTheAtlasTheFirstHasUploaded) {
  auto& sprite = world.scene.CreateObject("Square").AddComponent<SpriteRenderer>();
  sprite.SetSpriteName("White");
  sprite.SetSize({4, 4});
  ExpectColor(Draw().GetPixel(100, 50), Color::White());
  RenderTexture second{200, 100};
  // The camera decides which canvas is used, and each render texture has its own, so this canvas
  // must upload the atlas for itself.
  camera.SetTargetTexture(&second);
  camera.Render();
  ExpectColor(second.ReadPixels().GetPixel(100, 50), Color::White());
  // Going back to the first target shows that its upload survived the second one.
  camera.SetTargetTexture(&target);
  ExpectColor(Draw().GetPixel(100, 50), Color::White());
}

}  // namespace
