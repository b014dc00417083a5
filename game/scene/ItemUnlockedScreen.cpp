/*
 * Lays out the card and hands its panel and item sprite to UI. The text is tied to that sprite, so
 * changing the sprite's name is enough to change the announcement.
 */
#include "game/scene/ItemUnlockedScreen.h"

#include <string>

#include "common/values/TextExtensions.h"
#include "game/kinds/ThrownKinds.h"
#include "game/scene/KeyShortcut.h"
#include "game/scene/LiveText.h"
#include "game/scene/Look.h"
#include "game/scene/StarBurst.h"
#include "game/text/Localizer.h"
#include "platform/core/Scene.h"
#include "platform/ui/LocalizationTable.h"

namespace game {

void ItemUnlockedScreen::Build(ScreenKit& kit) {
  Widgets& w = kit.widgets;
  common::TweenPanel& panel = w.Panel("ItemUnlocked", kit.root, common::TweenDirection::Right);
  platform::GameObject& card = w.Card(panel.Owner(), {0, 10}, {460, 560}).Owner();
  w.Text("ItemUnlocked.Title", card, {0, 210}, 400, Look::Button, Look::Text);

  StarBurst::Build(w, card, {0, 60}, 240, 0.8f, 44);
  // The first kind's picture only fills the place to begin with; front() needs ThrownKinds to hold
  // at least one.
  platform::Sprite& item = w.Sprite("Item", card, {0, 60}, {190, 190}, std::string(ThrownKinds.front().name));
  kit.ui.UnlockedItem = item;

  // The item's name and, on a second line, that it joins the collection.
  platform::Label& name = w.Label("Name", card, {0, -98}, 430, Look::Body, Look::Accent);
  // 32 x 2.6 gives 83.2 units of height, room for both lines.
  name.SetSize({430, Look::Body * 2.6f});
  const platform::Ref<platform::Sprite> shown = item;
  const platform::LocalizationTable& table = kit.root.GetScene().GetContext().Get<platform::LocalizationTable>();
  // Called long after Build has returned, so the sprite is captured as a Ref by value, while the
  // table, captured by reference, must outlive the label. A sprite that is gone or names no known
  // kind gives an empty text.
  name.Owner().AddComponent<LiveText>().Source = [&table, shown] {
    const ThrownKind* kind = shown ? ThrownKind::Named(shown->SpriteName()) : nullptr;
    if (!kind) return std::string();
    const std::string itemName = Localizer::Get(table, kind->TextKey());
    return common::Extensions::LocalizedFormat(table, "ItemUnlocked.Text", itemName);
  };
  common::GameButton& close =
      w.PrimaryButton("CloseButton", card, {0, -200}, {300, 100}, "ItemUnlocked.Close", kit.ui, "CloseItemUnlocked");
  close.Owner().AddComponent<KeyShortcut>().Key = platform::KeyCode::Return;
  kit.ui.ItemUnlockedPanel = panel;
}

}  // namespace game
