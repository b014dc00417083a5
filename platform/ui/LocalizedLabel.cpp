/*
 * Keeps a label's text current by polling: Update compares the table's revision with the one last
 * noted and refreshes when they differ.
 */
#include "platform/ui/LocalizedLabel.h"

#include "platform/base/Exceptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizationTable.h"

namespace platform {

void LocalizedLabel::OnEnable() { Refresh(); }

void LocalizedLabel::Update() {
  if (_revision != Table().Revision()) Refresh();
}

const LocalizationTable& LocalizedLabel::Table() const { return GetScene().GetContext().Get<LocalizationTable>(); }

void LocalizedLabel::Refresh() {
  const LocalizationTable& table = Table();
  _revision = table.Revision();
  Label* label = Owner().GetComponent<Label>();
  if (!label) throw InvalidOperationException("A localized label needs a Label on its object \"" + Name() + "\".");
  // Without a loaded table the label is emptied, and Update tries again only once the revision
  // moves.
  label->SetText(table.Get(Key).value_or(""));
}

}  // namespace platform
