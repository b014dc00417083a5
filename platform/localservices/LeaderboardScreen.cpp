#include "platform/localservices/LeaderboardScreen.h"

#include <algorithm>
#include <utility>

#include "platform/core/Transform.h"
#include "platform/text/Culture.h"
#include "platform/time/DateTime.h"
#include "platform/ui/LocalizationTable.h"

namespace platform {
namespace {

constexpr float CardWidth = 520;
constexpr float RowHeight = 60;
constexpr Vector2 RowSize{470, RowHeight - 6};
// Down from the card's top edge: the title, the column heads and the first row; from the last
// row down to the close button, and from the button to the bottom edge.
constexpr float TitleDrop = 70;
constexpr float HeadsDrop = 130;
constexpr float FirstRowDrop = 185;
constexpr float RowsToButton = 110;
constexpr float ButtonRise = 70;
// The player's column: its names and dates, from the rank's column to the score's.
constexpr float PlayerX = -40;
constexpr float PlayerWidth = 230;
constexpr Color MarkColor{1, 0.761f, 0.2f, 0.38f};
constexpr Color StripeColor{0.137f, 0.220f, 0.302f, 0.05f};

std::string DateText(std::int64_t unixSeconds, const Culture& culture) {
  const std::int64_t ticks = DateTime::UnixEpochTicks + unixSeconds * DateTime::TicksPerSecond;
  if (ticks < 0 || ticks > DateTime::MaxTicks) return {};
  return DateTime(ticks, DateTimeKind::Utc).ToLocalTime().ToReadableDateText(culture);
}

}  // namespace

LeaderboardScreen::LeaderboardScreen(std::vector<GamesDatabase::ScoreRow> rows, UserAccount localPlayer)
    : _rows(std::move(rows)), _localPlayer(std::move(localPlayer)) {
  if (_rows.size() > Rows) _rows.resize(Rows);
}

void LeaderboardScreen::Build() {
  // The card is as tall as its rows; an empty board keeps one row's room for its message.
  const auto lines = static_cast<float>(std::max<std::size_t>(_rows.size(), 1));
  const float height = FirstRowDrop + RowHeight * (lines - 1) + RowsToButton + ButtonRise;
  const float top = height / 2;
  // Dates as the screen's language writes them.
  const Culture* named = Culture::ForLanguageName(GetScene().GetContext().Get<LocalizationTable>().Language());
  const Culture& culture = named ? *named : Culture::Current();
  Transform& card = Card({CardWidth, height});
  Picture(card, "Leaderboard", {-195, top - TitleDrop}, {72, 72}, AccentColor);
  Text(card, Localized("Leaderboard.Title"), {40, top - TitleDrop}, {370, 70}, 48);
  Text(card, Localized("Leaderboard.Rank"), {-205, top - HeadsDrop}, {100, 30}, Label::SmallPrint, FaintTextColor);
  Text(card, Localized("Leaderboard.Player"), {PlayerX, top - HeadsDrop}, {PlayerWidth, 30}, Label::SmallPrint,
       FaintTextColor, TextAlignment::Left);
  Text(card, Localized("Leaderboard.Score"), {155, top - HeadsDrop}, {160, 30}, Label::SmallPrint, FaintTextColor,
       TextAlignment::Right);

  if (_rows.empty()) Text(card, Localized("Leaderboard.Empty"), {0, top - FirstRowDrop}, {460, 50}, 30, FaintTextColor);
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    const GamesDatabase::ScoreRow& row = _rows[i];
    const bool mine = row.player == _localPlayer.login;
    Transform& line = Group(card, "Row", {0, top - FirstRowDrop - RowHeight * static_cast<float>(i)});
    if (mine || i % 2 == 0) Picture(line, "RoundedRect", {}, RowSize, mine ? MarkColor : StripeColor);
    Text(line, Format("{0}", i + 1), {-205, 0}, {60, 40}, 32, i < 3 ? AccentColor : TextColor);
    Text(line, mine ? _localPlayer.shownName : row.player, {PlayerX, 12}, {PlayerWidth, 34}, 28, TextColor,
         TextAlignment::Left);
    const std::string date = DateText(row.date, culture);
    Text(line, mine ? date + " \u2022 " + Localized("Leaderboard.You") : date, {PlayerX, -15}, {PlayerWidth, 24},
         Label::SmallPrint, mine ? AccentColor : FaintTextColor, TextAlignment::Left);
    Text(line, Format("{0:N0}", row.score), {155, 0}, {160, 40}, 32, TextColor, TextAlignment::Right);
  }
  Button(card, Localized("Close"), {0, ButtonRise - top}, {300, 84}, ButtonStyle::Primary, [this] { Close(); });
}

}  // namespace platform
