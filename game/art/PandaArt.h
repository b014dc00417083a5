#pragma once

#include "platform/base/Image.h"

namespace game {

// The panda's painted parts; its face in each pose is an emoji glyph (SpriteTable).
class PandaArt {
 public:
  // The panda from the neck down, sitting: black shoulders, arms and legs, a white belly. The
  // face is laid over the top of this picture.
  static platform::Image Body();
  // One shaded wooden bead of its string of beads.
  static platform::Image Bead();
};

}  // namespace game
