#pragma once

namespace common {

class Wiring;

// A component with references that the scene's builder sets. It names each of them to the
// Wiring that Wiring::Check hands it once the scene is built.
class Wired {
 public:
  virtual ~Wired() = default;

  virtual void CheckWiring(Wiring& wiring) const = 0;
};

}  // namespace common
