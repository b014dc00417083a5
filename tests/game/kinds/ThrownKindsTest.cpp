#include "game/kinds/ThrownKinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "common/values/Extensions.h"
#include "platform/base/Exceptions.h"

namespace {

using game::BallId;
using game::ThrownKind;
using game::ThrownKinds;

// A row copied for a new kind and not wholly renamed would take another kind's name, text or
// achievement.
TEST(ThrownKinds, EachRowNamesItsOwnKindTextAndAchievement) {
  std::set<std::string_view> names;
  std::set<std::string_view> settings;
  for (const ThrownKind& kind : ThrownKinds) {
    SCOPED_TRACE(std::string(kind.name));
    EXPECT_TRUE(names.insert(kind.name).second);
    EXPECT_TRUE(settings.insert(kind.achievement.setting).second);
    EXPECT_EQ(common::Extensions::ToEnum<BallId>(kind.name), kind.id);
    EXPECT_EQ(&ThrownKind::Of(kind.id), &kind);
    EXPECT_EQ(ThrownKind::Named(kind.name), &kind);
    EXPECT_EQ(kind.textKey, "%Item." + std::string(kind.name) + "%");
  }
  EXPECT_EQ(ThrownKind::Named("Balls/Tomato"), nullptr);
  EXPECT_THROW(ThrownKind::Of(static_cast<BallId>(game::KindCount)), platform::ArgumentOutOfRangeException);
}

TEST(ThrownKinds, TheAchievementsOrderHoldsEveryKindOnce) {
  const auto order = ThrownKind::InAchievementOrder();
  EXPECT_EQ(std::set<BallId>(order.begin(), order.end()).size(), ThrownKinds.size());
}

}  // namespace
