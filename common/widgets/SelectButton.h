#pragma once

#include <map>

#include "common/runtime/Event.h"
#include "common/widgets/GameButton.h"
#include "platform/base/Ref.h"
#include "platform/core/Scene.h"

namespace common {

// A GameButton that stays selected after a tap, one of a group of buttons with the same Tag.
// Tapping a button of the group selects it and releases the one selected before; tapping the
// selected button again confirms it. Selected shows the press look, released the release look.
//
// With Type Up, sliding off the button before lifting cancels the tap: the pointer's world
// point (the main camera's, at depth 0) is tested against the world bounds of the object's
// 3D BoxCollider when the toolkit reports the drag-out.
class SelectButton : public GameButton {
 public:
  int Tag = 0;
  // This button counts itself selected; set in the scene to start selected.
  bool Selected = false;

  // Per Tag, the button registered as selected in `scene`, for the scene's life. It may hold a
  // destroyed button, which counts as none.
  static std::map<int, platform::Ref<SelectButton>>& SelectedButtons(platform::Scene& scene);

  // An accepted tap, before anything else changes; this button lost its group's selection to
  // another; a tap on the button already registered for its group.
  Event OnSelect;
  Event OnRelease;
  Event OnConfirm;

  // Runs TrySelect() unless Selected is set.
  void Select();
  // Unregisters the group's selection and shows the release look, raising no event.
  void Release();
  // The selection: through the tap guard (which also fires the action), then takes over the
  // group's registry entry, releasing the button that held it or confirming this one.
  void TrySelect();

  void OnPress(bool down) override;
  void OnDragOut() override;
  void Start() override;

 private:
  // The next release must not select: the pointer left the button while pressed.
  bool _skip = false;
};

}  // namespace common
