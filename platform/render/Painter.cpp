#include "platform/render/Painter.h"

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Pictures of at least this many pixels are painted by several threads: painted pictures are
// most of the work of an atlas.
constexpr int PixelsToShare = 128 * 128;
constexpr unsigned MostPainters = 8;

}  // namespace

// Rows side by side cost about the same, so each painter gets a fair share of the picture.
void Painter::ShareRows(int pixels, const std::function<void(int first, int step)>& paintRows) {
  const int painters =
      pixels < PixelsToShare ? 1 : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, MostPainters));
  std::vector<std::jthread> helpers;
  for (int first = 1; first < painters; ++first) helpers.emplace_back(std::cref(paintRows), first, painters);
  paintRows(0, painters);
}

}  // namespace platform
