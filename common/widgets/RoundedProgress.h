#pragma once

#include "common/runtime/Script.h"
#include "platform/base/Ref.h"
#include "platform/ui/Widget.h"

namespace common {

// A horizontal progress bar with two rounded caps, centred on its parent's origin: it starts
// at Begin's local x and is full at the mirror point (-x). The fill's pivot is at the start;
// it is scaled in x from 0 (empty) to 1 (full), and End follows its tip.
//
//   bar.Go(3);      // shows the bar and fills it over three seconds of real time
//   bar.Set(0.25f); // a quarter full at once
//   bar.Reset();    // empty and hidden
class RoundedProgress : public Script {
 public:
  platform::Ref<platform::Widget> Begin;
  platform::Ref<platform::Widget> End;
  platform::Ref<platform::Widget> Progress;

  // Empties and hides the bar.
  void Reset();
  // Shows the bar and fills it from empty to full over `duration` seconds; it stays full.
  void Go(float duration);
  // Shows the bar filled to `value` at once; above 1 counts as 1, below 0 is not bounded.
  void Set(float value);

  void Awake() override;

 private:
  // Stops a fill that Go still has under way, so that what is set now stays.
  void StopFilling();
  void Show(bool shown);
};

}  // namespace common
