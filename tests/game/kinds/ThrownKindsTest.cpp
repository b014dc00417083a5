#include "game/kinds/ThrownKinds.h"

#include <gtest/gtest.h>

#include <cstddef>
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
    EXPECT_EQ(kind.TextKey(), "%Item." + std::string(kind.name) + "%");
  }
  EXPECT_EQ(ThrownKind::Named("Balls/Tomato"), nullptr);
  EXPECT_THROW(ThrownKind::Of(static_cast<BallId>(game::KindCount)), platform::ArgumentOutOfRangeException);
}

// Each place holds the kind whose place it is: none is taken twice, none left empty.
TEST(ThrownKinds, TheAchievementsOrderHoldsEveryKindAtItsPlace) {
  const auto order = ThrownKind::InAchievementOrder();
  ASSERT_EQ(order.size(), ThrownKinds.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(ThrownKind::Of(order[i]).achievement.place, static_cast<int>(i) + 1) << i;
}

}  // namespace
