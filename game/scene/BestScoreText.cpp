/*
 * Two things lead to Refresh: the profile's Changed event, and Update noticing a new revision of
 * the localization table. Refresh stores the revision it used, which keeps Update idle until the
 * next one.
 */
#include "game/scene/BestScoreText.h"

#include "common/values/TextExtensions.h"
#include "game/profile/Profile.h"
#include "platform/core/Context.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizationTable.h"

namespace game {

void BestScoreText::OnEnable() {
  // OnDisable comes before the component goes, and unsubscribes.
  _subscription = GetContext().Get<Profile>().Changed.Subscribe([this] { Refresh(); });
  // Catches up with changes made while the component was disabled and unsubscribed.
  Refresh();
}

void BestScoreText::OnDisable() { GetContext().Get<Profile>().Changed.Unsubscribe(_subscription); }

void BestScoreText::Update() {
  if (_revision != GetContext().Get<platform::LocalizationTable>().Revision()) Refresh();
}

void BestScoreText::Refresh() {
  const platform::LocalizationTable& table = GetContext().Get<platform::LocalizationTable>();
  _revision = table.Revision();
  const std::string text =
      common::Extensions::LocalizedFormat(table, "Result.Best", GetContext().Get<Profile>().BestScore.Long());
  // Without a label the revision is still stored, so Update does not retry each frame.
  if (auto* label = Owner().GetComponent<platform::Label>()) label->SetText(text);
}

}  // namespace game
