#pragma once

#include <cstddef>
#include <string_view>

namespace gptest {

// How many times `part` stands in `text`, counted without overlap.
inline int Occurrences(std::string_view text, std::string_view part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

}  // namespace gptest
