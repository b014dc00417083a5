/*
 * Looks up rows of the kinds' table by number and by name, and derives the achievement order and
 * the enum's name list from that same table. Both lists are built at compile time, so a change to
 * a row reaches them without a second edit.
 */
#include "game/kinds/ThrownKinds.h"

#include <algorithm>
#include <cstddef>

#include "platform/base/Exceptions.h"

namespace game {
namespace {

constexpr bool EachRowAtItsKindsNumber() {
  for (std::size_t i = 0; i < ThrownKinds.size(); ++i) {
    if (static_cast<std::size_t>(ThrownKinds[i].id) != i) return false;
  }
  return true;
}
static_assert(EachRowAtItsKindsNumber(), "ThrownKind::Of finds a kind's row at its number");

// A place outside 1 to KindCount stops the build here; a place taken twice leaves another empty,
// which the kinds' test finds.
constexpr std::array<BallId, KindCount> AchievementOrder = [] {
  std::array<BallId, KindCount> order{};
  // Places count from 1 and indexes from 0: Beach with place 1 lands at index 0, Grenade with
  // place 20 at index 19.
  for (const ThrownKind& kind : ThrownKinds) order.at(static_cast<std::size_t>(kind.achievement.place - 1)) = kind.id;
  return order;
}();

}  // namespace

const ThrownKind& ThrownKind::Of(BallId kind) {
  // A negative number wraps to a huge unsigned one, so the single comparison below rejects both
  // ends of the range.
  const auto number = static_cast<std::size_t>(kind);
  if (number >= ThrownKinds.size()) throw platform::ArgumentOutOfRangeException("kind");
  return ThrownKinds[number];
}

const ThrownKind* ThrownKind::Named(std::string_view name) {
  const auto row = std::find_if(ThrownKinds.begin(), ThrownKinds.end(),
                                [name](const ThrownKind& kind) { return kind.name == name; });
  return row == ThrownKinds.end() ? nullptr : &*row;
}

std::span<const BallId> ThrownKind::InAchievementOrder() { return AchievementOrder; }

}  // namespace game

constinit const std::array<std::pair<std::string_view, game::BallId>, game::KindCount>
    common::EnumMembers<game::BallId>::Values = [] {
      std::array<std::pair<std::string_view, game::BallId>, game::KindCount> members{};
      for (std::size_t i = 0; i < members.size(); ++i)
        members[i] = {game::ThrownKinds[i].name, game::ThrownKinds[i].id};
      return members;
    }();
