#include "platform/localservices/AchievementsScreen.h"

#include <algorithm>
#include <utility>

#include "platform/core/Transform.h"
#include "platform/ui/Sprite.h"

namespace platform {
namespace {

constexpr int Columns = 2;
constexpr float CellsTop = 270;
constexpr float ColumnX = 131;
constexpr float RowHeight = 62;
constexpr Vector2 CellSize{256, RowHeight - 4};
constexpr Color UnlockedCell{1, 0.761f, 0.2f, 0.28f};
constexpr Color LockedCell{0.137f, 0.220f, 0.302f, 0.06f};
// A locked item's art, darkened but opaque: its lightest parts still stand 3:1 off the cell.
constexpr Color LockedSprite{0.5f, 0.53f, 0.57f, 1};
// Within a cell: the item's art at the left, its name from beside it to the right edge, in
// one or two lines; every name is drawn at the size that fits the longest.
constexpr float PictureX = -106;
constexpr Vector2 PictureSize{40, 40};
constexpr float NameLeft = -80;
constexpr Vector2 NameBox{CellSize.x / 2 - 4 - NameLeft, CellSize.y};
constexpr float NameFontSize = 26;
constexpr float NameLetters = 12;
constexpr float HintLetters = 36;

}  // namespace

AchievementsScreen::AchievementsScreen(std::vector<AchievementEntry> catalogue, std::vector<AchievementRecord> records)
    : _catalogue(std::move(catalogue)), _records(std::move(records)) {}

bool AchievementsScreen::IsUnlocked(const AchievementEntry& entry) const {
  return std::any_of(_records.begin(), _records.end(),
                     [&](const AchievementRecord& record) { return record.id == entry.id && record.completed; });
}

void AchievementsScreen::Build() {
  // A little above the centre, clear of the debug console's button in the bottom-left corner.
  Transform& card = Card({540, 920}, {0, 14});
  const auto unlocked = std::count_if(_catalogue.begin(), _catalogue.end(),
                                      [this](const AchievementEntry& entry) { return IsUnlocked(entry); });
  Picture(card, "Achievements", {-200, 400}, {64, 64}, AccentColor);
  Text(card, Localized("Achievements.Title"), {35, 400}, {370, 64}, 46);
  Text(card, Localized("Achievements.Progress", unlocked, _catalogue.size()), {0, 338}, {480, 36}, 26, AccentColor);

  for (std::size_t i = 0; i < _catalogue.size(); ++i) {
    const AchievementEntry& entry = _catalogue[i];
    const bool open = IsUnlocked(entry);
    const float x = (i % Columns == 0 ? -1.0f : 1.0f) * ColumnX;
    const float y = CellsTop - RowHeight * static_cast<float>(i / Columns);
    Transform& cell = Group(card, entry.spriteName, {x, y});
    Picture(cell, "RoundedRect", {}, CellSize, open ? UnlockedCell : LockedCell);
    Picture(cell, entry.spriteName, {PictureX, 0}, PictureSize, open ? Color::White() : LockedSprite);
    if (!open) Picture(cell, "Lock", {PictureX + 14, -13}, {22, 22});
    Label& name = Text(cell, TwoLines(Localized(entry.nameKey), NameLetters), {NameLeft + NameBox.x / 2, 0}, NameBox,
                       NameFontSize, open ? TextColor : FaintTextColor, TextAlignment::Left);
    name.SetSizeGroup("Names");
  }
  Text(card, TwoLines(Localized("Achievements.Hint"), HintLetters), {0, -346}, {500, 56}, Label::SmallPrint,
       FaintTextColor);
  Button(card, Localized("Close"), {0, -417}, {280, 70}, ButtonStyle::Primary, [this] { Close(); });
}

}  // namespace platform
