#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Widget.h"

namespace platform {

// A widget that shows a text with the toolkit's inline colour mark-up ("[c83232]" colours what
// follows, "[-]" ends it). An empty text shows nothing.
class Label : public Widget {
 public:
  const std::string& Text() const noexcept { return _text; }
  void SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    ++_revision;
  }
  // Moves on whenever what the label shows changes; drawing caches by it.
  std::uint64_t Revision() const noexcept { return _revision; }

 private:
  std::string _text;
  std::uint64_t _revision = 0;
};

}  // namespace platform
