#pragma once

#include <filesystem>

#include "common/runtime/Script.h"

namespace common {

// Saves a screenshot of the screen when S goes down: a PNG in the data folder's
// screenshots/, named by the MD5 of the local date and time in the current culture's general
// form. A second screenshot within the same second gets a counter ("<md5>-1.png") instead of
// replacing the first. One that cannot be written is a warning in the log.
class Screenshot : public Script {
 public:
  // The screenshot is this many times the screen's size.
  int SuperSize = 1;

  // Saves a screenshot now and writes its path to the log. Returns the path; throws
  // IOException when it cannot be written.
  std::filesystem::path Take();

  void Update() override;
};

}  // namespace common
