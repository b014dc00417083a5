#include "game/scene/BestScoreText.h"

#include <gtest/gtest.h>

#include "game/profile/Profile.h"
#include "game/text/Localizer.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizationTable.h"
#include "tests/support/UIWorld.h"

namespace {

// The menu's best score follows the profile as it is saved or loaded, and the language.
TEST(BestScoreText, ShowsTheBestScoreOfEachSaveAndLoadInTheCurrentLanguage) {
  gptest::UIWorld world;
  platform::Context& context = world.scene.GetContext();
  platform::LocalizationTable& table = context.Get<platform::LocalizationTable>();
  game::Localizer::Initialize(table, platform::SystemLanguage::English);
  game::Profile& profile = context.Get<game::Profile>();
  platform::GameObject& object = world.scene.CreateObject("Best", &world.root.GetTransform());
  const platform::Label& label = object.AddComponent<platform::Label>();
  object.AddComponent<game::BestScoreText>();
  world.Frames(1);
  EXPECT_EQ(label.Text(), "Best: 0");

  profile.BestScore = std::int64_t{12};
  world.Frames(1);
  EXPECT_EQ(label.Text(), "Best: 0") << "not saved yet";
  profile.Save();
  EXPECT_EQ(label.Text(), "Best: 12");

  table.SetLanguage("Russian");
  world.Frames(1);
  EXPECT_EQ(label.Text(), "Рекорд: 12");

  // Away from the screen it hears nothing; back, it shows what the profile holds.
  object.SetActive(false);
  profile.BestScore = std::int64_t{30};
  profile.Save();
  object.SetActive(true);
  EXPECT_EQ(label.Text(), "Рекорд: 30");
  profile.BestScore = std::int64_t{5};
  context.Get<platform::Prefs>().DeleteKey(game::Profile::ProfileKey);
  profile.Load();
  EXPECT_EQ(label.Text(), "Рекорд: 0") << "the stored profile, read again";
}

}  // namespace
