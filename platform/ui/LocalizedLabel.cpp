/*
 * Copies the table's text for Key into the Label on enabling and again when the table's revision
 * differs from the one stored. Changing Key alone shows nothing new until the next refresh.
 */
#include "platform/ui/LocalizedLabel.h"

#include "platform/base/Exceptions.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizationTable.h"

namespace platform {

void LocalizedLabel::OnEnable() { Refresh(); }

void LocalizedLabel::Update() {
  if (_revision != LocalizationTable::Revision()) Refresh();
}

void LocalizedLabel::Refresh() {
  // Stored before the check below, so a missing Label does not make Update throw again until the
  // revision moves.
  _revision = LocalizationTable::Revision();
  Label* label = Owner().GetComponent<Label>();
  if (!label) throw InvalidOperationException("A localized label needs a Label on its object \"" + Name() + "\".");
  label->SetText(LocalizationTable::Get(Key).value_or(""));
}

}  // namespace platform
