#pragma once

#include "platform/base/Image.h"

namespace game {

// The scenery, painted: the panda's perch and the boughs in the corners of the view, clouds,
// leaves and the wind's streaks.
class SceneryArt {
 public:
  // The panda's perch: a long limb across the picture with two tufts of leaves.
  static platform::Image Branch();
  // A leafy bough that grows from the left edge of its picture into the view; its centre sits
  // on the edge of the screen, so only its right half shows.
  static platform::Image Bough();
  // More of the perch's limb, without leaves: laid over the perch's left end on wide views,
  // its last pixels fading out over the perch's limb, which it copies there.
  static platform::Image Limb();
  // A soft white cloud of overlapping puffs with a flat, slightly shaded base.
  static platform::Image Cloud();
  // One green leaf, blown by the wind.
  static platform::Image Leaf();
  // A soft white line, bright in the middle: the wind.
  static platform::Image Streak();
};

}  // namespace game
