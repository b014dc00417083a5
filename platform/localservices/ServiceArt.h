#pragma once

#include <array>
#include <string>

namespace platform {

// The game's own sprites that the service screens show, by their names in the scene's atlas:
// its mascot on the sign-in prompt, and the house video's clip, the mascot juggling three
// balls on its perch under drifting clouds. An empty name shows nothing.
struct ServiceArt {
  std::string mascot;
  std::string perch;
  std::string cloud;
  std::array<std::string, 3> balls;
};

}  // namespace platform
