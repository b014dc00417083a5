/*
 * Checks how settings turn into the values handed to outside services: achievement and leaderboard
 * ids, ads game ids, the store link and the analytics key. Most tests parse a small JSON text,
 * read a value through the class that owns it, and compare it with the built-in default or the
 * replacement. Those that expect a refusal also capture the log, which must name the setting and
 * its source but not show a refused id. The analytics test builds a scene instead, because its key
 * reaches the client through a component.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/runtime/EnumMembers.h"
#include "game/kinds/ThrownKinds.h"
#include "game/services/AnalyticsSetup.h"
#include "game/services/GameServiceIds.h"
#include "game/services/GameSettingTable.h"
#include "game/services/PlanformDependedSettings.h"
#include "platform/system/Settings.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/InstalledClient.h"
#include "tests/support/LogCapture.h"

namespace {

using game::BallId;
using game::GameServiceIds;
using game::PlanformDependedSettings;
using platform::RuntimePlatform;
using platform::Settings;

// An empty object sets nothing, so whatever is read from it is the built-in default. It is
// constant and shared by the tests, and is parsed before they start, outside their log captures.
const Settings Defaults = Settings::Parse("{}", "defaults");

TEST(GameServiceIds, TheAchievementsFollowTheButtonsOrderAndEveryIdIsDistinct) {
  // Written out by hand instead of derived from the kinds, so that a reordering there fails here.
  const std::vector<BallId> order{BallId::Beach,       BallId::Tennis,      BallId::Tomato,   BallId::Boomerang,
                                  BallId::Rugby,       BallId::Football,    BallId::Shoe,     BallId::Banana,
                                  BallId::Lifebuoy,    BallId::ToiletPaper, BallId::Cactus,   BallId::Flowerpot,
                                  BallId::LightBeer,   BallId::Bread,       BallId::Icecream, BallId::Hammer,
                                  BallId::PremiumBeer, BallId::Pokeball,    BallId::Pikachu,  BallId::Grenade};
  const auto inOrder = game::ThrownKind::InAchievementOrder();
  EXPECT_EQ(std::vector<BallId>(inOrder.begin(), inOrder.end()), order);
  const auto rows = game::GameSettingTable::Achievements();
  ASSERT_EQ(rows.size(), order.size());
  // Comparing addresses shows that the lookup by kind returns the very row at that position, not
  // an equal one elsewhere.
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(&game::GameSettingTable::Achievement(order[i]), &rows[i]);
  // The setting's name need not follow the kind's name: Shoe is stored under sneaker, so renaming
  // by rule would lose the setting.
  EXPECT_EQ(game::GameSettingTable::Achievement(BallId::Shoe).name, "GameServiceIds.achievement_sneaker");

  const GameServiceIds ids = GameServiceIds::Read(Defaults);
  std::set<std::string> distinct{ids.leaderboard_player_scores};
  for (const BallId kind : order) distinct.insert(ids.Achievement(kind));
  EXPECT_EQ(ids.Achievement(BallId::Pikachu), "CgkIq7Xw5dYbEAIQFA");
  // One leaderboard and twenty achievements make 21; the set drops duplicates, so two kinds
  // sharing an id would leave 20.
  EXPECT_EQ(distinct.size(), 21u);
  for (const std::string& id : distinct) EXPECT_EQ(id.size(), GameServiceIds::IdLength) << id;
}

// The ids the games service issued, as it lists them: a distinct, well-formed id under the
// wrong kind would report another item's achievement.
TEST(GameServiceIds, EachKindHasTheIdTheServiceIssuedForIt) {
  const std::vector<std::pair<BallId, std::string>> issued{
      {BallId::Beach, "CgkIq7Xw5dYbEAIQAg"},       {BallId::Tennis, "CgkIq7Xw5dYbEAIQAw"},
      {BallId::Tomato, "CgkIq7Xw5dYbEAIQBA"},      {BallId::Boomerang, "CgkIq7Xw5dYbEAIQBQ"},
      {BallId::Rugby, "CgkIq7Xw5dYbEAIQBg"},       {BallId::Football, "CgkIq7Xw5dYbEAIQBw"},
      {BallId::Shoe, "CgkIq7Xw5dYbEAIQCA"},        {BallId::Banana, "CgkIq7Xw5dYbEAIQCQ"},
      {BallId::Lifebuoy, "CgkIq7Xw5dYbEAIQCg"},    {BallId::ToiletPaper, "CgkIq7Xw5dYbEAIQCw"},
      {BallId::Cactus, "CgkIq7Xw5dYbEAIQDA"},      {BallId::Flowerpot, "CgkIq7Xw5dYbEAIQDQ"},
      {BallId::LightBeer, "CgkIq7Xw5dYbEAIQDg"},   {BallId::Bread, "CgkIq7Xw5dYbEAIQDw"},
      {BallId::Icecream, "CgkIq7Xw5dYbEAIQEA"},    {BallId::Hammer, "CgkIq7Xw5dYbEAIQEQ"},
      {BallId::PremiumBeer, "CgkIq7Xw5dYbEAIQEg"}, {BallId::Pokeball, "CgkIq7Xw5dYbEAIQEw"},
      {BallId::Pikachu, "CgkIq7Xw5dYbEAIQFA"},     {BallId::Grenade, "CgkIq7Xw5dYbEAIQFQ"}};
  const GameServiceIds ids = GameServiceIds::Read(Defaults);
  EXPECT_EQ(ids.leaderboard_player_scores, "CgkIq7Xw5dYbEAIQAQ");
  // A kind added to the game without a line in this list fails here, before the pairs are
  // compared.
  ASSERT_EQ(issued.size(), game::ThrownKinds.size());
  for (const auto& [kind, id] : issued) {
    // The id is checked twice: as read through the settings, and as the default kept with the kind
    // itself. A mismatch in just one of them points to the side that is wrong.
    EXPECT_EQ(ids.Achievement(kind), id) << common::EnumName(kind);
    EXPECT_EQ(game::ThrownKind::Of(kind).achievement.defaultId, id) << common::EnumName(kind);
  }
}

TEST(GameServiceIds, ASettingReplacesAnIdUnlessItIsNoIdentifier) {
  const gptest::LogCapture log;
  const GameServiceIds defaults = GameServiceIds::Read(Defaults);
  // The hammer's value has 18 characters, with an underscore and a hyphen, and is taken. The
  // leaderboard's has 15, so its length rules it out. The loaf's has 18 as well, but contains
  // spaces, so length alone is not enough. Loaf is the setting name behind BallId::Bread.
  const GameServiceIds ids = GameServiceIds::Read(Settings::Parse(R"({
      "GameServiceIds.achievement_hammer": "Hammer_Board-01234",
      "GameServiceIds.leaderboard_player_scores": "tooShort-secret",
      "GameServiceIds.achievement_loaf": "has space in it 18"})",
                                                                  "test"));
  EXPECT_EQ(ids.Achievement(BallId::Hammer), "Hammer_Board-01234");
  EXPECT_EQ(ids.leaderboard_player_scores, defaults.leaderboard_player_scores);
  EXPECT_EQ(ids.Achievement(BallId::Bread), defaults.Achievement(BallId::Bread));
  // One warning for each of the two refused values, and none for the accepted one.
  EXPECT_EQ(log.Count(platform::LogType::Warning), 2);
  EXPECT_TRUE(log.Contains("The setting GameServiceIds.leaderboard_player_scores in test is not an identifier"));
  EXPECT_FALSE(log.Contains("secret"));
}

TEST(GameServiceIds, TheCatalogueShowsEachAchievementByItsItemsSpriteAndName) {
  const GameServiceIds ids = GameServiceIds::Read(Defaults);
  const platform::GamesCatalogue catalogue = ids.Catalogue();
  EXPECT_EQ(catalogue.leaderboards, std::vector<std::string>{ids.leaderboard_player_scores});
  // Must hold before the entries at 0 and 9 are read.
  ASSERT_EQ(catalogue.achievements.size(), 20u);
  EXPECT_EQ(catalogue.achievements[0].id, ids.Achievement(BallId::Beach));
  EXPECT_EQ(catalogue.achievements[0].spriteName, "Beach");
  EXPECT_EQ(catalogue.achievements[0].nameKey, "%Item.Beach%");
  // Position 9 is the tenth button, which shows that the catalogue keeps the achievement order
  // beyond its first entry.
  EXPECT_EQ(catalogue.achievements[9].spriteName, "ToiletPaper");
}

TEST(PlanformDependedSettings, AdsGameIdsAreSevenDigitsPerPlatform) {
  const gptest::LogCapture log;
  EXPECT_EQ(PlanformDependedSettings::AdsGameId(RuntimePlatform::Android, Defaults), "4217305");
  EXPECT_EQ(PlanformDependedSettings::AdsGameId(RuntimePlatform::Linux, Defaults), "4217304");
  // Android's value has seven digits and replaces the default; the other has eight and is refused.
  // One bad setting therefore leaves its neighbour in force.
  const Settings settings =
      Settings::Parse(R"({"Ads.GameId.Android": "1234567", "Ads.GameId.Other": "12345678"})", "test");
  EXPECT_EQ(PlanformDependedSettings::AdsGameId(RuntimePlatform::Android, settings), "1234567");
  EXPECT_EQ(PlanformDependedSettings::AdsGameId(RuntimePlatform::Other, settings), "4217304");
  EXPECT_TRUE(log.Contains("The setting Ads.GameId.Other in test is not 7 decimal digits"));
  EXPECT_FALSE(log.Contains("12345678"));
}

TEST(PlanformDependedSettings, OnlyASecureWebLinkIsOpenedForTheStorePage) {
  const auto link = PlanformDependedSettings::StoreLink(Defaults);
  ASSERT_TRUE(link);
  EXPECT_TRUE(link->starts_with("https://"));
  // %3D is an encoded equals sign: it keeps utm_source=rate together as the value of the referrer
  // parameter.
  EXPECT_NE(link->find("/store/apps/details?id=com.Tavrik&referrer=utm_source%3Drate"), std::string::npos);

  struct Case {
    const char* link;
    bool opened;
  };
  // The scheme may be in any letter case but must stand at the very start, followed by a host that
  // is not empty. Spaces and line breaks refuse the link wherever they stand. Unlike an ads game
  // id, a refused link does not fall back to the default: the result is empty.
  for (const Case& c : std::vector<Case>{{"HTTPS://example.org/page?x=1", true},
                                         {"https://example.org", true},
                                         {"http://example.org/store", false},
                                         {"file:///etc/passwd", false},
                                         {"javascript:alert(1)", false},
                                         {"-https://example.org", false},
                                         {"https://", false},
                                         {"https:///path", false},
                                         {"https://example.org/a b", false},
                                         {"https://example.org/\\n--new-window", false}}) {
    // A new capture for each case, so that a message from an earlier link cannot satisfy the check
    // below.
    const gptest::LogCapture log;
    // The link is pasted into the JSON unescaped, so the backslash and n of the last case become a
    // real line break when parsed.
    const auto settings = Settings::Parse(std::string(R"({"StoreLink": ")") + c.link + "\"}", "test");
    EXPECT_EQ(PlanformDependedSettings::StoreLink(settings).has_value(), c.opened) << c.link;
    EXPECT_EQ(log.Contains("The setting StoreLink in test is not a secure web link"), !c.opened) << c.link;
  }
}

TEST(AnalyticsSetup, TheSceneSetsTheClientsKeyToTheGooglePlayKeyWithoutLoggingIt) {
  const gptest::LogCapture log;
  gptest::HeadlessWorld world;
  // The recorder is installed before the component is created, so it is the client that the
  // component finds.
  const gptest::AnalyticsRecorder& analytics =
      gptest::InstallClient<gptest::AnalyticsRecorder>(world.scene.GetContext());
  {
    // The key is handed over when this scope closes, not in AddComponent, so a field can still be
    // set in between, as a scene does.
    platform::Scene::ConstructionScope building(world.scene);
    auto& setup = world.scene.CreateObject("Analytics").AddComponent<game::AnalyticsSetup>(Defaults);
    EXPECT_FALSE(setup.APIKeyGooglePlay.empty()) << "the settings' default";
    // With equal keys the test could not tell which of the two fields the client was given.
    EXPECT_NE(setup.APIKeyGooglePlay, setup.APIKeyAppStore);
    setup.APIKeyGooglePlay = "key-set-in-the-scene";
    EXPECT_EQ(analytics.apiKey, "");
  }
  EXPECT_EQ(analytics.apiKey, "key-set-in-the-scene");
  EXPECT_FALSE(log.Contains("key-set-in-the-scene"));
}

}  // namespace
